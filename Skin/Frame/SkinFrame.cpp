/*
 * Binds a skinned frame to one form: it builds the parts that do the work, puts a hook before the
 * form's window procedure and holds the state the parts share. A window message enters at
 * HookWndProc, which offers it to the menus, the MDI part and TskSkinFrameProc before the form's
 * own procedure gets it. A new skin passes from SetSkinData to ChangeSkinData, which rebuilds
 * whatever depends on it. The geometry and hit-test methods mostly gather the shared state and
 * leave the arithmetic to free functions. The hook goes in after the parts exist and comes out
 * after they have been shut down.
 */
#include "Skin/Frame/SkinFrame.h"

#include "Skin/Controls/SkinStatusBar.h"

#include <typeinfo>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/FrameLayerLink.h"
#include "Skin/Frame/FrameMDI.h"
#include "Skin/Frame/FrameMainMenuKeys.h"
#include "Skin/Frame/FrameMenuHost.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FramePainter.h"
#include "Skin/Frame/FrameRegion.h"
#include "Skin/Frame/FrameShowFade.h"
#include "Skin/Frame/FrameSystemMenu.h"
#include "Skin/Frame/FrameTimer.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "Skin/Frame/SkinFrameProc.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Frame/UserObject.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

namespace {

// The menus' translucency the frame gives its menu engine.
constexpr std::uint8_t kMenusAlphaBlendValue = 200;

// Runs while form_ is being initialised, so a wrong owner throws before a part or the hook exists.
// A null owner fails the same way, because the pointer cast gives null for it too.
TCustomForm& FormOf(TComponent* owner) {
    auto* form = dynamic_cast<TCustomForm*>(owner);
    if (!form)
        throw std::bad_cast();
    return *form;
}

}  // namespace

TskSkinFrame::TskSkinFrame(TComponent* owner) : TComponent(owner), form_(FormOf(owner)) {
    for (TFont* f : {&defCaptionFont_, &defInActiveCaptionFont_}) {
        f->SetName("Arial");
        f->SetHeight(14);
        f->SetStyle(fsBold);
    }
    defCaptionFont_.SetColor(clBtnText);
    defInActiveCaptionFont_.SetColor(clBtnShadow);
    objects_ = std::make_unique<TskFrameObjects>(*this);
    region_ = std::make_unique<TskFrameRegion>(*this);
    painter_ = std::make_unique<TskFramePainter>(*this);
    showFade_ = std::make_unique<TskFrameShowFade>(*this);
    glowLayers_ = std::make_unique<TskSkinFrameGlowLayers>();
    menus_ = std::make_unique<TskFrameMenuHost>(*this);
    SetMenusAlphaBlendValue(kMenusAlphaBlendValue);
    mainMenuKeys_ = std::make_unique<TskFrameMainMenuKeys>(*this);
    // Takes the system's caption buttons off the form; borderIcons_ is separate and still says
    // which ones the frame itself offers.
    form_.SetBorderIcons(0);
    systemMenu_ = std::make_unique<TskFrameSystemMenu>(*this);
    form_.OnShortCut = [this](TMessage& m, bool& handled) { FormShortCut(m, handled); };
    quickButtons_ = std::make_unique<TskQuickButtonItems>(*this);
    mdi_ = std::make_unique<TskFrameMDI>(*this);
    layer_ = std::make_unique<TskFrameLayerLink>(*this);
    // Installed after the parts, since HookWndProc uses menus_ and mdi_ without a null test and
    // messages can arrive from here on.
    hook_.Install(form_, [this](TMessage& m) { HookWndProc(m); });
    form_.FrameChanged();
}

TskSkinFrame::~TskSkinFrame() {
    // The menu goes first: closing it talks to this frame, which is still whole.
    menus_->Release();
    // The border's windows go with the frame, before the form they surround;
    // the MDI client gets its own procedure back while the frame is whole.
    layer_->Release();
    mdi_->ReleaseClient();
    inactivePanel_.reset();
    // The tray icon may outlive the frame, so it must not keep a pointer to the frame's menu. A
    // menu the program gave it stays.
    if (trayIcon_ && trayIcon_->PopupMenu == TrayMenu())
        trayIcon_->PopupMenu = nullptr;
    StopTimers();
    glowLayers_->HideAll();
    objects_->Clear();
    // A form deleted outright frees its components after its own parts are
    // gone: then the hook knows, and the form is not touched.
    const bool formWhole = hook_.Control() != nullptr;
    hook_.Release();
    if (!formWhole)
        return;
    // The handler captured this frame and would be called on a dead object if the form kept it.
    form_.OnShortCut = nullptr;
    if (!form_.IsDestroying())
        form_.FrameChanged();
}

// A state that was asked for but is not yet in effect is applied once loading ends: windowState_
// is the wish, frameState_ what the frame has done.
void TskSkinFrame::Loaded() {
    TComponent::Loaded();
    if (windowState_ != frameState_)
        SetWindowState(windowState_);
}

void TskSkinFrame::SetStatusBar(TskSkinStatusBar* value) {
    statusBar_ = value;
    // Asks for the notice that lets Notification clear the pointer when the bar is freed; without
    // it statusBar_ would dangle.
    if (value)
        value->FreeNotification(this);
}

void TskSkinFrame::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == quickImageList_)
        quickImageList_ = nullptr;
    // An owned component freed from elsewhere is only let go of.
    if (operation == opRemove && component == inactivePanel_.get())
        static_cast<void>(inactivePanel_.release());
    if (operation == opRemove && component == trayIcon_)
        trayIcon_ = nullptr;
    if (operation == opRemove && component == statusBar_)
        statusBar_ = nullptr;
    // The hint is used through an interface, while the notice carries a component, so the
    // component pointer kept beside it is the one compared. Both are cleared together.
    if (operation == opRemove && component == skinHintComponent_) {
        skinHint_ = nullptr;
        skinHintComponent_ = nullptr;
    }
    // The parts are made in the constructor's body, so a notice that comes before then finds a
    // null pointer here.
    if (operation == opRemove && systemMenu_)
        systemMenu_->ComponentRemoved(component);
    if (operation == opRemove && layer_)
        layer_->ComponentRemoved(component);
    if (operation == opRemove && mdi_)
        mdi_->ComponentRemoved(component);
}

void TskSkinFrame::ShowInactivePanel() {
    // The old panel is hidden and freed before the new snapshot is taken, so two panels never
    // exist at once.
    HideInactivePanel();
    inactivePanel_.reset(new TskClientInActivePanel(this));
    inactivePanel_->ShowSnapshot(&form_, ClientInActiveEffectType);
}

void TskSkinFrame::HideInactivePanel() {
    if (!inactivePanel_)
        return;
    inactivePanel_->HideSnapshot();
    inactivePanel_.reset();
}

void TskSkinFrame::SetQuickImageList(TCustomImageList* value) {
    quickImageList_ = value;
    if (value)
        value->FreeNotification(this);
    RedrawFrame();
}

void TskSkinFrame::HookWndProc(TMessage& m) {
    // A move, a size, a click on the form or a change of activation closes
    // the open menu before the form sees it.
    menus_->BeforeMessage(m);
    // A message the MDI part claims ends here: neither the frame's handlers nor the form's
    // procedure see it.
    if (mdi_->HookMessage(m))
        return;
    // The message may free the form, and the frame with it (a released form):
    // nothing of the frame is touched after that.
    const std::weak_ptr<const bool> alive = alive_;
    TskSkinFrameProc proc(*this);
    // Handle returning true means the message is answered and is kept from the form. Handle may
    // itself have freed the frame, hence the test before CallOld, which uses hook_. AfterOld runs
    // in both cases while the frame lives.
    if (!proc.Handle(m) && !alive.expired())
        CallOld(m);
    if (alive.expired())
        return;
    proc.AfterOld(m);
    mdi_->AfterMessage(m);
}

void TskSkinFrame::CallOld(TMessage& m) {
    hook_.CallNext(m);
}

// --- skin application ------------------------------------------------------------------

void TskSkinFrame::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    // The skin decides whether an ordinary form is skinned; an MDI child keeps the setting it has,
    // and so does any form when the skin is taken away.
    if (value && form_.FormStyle() != fsMDIChild)
        skinnable_ = value->SkinnableForm();
    ChangeSkinData();
}

void TskSkinFrame::ChangeSkinData() {
    objects_->Forget();
    region_->Forget();
    // A missing skin and an empty one count the same: both give the plain look.
    skinUsed_ = skinData_ && !skinData_->Empty();
    glowLayers_->HideAll();
    if (LayerBorder()->Showing())
        LayerBorder()->Hide();
    // Both flags are needed: a loaded skin on a form that is not skinnable still takes the plain
    // branch.
    if (skinUsed_ && skinnable_) {
        objects_->CreateFromSkin(*skinData_);
        objects_->CheckVisibility();
        LayerBorder()->SetSkinData(skinData_);
    } else {
        LayerBorder()->SetSkinData(nullptr);
        objects_->Clear();
        frameWidth_ = form_.Width();
        frameHeight_ = form_.Height();
        region_->SetPlain();
    }
    if (skinnable_) {
        // Even without a skin a skinnable form has no system buttons, as the frame draws its own
        // plain ones.
        if (form_.BorderIcons() != 0)
            form_.SetBorderIcons(0);
    } else {
        TBorderIcons icons = HideCaptionButtons ? 0 : biSystemMenu;
        // Only flags the form knows are passed on. With the default set, biMinimize and biMaximize
        // go through and biRollUp, the frame's own, is masked off.
        icons |= borderIcons_ & (biMinimize | biMaximize);
        form_.SetBorderIcons(icons);
    }
    form_.FrameChanged();
    ApplySizeLimits();
    // Read again, because the new limits may just have resized the form; the region below must be
    // made for the final size.
    frameWidth_ = form_.Width();
    frameHeight_ = form_.Height();
    if (skinUsed_)
        UpdateRegion(true);
    form_.Repaint();
    SetCaptionActive(true);
    objects_->StartHover();
    if (OnChangeSkinData)
        OnChangeSkinData(this);
    // A rolled-up form is held at its caption height, and setting a client height would open it.
    // The client size comes after the skin because the skin's borders decide the outer size it
    // needs.
    if (!rolledUp_) {
        if (ClientWidth > 0)
            form_.SetClientWidth(ClientWidth);
        if (ClientHeight > 0)
            form_.SetClientHeight(ClientHeight);
    }
    // Shown again only now, when the form has its new size; the active look is set first and
    // without animation, so the border appears in the right state.
    if (IsLayeredBorderUsed() && form_.Visible()) {
        LayerBorder()->SetActive(formActive_, false);
        LayerBorder()->Show();
    }
    layer_->RestoreBounds();
}

// Grows the form to its minimum, never shrinking it here. With a minimum of 200 by 100, a form of
// 150 by 80 gets both sides in one SetBounds, so it is laid out once; 150 by 300 gets only its
// width. At 400 by 300 nothing needs to grow, and the nudge forces the new layout that a size
// change would have brought.
void TskSkinFrame::ApplySizeLimits() {
    const int minW = GetMinWidth(), minH = GetMinHeight();
    if (minW > form_.Width() && minH > form_.Height())
        form_.SetBounds(form_.Left(), form_.Top(), minW, minH);
    else if (minH > form_.Height())
        form_.SetHeight(minH);
    else if (minW > form_.Width())
        form_.SetWidth(minW);
    else
        NudgeWidth();
    // Rolled up, the minimum is the exact height, so a form that is too tall is also brought down
    // to it.
    if (rolledUp_ && form_.Height() != GetMinHeight())
        form_.SetHeight(GetMinHeight());
}

const std::vector<std::unique_ptr<TskActiveSkinObject>>& TskSkinFrame::SkinObjects() const {
    return objects_->List();
}

TskActiveSkinObject* TskSkinFrame::FindObject(const std::string& idName) const {
    return objects_->Find(idName);
}

int TskSkinFrame::HotObject() const {
    return objects_->Hot();
}

void TskSkinFrame::SetBorderIcons(TskBorderIcons value) {
    borderIcons_ = value;
    // The set of icons decides which caption objects show, so they are checked before the redraw.
    objects_->CheckVisibility();
    RedrawFrame();
}

// --- size limits and geometry ------------------------------------------------------------

TskSizeLimitInput TskSkinFrame::LimitInput() const {
    TskSizeLimitInput in;
    in.SkinUsed = skinUsed_;
    // FormInfo points into the skin's data, so the result is for immediate use and must not be
    // kept across a skin change.
    if (skinUsed_) {
        in.PictureWidth = skinData_->Picture().Width();
        in.PictureHeight = skinData_->Picture().Height();
        in.FormInfo = &skinData_->FormInfo();
    }
    in.MinWidth = MinWidth;
    in.MinHeight = MinHeight;
    in.RolledUp = rolledUp_;
    in.FullLayeredBorder = LayeredFullBorder();
    in.CaptionHeight = GetDefCaptionHeight();
    return in;
}

int TskSkinFrame::GetMinWidth() const {
    return FrameMinWidth(LimitInput());
}

// A skin picture 120 high with a client rectangle 80 high leaves 40 for a minimised frame. Without
// a skin it is the caption plus 6: 25 for a normal form, 21 for a tool window.
int TskSkinFrame::GetMinHeight() const {
    const TskSizeLimitInput in = LimitInput();
    // A minimised MDI child keeps its caption alone, whatever the skin's
    // smallest form height.
    if (frameState_ == wsMinimized)
        return in.SkinUsed && in.FormInfo ? in.PictureHeight - in.FormInfo->ClientRect.Height()
                                          : in.CaptionHeight + 6;
    return FrameMinHeight(in);
}

// The form's centre picks the monitor. A form at left 1800 and 400 wide has its centre at 2000, so
// with a first screen 1920 wide it belongs to the one on the right.
TRect TskSkinFrame::MonitorRect(bool workArea) const {
    const TPoint centre{form_.Left() + form_.Width() / 2, form_.Top() + form_.Height() / 2};
    const TMonitor m = Screen->MonitorFromPoint(centre);
    return workArea ? m.WorkareaRect : m.BoundsRect;
}

int TskSkinFrame::GetMaxWidth() const {
    // Zero means no limit of the program's own. The work area then applies, unless
    // MaximizeOnFullScreen asks for the whole monitor.
    return MaxWidth != 0 ? MaxWidth : MonitorRect(!MaximizeOnFullScreen).Width();
}

int TskSkinFrame::GetMaxHeight() const {
    return MaxHeight != 0 ? MaxHeight : MonitorRect(!MaximizeOnFullScreen).Height();
}

bool TskSkinFrame::IsSizeable() const {
    return AlwaysResize || form_.BorderStyle() == bsSizeable || form_.BorderStyle() == bsSizeToolWin;
}

int TskSkinFrame::GetDefCaptionHeight() const {
    const auto style = form_.BorderStyle();
    return style == bsToolWindow || style == bsSizeToolWin ? 15 : 19;
}

int TskSkinFrame::GetDefButtonSize() const {
    const auto style = form_.BorderStyle();
    return style == bsToolWindow || style == bsSizeToolWin ? 13 : 17;
}

// A size of 0 means not measured yet and is taken from the form. Without a usable skin geometry_
// keeps its last value.
void TskSkinFrame::CalcFrameGeometry() {
    if (frameWidth_ == 0)
        frameWidth_ = form_.Width();
    if (frameHeight_ == 0)
        frameHeight_ = form_.Height();
    if (!skinData_ || skinData_->Empty())
        return;
    const TPixelImage& picture = skinData_->Picture();
    // The namespace is needed: the member of the same name hides the free function.
    geometry_ = corvane::CalcFrameGeometry(skinData_->FormInfo(), {picture.Width(), picture.Height()},
                                           frameWidth_, frameHeight_);
}

// Needs a skin and an up-to-date geometry_, so CalcFrameGeometry comes first; skinData_ is not
// tested.
TRect TskSkinFrame::MapSkinRect(const TRect& r) const {
    const TPixelImage& picture = skinData_->Picture();
    return corvane::MapSkinRect(skinData_->FormInfo(), {picture.Width(), picture.Height()}, geometry_, r);
}

bool TskSkinFrame::HasFrame() const {
    return form_.BorderStyle() != bsNone;
}

bool TskSkinFrame::IsFormMinimized() const {
    return form_.WindowState() == wsMinimized;
}

// Frame coordinates start at the window's outer corner, not at the client area: with the window at
// (100, 50), screen point (130, 60) becomes (30, 10).
TPoint TskSkinFrame::ScreenToFrame(TPoint p) const {
    const TPoint origin = WindowOrigin();
    return {p.X - origin.X, p.Y - origin.Y};
}

TskHitTestState TskSkinFrame::HitTestState() const {
    TskHitTestState s;
    s.Width = form_.Width();
    s.Height = form_.Height();
    s.RolledUp = rolledUp_;
    // windowState_ is asked as well, because an MDI child can be shrunk to its caption without the
    // system calling the form minimised.
    s.Minimized = IsFormMinimized() || windowState_ == wsMinimized;
    s.Maximized = frameState_ == wsMaximized;
    s.Sizeable = IsSizeable();
    s.InSizeMove = inSizeMove_;
    s.ObjectHot = objects_->Hot() >= 0;
    // Calls back into this frame, so the state is meant for one hit test and must not outlive the
    // frame.
    s.OnCaptionText = [this](TPoint p) { return objects_->OnCaptionText(p); };
    return s;
}

int TskSkinFrame::SkinHitTest(TPoint p) const {
    // Stays empty when the skin has no mask, which is how the free function learns that there is
    // none to ask.
    std::function<bool(TPoint)> inMask;
    if (!skinData_->Mask().Empty())
        inMask = [this](TPoint q) { return region_->InMask(q); };
    return corvane::SkinHitTest(p, geometry_, skinData_->FormInfo().BorderWidth, HitTestState(), inMask);
}

int TskSkinFrame::PlainHitTest(TPoint p) const {
    return corvane::PlainHitTest(p, plainCaptionRect_, GetDefCaptionHeight(), HitTestState());
}

// --- menus ------------------------------------------------------------------------------------

bool TskSkinFrame::PopupObjectMenu(TMenuItem* item, const TRect& screenRect, bool popupUp) {
    return menus_->Popup(item, screenRect, popupUp);
}

TskSkinMenu* TskSkinFrame::SkinMenu() {
    return menus_->Engine();
}

bool TskSkinFrame::MenuActive() const {
    return menus_->Active();
}

void TskSkinFrame::SetMenuActive(bool value) {
    menus_->SetActive(value);
}

void TskSkinFrame::MenuKeyDown(int key) {
    menus_->KeyDown(key);
}

void TskSkinFrame::SkinMenuOpen() {
    menus_->Opened();
    if (OnSkinMenuOpen)
        OnSkinMenuOpen(this);
}

// The parts are told of every close, but the program's event fires only if a menu really was open,
// so a repeated close does not raise it twice.
void TskSkinFrame::SkinMenuClose() {
    const bool wasOpen = menus_->Closed();
    mainMenuKeys_->MenuClosed();
    objects_->MenuClosed();
    if (wasOpen && OnSkinMenuClose)
        OnSkinMenuClose(this);
}

// Adds the origin the object is drawn from: with the top strip at (200, 100), the rectangle (10,
// 5, 30, 25) becomes (210, 105, 230, 125).
TRect TskSkinFrame::ObjectScreenRect(const TRect& r) const {
    TRect s = r;
    // With the full layered frame the objects live in the border's top strip.
    if (LayeredFullBorderShowing()) {
        const TskFormLayerWindow* top = LayerBorder()->Window(TskFormLayerWindow::sdTop);
        s.Offset(top->Left(), top->Top());
        return s;
    }
    const TPoint origin = WindowOrigin();
    s.Offset(origin.X, origin.Y);
    return s;
}

// --- object event relays ------------------------------------------------------------------

void TskSkinFrame::DoObjectPaint(const std::string& idName, TCanvas& canvas, const TRect& r) {
    // Calling an empty std::function throws std::bad_function_call, so this relay and the ones
    // below test their event first. The handler tells objects apart by idName.
    if (OnPaintEvent)
        OnPaintEvent(idName, canvas, r);
}

void TskSkinFrame::DoObjectMouseDown(const std::string& idName, int x, int y, const TRect& r,
                                     TMouseButton b) {
    if (OnMouseDownEvent)
        OnMouseDownEvent(idName, x, y, r, b);
}

void TskSkinFrame::DoObjectMouseUp(const std::string& idName, int x, int y, const TRect& r, TMouseButton b) {
    if (OnMouseUpEvent)
        OnMouseUpEvent(idName, x, y, r, b);
}

void TskSkinFrame::DoObjectMouseMove(const std::string& idName, int x, int y, const TRect& r) {
    if (OnMouseMoveEvent)
        OnMouseMoveEvent(idName, x, y, r);
}

void TskSkinFrame::DoObjectMouseEnter(const std::string& idName) {
    if (OnMouseEnterEvent)
        OnMouseEnterEvent(idName);
}

void TskSkinFrame::DoObjectMouseLeave(const std::string& idName) {
    if (OnMouseLeaveEvent)
        OnMouseLeaveEvent(idName);
}

}  // namespace corvane
