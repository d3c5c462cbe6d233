#pragma once
// A control: a component with a parent, bounds and a window procedure. Every
// message a control receives, from the translation of Qt events or from
// Perform, SendMessage and PostMessage, goes through WindowProc, which starts
// as the control's own WndProc and can be replaced by anyone who keeps the old
// value and calls it for what they do not handle.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TCanvas;

using TWndMethod = std::function<void(TMessage&)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent =
    std::function<void(TObject* sender, TShiftState shift, int delta, TPoint mousePos, bool& handled)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;

using TControlState = unsigned;
constexpr TControlState csLButtonDown = 1, csClicked = 2, csPalette = 4, csReadingState = 8,
                        csAlignmentNeeded = 16, csFocusing = 32, csCreating = 64, csPaintCopy = 128,
                        csCustomPaint = 256, csDestroyingHandle = 512, csDocking = 1024;
using TControlStyle = unsigned;
constexpr TControlStyle csAcceptsControls = 1, csCaptureMouse = 2, csDesignInteractive = 4, csClickEvents = 8,
                        csFramed = 16, csSetCaption = 32, csOpaque = 64, csDoubleClicks = 128,
                        csFixedWidth = 256, csFixedHeight = 512, csNoDesignVisible = 1024,
                        csReplicatable = 2048, csNoStdEvents = 4096, csDisplayDragImage = 8192,
                        csReflector = 16384, csActionClient = 32768, csMenuEvents = 65536;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // --- messages
    TWndMethod WindowProc;
    // Runs WindowProc directly (no hooks, no queue) and returns the result.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual void WndProc(TMessage& message);
    // Handles one message by number; unknown ones go to DefaultHandler.
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    // --- tree and geometry
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual TRect ClientRect() const { return Bounds(0, 0, width_, height_); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
    void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
    virtual void SetClientSize(int w, int h);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    TPoint ClientToParent(TPoint p, TWinControl* parent = nullptr) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    // --- state
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent visible (a top-level form: shown).
    virtual bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& text) { SetText(text); }
    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);
    TFont& Font() { return *font_; }
    const TFont& Font() const { return *font_; }
    void SetFont(const TFont& font) { font_->Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    TCursor Cursor() const { return cursor_; }
    virtual void SetCursor(TCursor cursor);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    // With ParentShowHint (the default) the parent's ShowHint; setting
    // ShowHint switches ParentShowHint off.
    bool ShowHint() const;
    void SetShowHint(bool value) {
        showHint_ = value;
        parentShowHint_ = false;
    }
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value) { parentShowHint_ = value; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    TControlState ControlState() const { return controlState_; }
    void SetControlState(TControlState s) { controlState_ = s; }
    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle s) {
        controlStyle_ = s;
        ControlStyleChanged();
    }
    bool MouseCapture() const;
    void SetMouseCapture(bool capture);
    // True for controls that own a window (TWinControl).
    virtual bool IsWindowed() const { return false; }

    // --- painting
    virtual void Invalidate();
    // Redraws at once (synchronously).
    virtual void Repaint();
    void Refresh() { Repaint(); }
    virtual void Update();
    // Moves the control to the top (bottom) of its parent's paint and mouse
    // order; a windowed one also raises (lowers) its window.
    virtual void BringToFront();
    virtual void SendToBack();

    // --- events
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnResize;
    TContextPopupEvent OnContextPopup;

    virtual void Click();
    virtual void DblClick();

protected:
    friend class TWinControl;
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Resize();
    virtual void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Stores a text that changed at the widget (an edit typed into) and
    // raises CM_TEXTCHANGED.
    void StoreText(const std::string& text);
    // Moves the control without asking the parent to realign (used by the
    // alignment itself); false when it already had these bounds.
    bool UpdateBoundsFromAlign(int left, int top, int width, int height);
    virtual void ChangeBounds(int left, int top, int width, int height);
    void RequestAlign();
    void RememberAnchors();
    virtual void FontChanged();
    virtual void VisibleChanging() {}
    // After SetControlStyle: a window follows csOpaque.
    virtual void ControlStyleChanged() {}

    // Message handlers the base dispatch calls.
    virtual void WMLButtonDown(TMessage& m);
    virtual void WMLButtonUp(TMessage& m);
    virtual void WMLButtonDblClk(TMessage& m);
    virtual void WMRButtonDown(TMessage& m);
    virtual void WMRButtonUp(TMessage& m);
    virtual void WMMButtonDown(TMessage& m);
    virtual void WMMButtonUp(TMessage& m);
    virtual void WMMouseMove(TMessage& m);
    virtual void WMMouseWheel(TMessage& m);
    virtual void WMContextMenu(TMessage& m);
    virtual void CMMouseEnter(TMessage& m);
    virtual void CMMouseLeave(TMessage& m);
    virtual void CMEnabledChanged(TMessage& m);
    virtual void CMFontChanged(TMessage& m);
    virtual void CMColorChanged(TMessage& m);
    virtual void CMTextChanged(TMessage& m);
    virtual void CMVisibleChanged(TMessage& m);
    virtual void CMParentFontChanged(TMessage& m);
    virtual void CMParentColorChanged(TMessage& m);

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    void DoMouseDown(TMessage& m, TMouseButton button, TShiftState extra);
    void DoMouseUp(TMessage& m, TMouseButton button);
    void ApplyParentFont();
    // Takes the parent's colour while ParentColor is set.
    void AdoptParentColor();

    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    TRect anchorOrigin_;      // bounds when the anchors were taken
    TSize anchorParentSize_;  // parent's client size then
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TCursor cursor_ = crDefault;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TPopupMenu* popupMenu_ = nullptr;
    TControlState controlState_ = 0;
    TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;

    friend void ApplyAnchors(TControl& control, TSize parentSize);
};

// Shift state of the mouse key flags of a mouse message.
TShiftState KeysToShiftState(WPARAM keys);
// The form a control is on (its top-level form), or null.
TCustomForm* GetParentForm(const TControl* control);

}  // namespace corvane
