#pragma once
// A control with its own window (a Qt widget) and a handle. It holds its
// child controls: windowless ones first, in paint order, then windowed ones;
// it paints the windowless ones and feeds them their mouse messages.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Base/WindowStyles.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/CreateParams.h"
#include "Platform/Gui/Region.h"

class QWidget;
class QEvent;
class QMouseEvent;
class QObject;
class QImage;

namespace corvane {

using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;

class TQtEventTranslator;
class TNonClientArea;
class TChildSizeMoveLoop;
class TLayeredSurface;
struct TPixelImage;

class TWinControl : public TControl {
public:
    // `widget` (owned) is the Qt control this one stands for (an edit's line
    // edit); by default a plain widget painted through WM_PAINT.
    explicit TWinControl(TComponent* owner, QWidget* widget = nullptr);
    ~TWinControl() override;

    HWND Handle() const { return handle_; }
    bool HandleAllocated() const { return true; }
    bool IsWindowed() const override { return true; }
    // The Qt widgets: the whole window, and the part children and client
    // events live in (the same until the window has a non-client area).
    QWidget* Widget() const { return widget_; }
    QWidget* ClientWidget() const { return clientWidget_; }

    // --- the kind of window, from the creation parameters
    // Asks CreateParams again and makes the window what they say (a child, a
    // pop-up); done when the control gets a parent or is shown.
    void RecreateWnd();
    const TCreateParams& WindowParams() const { return params_; }
    // A WS_POPUP control: a top-level window in screen coordinates, owned by
    // its form, that never takes the activation or the focus.
    bool IsPopup() const { return popup_; }
    // The top-level window this control is in: its form, or the pop-up.
    TWinControl* TopLevel();
    // Keeps a pop-up above other windows (SetWindowPos with HWND_TOPMOST).
    void SetTopmost(bool topmost);
    bool IsTopmost() const { return topmost_; }
    // Shows or hides the window itself, as the platform's ShowWindow does
    // (Visible follows); a pop-up appears without taking the activation, a
    // form too when `activate` is false.
    void ShowWindow(bool show, bool activate = true);

    // --- the non-client area (see README.md)
    // The client rectangle in window coordinates, as WM_NCCALCSIZE left it.
    TRect ClientRectInWindow() const;
    // Asks WM_NCCALCSIZE again (SetWindowPos with SWP_FRAMECHANGED).
    void FrameChanged();
    // A top-level window (form or pop-up) that shows only a per-pixel
    // translucent picture at a constant alpha (UpdateLayeredWindow); an
    // empty picture gives it back its own painting.
    void SetLayeredImage(const TPixelImage& image, std::uint8_t alpha);
    // The same with a picture the window keeps instead of a copy of it: the
    // caller does not change it any more.
    void SetLayeredImage(std::shared_ptr<const TPixelImage> image, std::uint8_t alpha);
    bool Layered() const { return layered_ != nullptr; }
    // The window's constant opacity (SetLayeredWindowAttributes).
    void SetOpacity(std::uint8_t alpha);
    std::uint8_t Opacity() const { return opacity_; }
    // The whole-window surface behind GetWindowDC.
    virtual HDC CreateWindowDC();
    virtual void ReleaseWindowDC(HDC dc);
    // The hit-test code of a screen point (WM_NCHITTEST through the hooks).
    int HitTest(TPoint screen);
    // The window under a screen point among this window and its windowed
    // descendants (child-most, regions and HTTRANSPARENT respected), or null.
    TWinControl* WindowAtPoint(TPoint screen);
    // The platform's WM_MOUSEACTIVATE step before a press: false when the
    // answer swallows the press.
    bool MouseActivate(int hit, UINT mouseMessage);
    // The platform's step before that: a press on a child window is told to
    // each parent up the chain (WM_PARENTNOTIFY with the button's down
    // message and the point in that parent's client), as far as a window
    // that is not a child or asks for none (WS_EX_NOPARENTNOTIFY). False when
    // this window is gone afterwards.
    bool NotifyParentsOfPress(UINT buttonDown, TPoint screen);
    // The platform's begin-paint of the paint in progress: sends
    // WM_ERASEBKGND once per paint; null outside a paint of this window.
    HDC BeginPaint(TRect* paintRect = nullptr);

    int ControlCount() const { return static_cast<int>(graphicChildren_.size() + windowedChildren_.size()); }
    TControl* Controls(int index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;
    // The topmost visible windowless child under a client point (enabled ones
    // only unless allowDisabled), else null.
    TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    int TabOrder() const;
    void SetTabOrder(int order);
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    // The next (or previous) focusable control after `current` among this
    // control's descendants, in tab order; null when none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    // Painting: the background in WM_ERASEBKGND, then PaintWindow and the
    // windowless children in WM_PAINT.
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc, TControl* first = nullptr);
    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool value);

    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();
    void Realign() { AlignControl(nullptr); }
    // Realigns giving `control` (whose alignment or bounds just changed) its
    // place first among equals, as the platform does.
    void AlignControl(TControl* control);
    void InvalidateRect(const TRect& r);
    void Invalidate() override;
    void Repaint() override;
    void Update() override;
    bool Showing() const override;
    void SetCursor(TCursor cursor) override;
    void SetVisible(bool visible) override;
    TPoint ClientOrigin() const override;
    TRect ClientRect() const override;
    void BringToFront() override;
    void SendToBack() override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The window's own scroll bars (SB_HORZ, SB_VERT) and, for a scroll-bar
    // control, its own (SB_CTL); see ScrollBars.h.
    TScrollBarState& ScrollBarState(int bar) { return scrollBars_[bar]; }

    // Window shape (window coordinates); takes the region, null removes it.
    void SetWindowRegion(HRGN region);
    HRGN WindowRegion() const { return windowRegion_.get(); }

    // Entry of the Qt event translation (see README.md); true when the event
    // was consumed.
    virtual bool TranslateQtEvent(QWidget* source, QEvent* event);
    // The windowless child that last received the mouse, for enter/leave.
    TControl* MouseControl() const { return mouseControl_; }

protected:
    friend class TQtEventTranslator;
    friend class TNonClientArea;
    friend class TChildSizeMoveLoop;
    // The window this control wants (see TCreateParams).
    virtual void CreateParams(TCreateParams& params);
    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void ChangeBounds(int left, int top, int width, int height) override;
    void ControlStyleChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Lays the aligned and anchored children out in `rect`.
    virtual void AlignControls(TControl* control, TRect& rect);
    // The part of the client area the children are aligned in.
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyUp(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(char16_t& key);
    virtual void DoEnter();
    virtual void DoExit();
    // True for widgets Qt paints itself (edits); their paint events pass.
    virtual bool NativePainting() const { return nativeWidget_; }
    void SetClientWidget(QWidget* client);
    // Places the widget at the control's bounds (parent client coordinates).
    virtual void ApplyWidgetGeometry();

    virtual void WMPaint(TMessage& m);
    virtual void WMEraseBkgnd(TMessage& m);
    virtual void WMSize(TMessage& m);
    virtual void WMMove(TMessage& m);
    virtual void WMWindowPosChanged(TMessage& m);
    virtual void WMSetFocus(TMessage& m);
    virtual void WMKillFocus(TMessage& m);
    virtual void WMKeyDown(TMessage& m);
    virtual void WMKeyUp(TMessage& m);
    virtual void WMChar(TMessage& m);
    virtual void CMEnter(TMessage& m);
    virtual void CMExit(TMessage& m);
    void CMVisibleChanged(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;
    void CMColorChanged(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    virtual void CMDialogKey(TMessage& m);
    virtual void CMDialogChar(TMessage& m);
    void NotifyControls(UINT msg);
    // Tells the children they came on the screen (true) or went off it.
    void NotifyShowing(bool showing);
    // Sends a message to every child control, stopping at the first that
    // answers it (a non-zero result).
    void Broadcast(TMessage& m);
    // A mouse event of a widget inside the client area (an editor's or a
    // view's viewport), translated as the client widget's own: its position
    // moves by the viewport's offset (a wheel's stays as it is).
    bool TranslateMouse(QWidget* viewport, QEvent* event);
    // While a control holds the capture, every mouse message of our windows
    // goes to it, through its windowed parent for a windowless one: that
    // parent, or null when nothing holds the capture.
    static TWinControl* CaptureHost();
    // Delivers a mouse event that reached another widget as this control's
    // client mouse message.
    void DeliverMouse(QMouseEvent* event);
    // The non-client area's widgets and window surface (null while the
    // window has none).
    TNonClientArea* NonClient() const { return nonClient_.get(); }
    // Asks WM_NCCALCSIZE and places the client widget inside the window.
    void UpdateNonClient();

    bool inPaint_ = false;

private:
    friend class TControl;
    friend class TCustomForm;
    struct TPaintInProgress {
        HDC dc = nullptr;
        bool erasePending = false;
        TRect rect;
    };
    void ApplyWindowKind();
    // An opaque control (csOpaque, its own background) covers what lies
    // under it, so repainting its parent leaves its rectangle alone.
    void ApplyOpaque();
    TCustomForm* OwnerForm() const;
    bool PaintClient(HDC dc, const TRect& updateRect);
    // What the window wants as the creation parameters say now.
    std::uint32_t WantedStyle();
    void ApplyPopupFlags();
    // A pop-up's native window becomes a transient of its form's (the window
    // manager keeps it with the form) once it exists.
    void TieToOwnerForm();
    void ShowWidget(bool show);
    void SplitFrame();
    // The band's surface, made when first needed.
    TNonClientArea& NonClient();
    int DefaultHitTest(TPoint screen) const;
    void DefaultNcCalcSize(TRect* r) const;
    LRESULT DefaultDialogCode() const;
    void DefaultMouseActivate(TMessage& m);
    void DefaultSetCursor(TMessage& m);
    void DefaultNonClientButton(TMessage& m);
    void DefaultSysCommand(TMessage& m);
    void DefaultNcPaint();
    // The form sees a key message first when it previews keys; then `handler`
    // may change the key, and a key it zeroes is consumed.
    template <class TKey, class THandler>
    bool OfferKey(TMessage& m, bool (TWinControl::*formStep)(TMessage&), THandler handler);
    bool DoKeyDown(TMessage& m);
    bool DoKeyUp(TMessage& m);
    bool DoKeyPress(TMessage& m);
    bool IsControlMouseMsg(TMessage& m);
    void UpdateMouseControl(TControl* control);
    void SendWindowPosChanged(bool moved, bool sized);
    // Puts a child last (on top) or first among its kind, windowed or not.
    void Restack(TControl* child, bool toFront);
    // WM_SIZE's WParam (restored, minimised, maximised).
    virtual WPARAM SizeType() const { return SIZE_RESTORED; }
    void SortedTabList(std::vector<TWinControl*>& out) const;
    void FlatTabList(std::vector<TWinControl*>& out) const;

    std::unique_ptr<TQtEventTranslator> translator_;
    std::unique_ptr<TNonClientArea> nonClient_;
    std::unique_ptr<TLayeredSurface> layered_;
    std::uint8_t opacity_ = 255;
    std::unique_ptr<TChildSizeMoveLoop> sizeMove_;
    TCreateParams params_;
    bool popup_ = false;
    bool topmost_ = false;
    bool activateOnShow_ = true;
    TPaintInProgress paint_;
    TRegionPtr windowRegion_;
    TScrollBarState scrollBars_[3];
    HWND handle_ = nullptr;
    QWidget* widget_ = nullptr;
    QWidget* clientWidget_ = nullptr;
    bool nativeWidget_ = false;
    QObject* bridge_ = nullptr;
    std::vector<TControl*> graphicChildren_;
    std::vector<TWinControl*> windowedChildren_;
    TControl* mouseControl_ = nullptr;
    bool tabStop_ = false;
    int tabOrder_ = -1;
    bool parentBackground_ = false;
    int alignDisabled_ = 0;
    bool alignPending_ = false;
    bool aligning_ = false;
};

}  // namespace corvane
