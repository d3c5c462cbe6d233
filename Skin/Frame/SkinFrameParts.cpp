// The frame's interface handed on to the parts that do the work (TskSkinFrame).
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/FrameLayerLink.h"
#include "Skin/Frame/FrameMDI.h"
#include "Skin/Frame/FrameMainMenuKeys.h"
#include "Skin/Frame/FrameMenuHost.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FramePainter.h"
#include "Skin/Frame/FrameShowFade.h"
#include "Skin/Frame/FrameSystemMenu.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

// --- MDI (TskFrameMDI) -------------------------------------------------------------------------

IskMDITabsBar* TskSkinFrame::MDITabsBar() const {
    return mdi_->TabsBar();
}

void TskSkinFrame::SetMDITabsBar(IskMDITabsBar* value) {
    mdi_->SetTabsBar(value);
}

IskRibbon* TskSkinFrame::SkinRibbon() const {
    return mdi_->Ribbon();
}

void TskSkinFrame::SetSkinRibbon(IskRibbon* value) {
    mdi_->SetRibbon(value);
    // The main menu keys have to know of the ribbon too. Passing null unlinks it in both parts;
    // setting it through mdi_ alone would leave the key handling with the old state.
    mainMenuKeys_->SetRibbonLinked(value != nullptr);
}

bool TskSkinFrame::MDIChildMaximized() const {
    return mdi_->ChildMaximized();
}

// The result comes back through `r`, which the caller supplies.
void TskSkinFrame::GetMDIClientArea(TRect& r) const {
    mdi_->GetClientArea(r);
}

void TskSkinFrame::RealignChildren() {
    mdi_->RealignChildren();
}

void TskSkinFrame::AddChildMenuItem(TCustomForm* child) {
    mdi_->AddChildMenuItem(child);
}

void TskSkinFrame::RemoveChildMenuItem(TCustomForm* child) {
    mdi_->RemoveChildMenuItem(child);
}

void TskSkinFrame::RenameChildMenuItem(TCustomForm* child) {
    mdi_->RenameChildMenuItem(child);
}

void TskSkinFrame::CheckChildMenuItems() {
    mdi_->CheckChildMenuItems();
}

void TskSkinFrame::AddChildTab(TCustomForm* child) {
    mdi_->AddChildTab(child);
}

void TskSkinFrame::RemoveChildTab(TCustomForm* child) {
    mdi_->RemoveChildTab(child);
}

void TskSkinFrame::RedrawChildTab(TCustomForm* child) {
    mdi_->RedrawChildTab(child);
}

void TskSkinFrame::RefreshMenuBar() {
    mdi_->RefreshMenuBar();
}

void TskSkinFrame::RefreshTabsBar() {
    mdi_->RefreshTabsBar();
}

// The text may be empty; PaintPlainFrame then draws the caption lines without any text.
std::string TskSkinFrame::FrameCaption() const {
    return mdi_->FrameCaption();
}

TPoint TskSkinFrame::WindowOrigin() const {
    return mdi_->WindowOrigin();
}

void TskSkinFrame::MDIChildGone(TCustomForm* child) {
    mdi_->ChildGone(child);
}

// The message is passed by reference, so a result written into it gets back to the caller.
void TskSkinFrame::MDIClientWndProc(TMessage& m) {
    mdi_->ClientWndProc(m);
}

// --- system and tray menus (TskFrameSystemMenu) ----------------------------------------------

TPopupMenu* TskSkinFrame::SystemMenu() const {
    return systemMenu_->SystemMenu();
}

void TskSkinFrame::SetSystemMenu(TPopupMenu* value) {
    systemMenu_->SetSystemMenu(value);
}

// Gives a menu item, unlike SystemMenu, which gives the popup menu that goes with SetSystemMenu.
TMenuItem* TskSkinFrame::GetSystemMenu() {
    return systemMenu_->GetSystemMenu();
}

void TskSkinFrame::PopupSystemMenu(int x, int y) {
    // A point is passed on as an empty rectangle: (10, 20) becomes Rect(10, 20, 10, 20). That way
    // both popup calls share one path in systemMenu_.
    systemMenu_->PopupAtRect(Rect(x, y, x, y));
}

void TskSkinFrame::PopupSystemMenuAtRect(const TRect& r) {
    systemMenu_->PopupAtRect(r);
}

void TskSkinFrame::ShowSystemMenuAtButton() {
    systemMenu_->ShowAtButton();
}

// `handled` is the caller's own variable, passed on by reference so that systemMenu_ can report
// whether it took the key.
void TskSkinFrame::FormShortCut(TMessage& message, bool& handled) {
    systemMenu_->FormShortCut(message, handled);
}

TskSkinPopupMenu* TskSkinFrame::TrayMenu() const {
    return systemMenu_->TrayMenu();
}

void TskSkinFrame::UpdateObjectHints() {
    systemMenu_->UpdateObjectHints();
}

// --- the menu engine's settings --------------------------------------------------------------

bool TskSkinFrame::UseSkinFontInMenu() const {
    // The menu settings live in the engine, and the frame keeps no copy. menus_ and its engine
    // must therefore exist before any of these getters or setters is called.
    return menus_->Engine()->UseSkinFontInMenu;
}

void TskSkinFrame::SetUseSkinFontInMenu(bool value) {
    menus_->Engine()->UseSkinFontInMenu = value;
}

int TskSkinFrame::DefMenuItemHeight() const {
    return menus_->Engine()->DefMenuItemHeight;
}

void TskSkinFrame::SetDefMenuItemHeight(int value) {
    // Zero and negative heights are ignored without an error, and the former value stays in force.
    if (value > 0)
        menus_->Engine()->DefMenuItemHeight = value;
}

// Returns the engine's font by reference, so a change made through it needs no setter.
TFont& TskSkinFrame::DefMenuItemFont() {
    return menus_->Engine()->DefMenuItemFont();
}

int TskSkinFrame::MaxMenuItemsInWindow() const {
    return menus_->Engine()->MaxMenuItemsInWindow;
}

void TskSkinFrame::SetMaxMenuItemsInWindow(int value) {
    // Zero is accepted here, unlike in SetDefMenuItemHeight; negative values are ignored and the
    // former limit stays.
    if (value >= 0)
        menus_->Engine()->MaxMenuItemsInWindow = value;
}

bool TskSkinFrame::MenusAlphaBlend() const {
    return menus_->Engine()->MenusAlphaBlend;
}

void TskSkinFrame::SetMenusAlphaBlend(bool value) {
    menus_->Engine()->MenusAlphaBlend = value;
}

bool TskSkinFrame::MenusAlphaBlendAnimation() const {
    return menus_->Engine()->MenusAlphaBlendAnimation;
}

void TskSkinFrame::SetMenusAlphaBlendAnimation(bool value) {
    menus_->Engine()->MenusAlphaBlendAnimation = value;
}

std::uint8_t TskSkinFrame::MenusAlphaBlendValue() const {
    return menus_->Engine()->MenusAlphaBlendValue;
}

// The byte type already holds the value to 0 through 255, so there is no range check as in the
// integer setters.
void TskSkinFrame::SetMenusAlphaBlendValue(std::uint8_t value) {
    menus_->Engine()->MenusAlphaBlendValue = value;
}

// --- hints -------------------------------------------------------------------------------------

void TskSkinFrame::SetSkinHint(IskFrameHint* value) {
    // The old hint is released from its notification before the pointers are replaced, since
    // afterwards there would be no way to reach it. Setting the same hint again merely registers
    // it anew.
    if (skinHintComponent_)
        skinHintComponent_->RemoveFreeNotification(this);
    skinHint_ = value;
    // Kept as the component it is, to know it when it tells of its end.
    skinHintComponent_ = dynamic_cast<TComponent*>(value);
    // The notification tells the frame when the component is destroyed, so that skinHint_ need not
    // outlive it.
    if (skinHintComponent_)
        skinHintComponent_->FreeNotification(this);
}

// --- main menu bar (TskFrameMainMenuKeys) ------------------------------------------------------

IskMainMenuBar* TskSkinFrame::MainMenuBar() const {
    return mainMenuKeys_->Bar();
}

void TskSkinFrame::SetMainMenuBar(IskMainMenuBar* value) {
    mainMenuKeys_->SetBar(value);
}

bool TskSkinFrame::MainMenuActive() const {
    return mainMenuKeys_->Active();
}

void TskSkinFrame::SetMainMenuActive(bool value) {
    mainMenuKeys_->SetActive(value);
}

// Has the same effect as SetMainMenuActive(true): it switches the bar's keyboard mode on.
void TskSkinFrame::HookApp() {
    mainMenuKeys_->SetActive(true);
}

// Goes through Leave and not SetActive(false), so ending the mode is a different call in
// mainMenuKeys_ from merely setting the flag.
void TskSkinFrame::SkinMainMenuClose() {
    mainMenuKeys_->Leave();
}

// --- layered border (TskFrameLayerLink) ------------------------------------------------------

TskFormLayerBorder* TskSkinFrame::LayerBorder() const {
    return layer_->Border();
}

bool TskSkinFrame::IsLayeredBorderUsed() const {
    return layer_->Used();
}

bool TskSkinFrame::LayeredFullBorder() const {
    return layer_->FullBorder();
}

// Drawing and hover tracking depend on this answer: while it is true, objects are not painted on
// the window DC and UpdateHotObject does no hit test.
bool TskSkinFrame::LayeredFullBorderShowing() const {
    return layer_->FullBorderShowing();
}

bool TskSkinFrame::IsCaptionOnlyState() const {
    return layer_->CaptionOnlyState();
}

void TskSkinFrame::RestoreLayeredForms() {
    layer_->RestoreLayeredForms();
}

void TskSkinFrame::BringStayOnTopForms() {
    layer_->BringStayOnTopForms();
}

void TskSkinFrame::SaveFrameBounds() {
    layer_->SaveBounds();
}

void TskSkinFrame::RestoreFrameBounds() {
    layer_->RestoreBounds();
}

TPoint TskSkinFrame::MagneticPosition(int left, int top) {
    return layer_->MagneticPosition(left, top);
}

// --- transparency (TskFrameShowFade) ----------------------------------------------------------

bool TskSkinFrame::AlphaBlend() const {
    return showFade_->AlphaBlend();
}

void TskSkinFrame::SetAlphaBlend(bool value) {
    showFade_->SetAlphaBlend(value);
}

int TskSkinFrame::AlphaBlendValue() const {
    return showFade_->AlphaBlendValue();
}

void TskSkinFrame::SetAlphaBlendValue(int value) {
    showFade_->SetAlphaBlendValue(value);
}

bool TskSkinFrame::ShowFadeRunning() const {
    return showFade_->Running();
}

// --- painting (TskFramePainter) -----------------------------------------------------------------

void TskSkinFrame::PaintSkinFrame(TCanvas& canvas) {
    // PaintFrameInto chooses between this and PaintPlainFrame by skinUsed_, and both draw on the
    // canvas it hands them.
    painter_->PaintSkin(canvas);
}

void TskSkinFrame::PaintPlainFrame(TCanvas& canvas) {
    painter_->PaintPlain(canvas);
}

void TskSkinFrame::PaintClientBackground(TCanvas& canvas) {
    painter_->PaintClientBackground(canvas);
}

void TskSkinFrame::PaintMDIClientBackground(TCanvas& canvas) {
    painter_->PaintMDIClientBackground(canvas);
}

void TskSkinFrame::DrawFormIcon(TCanvas& canvas, int x, int y) {
    painter_->DrawFormIcon(canvas, x, y);
}

bool TskSkinFrame::IconHasAlphaChannel() const {
    return painter_->IconHasAlphaChannel();
}

// The object is passed by reference and has to stay alive for the whole call.
void TskSkinFrame::DrawSkinObject(TskActiveSkinObject& object) {
    painter_->DrawObject(object);
}

void TskSkinFrame::RedrawFrame() {
    painter_->Redraw();
}

// --- activity, objects and timers (TskFrameObjects) ---------------------------------------------

void TskSkinFrame::SetCaptionActive(bool animate) {
    // The frame keeps the activity flag and hands it over, so formActive_ must hold the new state
    // before this is called.
    objects_->SetCaptionActive(formActive_, animate);
    // The caption is brought up to date first, then at most one of the two events is raised,
    // according to the same flag.
    if (formActive_ && OnActivate)
        OnActivate(this);
    else if (!formActive_ && OnDeActivate)
        OnDeActivate(this);
}

void TskSkinFrame::StartFadeTimer() {
    objects_->StartFade();
}

void TskSkinFrame::StartAnimationTimer() {
    objects_->StartAnimation();
}

void TskSkinFrame::StopTimers() {
    objects_->StopTimers();
    // The show fade is run by showFade_ and not by objects_, so it has to be stopped separately;
    // without this line it would not be told to stop.
    showFade_->Stop();
}

void TskSkinFrame::ResetObjectStates() {
    objects_->ResetStates();
}

// The point is in frame coordinates. A call with (-1, -1, false) stands for a pointer outside the
// frame and leaves no object hot.
void TskSkinFrame::UpdateHotObject(int x, int y, bool inFrame) {
    objects_->UpdateHot(x, y, inFrame);
}

}  // namespace corvane
