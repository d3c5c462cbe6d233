/*
 * Handles a form's window messages on behalf of its skinned frame, reading and changing state that
 * lives in the frame object behind f_. Handle sees a message first: true means it is settled,
 * false lets it go on to the form's earlier procedure, and messages it has no case for go to
 * SkinMessage. AfterOld then feeds the non-client mouse to the caption objects. Some work spans
 * several messages: entering a size or move loop sets a flag that Sizing requires, and leaving the
 * loop settles the region. A skin change likewise opens with one message and ends with another.
 */
#include "Skin/Frame/SkinFrameProc.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/DCCanvas.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FrameLayerLink.h"
#include "Skin/Frame/FrameMDI.h"
#include "Skin/Frame/FrameMenuHost.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FramePainter.h"
#include "Skin/Frame/FrameRegion.h"
#include "Skin/Frame/FrameShowFade.h"
#include "Skin/Frame/SkinChangeWalk.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

namespace {

// The eight border and corner codes are contiguous, from HTLEFT (10) to HTBOTTOMRIGHT (17), so a
// range test is enough; HTCAPTION (2) falls outside.
bool IsSizingCode(int code) {
    return code >= HTLEFT && code <= HTBOTTOMRIGHT;
}

// The answers of the paint-into-device-context queries.
constexpr LRESULT kPaintedToDC = 12851;
// Serves twice: the query must carry this value in LParam, and it gets the same value back as its
// answer.
constexpr LRESULT kPaintedFrameDC = 16802;
constexpr LRESULT kSystemFrame = 12852;
constexpr LRESULT kSkinnedFrame = 12853;

}  // namespace

bool TskSkinFrameProc::Handle(TMessage& m) {
    // For a form that is not skinnable most cases below return false, which leaves the work to the
    // system frame.
    const bool skinnable = f_.skinnable_;
    switch (m.Msg) {
        case WM_DESTROY:
            f_.StopTimers();
            f_.glowLayers_->HideAll();
            return false;
        case WM_MOVE:
            // A glow stays where it was shown: it would float beside a moved
            // form. The object under the cursor is found again at the new place.
            f_.UpdateHotObject(-1, -1, false);
            f_.glowLayers_->HideAll();
            return false;
        case WM_TRAY_RESTORED:
            f_.layer_->TrayRestored();
            return false;
        case WM_SIZE:
            return Size(m);
        case WM_ACTIVATE:
            if (!skinnable)
                return false;
            // The old procedure is called from here so that the redraw comes after its work.
            // Returning true then keeps the message from being passed on a second time.
            f_.CallOld(m);
            f_.RedrawFrame();
            f_.ResetObjectStates();
            f_.SetCaptionActive(true);
            return true;
        case WM_SETICON:
        case WM_SETTEXT:
            if (!skinnable)
                return false;
            // The old procedure has to store the new text or icon before the caption is drawn with
            // it.
            f_.CallOld(m);
            if (f_.HasFrame())
                f_.RedrawFrame();
            return true;
        case WM_ERASEBKGND: {
            if (!skinnable)
                return false;
            // WParam carries the device context. Without one nothing is painted, yet the answer is
            // still 1, "erased", so no default erase follows.
            if (m.WParam) {
                TskDCCanvas canvas(reinterpret_cast<HDC>(m.WParam));
                f_.PaintClientBackground(*canvas);
            }
            m.Result = 1;
            return true;
        }
        case WM_SHOWWINDOW:
            ShowWindow(m);
            return false;
        case WM_SETCURSOR:
            if (skinnable && f_.UseFormCursorInNCArea) {
                // The low word of LParam is the hit code. Caption and button codes are turned into
                // HTCLIENT, so the procedure that runs next picks the form's own cursor: HTCAPTION
                // (2) becomes 1, while HTLEFT (10) keeps its sizing arrow. The high word stays as
                // it was.
                const int code = static_cast<int>(m.LParam & 0xFFFF);
                if (code != HTCLIENT && !IsSizingCode(code))
                    m.LParam = (m.LParam & ~LPARAM(0xFFFF)) | HTCLIENT;
            }
            return false;
        case WM_GETMINMAXINFO:
            if (skinnable && m.LParam) {
                // The limits are written into the system's structure and the message still goes
                // on, so the form's own handling can change them afterwards.
                auto* info = reinterpret_cast<TMinMaxInfo*>(m.LParam);
                info->ptMinTrackSize = {f_.GetMinWidth(), f_.GetMinHeight()};
                info->ptMaxTrackSize = {f_.GetMaxWidth(), f_.GetMaxHeight()};
            }
            return false;
        case WM_NCCALCSIZE:
            return skinnable && NcCalcSize(m);
        case WM_NCHITTEST:
            return skinnable && NcHitTest(m);
        case WM_NCPAINT:
            if (!skinnable)
                return false;
            // A hidden window's frame waits for its first paint, which asks
            // for it again: the frame is drawn once, as it shows. So does a
            // shown frame whose band waits for a paint (the activation of a
            // window that has not painted yet asks three times).
            if (!f_.form_.Visible() || f_.form_.FramePaintPending()) {
                f_.form_.InvalidateFrame();
                return true;
            }
            // The full layered frame is drawn by the border's windows.
            if (f_.HasFrame() && (f_.skinUsed_ || !f_.skinChanging_) && !f_.LayeredFullBorder())
                f_.painter_->PaintWindow();
            return true;
        case WM_NCACTIVATE:
            return skinnable && NcActivate(m);
        case WM_NCLBUTTONDBLCLK:
            return skinnable && NcDoubleClick(m);
        case WM_SYSCOMMAND:
            // The frame has no system menu bar to enter by keyboard.
            return (m.WParam & 0xFFF0) == SC_KEYMENU || f_.layer_->SysCommand(m);
        case WM_SIZING:
            Sizing(m);
            return false;
        case WM_MOVING:
            if (skinnable)
                Moving(m);
            return false;
        case WM_ENTERSIZEMOVE:
            if (skinnable) {
                f_.objects_->EnterSizeMove();
                f_.inSizeMove_ = true;
            }
            return false;
        case WM_EXITSIZEMOVE:
            if (skinnable) {
                // The region is rebuilt only if Sizing ran in this loop and the form ended at a
                // size other than the last one recorded. With 400 recorded and a final width of
                // 420, it is rebuilt for 420. A pure move skips this.
                if (f_.sizedInLoop_ &&
                    (f_.form_.Width() != f_.frameWidth_ || f_.form_.Height() != f_.frameHeight_)) {
                    f_.frameWidth_ = f_.form_.Width();
                    f_.frameHeight_ = f_.form_.Height();
                    f_.UpdateRegion(true);
                }
                f_.sizedInLoop_ = f_.inSizeMove_ = false;
                f_.objects_->ExitSizeMove();
                if (f_.skinUsed_)
                    f_.RedrawFrame();
            }
            return false;
        case CM_BSF_FRAMEQUERY:
            // Answered in both states, so the sender can tell a skinned frame from a system one.
            m.Result = skinnable ? kSkinnedFrame : kSystemFrame;
            return true;
        case CM_BSF_PAINTTODC:
            return skinnable && PaintToDC(m, kPaintedToDC);
        case CM_BSF_PAINTFRAMEDC:
            if (!skinnable || m.LParam != kPaintedFrameDC)
                return false;
            PaintToDC(m, kPaintedFrameDC);
            m.Result = kPaintedFrameDC;
            return true;
        default:
            return SkinMessage(m);
    }
}

bool TskSkinFrameProc::SkinMessage(TMessage& m) {
    // Only the skin data messages carry a pointer here. For others, such as WM_DISPLAYCHANGE,
    // WParam is a plain number, so the pointer must not be dereferenced before the message is
    // known.
    auto* skin = reinterpret_cast<TskSkinData*>(m.WParam);
    switch (m.Msg) {
        case WM_BEFORE_CHANGE_SKINDATA:
            if (skin && skin == f_.skinData_) {
                f_.SaveFrameBounds();
                // With skinChanging_ set and skinUsed_ cleared, WM_NCPAINT draws nothing, so the
                // frame is not painted from a skin that is being replaced. WM_CHANGE_SKINDATA
                // lifts this.
                f_.skinChanging_ = true;
                f_.skinUsed_ = false;
                f_.StopTimers();
                f_.objects_->Clear();
                NotifyBeforeChangeSkinData(skin, &f_.form_);
                if (f_.OnBeforeChangeSkinData)
                    f_.OnBeforeChangeSkinData(&f_);
            }
            return false;
        case WM_CHANGE_SKINDATA:
            f_.skinChanging_ = false;
            if (skin && skin == f_.skinData_)
                f_.ChangeSkinData();
            NotifyChangeSkinData(skin, &f_.form_);
            return false;
        case WM_SKINDATA_FREED:
            if (skin) {
                // The form's controls are told first; then the frame drops its own references.
                // Menus may use the same data as the frame or other data, hence two separate
                // tests.
                NotifySkinDataFreed(skin, &f_.form_);
                if (skin == f_.menusSkinData_)
                    f_.SetMenusSkinData(nullptr);
                if (skin == f_.skinData_)
                    f_.SetSkinData(nullptr);
            }
            return false;
        case WM_CHANGE_LAYEREDBORDERS:
        case WM_CHANGE_AEROBLUR:
        case CM_BSF_SUSPENDBORDER:
        case CM_BSF_RESUMEBORDER:
            f_.layer_->Message(m);
            return false;
        case WM_AFTER_CHANGE_SKINDATA:
            if (f_.OnAfterChangeSkinData)
                f_.OnAfterChangeSkinData(&f_);
            return false;
        case WM_SKINMENU_CLOSED:
            f_.SkinMenuClose();
            return false;
        case WM_CHANGE_FORMSKINNABLE:
            if (f_.skinData_ && skin == f_.skinData_ && f_.form_.FormStyle() != fsMDIChild)
                f_.ChangeSkinnable(f_.skinData_->SkinnableForm());
            return false;
        case WM_CHANGE_RESSTRDATA:
            // The caption buttons' hints come from the text table.
            f_.UpdateObjectHints();
            return false;
        case WM_DISPLAYCHANGE:
            // A smaller screen: the form lays itself out for its new limits.
            if (f_.form_.BorderStyle() != bsNone &&
                (f_.GetMaxWidth() < f_.form_.Width() || f_.GetMaxHeight() < f_.form_.Height()))
                f_.NudgeWidth();
            return false;
        default:
            return false;
    }
}

// Shrinks the proposed window rectangle in place to the client area. Without a frame it stays
// whole, and so it does under a full layered border, whose own windows surround the form.
bool TskSkinFrameProc::NcCalcSize(TMessage& m) {
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    if (!r || !f_.HasFrame())
        return true;
    if (f_.LayeredFullBorder()) {
        m.Result = 1;
        return true;
    }
    if (f_.skinData_ && !f_.skinData_->Empty()) {
        f_.CalcFrameGeometry();
        const TskFormInfo& info = f_.skinData_->FormInfo();
        const TPixelImage& picture = f_.skinData_->Picture();
        // The margins are those of the skin picture. For a picture of 200 by 100 with a client
        // rectangle of 4, 30, 196, 96 they are 4, 30, 4 and 4, so a window at 0, 0, 800, 600 gets
        // the client area 4, 30, 796, 596.
        r->Left += info.ClientRect.Left;
        r->Top += info.ClientRect.Top;
        r->Right -= picture.Width() - info.ClientRect.Right;
        r->Bottom -= picture.Height() - info.ClientRect.Bottom;
    } else {
        r->Left += 3;
        r->Top += f_.GetDefCaptionHeight() + 3;
        r->Right -= 3;
        r->Bottom -= 3;
    }
    // A window narrower than its margins gets an empty client area, not an inverted one: left 104
    // and right 101 become 104 and 104.
    r->Right = std::max(r->Right, r->Left);
    r->Bottom = std::max(r->Bottom, r->Top);
    return true;
}

bool TskSkinFrameProc::NcHitTest(TMessage& m) {
    // While the full layered border shows, the whole form counts as client area.
    if (f_.LayeredFullBorderShowing()) {
        m.Result = HTCLIENT;
        return true;
    }
    const TPoint p = f_.ScreenToFrame(PointFromLParam(m.LParam));
    m.Result = f_.skinUsed_ ? f_.SkinHitTest(p) : f_.PlainHitTest(p);
    if (m.Result == HTOBJECT)
        f_.objects_->HoverHit(p);
    return true;
}

bool TskSkinFrameProc::NcActivate(TMessage& m) {
    if (f_.MenuActive())
        f_.SkinMenuClose();
    f_.glowLayers_->HideAll();
    // Set before the panel and the redraw below, which follow the new state.
    f_.formActive_ = m.WParam != 0;
    if (!f_.formActive_)
        f_.UpdateHotObject(-1, -1, false);
    if (f_.ClientInActiveEffect && f_.form_.Visible()) {
        if (f_.formActive_)
            f_.HideInactivePanel();
        else
            f_.ShowInactivePanel();
    }
    // A nonzero result lets the change of activation go ahead. As the message is not passed on,
    // the system does not draw its own caption over the frame.
    m.Result = 1;
    if (f_.HasFrame()) {
        f_.RedrawFrame();
        f_.SetCaptionActive(true);
    } else {
        f_.SetCaptionActive(false);
    }
    f_.layer_->Activate();
    return true;
}

bool TskSkinFrameProc::Size(TMessage& m) {
    f_.CallOld(m);
    f_.frameWidth_ = f_.form_.Width();
    f_.frameHeight_ = f_.form_.Height();
    f_.layer_->ClearSnap();
    // NudgeWidth changes the width and sets it back. The first step only leaves a note here, so a
    // nudge from 500 to 499 and back runs FrameSized for 500 and not for 499.
    if (f_.nudging_)
        f_.nudgeSizePending_ = true;
    else
        f_.FrameSized();
    return true;
}

void TskSkinFrameProc::ShowWindow(TMessage& m) {
    if (m.WParam == 0) {
        f_.glowLayers_->HideAll();
        f_.layer_->ShowWindow(false);
        return;
    }
    // The first placement is done once. A form shown maximised or minimised keeps it pending, and
    // RestoreFrame then centres the restored bounds instead.
    if (f_.positionPending_) {
        if (f_.PositionInMonitor == skpDefault) {
            f_.positionPending_ = false;
        } else if (f_.frameState_ == wsNormal) {
            f_.positionPending_ = false;
            f_.CentreInMonitor();
        }
    }
    f_.showFade_->Start();
    f_.layer_->ShowWindow(true);
    if (f_.skinnable_)
        f_.NudgeWidth();
}

// The system moves the window to whatever rectangle is left in LParam, so changing it steers the
// drag.
void TskSkinFrameProc::Moving(TMessage& m) {
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    if (!r)
        return;
    if (f_.frameState_ == wsMaximized && f_.form_.FormStyle() != fsMDIChild) {
        // A maximised form cannot be dragged.
        *r = f_.form_.BoundsRect();
        return;
    }
    if (!f_.Magnetic)
        return;
    // Dragged by its caption the form snaps as it does dragged by its
    // border: by the shown layered border's outer edge.
    const TPoint p = f_.MagneticPosition(r->Left, r->Top);
    *r = Bounds(p.X, p.Y, r->Width(), r->Height());
}

void TskSkinFrameProc::Sizing(TMessage& m) {
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    if (!r || !f_.inSizeMove_)
        return;
    f_.sizedInLoop_ = true;
    f_.layer_->ClearSnap();
    // WM_SIZING comes before the form takes the new size, so the proposed size is used, raised to
    // the minimum: a drag to 90 with a minimum of 120 gives 120.
    f_.frameWidth_ = std::max(r->Width(), f_.GetMinWidth());
    f_.frameHeight_ = std::max(r->Height(), f_.GetMinHeight());
    if (!f_.skinData_ || (f_.skinData_->Empty() && f_.skinnable_)) {
        f_.region_->SetPlain();
    } else if (f_.skinnable_ &&
               (f_.frameWidth_ != f_.form_.Width() || f_.frameHeight_ != f_.form_.Height())) {
        f_.UpdateRegion(true);
    }
}

// Returns false without a device context or a frame, leaving m.Result untouched.
bool TskSkinFrameProc::PaintToDC(TMessage& m, LRESULT answer) {
    if (m.WParam == 0 || !f_.HasFrame())
        return false;
    f_.painter_->PaintInto(reinterpret_cast<HDC>(m.WParam));
    m.Result = answer;
    return true;
}

bool TskSkinFrameProc::NcDoubleClick(TMessage& m) {
    const TPoint p = f_.ScreenToFrame(PointFromLParam(m.LParam));
    f_.UpdateHotObject(p.X, p.Y, true);
    // Windows sends the double click in place of the second press, so the object gets that press
    // here first.
    f_.objects_->MouseDown(mbLeft, p.X, p.Y);
    f_.objects_->DblClick();
    if (m.WParam == HTCAPTION) {
        // A maximised form that was not rolled up goes back to normal, and an unrolled one with a
        // maximise button is maximised. The rest toggle the roll-up: a rolled-up normal form
        // unrolls, a form of fixed size rolls up.
        const bool sizeable = f_.IsSizeable();
        if (sizeable && f_.windowState_ == wsMaximized && !f_.maximizedRolledUp_)
            f_.SetWindowState(wsNormal);
        else if (sizeable && f_.windowState_ != wsMaximized && !f_.rolledUp_ &&
                 (f_.borderIcons_ & biMaximize))
            f_.SetWindowState(wsMaximized);
        else
            f_.SetRollUpState(!f_.rolledUp_);
        f_.objects_->ForgetCapture();
    }
    // The form's own handling would maximise the window behind the frame's back.
    return true;
}

void TskSkinFrameProc::AfterOld(TMessage& m) {
    if (!f_.skinnable_)
        return;
    // Meaningful for the non-client mouse messages only. WM_WINDOWPOSCHANGED has a pointer in
    // LParam and the client button messages have client coordinates, so those cases do not use p.
    const TPoint p = f_.ScreenToFrame(PointFromLParam(m.LParam));
    switch (m.Msg) {
        case WM_WINDOWPOSCHANGED:
            // A drag through the border places the border itself.
            if (f_.IsLayeredBorderUsed() && !f_.LayerBorder()->Dragging())
                f_.LayerBorder()->PlaceAtForm();
            break;
        case WM_NCMOUSEMOVE:
            f_.objects_->MouseMove(p.X, p.Y);
            break;
        case WM_NCLBUTTONDOWN:
            // A loop the form has already left only has its mark cleared, and during a running
            // loop the press is ignored: neither reaches the caption objects.
            if (f_.inSizeMove_ && !f_.form_.InSizeMove()) {
                f_.inSizeMove_ = false;
                break;
            }
            if (f_.form_.InSizeMove())
                break;
            f_.UpdateHotObject(p.X, p.Y, true);
            f_.objects_->MouseDown(mbLeft, p.X, p.Y);
            if (m.WParam == HTCAPTION)
                f_.objects_->ForgetCapture();
            break;
        case WM_NCLBUTTONUP:
            f_.objects_->MouseUp(mbLeft, p.X, p.Y);
            break;
        case WM_NCRBUTTONDOWN:
            f_.UpdateHotObject(p.X, p.Y, true);
            f_.objects_->MouseDown(mbRight, p.X, p.Y);
            if (m.WParam == HTCAPTION) {
                f_.objects_->ForgetCapture();
                if (!f_.DisableSystemMenu) {
                    // The menu is placed in screen coordinates, so the raw point is taken, not p.
                    const TPoint at = PointFromLParam(m.LParam);
                    f_.PopupSystemMenu(at.X, at.Y);
                }
            }
            break;
        case WM_NCRBUTTONUP:
            f_.objects_->MouseUp(mbRight, p.X, p.Y);
            break;
        case WM_LBUTTONUP:
            // A release over the client area is reported at a point outside the frame, which still
            // ends a press begun on a caption object.
            f_.objects_->MouseUp(mbLeft, -1, -1);
            break;
        case WM_RBUTTONUP:
            f_.objects_->MouseUp(mbRight, -1, -1);
            break;
        default:
            break;
    }
}

}  // namespace corvane
