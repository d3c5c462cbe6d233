// Window states of the skinned form: a skinned form has no system caption,
// so the frame maximises (to the work area), restores, minimises and rolls
// it up to its caption itself (TskSkinFrame).
#include "Platform/Base/FlagScope.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FrameLayerLink.h"
#include "Skin/Frame/FrameMDI.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/SkinChangeWalk.h"
#include "Skin/Frame/SkinFrame.h"

#include "Skin/Controls/SkinStatusBar.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

void TskSkinFrame::SetWindowState(TWindowState value) {
    windowState_ = value;
    if (IsLoading())
        return;
    ApplyWindowState(value);
    windowState_ = frameState_;
}

void TskSkinFrame::ApplyWindowState(TWindowState value) {
    if (!skinnable_) {
        form_.SetWindowState(value);
        return;
    }
    if (value == frameState_)
        return;
    if (mdi_->IsChildForm()) {
        mdi_->ApplyChildState(value);
        return;
    }
    const TWindowState previous = frameState_;
    if (value != wsMinimized)
        frameState_ = value;
    switch (value) {
        case wsNormal:
            if (previous == wsMaximized && rolledUp_ && !rolledUpBeforeMaximize_)
                SetRollUpState(false);
            rolledUpBeforeMaximize_ = false;
            RestoreFrame();
            break;
        case wsMinimized:
            MinimizeFrame();
            break;
        case wsMaximized:
            rolledUpBeforeMaximize_ = rolledUp_;
            MaximizeFrame();
            break;
    }
}

void TskSkinFrame::MinimizeFrame() {
    if (restoreBounds_.IsEmpty())
        restoreBounds_ = form_.BoundsRect();
    if (LayerBorder()->Showing())
        LayerBorder()->Hide();
    form_.SetWindowState(wsMinimized);
    if (OnMinimize)
        OnMinimize(this);
}

void TskSkinFrame::MaximizeFrame() {
    if (restoreBounds_.IsEmpty())
        restoreBounds_ = form_.BoundsRect();
    const TMonitor primary = Screen->Monitors(0);
    const TRect area =
        MaximizedArea(MonitorRect(false), MonitorRect(true), primary.BoundsRect, MaximizeOnFullScreen);
    TRect bounds = area;
    // The full frame's border stays and must fit on the screen too.
    if (LayeredFullBorder()) {
        bounds.Left += LayerBorder()->BorderLeft();
        bounds.Top += LayerBorder()->BorderTop();
        bounds.Right -= LayerBorder()->BorderRight();
        bounds.Bottom -= LayerBorder()->BorderBottom();
    } else if (LayerBorder()->Showing()) {
        // A maximised form has no shadow border.
        LayerBorder()->Hide();
    }
    form_.SetBoundsRect(bounds);
    if (statusBar_ && statusBar_->SizeGrip())
        statusBar_->SetSizeGripActive(false);
    if (OnMaximize)
        OnMaximize(this);
}

void TskSkinFrame::RestoreFrame() {
    maximizedRolledUp_ = false;
    if (IsLayeredBorderUsed() && !LayerBorder()->Showing() && form_.Visible())
        layer_->ShowBorder(false);
    const TSize before{form_.Width(), form_.Height()};
    if (!restoreBounds_.IsEmpty()) {
        if (positionPending_) {
            positionPending_ = false;
            TPoint p = restoreBounds_.TopLeft();
            if (PositionInMonitor != skpDefault)
                p = CentredPosition(MonitorRect(PositionInMonitor == skpDesktopCenter),
                                    restoreBounds_.Width(), restoreBounds_.Height());
            form_.SetBounds(p.X, p.Y, restoreBounds_.Width(), restoreBounds_.Height());
        } else {
            form_.SetBoundsRect(restoreBounds_);
        }
    }
    objects_->StartHover();
    if (before == TSize{form_.Width(), form_.Height()})
        NudgeWidth();
    form_.Repaint();
    restoreBounds_ = {};
    if (statusBar_ && statusBar_->SizeGrip())
        statusBar_->SetSizeGripActive(true);
    if (OnRestore)
        OnRestore(this);
}

void TskSkinFrame::NudgeWidth() {
    const int w = form_.Width();
    // The form's own size handlers see both steps; the frame's work at the
    // size it leaves at once would be replaced at once.
    {
        const TFlagScope nudge(nudging_);
        form_.SetWidth(w <= GetMinWidth() ? w + 1 : w - 1);
    }
    form_.SetWidth(w);
    // The step back did not arrive as a size change (the form's own handler
    // settled the size during the step away): what waited is done now.
    if (nudgeSizePending_)
        FrameSized();
}

void TskSkinFrame::CentreInMonitor() {
    if (PositionInMonitor == skpDefault || frameState_ != wsNormal)
        return;
    const TPoint p =
        CentredPosition(MonitorRect(PositionInMonitor == skpDesktopCenter), form_.Width(), form_.Height());
    form_.SetBounds(p.X, p.Y, form_.Width(), form_.Height());
}

void TskSkinFrame::SetRollUpState(bool value) {
    if (!(borderIcons_ & biRollUp))
        return;
    if (rolledUp_ && frameState_ == wsMaximized && !maximizedRolledUp_)
        return;
    if (windowState_ == wsMaximized)
        maximizedRolledUp_ = value;
    rolledUp_ = value;
    if (value) {
        heightBeforeRollUp_ = form_.Height();
        // A full layered border is laid out again only by a change of
        // height: a form already at the rolled-up height goes one above first.
        if (LayeredFullBorderShowing() && form_.Height() == GetMinHeight()) {
            form_.SetHeight(GetMinHeight() + 1);
            heightBeforeRollUp_ = form_.Height();
        }
        form_.SetHeight(GetMinHeight());
    } else if (ClientHeight != 0) {
        form_.SetClientHeight(ClientHeight);
    } else {
        form_.SetHeight(heightBeforeRollUp_);
    }
    if (OnChangeRollUpState)
        OnChangeRollUpState(this);
}

void TskSkinFrame::SetTrayIcon(TskTrayIcon* value) {
    trayIcon_ = value;
    if (!value)
        return;
    value->FreeNotification(this);
    if (!AlwaysShowInTray)
        value->SetIconVisible(false);
    value->MinimizeToTray = false;
    if (!value->PopupMenu)
        value->PopupMenu = TrayMenu();
    if (!value->OnDblClick)
        value->OnDblClick = [this](TObject*) { RestoreFromTray(); };
}

void TskSkinFrame::MinimizeToTray() {
    if (!trayIcon_)
        return;
    trayIcon_->MinimizeToTray = true;
    trayIcon_->DoMinimizeToTray();
    if (OnMinimizeToTray)
        OnMinimizeToTray(this);
}

void TskSkinFrame::RestoreFromTray() {
    if (!trayIcon_)
        return;
    trayIcon_->MinimizeToTray = false;
    trayIcon_->ShowMainForm();
    if (!AlwaysShowInTray)
        trayIcon_->SetIconVisible(false);
    if (OnRestoreFromTray)
        OnRestoreFromTray(this);
    RestoreLayeredForms();
}

void TskSkinFrame::RestoreCommand() {
    if (maximizedRolledUp_ || (rolledUp_ && windowState_ == wsNormal))
        SetRollUpState(false);
    else
        SetWindowState(wsNormal);
}

// A maximised form keeps the bounds the old frame gave it: it is restored
// (hidden, so the switch does not show) under the old frame and maximised
// again under the new one, which recomputes its bounds, region and look.
void TskSkinFrame::ChangeSkinnable(bool value) {
    const bool wasVisible = form_.Visible();
    bool wasMaximized = false;
    if (skinnable_ && frameState_ == wsMaximized) {
        form_.Hide();
        SetWindowState(wsNormal);
        wasMaximized = true;
    } else if (!skinnable_ && form_.WindowState() == wsMaximized) {
        form_.SetWindowState(wsNormal);
        form_.Hide();
        wasMaximized = true;
    }
    skinnable_ = value;
    ChangeSkinData();
    NotifyChangeSkinData(nullptr, &form_);
    form_.Refresh();
    if (!wasMaximized)
        return;
    if (skinnable_)
        SetWindowState(wsMaximized);
    else
        form_.SetWindowState(wsMaximized);
    RedrawFrame();
    // A form that was hidden stays hidden: only the switch hid it.
    if (wasVisible)
        form_.Show();
}

void TskSkinFrame::CloseCommand() {
    form_.Close();
}

}  // namespace corvane
