/*
 * Implements the base control as a message-driven object. Perform hands a message to WindowProc,
 * which by default runs WndProc; that feeds the hint code and then Dispatch, whose handlers call
 * virtual methods such as MouseDown that raise the events. Most setters return early when nothing
 * changes, otherwise store the value and Perform a CM_ message, whose handler usually repaints.
 * Bounds take another path: SetBounds applies them through ChangeBounds, takes a new anchor
 * snapshot and may ask the parent to realign. Drawing, stacking and alignment go through parent_,
 * so those methods do little or nothing without a parent.
 */
#include "Platform/Gui/Control.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ApplicationHints.h"

#include <QWidget>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s = 0;
    if (keys & MK_SHIFT)
        s |= ssShift;
    if (keys & MK_CONTROL)
        s |= ssCtrl;
    if (keys & MK_LBUTTON)
        s |= ssLeft;
    if (keys & MK_RBUTTON)
        s |= ssRight;
    if (keys & MK_MBUTTON)
        s |= ssMiddle;
    return s;
}

// Climbs to the topmost ancestor, which is the control itself when it has no parent. The cast
// yields null if that root is not a form.
TCustomForm* GetParentForm(const TControl* control) {
    if (!control)
        return nullptr;
    const TControl* top = control;
    while (top->Parent())
        top = top->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
    // Catches changes made through the Font() reference as well as through SetFont, so both end in
    // FontChanged.
    font_->OnChange = [this](TObject*) { FontChanged(); };
    WindowProc = [this](TMessage& m) { WndProc(m); };
}

TControl::~TControl() {
    if (Application)
        Application->Hints().ControlDestroyed(this);
    TWindowSystem::Instance().ForgetControl(this);
    if (parent_)
        parent_->RemoveControl(this);
}

// Runs synchronously, so pointers in lParam need to live only until it returns. Result starts at
// 0, which is what the caller gets when no handler sets it.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage m{msg, wParam, lParam, 0};
    if (WindowProc)
        WindowProc(m);
    else
        WndProc(m);
    return m.Result;
}

// Climbs while ParentShowHint is set; the first control with it off, or without a parent, answers
// with its own showHint_.
bool TControl::ShowHint() const {
    return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_;
}

void TControl::WndProc(TMessage& message) {
    if (Application) {
        const UINT msg = message.Msg;
        // The range spans the mouse moves and the left, right and middle button messages, but not
        // the wheel, whose number lies just above it.
        if ((msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN)
            Application->HintMouseMessage(this, message);
        else if (msg == CM_MOUSELEAVE)
            Application->Hints().MouseLeave(this);
    }
    Dispatch(message);
}

void TControl::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_LBUTTONDOWN:
            WMLButtonDown(m);
            break;
        case WM_LBUTTONUP:
            WMLButtonUp(m);
            break;
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClk(m);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            WMRButtonDown(m);
            break;
        case WM_RBUTTONUP:
            WMRButtonUp(m);
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            WMMButtonDown(m);
            break;
        case WM_MBUTTONUP:
            WMMButtonUp(m);
            break;
        case WM_MOUSEMOVE:
            WMMouseMove(m);
            break;
        case WM_MOUSEWHEEL:
            WMMouseWheel(m);
            break;
        case WM_CONTEXTMENU:
            WMContextMenu(m);
            break;
        case CM_MOUSEENTER:
            CMMouseEnter(m);
            break;
        case CM_MOUSELEAVE:
            CMMouseLeave(m);
            break;
        case CM_ENABLEDCHANGED:
            CMEnabledChanged(m);
            break;
        case CM_FONTCHANGED:
            CMFontChanged(m);
            break;
        case CM_COLORCHANGED:
            CMColorChanged(m);
            break;
        case CM_TEXTCHANGED:
            CMTextChanged(m);
            break;
        case CM_VISIBLECHANGED:
            CMVisibleChanged(m);
            break;
        case CM_PARENTFONTCHANGED:
            CMParentFontChanged(m);
            break;
        case CM_PARENTCOLORCHANGED:
            CMParentColorChanged(m);
            break;
        // WM_SETTEXT and CM_CURSORCHANGED have no case above, so they arrive here.
        default:
            DefaultHandler(m);
            break;
    }
}

// The step of SetText that really stores the text. The characters are copied into text_, and a
// null pointer counts as an empty text.
void TControl::DefaultHandler(TMessage& m) {
    if (m.Msg == WM_SETTEXT) {
        const char* text = reinterpret_cast<const char*>(m.LParam);
        text_ = text ? text : "";
        m.Result = 1;
    }
}

// --- geometry ---------------------------------------------------------------

void TControl::SetBounds(int left, int top, int width, int height) {
    if (!UpdateBoundsFromAlign(left, top, width, height))
        return;
    // Bounds set explicitly become the new base for anchoring. Moves made by alignment skip this
    // and keep the old base.
    RememberAnchors();
    RequestAlign();
}

bool TControl::UpdateBoundsFromAlign(int left, int top, int width, int height) {
    // Clamped before the comparison, so asking for width -5 on a control of width 0 counts as no
    // change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return false;
    ChangeBounds(left, top, width, height);
    return true;
}

void TControl::ChangeBounds(int left, int top, int width, int height) {
    bool sized = width != width_ || height != height_;
    // Called before and after the fields change, so that both the area left behind and the newly
    // covered one are redrawn.
    Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
    if (sized && !IsLoading())
        Resize();
}

void TControl::SetClientSize(int w, int h) {
    TRect client = ClientRect();
    // Adds the change wanted in the client area to the outer size. With width 200, client width
    // 190 and w = 300, the new width is 200 + 110 = 310.
    SetBounds(left_, top_, width_ + (w - client.Width()), height_ + (h - client.Height()));
}

// Records the bounds together with the parent's client size, the pair ApplyAnchors measures from.
// Call it whenever the bounds or anchors are set on purpose.
void TControl::RememberAnchors() {
    if (!parent_)
        return;
    anchorOrigin_ = BoundsRect();
    TRect pr = parent_->ClientRect();
    anchorParentSize_ = {pr.Width(), pr.Height()};
}

void TControl::RequestAlign() {
    // An unaligned control held at left and top neither takes space from its siblings nor follows
    // the parent's size, so no pass is needed.
    if (parent_ && (align_ != alNone || anchors_ != (akLeft | akTop)))
        parent_->AlignControl(this);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_)
        return;
    align_ = align;
    RememberAnchors();
    // Does not use RequestAlign, which would skip a control just set to alNone although its
    // siblings may now take the space it gave up.
    if (parent_)
        parent_->AlignControl(this);
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_)
        return;
    anchors_ = anchors;
    // Nothing moves yet; the present bounds become the starting point for the next change of the
    // parent's size.
    RememberAnchors();
}

namespace {

// One axis of an anchored control, when the parent grew by `delta`: held at
// both sides it stretches, at the far side alone it moves, at neither it
// keeps its place relative to the middle.
void AnchorAxis(bool nearSide, bool farSide, int delta, int& position, int& size) {
    if (farSide) {
        if (nearSide)
            size += delta;
        else
            position += delta;
    } else if (!nearSide) {
        // Integer division drops the odd pixel: a delta of 5 moves the control by 2, and -5 by -2.
        position += delta / 2;
    }
}

}  // namespace

// Works from the remembered bounds, not the current ones, so rounding and clamping do not add up
// over many resizes. A control at left 10, width 80, held at both sides in a parent of width 200
// becomes 140 wide at 260 and exactly 80 again at 200.
void ApplyAnchors(TControl& c, TSize parentSize) {
    TAnchors a = c.anchors_;
    // An empty remembered size means no usable snapshot was taken, so there is nothing to measure
    // a delta from.
    if (a == (akLeft | akTop) || c.anchorParentSize_ == TSize{})
        return;
    const TRect& o = c.anchorOrigin_;
    int left = o.Left, top = o.Top, width = o.Width(), height = o.Height();
    AnchorAxis((a & akLeft) != 0, (a & akRight) != 0, parentSize.cx - c.anchorParentSize_.cx, left, width);
    AnchorAxis((a & akTop) != 0, (a & akBottom) != 0, parentSize.cy - c.anchorParentSize_.cy, top, height);
    c.UpdateBoundsFromAlign(left, top, width, height);
}

// Adds up positions along the parent chain; a control without a parent takes its own left and top
// as screen coordinates.
TPoint TControl::ClientOrigin() const {
    if (!parent_)
        return {left_, top_};
    TPoint p = parent_->ClientOrigin();
    return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

TPoint TControl::ClientToParent(TPoint p, TWinControl* parent) const {
    if (!parent)
        parent = parent_;
    const TControl* c = this;
    // Stops at the given ancestor without adding its position. If parent is not an ancestor, the
    // walk ends past the root with the root's position included.
    while (c && c != parent) {
        p.X += c->left_;
        p.Y += c->top_;
        c = c->parent_;
    }
    return p;
}

// --- state -------------------------------------------------------------------

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    // Tested before the old parent is left, so a refused call changes nothing.
    if (parent == this)
        throw EComponentError("A control cannot have itself as its parent");
    if (parent_)
        parent_->RemoveControl(this);
    if (parent) {
        // Must come before the steps below, since the font, anchor and align helpers all read
        // parent_, which this method does not assign itself.
        parent->InsertControl(this);
        if (parentFont_)
            ApplyParentFont();
        // Written directly, so no CM_COLORCHANGED is sent here, unlike in AdoptParentColor.
        if (parentColor_)
            color_ = parent->Color();
        RememberAnchors();
        RequestAlign();
    }
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // Runs while visible_ still holds the old value, so an override can tell which way the change
    // goes.
    VisibleChanging();
    visible_ = visible;
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0, 0);
    // Hidden items take no space in the alignment, so showing or hiding an aligned control shifts
    // its siblings.
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

bool TControl::Showing() const {
    return visible_ && parent_ && parent_->Showing();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetText(const std::string& text) {
    if (text == text_)
        return;
    // Storing and announcing are separate messages, both through WindowProc, so a replacement can
    // act on either one.
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::StoreText(const std::string& text) {
    if (text == text_)
        return;
    // Bypasses WM_SETTEXT, so a text that came from the widget is not sent on as a request to set
    // it again.
    text_ = text;
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::FontChanged() {
    // A font change from anywhere but ApplyParentFont means the control now has a font of its own,
    // so it stops following the parent.
    if (!applyingParentFont_)
        parentFont_ = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::ApplyParentFont() {
    if (!parent_)
        return;
    // Assign can report back through OnChange to FontChanged; without this flag that would switch
    // parentFont_ off.
    applyingParentFont_ = true;
    font_->Assign(parent_->Font());
    applyingParentFont_ = false;
}

void TControl::SetParentFont(bool value) {
    parentFont_ = value;
    if (value)
        ApplyParentFont();
}

void TControl::SetColor(TColor color) {
    // Cleared before the comparison: setting even the present colour detaches the control from its
    // parent's.
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
    parentColor_ = value;
    AdoptParentColor();
}

void TControl::AdoptParentColor() {
    if (parentColor_ && parent_ && color_ != parent_->Color()) {
        color_ = parent_->Color();
        Perform(CM_COLORCHANGED, 0, 0);
    }
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    // Registrations follow the pointer: the old menu's is dropped and the new one's made, so that
    // Notification can clear popupMenu_ when the menu is removed.
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu)
        menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_)
        popupMenu_ = nullptr;
}

void TControl::Loaded() {}

bool TControl::MouseCapture() const {
    return TWindowSystem::Instance().CaptureControl() == this;
}

void TControl::SetMouseCapture(bool capture) {
    auto& ws = TWindowSystem::Instance();
    if (capture)
        ws.SetCaptureControl(this);
    else if (ws.CaptureControl() == this)
        ws.SetCaptureControl(nullptr);
}

// --- painting ------------------------------------------------------------------

void TControl::Invalidate() {
    // The rectangle is in the parent's client coordinates, as the control draws on the parent's
    // widget. Qt's update only schedules the painting and merges repeated calls.
    if (parent_ && visible_)
        parent_->ClientWidget()->update(left_, top_, width_, height_);
}

void TControl::Repaint() {
    if (parent_ && visible_ && parent_->ClientWidget()->isVisible())
        parent_->ClientWidget()->repaint(left_, top_, width_, height_);
}

void TControl::Update() {
    if (parent_)
        parent_->Update();
}

void TControl::BringToFront() {
    if (!parent_)
        return;
    parent_->Restack(this, true);
    Invalidate();
}

void TControl::SendToBack() {
    if (!parent_)
        return;
    parent_->Restack(this, false);
    Invalidate();
}

// --- mouse -------------------------------------------------------------------

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::DoMouseDown(TMessage& m, TMouseButton button, TShiftState extra) {
    TPoint p = PointFromLParam(m.LParam);
    MouseDown(button, KeysToShiftState(m.WParam) | extra, p.X, p.Y);
}

void TControl::DoMouseUp(TMessage& m, TMouseButton button) {
    TPoint p = PointFromLParam(m.LParam);
    MouseUp(button, KeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMLButtonDown(TMessage& m) {
    if (controlStyle_ & csCaptureMouse)
        SetMouseCapture(true);
    // Arms the click; WMLButtonUp completes it.
    if (controlStyle_ & csClickEvents)
        controlState_ |= csClicked;
    DoMouseDown(m, mbLeft, 0);
}

void TControl::WMLButtonUp(TMessage& m) {
    if (controlStyle_ & csCaptureMouse)
        SetMouseCapture(false);
    // A click needs a press that began here and a release inside the client area: on a control 80
    // wide, letting go at x = 90 gives OnMouseUp but no click. The flag is cleared before Click,
    // so messages sent from its handler cannot fire it twice.
    if (controlState_ & csClicked) {
        controlState_ &= ~csClicked;
        if (ClientRect().Contains(PointFromLParam(m.LParam)))
            Click();
    }
    DoMouseUp(m, mbLeft);
}

void TControl::WMLButtonDblClk(TMessage& m) {
    // Without csDoubleClicks a fast second press is an ordinary press and yields a second click.
    // With it, csClicked is not armed, so the release after a double click raises no further one.
    if (!(controlStyle_ & csDoubleClicks)) {
        WMLButtonDown(m);
        return;
    }
    if (controlStyle_ & csCaptureMouse)
        SetMouseCapture(true);
    if (controlStyle_ & csClickEvents)
        DblClick();
    DoMouseDown(m, mbLeft, ssDouble);
}

void TControl::WMRButtonDown(TMessage& m) {
    DoMouseDown(m, mbRight, 0);
}

void TControl::WMRButtonUp(TMessage& m) {
    DoMouseUp(m, mbRight);
    // The platform turns a right-button release into a context-menu request.
    TPoint screen = ClientToScreen(PointFromLParam(m.LParam));
    // WM_CONTEXTMENU carries screen coordinates, hence the conversion; WMContextMenu turns them
    // back for its event.
    Perform(WM_CONTEXTMENU, 0, MakeLParam(screen.X, screen.Y));
}

void TControl::WMMButtonDown(TMessage& m) {
    DoMouseDown(m, mbMiddle, 0);
}
void TControl::WMMButtonUp(TMessage& m) {
    DoMouseUp(m, mbMiddle);
}

void TControl::WMMouseMove(TMessage& m) {
    TPoint p = PointFromLParam(m.LParam);
    MouseMove(KeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMMouseWheel(TMessage& m) {
    bool handled = false;
    // The low word holds the key flags and the high word the delta. The cast to 16 bits signed
    // keeps the direction: 0xFF88 becomes -120.
    if (OnMouseWheel)
        OnMouseWheel(this, KeysToShiftState(static_cast<WPARAM>(LoWord(m.WParam))),
                     static_cast<std::int16_t>(HiWord(m.WParam)), PointFromLParam(m.LParam), handled);
    m.Result = handled ? 1 : 0;
}

void TControl::WMContextMenu(TMessage& m) {
    TPoint screen = PointFromLParam(m.LParam);
    bool handled = false;
    // The event comes first, and setting handled keeps the popup menu from opening.
    if (OnContextPopup)
        OnContextPopup(this, ScreenToClient(screen), handled);
    if (handled) {
        m.Result = 1;
        return;
    }
    if (popupMenu_ && popupMenu_->AutoPopup()) {
        // Set before Popup, so the menu already has its control when it opens.
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(screen.X, screen.Y);
        m.Result = 1;
    }
}

void TControl::CMMouseEnter(TMessage&) {
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage&) {
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TControl::CMEnabledChanged(TMessage&) {
    Invalidate();
}
void TControl::CMFontChanged(TMessage&) {
    Invalidate();
}
void TControl::CMColorChanged(TMessage&) {
    Invalidate();
}
void TControl::CMTextChanged(TMessage&) {
    Invalidate();
}
void TControl::CMVisibleChanged(TMessage&) {
    // Invalidate would do nothing after hiding, as visible_ is already false; the parent is
    // updated directly so the vacated area is redrawn.
    if (parent_)
        parent_->ClientWidget()->update(left_, top_, width_, height_);
}
void TControl::CMParentFontChanged(TMessage&) {
    if (parentFont_)
        ApplyParentFont();
}
void TControl::CMParentColorChanged(TMessage&) {
    AdoptParentColor();
}

}  // namespace corvane
