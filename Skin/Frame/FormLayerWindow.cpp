/*
 * Turns mouse messages on one border strip into sizing, moving and caption actions of the form. A
 * press asks the border for the zone under the cursor and may arm a drag; while it is armed, moves
 * change the form's bounds step by step and the border places the strips around it again. The
 * release ends the drag and is passed on to the frame objects. Which object is hot or pressed is
 * kept in the border, and with the full frame its hit test refreshes the hot one, so that test
 * runs before the hot object is used for a press or double click.
 */
#include "Skin/Frame/FormLayerWindow.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

namespace {

TCursor CursorOf(int code) {
    switch (code) {
        case lhLeft:
        case lhRight:
            return crSizeWE;
        case lhTop:
        case lhBottom:
            return crSizeNS;
        case lhTopLeft:
        case lhBottomRight:
            return crSizeNWSE;
        case lhTopRight:
        case lhBottomLeft:
            return crSizeNESW;
        default:
            return crDefault;
    }
}

}  // namespace

TskFormLayerWindow::TskFormLayerWindow(TskFormLayerBorder& border, TSide side)
    : TskLayerWindow(nullptr), Side(side), border_(border) {}

void TskFormLayerWindow::CreateParams(TCreateParams& params) {
    // The base goes first because the code below edits the style bits it leaves in ExStyle.
    TskLayerWindow::CreateParams(params);
    // Without a border rectangle the strips are only a shadow: the mouse passes through.
    const TskDataSkinLayerFrame* f = border_.LayerFrame();
    if (f && !f->BorderRect.IsEmpty())
        params.ExStyle &= ~static_cast<std::uint32_t>(WS_EX_TRANSPARENT);
    // The strips of a stay-on-top form stay on top with it.
    if (border_.Frame().Form().FormStyle() == fsStayOnTop)
        params.ExStyle |= WS_EX_TOPMOST;
}

bool TskFormLayerWindow::HitTestEnabled() const {
    const TskDataSkinLayerFrame* f = border_.LayerFrame();
    return f && f->HitTestEnable;
}

void TskFormLayerWindow::WndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_MOUSEACTIVATE:
            MouseActivate();
            // MA_NOACTIVATE keeps the window inactive without discarding the press, so the button
            // message still arrives after this one.
            m.Result = MA_NOACTIVATE;
            return;
        case WM_LBUTTONDBLCLK:
            if (border_.FullBorder()) {
                const TPoint p = PointFromLParam(m.LParam);
                DoubleClick(p.X, p.Y);
            }
            break;
        case CM_MOUSEENTER:
            border_.StartHoverTimer();
            break;
        case CM_MOUSELEAVE:
            if (border_.FullBorder()) {
                border_.StopHoverTimer();
                border_.TestActive(-1, -1);
            }
            break;
        default:
            break;
    }
    TskLayerWindow::WndProc(m);
}

void TskFormLayerWindow::MouseActivate() {
    if (!HitTestEnabled())
        return;
    TCustomForm& form = border_.Frame().Form();
    // A press on the border brings its form forward, as one on the form would.
    if (!form.Active())
        form.BringToFront();
    const TPoint cursor = GetCursorPos();
    // The hit test takes the cursor both on the screen and in the window: 510, 205 over a strip at
    // 500, 200 gives 10, 5.
    hitCode_ = border_.HitTest(*this, cursor, cursor.X - Left(), cursor.Y - Top());
}

void TskFormLayerWindow::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskLayerWindow::MouseDown(button, shift, x, y);
    TskSkinFrame& frame = border_.Frame();
    // An open skin menu is closed and the active control is told to cancel its mode even when the
    // strips themselves take no hits.
    if (TskSkinMenu* menu = frame.SkinMenu(); menu && menu->MenuVisible())
        menu->CloseMenu();
    if (TWinControl* active = frame.Form().ActiveControl())
        active->Perform(CM_CANCELMODE, 0, 0);
    if (!HitTestEnabled())
        return;
    hitCode_ = border_.HitTest(*this, GetCursorPos(), x, y);
    // A form that cannot be sized still accepts presses on its caption and frame objects.
    if (!border_.CanResize() && hitCode_ != lhCaption && hitCode_ != lhObject)
        return;
    // sizing_ arms the caption drag as well as the edge drags; MouseMove tells them apart by
    // hitCode_.
    sizing_ = hitCode_ != lhNone && hitCode_ != lhObject && !frame.FrameMaximized() && button == mbLeft;
    lastPoint_ = currentPoint_ = GetCursorPos();
    if (border_.FullBorder() && border_.HotObject() >= 0) {
        TskActiveSkinObject* hot = border_.ObjectAt(border_.HotObject());
        hot->MouseDown(x, y, button);
        // A press on a quick button is the button's, not a drag of the form.
        if (border_.HotQuickButton())
            sizing_ = false;
        border_.SetPressedObject(border_.HotObject());
    }
}

void TskFormLayerWindow::MouseMove(TShiftState shift, int x, int y) {
    TskLayerWindow::MouseMove(shift, x, y);
    if (!HitTestEnabled())
        return;
    // The screen position is used because the strip moves along with the form, so x and y would
    // change under a cursor that stands still.
    currentPoint_ = GetCursorPos();
    const int dx = currentPoint_.X - lastPoint_.X, dy = currentPoint_.Y - lastPoint_.Y;
    if (sizing_) {
        // The zone is not tested again during a drag, so the edge taken at the press stays in hand
        // when the cursor leaves its zone.
        border_.SetDragging(true);
        if (hitCode_ == lhCaption)
            MoveStep(dx, dy);
        else
            DragStep(dx, dy);
    } else {
        border_.SetDragging(false);
        hitCode_ = border_.HitTest(*this, currentPoint_, x, y);
        SetCursor(CursorOf(hitCode_));
        if (border_.FullBorder())
            if (TskActiveSkinObject* hot = border_.ObjectAt(border_.HotObject()))
                hot->MouseMove(x, y);
    }
    // This happens even after a step refused at a size limit, so refused travel is not added to
    // the next step.
    lastPoint_ = currentPoint_;
}

void TskFormLayerWindow::DragStep(int dx, int dy) {
    TskSkinFrame& frame = border_.Frame();
    TCustomForm& form = frame.Form();
    const TskLayerSizeLimits limits{frame.GetMinWidth(), frame.GetMaxWidth(), frame.GetMinHeight(),
                                    frame.GetMaxHeight()};
    if (const auto to = LayerDragBounds(hitCode_, form.BoundsRect(), dx, dy, limits)) {
        form.SetBounds(to->Left, to->Top, to->Width(), to->Height());
        border_.PlaceAtForm();
    }
}

void TskFormLayerWindow::MoveStep(int dx, int dy) {
    if (dx == 0 && dy == 0)
        return;
    TskSkinFrame& frame = border_.Frame();
    TCustomForm& form = frame.Form();
    const TPoint from{form.Left(), form.Top()};
    const TPoint target{from.X + dx, from.Y + dy};
    // Without magnetism the snapped point equals the target, which makes LayerMoveTarget take the
    // plain step.
    const TPoint snapped = frame.Magnetic ? frame.MagneticPosition(target.X, target.Y) : target;
    if (const auto to = LayerMoveTarget(from, target, snapped, dx, dy))
        form.SetBounds(to->X, to->Y, form.Width(), form.Height());
    border_.PlaceAtForm();
}

void TskFormLayerWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskLayerWindow::MouseUp(button, shift, x, y);
    border_.SetDragging(false);
    sizing_ = false;
    lastPoint_ = currentPoint_ = {};
    const bool full = border_.FullBorder();
    const int pressed = border_.PressedObject();
    // The pressed object hears of the release even though the cursor has left it. If it is still
    // the hot one it is skipped here, since the call further down would otherwise tell it twice.
    if (full && pressed >= 0 && pressed != border_.HotObject())
        if (TskActiveSkinObject* o = border_.ObjectAt(pressed))
            o->MouseUp(x, y, button);
    border_.SetPressedObject(-1);
    // This is the gate MouseDown uses: without sizing, only the caption and the frame objects
    // react.
    if (full && HitTestEnabled() && (border_.CanResize() || hitCode_ == lhCaption || hitCode_ == lhObject))
        if (TskActiveSkinObject* hot = border_.ObjectAt(border_.HotObject()))
            hot->MouseUp(x, y, button);
}

void TskFormLayerWindow::DoubleClick(int x, int y) {
    int code = border_.HitTest(*this, GetCursorPos(), x, y);
    // A quick button lies on the caption but counts as an object here, so a double click on it
    // leaves the window state alone.
    if (code == lhCaption && border_.HotQuickButton())
        code = lhObject;
    lastPoint_ = currentPoint_;
    TskSkinFrame& frame = border_.Frame();
    // The cast gives null when no object is hot or the hot one is of another class.
    auto* hot = dynamic_cast<TskSkinStdButtonObject*>(border_.ObjectAt(border_.HotObject()));
    if (code == lhObject && hot && hot->Command == TskSkinStdButtonObject::cmSysMenu) {
        frame.CloseCommand();
        return;
    }
    if (code == lhCaption) {
        // Rolling up or down is what remains when no state change fits. A sizeable form rolled up
        // in its normal state fails the maximize case and is unrolled, one without the maximize
        // icon toggles its roll-up, and one that is not sizeable gets there directly.
        const bool sizeable = frame.IsSizeable();
        const TWindowState state = frame.WindowState();
        if (sizeable && state == wsMinimized) {
            frame.SetWindowState(wsNormal);
        } else if (sizeable && state != wsMaximized && !frame.RolledUp() &&
                   (frame.BorderIcons() & biMaximize)) {
            frame.SetWindowState(wsMaximized);
            sizing_ = false;
        } else if (sizeable && state == wsMaximized && !frame.MaximizedRolledUp()) {
            frame.SetWindowState(wsNormal);
            sizing_ = false;
        } else {
            frame.SetRollUpState(!frame.RolledUp());
        }
    }
    border_.SetPressedObject(-1);
}

}  // namespace corvane
