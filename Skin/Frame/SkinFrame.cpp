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
#include "Skin/Frame/FrameTimer.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Frame/UserObject.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

namespace {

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
    hoverTimer_ = MakeFrameTimer(50, [this] { HoverTick(); });
    fadeTimer_ = MakeFrameTimer(25, [this] { FadeTick(); });
    animationTimer_ = MakeFrameTimer(25, [this] { AnimationTick(); });
    showFadeTimer_ = MakeFrameTimer(10, [this] { ShowFadeTick(); });
    glowLayers_ = std::make_unique<TskSkinFrameGlowLayers>();
    skinMenu_ = std::make_unique<TskSkinMenu>(nullptr, &form_);
    form_.SetBorderIcons(0);
    defaultSystemMenu_ = std::make_unique<TPopupMenu>(nullptr);
    BuildTrayMenu();
    form_.OnShortCut = [this](TMessage& m, bool& handled) { FormShortCut(m, handled); };
    quickButtons_ = std::make_unique<TskQuickButtonItems>(*this);
    layerBorder_ = new TskFormLayerBorder(*this);
    oldWindowProc_ = form_.WindowProc;
    form_.WindowProc = [this](TMessage& m) { HookWndProc(m); };
    form_.FrameChanged();
}

TskSkinFrame::~TskSkinFrame() {
    // The menu goes first: closing it talks to this frame, which is still whole.
    menuHook_.Reset();
    skinMenu_.reset();
    // The border's windows go with the frame, before the form they surround.
    delete layerBorder_;
    layerBorder_ = nullptr;
    if (trayIcon_ && trayIcon_->PopupMenu == trayMenu_.get())
        trayIcon_->PopupMenu = nullptr;
    StopTimers();
    glowLayers_->HideAll();
    skinObjects_.clear();
    form_.WindowProc = oldWindowProc_;
    form_.OnShortCut = nullptr;
    if (!form_.IsDestroying())
        form_.FrameChanged();
}

void TskSkinFrame::Loaded() {
    TComponent::Loaded();
    if (windowState_ != frameState_)
        SetWindowState(windowState_);
}

void TskSkinFrame::SetStatusBar(TskSkinStatusBar* value) {
    statusBar_ = value;
    if (value)
        value->FreeNotification(this);
}

void TskSkinFrame::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == quickImageList_)
        quickImageList_ = nullptr;
    if (operation == opRemove && component == inactivePanel_)
        inactivePanel_ = nullptr;
    if (operation == opRemove && component == trayIcon_)
        trayIcon_ = nullptr;
    if (operation == opRemove && component == statusBar_)
        statusBar_ = nullptr;
    if (operation == opRemove && component == systemMenu_)
        systemMenu_ = nullptr;
    if (operation == opRemove && component == layerBorder_)
        layerBorder_ = nullptr;
}

void TskSkinFrame::ShowInactivePanel() {
    HideInactivePanel();
    inactivePanel_ = new TskClientInActivePanel(this);
    inactivePanel_->ShowSnapshot(&form_, ClientInActiveEffectType);
}

void TskSkinFrame::HideInactivePanel() {
    if (!inactivePanel_)
        return;
    inactivePanel_->HideSnapshot();
    delete inactivePanel_;
    inactivePanel_ = nullptr;
}

void TskSkinFrame::SetQuickImageList(TCustomImageList* value) {
    quickImageList_ = value;
    if (value)
        value->FreeNotification(this);
    RedrawFrame();
}

void TskSkinFrame::CallOld(TMessage& m) {
    if (oldWindowProc_)
        oldWindowProc_(m);
}

// --- skin application ------------------------------------------------------------------

void TskSkinFrame::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && form_.FormStyle() != fsMDIChild)
        skinnable_ = value->SkinnableForm();
    ChangeSkinData();
}

void TskSkinFrame::ChangeSkinData() {
    hotObject_ = oldHotObject_ = capturedObject_ = -1;
    skinUsed_ = skinData_ && !skinData_->Empty();
    glowLayers_->HideAll();
    if (layerBorder_->Showing())
        layerBorder_->Hide();
    if (skinUsed_ && skinnable_) {
        CreateSkinObjects();
        CheckObjectsVisibility();
        layerBorder_->SetSkinData(skinData_);
    } else {
        layerBorder_->SetSkinData(nullptr);
        ClearSkinObjects();
        frameWidth_ = form_.Width();
        frameHeight_ = form_.Height();
        SetPlainRegion();
    }
    if (skinnable_) {
        if (form_.BorderIcons() != 0)
            form_.SetBorderIcons(0);
    } else {
        TBorderIcons icons = HideCaptionButtons ? 0 : biSystemMenu;
        icons |= borderIcons_ & (biMinimize | biMaximize);
        form_.SetBorderIcons(icons);
    }
    form_.FrameChanged();
    ApplySizeLimits();
    frameWidth_ = form_.Width();
    frameHeight_ = form_.Height();
    if (skinUsed_)
        UpdateRegion(true);
    form_.Repaint();
    SetCaptionActive(true);
    hoverTimer_->SetEnabled(true);
    if (OnChangeSkinData)
        OnChangeSkinData(this);
    if (!rolledUp_) {
        if (ClientWidth > 0)
            form_.SetClientWidth(ClientWidth);
        if (ClientHeight > 0)
            form_.SetClientHeight(ClientHeight);
    }
    if (IsLayeredBorderUsed() && form_.Visible()) {
        layerBorder_->SetActive(formActive_, false);
        layerBorder_->Show();
    }
    RestoreFrameBounds();
}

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
    if (rolledUp_ && form_.Height() != GetMinHeight())
        form_.SetHeight(GetMinHeight());
}

void TskSkinFrame::ClearSkinObjects() {
    skinObjects_.clear();
    hotObject_ = oldHotObject_ = capturedObject_ = -1;
}

void TskSkinFrame::CreateSkinObjects() {
    ClearSkinObjects();
    for (const auto& d : skinData_->ObjectList()) {
        const std::string_view type = d->ClassName();
        std::unique_ptr<TskActiveSkinObject> object;
        if (type == "TskDataSkinStdButton")
            object = std::make_unique<TskSkinStdButtonObject>(*this, d.get());
        else if (type == "TskDataSkinButton")
            object = std::make_unique<TskSkinButtonObject>(*this, d.get());
        else if (type == "TskDataSkinCaption")
            object = std::make_unique<TskSkinCaptionObject>(*this, d.get());
        else if (type == "TskDataSkinAnimate")
            object = std::make_unique<TskSkinAnimateObject>(*this, d.get());
        else if (type == "TskDataUserObject")
            object = std::make_unique<TskUserObject>(*this, d.get());
        if (object)
            skinObjects_.push_back(std::move(object));
    }
    UpdateObjectHints();
}

void TskSkinFrame::CreateDefaultButtons() {
    ClearSkinObjects();
    static constexpr struct {
        const char* name;
        int command;
    } kButtons[] = {{"closebutton", 0},  {"maxbutton", 1},     {"minbutton", 2},
                    {"rollupbutton", 5}, {"sysmenubutton", 3}, {"traybutton", 6}};
    for (const auto& b : kButtons) {
        auto button = std::make_unique<TskSkinStdButtonObject>(*this, nullptr);
        button->IDName = b.name;
        button->Command = b.command;
        button->SkinRectInAPicture = true;
        button->SkinRect = button->ActiveSkinRect = button->InActiveSkinRect = Rect(0, 0, 1, 1);
        button->ObjectRect = button->SkinRect;
        skinObjects_.push_back(std::move(button));
    }
    UpdateObjectHints();
    CheckObjectsVisibility();
}

namespace {

// The command of a caption button or of an animate object that behaves as one; -1 for others.
int ButtonCommand(const TskActiveSkinObject& o, bool animateOnlyAsButton) {
    if (auto* s = dynamic_cast<const TskSkinStdButtonObject*>(&o))
        return s->Command;
    if (auto* a = dynamic_cast<const TskSkinAnimateObject*>(&o))
        return !animateOnlyAsButton || a->ButtonStyle ? a->Command : -1;
    return -1;
}

}  // namespace

void TskSkinFrame::CheckObjectsVisibility() {
    if (skinObjects_.empty())
        return;
    if (HideCaptionButtons) {
        for (auto& o : skinObjects_) {
            if (ButtonCommand(*o, false) < 0)
                continue;
            o->Enabled = false;
            o->Visible = !o->SkinRectInAPicture;
        }
        return;
    }
    const bool dialogClose =
        (borderIcons_ == 0 || borderIcons_ == biSystemMenu) && FindObject("dialogclosebutton");
    for (auto& o : skinObjects_) {
        const int command = ButtonCommand(*o, true);
        bool enabled = true;
        switch (command) {
            case 1:
                enabled = borderIcons_ & biMaximize;
                break;
            case 2:
                enabled = borderIcons_ & biMinimize;
                break;
            case 5:
                enabled = borderIcons_ & biRollUp;
                break;
            case 6:
                enabled = borderIcons_ & biMinimizeToTray;
                break;
            case 3:
                enabled = (borderIcons_ & biSystemMenu) && !DisableSystemMenu;
                break;
            case 4: {
                bool visible = false;
                if (OnActivateCustomObject)
                    OnActivateCustomObject(o->IDName, visible);
                o->Visible = visible;
                continue;
            }
            case 0:
                if (!dynamic_cast<TskSkinStdButtonObject*>(o.get()))
                    continue;
                if (o->IDName == "dialogclosebutton") {
                    o->Enabled = o->Visible = dialogClose;
                } else if (dialogClose) {
                    o->Enabled = o->Visible = false;
                }
                continue;
            default:
                continue;
        }
        o->Enabled = enabled;
        o->Visible = o->SkinRectInAPicture ? enabled : true;
    }
}

TskActiveSkinObject* TskSkinFrame::FindObject(const std::string& idName) const {
    for (const auto& o : skinObjects_)
        if (o->IDName == idName)
            return o.get();
    return nullptr;
}

void TskSkinFrame::SetBorderIcons(TskBorderIcons value) {
    borderIcons_ = value;
    CheckObjectsVisibility();
    RedrawFrame();
}

// --- size limits and geometry ------------------------------------------------------------

TskSizeLimitInput TskSkinFrame::LimitInput() const {
    TskSizeLimitInput in;
    in.SkinUsed = skinUsed_;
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

int TskSkinFrame::GetMinHeight() const {
    return FrameMinHeight(LimitInput());
}

TRect TskSkinFrame::MonitorRect(bool workArea) const {
    const TPoint centre{form_.Left() + form_.Width() / 2, form_.Top() + form_.Height() / 2};
    const TMonitor m = Screen->MonitorFromPoint(centre);
    return workArea ? m.WorkareaRect : m.BoundsRect;
}

int TskSkinFrame::GetMaxWidth() const {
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

void TskSkinFrame::CalcFrameGeometry() {
    if (frameWidth_ == 0)
        frameWidth_ = form_.Width();
    if (frameHeight_ == 0)
        frameHeight_ = form_.Height();
    if (!skinData_ || skinData_->Empty())
        return;
    const TPixelImage& picture = skinData_->Picture();
    geometry_ = corvane::CalcFrameGeometry(skinData_->FormInfo(), {picture.Width(), picture.Height()},
                                           frameWidth_, frameHeight_);
}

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

TPoint TskSkinFrame::ScreenToFrame(TPoint p) const {
    const TPoint origin = WindowOrigin();
    return {p.X - origin.X, p.Y - origin.Y};
}

bool TskSkinFrame::OnCaptionText(TPoint p) const {
    for (const auto& o : skinObjects_)
        if (auto* c = dynamic_cast<const TskSkinCaptionObject*>(o.get()); c && o->ObjectRect.Contains(p))
            return p.X >= o->ObjectRect.Left + c->QuickButtonsWidth();
    return false;
}

TskHitTestState TskSkinFrame::HitTestState() const {
    TskHitTestState s;
    s.Width = form_.Width();
    s.Height = form_.Height();
    s.RolledUp = rolledUp_;
    s.Minimized = IsFormMinimized() || windowState_ == wsMinimized;
    s.Maximized = frameState_ == wsMaximized;
    s.Sizeable = IsSizeable();
    s.InSizeMove = inSizeMove_;
    s.ObjectHot = hotObject_ >= 0;
    s.OnCaptionText = [this](TPoint p) { return OnCaptionText(p); };
    return s;
}

int TskSkinFrame::SkinHitTest(TPoint p) const {
    std::function<bool(TPoint)> inMask;
    if (!skinData_->Mask().Empty())
        inMask = [this](TPoint q) { return PointInMask(q, geometry_.NewMaskRectArea, maskStrips_); };
    return corvane::SkinHitTest(p, geometry_, skinData_->FormInfo().BorderWidth, HitTestState(), inMask);
}

int TskSkinFrame::PlainHitTest(TPoint p) const {
    return corvane::PlainHitTest(p, plainCaptionRect_, GetDefCaptionHeight(), HitTestState());
}

// --- menus ------------------------------------------------------------------------------------

bool TskSkinFrame::PopupObjectMenu(TMenuItem* item, const TRect& screenRect, bool popupUp) {
    if (!skinMenu_ || !item || item->Count() == 0)
        return false;
    if (skinMenu_->MenuVisible())
        SkinMenuClose();
    skinMenu_->Popup(nullptr, menusSkinData_ ? menusSkinData_ : skinData_, 0, screenRect, item, popupUp);
    // Only a menu that opened is reported (and then closed).
    if (!skinMenu_->MenuVisible())
        return false;
    SkinMenuOpen();
    return true;
}

bool TskSkinFrame::MenuHookFilter(TMessage& m) {
    if (!skinMenu_ || !skinMenu_->MenuVisible())
        return false;
    switch (m.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            MenuKeyDown(static_cast<int>(m.WParam));
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

void TskSkinFrame::SkinMenuOpen() {
    menuActive_ = true;
    if (Application && !menuHook_.Active())
        menuHook_ = Application->AddMessageHook([this](HWND, TMessage& m) { return MenuHookFilter(m); });
    if (OnSkinMenuOpen)
        OnSkinMenuOpen(this);
}

void TskSkinFrame::SkinMenuClose() {
    const bool wasOpen = menuActive_;
    menuActive_ = false;
    menuHook_.Reset();
    MainMenuClosed();
    for (auto& o : skinObjects_) {
        if (auto* b = dynamic_cast<TskSkinButtonObject*>(o.get()); b && b->Down && b->MenuItem) {
            b->SetDown(false);
            break;
        }
    }
    for (auto& o : skinObjects_) {
        if (auto* a = dynamic_cast<TskSkinAnimateObject*>(o.get()); a && a->MenuItem && a->MenuTracking) {
            a->Active = true;
            a->CurrentFrame = a->CountFrames;
            a->Down = a->MenuTracking = false;
            a->Increment = false;
            StartAnimationTimer();
            break;
        }
    }
    for (auto& o : skinObjects_)
        if (auto* c = dynamic_cast<TskSkinCaptionObject*>(o.get()))
            c->QuickButtonMenuClosed();
    if (wasOpen && OnSkinMenuClose)
        OnSkinMenuClose(this);
}

TRect TskSkinFrame::ObjectScreenRect(const TRect& r) const {
    TRect s = r;
    // With the full layered frame the objects live in the border's top strip.
    if (LayeredFullBorderShowing()) {
        const TskFormLayerWindow* top = layerBorder_->Window(TskFormLayerWindow::sdTop);
        s.Offset(top->Left(), top->Top());
        return s;
    }
    const TPoint origin = WindowOrigin();
    s.Offset(origin.X, origin.Y);
    return s;
}

// --- object event relays ------------------------------------------------------------------

void TskSkinFrame::DoObjectPaint(const std::string& idName, TCanvas& canvas, const TRect& r) {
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
