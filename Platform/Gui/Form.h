#pragma once
// Top-level forms. A form is a frameless Qt window: its non-client band (the
// frame and caption) is what WM_NCCALCSIZE leaves outside the client area and
// is painted in WM_NCPAINT; WM_NCHITTEST results become moves and resizes.
// The default handling draws a plain frame; the skin library's frame replaces
// it by hooking the form's WindowProc.

#include <QImage>
#include <memory>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/WinControl.h"

class QEventLoop;

namespace corvane {

class TMDIClient;
class TMenuItem;
class TSizeMoveLoop;
struct TPlainFrameLook;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The border of panels and edits: none or single.
using TBorderStyle = TFormBorderStyle;
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;
// A key-down message (WParam the key code, LParam the key data) offered to
// the form's shortcuts; setting `handled` keeps it from the focused control.
using TShortCutEvent = std::function<void(TMessage& message, bool& handled)>;

class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    void AfterConstruction() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TFormStyle FormStyle() const { return formStyle_; }
    // fsMDIForm gives the form its MDI client window; fsMDIChild makes the
    // form a child window of the application main form's MDI client.
    void SetFormStyle(TFormStyle style);
    // MDI main forms: the client window (null for other forms), its children
    // in the order they came, the active one, and the arrangements.
    TMDIClient* MDIClient() const { return mdiClient_; }
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const;
    TCustomForm* ActiveMDIChild() const;
    void Tile();
    void Cascade();
    void Next();
    // The menu item under which the MDI children are listed (not owned).
    TMenuItem* WindowMenu = nullptr;
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    // Wholly covered by other windows, as the window system reports it (see
    // CoverWatch.h): the controls are off the screen meanwhile.
    bool Covered() const { return covered_; }
    void SetCovered(bool covered);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    // False puts the window off the task bar (a tool window for Qt).
    bool ShowInTaskBar() const { return showInTaskBar_; }
    void SetShowInTaskBar(bool value);
    // The window the form stays above and shares its task-bar entry with:
    // null (the default) means the application's main form; the desktop
    // (GetDesktopWindow()) gives the form a task-bar entry of its own; another
    // form's handle keeps the form above that form.
    HWND OwnerWindow() const { return ownerWindow_; }
    void SetOwnerWindow(HWND owner);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    bool Modal() const { return modal_; }
    bool Active() const { return active_; }
    // The form's own icon (32-bit with alpha; empty: the application's).
    const TPixelImage& Icon() const { return icon_; }
    void SetIcon(const TPixelImage& icon);
    // What the window shows: its own icon, else the application's; empty
    // when neither has one.
    const TPixelImage& ShownIcon() const;

    TWinControl* ActiveControl() const { return focusedControl_; }
    void SetActiveControl(TWinControl* control);
    TWinControl* FocusedControl() const { return focusedControl_; }
    // Makes `control` the form's focused control, raising exit and enter.
    void SetFocusedControl(TWinControl* control);
    // `control` leaves `parent`: when it holds the focused control, the
    // focus falls back to `parent`, quietly.
    void DefocusControl(TWinControl* control, TWinControl* parent);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Asks OnCloseQuery, then OnClose decides: hide (default), free, minimise
    // or nothing. Closing the main form ends the application.
    void Close();
    // Frees the form from the event loop, after the current message.
    void Release();
    // Shows the form modally and returns its ModalResult once set.
    TModalResult ShowModal();
    void SetFocus() override;
    bool Showing() const override;
    void BringToFront() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TShortCutEvent OnShortCut;

    // Every key-down in the form passes here before its control sees it:
    // true when a shortcut of the form took it.
    virtual bool IsShortCut(TMessage& message);

    // Makes the form the active window (the window system's activation, and
    // Qt's where a window system exists).
    void ActivateWindow(WPARAM how);
    // Tells the focused control (and the capture holder) to end whatever
    // mode it is in; `sender` is the control that causes it.
    void SendCancelMode(TControl* sender);

    // The move or size loop started by a hit-test code (TSizeMoveLoop), fed
    // by the mouse events of the window's grab while the button is held.
    bool InSizeMove() const;
    bool FeedSizeMoveLoop(QEvent* event);

    // Repaints the non-client band only, at the window's next paint; the
    // client area keeps its pixels.
    void InvalidateFrame();
    // True while the non-client band waits for a paint of the window that
    // asks for it (WM_NCPAINT) again: a frame drawn before then is drawn twice.
    bool FramePaintPending() const;

protected:
    friend class TWinControl;
    friend class TQtEventTranslator;
    void Destroying() override;
    void Dispatch(TMessage& m) override;
    void DefaultHandler(TMessage& m) override;
    void ApplyWidgetGeometry() override;
    void CMVisibleChanged(TMessage& m) override;
    WPARAM SizeType() const override;
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual bool CloseQuery();
    virtual void Activate();
    virtual void Deactivate();
    // The plain frame (TPlainFramePainter) as this form shows it now.
    TPlainFrameLook PlainFrameLook() const;
    void CMDialogKey(TMessage& m) override;
    // The plain frame's band widths; the caption is part of the top band.
    virtual TRect PlainInsets() const;
    virtual int PlainHitTest(TPoint windowPoint) const;
    virtual void PaintPlainFrame(TCanvas& canvas);

private:
    void UpdateWindowFlags();
    void ApplyOwnerWindow();
    void RaiseWindow();
    void PlaceOnFirstShow();
    void BeginSizeMove(int hitCode);
    void SysCommand(TMessage& m);
    void SyncGeometryFromWidget();
    void CloseModal();
    void WMActivate(TMessage& m);

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    bool covered_ = false;
    TRect normalBounds_;
    TPixelImage icon_;
    bool keyPreview_ = false;
    bool showInTaskBar_ = true;
    HWND ownerWindow_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool active_ = false;
    bool placed_ = false;
    bool releasing_ = false;
    TWinControl* focusedControl_ = nullptr;
    int pressedNcButton_ = 0;
    std::unique_ptr<TSizeMoveLoop> sizeMoveLoop_;
    TMDIClient* mdiClient_ = nullptr;  // owned as a component
    void AttachToMDIClient();
    void MDIChildVisibleChanged();
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// True while the control can be seen: it and its parents are showing and
// its form is neither minimised nor wholly covered. Animations run only while it holds; the form
// tells its controls when it changes (CM_SHOWINGCHANGED, WParam 1 or 0).
bool OnScreen(const TControl& control);

// A windowed container of controls placed on forms as one piece.
class TFrame : public TWinControl {
public:
    explicit TFrame(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 320, 240); }
};

}  // namespace corvane
