// The frame's side of the layered border (TskSkinFrame): when the border is
// in use, showing it with the form, following the form's moves and sizes,
// its activity, hiding it on minimise and hide, switching it on and off with
// the skin, and keeping the form's outer edge in place across such switches.
#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/TrayIcon.h"

namespace corvane {

bool TskSkinFrame::IsLayeredBorderUsed() const {
    return skinData_ && !skinData_->Empty() && skinData_->ShowLayeredBorders() && layerBorder_ &&
           layerBorder_->HasLayerFrame() && skinnable_ && HasFrame() && form_.FormStyle() != fsMDIChild &&
           !borderSuspended_ && IsLayeredWindowsAvailable();
}

bool TskSkinFrame::LayeredFullBorder() const {
    return IsLayeredBorderUsed() && layerBorder_->FullBorder();
}

bool TskSkinFrame::LayeredFullBorderShowing() const {
    return LayeredFullBorder() && layerBorder_->Showing();
}

bool TskSkinFrame::IsCaptionOnlyState() const {
    if (!layerBorder_ || !layerBorder_->FullBorder())
        return false;
    const bool mainForm = Application && Application->MainForm() == &form_;
    return rolledUp_ || (form_.WindowState() == wsMinimized && !mainForm);
}

TPoint TskSkinFrame::MagneticPosition(int left, int top) {
    int height = form_.Height();
    TskBorderExtents border;
    // A shown border with a visible edge snaps by that edge, not the form's.
    const TskDataSkinLayerFrame* f = layerBorder_ ? layerBorder_->LayerFrame() : nullptr;
    if (IsLayeredBorderUsed() && layerBorder_->Showing() && f && !f->BorderRect.IsEmpty()) {
        border = {layerBorder_->BorderLeft(), layerBorder_->BorderTop(), layerBorder_->BorderRight(),
                  layerBorder_->BorderBottom()};
        if (IsCaptionOnlyState())
            height = f->RollUpFormHeight - f->HeightOffset;
    }
    snap_.Apply(left, top, form_.Width(), height, MonitorRect(true), GetCursorPos(), MagneticSize, border);
    return {left, top};
}

void TskSkinFrame::SaveFrameBounds() {
    TRect r = form_.BoundsRect();
    keptWidened_ = layerBorder_ && layerBorder_->Showing() && layerBorder_->FullBorder();
    if (keptWidened_) {
        r.Left -= layerBorder_->BorderLeft();
        r.Top -= layerBorder_->BorderTop();
        r.Right += layerBorder_->BorderRight();
        r.Bottom += layerBorder_->BorderBottom();
    }
    keptBounds_ = r;
}

void TskSkinFrame::RestoreFrameBounds() {
    if (!keptBounds_)
        return;
    // Kept bounds are used once: a later skin application must not move the form back.
    const TRect r = *keptBounds_;
    keptBounds_.reset();
    if (LayeredFullBorderShowing()) {
        form_.SetBounds(r.Left + layerBorder_->BorderLeft(), r.Top + layerBorder_->BorderTop(),
                        r.Width() - layerBorder_->BorderLeft() - layerBorder_->BorderRight(),
                        r.Height() - layerBorder_->BorderTop() - layerBorder_->BorderBottom());
    } else if (keptWidened_) {
        form_.SetBounds(r.Left, r.Top, r.Width(), rolledUp_ ? GetMinHeight() : r.Height());
    }
}

void TskSkinFrame::ShowLayerBorder(bool fadeIn) {
    if (!IsLayeredBorderUsed())
        return;
    layerBorder_->SetActive(true, false);
    if (fadeIn)
        layerBorder_->FadeIn();
    else
        layerBorder_->Show();
}

void TskSkinFrame::LayerBorderShowWindow(bool show) {
    if (!show) {
        if (layerBorder_->Showing())
            layerBorder_->Hide();
        return;
    }
    if (!IsLayeredBorderUsed() || (!form_.Visible() && form_.Tag() != kTrayHiddenTag))
        return;
    // A form fading in takes its border along from nothing.
    if (showFadeTimer_->Enabled())
        layerBorder_->SetAlpha(0, false);
    ShowLayerBorder(false);
}

void TskSkinFrame::LayerBorderActivate() {
    if (!IsLayeredBorderUsed())
        return;
    if (form_.Visible())
        layerBorder_->SetActive(formActive_, true);
    else if (form_.Tag() != kTrayHiddenTag)
        layerBorder_->Hide();
}

void TskSkinFrame::LayerBorderSized() {
    if (layerBorder_->Showing()) {
        layerBorder_->UpdateBorder();
        return;
    }
    const bool maximizedWithout = frameState_ == wsMaximized && !layerBorder_->FullBorder();
    if (form_.Visible() && form_.WindowState() != wsMinimized && !maximizedWithout)
        ShowLayerBorder(false);
}

void TskSkinFrame::ChangeLayeredBorders() {
    SaveFrameBounds();
    if (IsLayeredBorderUsed()) {
        if (form_.Visible() && !layerBorder_->Showing()) {
            layerBorder_->SetActive(formActive_, false);
            layerBorder_->Show();
            RestoreFrameBounds();
        }
    } else if (layerBorder_->Showing()) {
        layerBorder_->Hide();
        RestoreFrameBounds();
    }
    keptBounds_.reset();
    // A full frame changes the form's non-client area: the frame is applied again.
    if (skinData_ && skinData_->LayerFrame().FullBorder)
        ChangeSkinData();
}

bool TskSkinFrame::LayerBorderMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_CHANGE_LAYEREDBORDERS:
            ChangeLayeredBorders();
            return true;
        case WM_CHANGE_AEROBLUR:
            if (IsLayeredBorderUsed() && layerBorder_->Showing()) {
                layerBorder_->Hide();
                layerBorder_->Show();
            }
            return true;
        case CM_BSF_SUSPENDBORDER:
            borderSuspended_ = true;
            return true;
        case CM_BSF_RESUMEBORDER:
            if (borderSuspended_) {
                borderSuspended_ = false;
                if ((form_.Visible() || form_.Tag() == kTrayHiddenTag) && IsLayeredBorderUsed())
                    ShowLayerBorder(true);
            }
            return true;
        default:
            return false;
    }
}

bool TskSkinFrame::LayerSysCommand(TMessage& m) {
    switch (m.WParam & 0xFFF0) {
        case SC_MINIMIZE:
            if (layerBorder_ && layerBorder_->Showing())
                layerBorder_->Hide();
            return false;
        case SC_RESTORE:
            if (OnRestore)
                OnRestore(this);
            // The main form is on the task bar: its border comes back with it.
            if (!IsLayeredBorderUsed() || !Application || Application->MainForm() != &form_)
                return false;
            CallOld(m);
            // The restored size may have brought it back already.
            if (!layerBorder_->Showing())
                layerBorder_->Show();
            return true;
        default:
            return false;
    }
}

void TskSkinFrame::LayerTrayRestored() {
    // Only the restore the tray icon marked: a stray message changes nothing.
    if (form_.Tag() != kTrayHiddenTag)
        return;
    if (IsLayeredBorderUsed()) {
        if (Application && Application->MainForm())
            SetForegroundWindow(Application->MainForm()->Handle());
        BringStayOnTopForms();
    }
    form_.SetTag(0);
}

void TskSkinFrame::RestoreLayeredForms() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (main != &form_ || !IsLayeredBorderUsed() || !Screen)
        return;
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
    if (main->Visible())
        main->BringToFront();
}

void TskSkinFrame::BringStayOnTopForms() {
    if (!Screen)
        return;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f && f->Visible() && f->FormStyle() == fsStayOnTop)
            SetForegroundWindow(f->Handle());
    }
}

}  // namespace corvane
