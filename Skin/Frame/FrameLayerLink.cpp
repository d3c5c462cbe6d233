/*
 * Ties a form to the layered border that surrounds it. Used() is the gate for showing: it combines
 * skin, form style and suspension, and the show, activate and restore paths ask it before they
 * touch the border. Form events and system commands come in through ShowWindow, Activate, Sized,
 * SysCommand and Message, which show, update or hide the border. When the border is switched on or
 * off, SaveBounds runs before the switch and RestoreBounds after it, sharing keptBounds_ and
 * keptWidened_. The remaining methods bring forms to the front in a set order.
 */
#include "Skin/Frame/FrameLayerLink.h"

#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/TrayIcon.h"

namespace corvane {

TskFrameLayerLink::TskFrameLayerLink(TskSkinFrame& frame)
    : frame_(frame), border_(new TskFormLayerBorder(frame)) {}

TskFrameLayerLink::~TskFrameLayerLink() {
    Release();
}

void TskFrameLayerLink::Release() {
    border_.reset();
}

void TskFrameLayerLink::ComponentRemoved(TComponent* component) {
    // The component is being destroyed by someone else, so the pointer is only let go of; a reset
    // would delete it a second time.
    if (component == border_.get())
        static_cast<void>(border_.release());
}

// True also implies that border_ is set, which lets callers use it without a test of their own. An
// MDI child never uses the border, and a suspended one does not count as used even while its
// windows are still up.
bool TskFrameLayerLink::Used() const {
    return frame_.SkinData() && !frame_.SkinData()->Empty() && frame_.SkinData()->ShowLayeredBorders() &&
           border_ && border_->HasLayerFrame() && frame_.Skinnable() && frame_.HasFrame() &&
           frame_.Form().FormStyle() != fsMDIChild && !suspended_ && IsLayeredWindowsAvailable();
}

bool TskFrameLayerLink::FullBorder() const {
    return Used() && border_->FullBorder();
}

bool TskFrameLayerLink::FullBorderShowing() const {
    return FullBorder() && border_->Showing();
}

bool TskFrameLayerLink::CaptionOnlyState() const {
    if (!border_ || !border_->FullBorder())
        return false;
    // A minimised main form is left out, as it goes to the task bar and leaves no caption behind.
    const bool mainForm = Application && Application->MainForm() == &frame_.Form();
    return frame_.RolledUp() || (frame_.Form().WindowState() == wsMinimized && !mainForm);
}

TPoint TskFrameLayerLink::MagneticPosition(int left, int top) {
    int height = frame_.Form().Height();
    // The extents stay zero unless a border with a visible edge shows, and the form then snaps by
    // its own bounds.
    TskBorderExtents border;
    // A shown border with a visible edge snaps by that edge, not the form's.
    const TskDataSkinLayerFrame* f = border_ ? border_->LayerFrame() : nullptr;
    if (Used() && border_->Showing() && f && !f->BorderRect.IsEmpty()) {
        border = {border_->BorderLeft(), border_->BorderTop(), border_->BorderRight(),
                  border_->BorderBottom()};
        // A form reduced to its caption snaps by the height the skin gives for it:
        // RollUpFormHeight 40 and HeightOffset 10 make 30.
        if (CaptionOnlyState())
            height = f->RollUpFormHeight - f->HeightOffset;
    }
    snap_.Apply(left, top, frame_.Form().Width(), height, frame_.MonitorRect(true), GetCursorPos(),
                frame_.MagneticSize, border);
    return {left, top};
}

void TskFrameLayerLink::SaveBounds() {
    TRect r = frame_.Form().BoundsRect();
    // Must run before the border is switched, while its old extents still hold. A form at (100,
    // 100, 500, 400) with extents 8, 30, 8, 8 is kept as (92, 70, 508, 408).
    keptWidened_ = border_ && border_->Showing() && border_->FullBorder();
    if (keptWidened_) {
        r.Left -= border_->BorderLeft();
        r.Top -= border_->BorderTop();
        r.Right += border_->BorderRight();
        r.Bottom += border_->BorderBottom();
    }
    keptBounds_ = r;
}

void TskFrameLayerLink::RestoreBounds() {
    if (!keptBounds_)
        return;
    // Kept bounds are used once: a later skin application must not move the form back.
    const TRect r = *keptBounds_;
    keptBounds_.reset();
    // The kept rectangle is the outer edge, so a full border now showing is taken off it. Kept
    // (92, 70, 508, 408) with extents of 5 on each side puts the form at (97, 75), 406 wide and
    // 328 high.
    if (FullBorderShowing()) {
        frame_.Form().SetBounds(r.Left + border_->BorderLeft(), r.Top + border_->BorderTop(),
                                r.Width() - border_->BorderLeft() - border_->BorderRight(),
                                r.Height() - border_->BorderTop() - border_->BorderBottom());
    } else if (keptWidened_) {
        // The full border has gone, so the form itself grows to the old outer edge. A rolled-up
        // form takes its minimum height instead, or it would open to the kept height. If neither
        // case holds, the form stays as it is.
        frame_.Form().SetBounds(r.Left, r.Top, r.Width(),
                                frame_.RolledUp() ? frame_.GetMinHeight() : r.Height());
    }
}

void TskFrameLayerLink::ShowBorder(bool fadeIn) {
    if (!Used())
        return;
    border_->SetActive(true, false);
    if (fadeIn)
        border_->FadeIn();
    else
        border_->Show();
}

void TskFrameLayerLink::ShowWindow(bool show) {
    if (!show) {
        if (border_->Showing())
            border_->Hide();
        return;
    }
    // A form hidden by the tray icon still gets its border here, although it is not visible yet.
    if (!Used() || (!frame_.Form().Visible() && frame_.Form().Tag() != kTrayHiddenTag))
        return;
    // A form fading in takes its border along from nothing.
    if (frame_.ShowFadeRunning())
        border_->SetAlpha(0, false);
    ShowBorder(false);
}

void TskFrameLayerLink::Activate() {
    if (!Used())
        return;
    // A visible form passes its activity on to the border. A hidden one loses the border, unless
    // the tray icon hid it, in which case nothing is changed.
    if (frame_.Form().Visible())
        border_->SetActive(frame_.GetFormActive(), true);
    else if (frame_.Form().Tag() != kTrayHiddenTag)
        border_->Hide();
}

void TskFrameLayerLink::Sized() {
    if (border_->Showing()) {
        border_->UpdateBorder();
        return;
    }
    // A maximised form gets a border back only if that border draws the whole frame.
    const bool maximizedWithout = frame_.FrameMaximized() && !border_->FullBorder();
    if (frame_.Form().Visible() && frame_.Form().WindowState() != wsMinimized && !maximizedWithout)
        ShowBorder(false);
}

void TskFrameLayerLink::ChangeLayeredBorders() {
    // The outer edge is taken first because Used() may already give the new answer while the
    // border still shows the old state.
    SaveBounds();
    if (Used()) {
        if (frame_.Form().Visible() && !border_->Showing()) {
            border_->SetActive(frame_.GetFormActive(), false);
            border_->Show();
            RestoreBounds();
        }
    } else if (border_->Showing()) {
        border_->Hide();
        RestoreBounds();
    }
    // Clears the bounds when no switch took place, so that the skin change below cannot use them
    // to move the form.
    keptBounds_.reset();
    // A full frame changes the form's non-client area: the frame is applied again.
    if (frame_.SkinData() && frame_.SkinData()->LayerFrame().FullBorder)
        frame_.ChangeSkinData();
}

void TskFrameLayerLink::Message(TMessage& m) {
    switch (m.Msg) {
        case WM_CHANGE_LAYEREDBORDERS:
            ChangeLayeredBorders();
            return;
        case WM_CHANGE_AEROBLUR:
            if (Used() && border_->Showing()) {
                border_->Hide();
                border_->Show();
            }
            return;
        case CM_BSF_SUSPENDBORDER:
            suspended_ = true;
            return;
        case CM_BSF_RESUMEBORDER:
            if (suspended_) {
                // Cleared before Used() is asked, since Used() is false while it is set. A resume
                // without a suspend does nothing.
                suspended_ = false;
                if ((frame_.Form().Visible() || frame_.Form().Tag() == kTrayHiddenTag) && Used())
                    ShowBorder(true);
            }
            return;
        default:
            return;
    }
}

bool TskFrameLayerLink::SysCommand(TMessage& m) {
    // Windows uses the low four bits of the command itself, so they are masked off: 0xF022 is
    // still SC_MINIMIZE, 0xF020.
    switch (m.WParam & 0xFFF0) {
        case SC_MINIMIZE:
            // The border goes before the form shrinks; false lets the command run on as usual.
            if (border_ && border_->Showing())
                border_->Hide();
            return false;
        case SC_RESTORE:
            if (frame_.OnRestore)
                frame_.OnRestore(&frame_);
            // The main form is on the task bar: its border comes back with it.
            if (!Used() || !Application || Application->MainForm() != &frame_.Form())
                return false;
            // The restore itself runs here, so true is returned to keep it from being run twice.
            frame_.CallOld(m);
            // The restored size may have brought it back already.
            if (!border_->Showing())
                border_->Show();
            return true;
        default:
            return false;
    }
}

void TskFrameLayerLink::TrayRestored() {
    // Only the restore the tray icon marked: a stray message changes nothing.
    if (frame_.Form().Tag() != kTrayHiddenTag)
        return;
    if (Used()) {
        // The main form comes first so that the stay-on-top forms end up above it.
        if (Application && Application->MainForm())
            SetForegroundWindow(Application->MainForm()->Handle());
        BringStayOnTopForms();
    }
    // Cleared even when no border is used, so one tray hide is answered by one restore.
    frame_.Form().SetTag(0);
}

void TskFrameLayerLink::RestoreLayeredForms() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (main != &frame_.Form() || !Used() || !Screen)
        return;
    // The forms are gathered before any is shown, because showing and raising them may change the
    // order of the Screen's list.
    std::vector<TCustomForm*> others;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f && f != main && f->Visible() && f->FormStyle() != fsStayOnTop && f->FormStyle() != fsMDIChild)
            others.push_back(f);
    }
    if (others.empty())
        return;
    // Shown again: brought to the front as a form's show does.
    for (TCustomForm* f : others) {
        f->Show();
        f->BringToFront();
    }
    // Raised last, so the main form ends in front of the others. It is not touched when there were
    // no others.
    if (main->Visible())
        main->BringToFront();
}

void TskFrameLayerLink::BringStayOnTopForms() {
    if (!Screen)
        return;
    // Each form is asked to the foreground in turn, so the last one in the Screen's order is asked
    // last.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f && f->Visible() && f->FormStyle() == fsStayOnTop)
            SetForegroundWindow(f->Handle());
    }
}

}  // namespace corvane
