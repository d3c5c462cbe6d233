#include "Client/ClientUI/AV/FrequencyBarsPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Window/ParentImage.h"

using namespace corvane;

namespace {

constexpr int kDefaultWidth = 70;
constexpr int kDefaultHeight = 40;

}  // namespace

TSpectrumPanel::TSpectrumPanel(TComponent* owner) : TskSkinCustomControl(owner) {
    SetControlStyle(ControlStyle() | csOpaque);
    SetSkinDataName("panel");
    SetBounds(Left(), Top(), kDefaultWidth, kDefaultHeight);
}

TSpectrumPanel::~TSpectrumPanel() = default;

int TSpectrumPanel::PairValue(std::int16_t re, std::int16_t im) {
    const std::int64_t sum = std::int64_t{re} * re + std::int64_t{im} * im;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<int>(std::sqrt(static_cast<double>(sum)));
}

void TSpectrumPanel::SetFFTData(const std::int16_t* data, std::uint16_t length) {
    if (data == nullptr)
        return;
    const std::array<int, BarCount> before = bars_;
    const int pairs = std::min<int>(length / 2, BarCount);
    for (int j = 0; j < pairs; ++j)
        bars_[static_cast<std::size_t>(j)] = PairValue(data[2 * j], data[2 * j + 1]);
    // The same bars again draw nothing new; a new picture behind repaints
    // the panel by itself, and every paint copies the picture afresh.
    if (bars_ == before)
        return;
    RepaintOverCurrent();
}

void TSpectrumPanel::SetSpacing(int value) {
    if (spacing_ == value)
        return;
    spacing_ = value;
    Invalidate();
}

void TSpectrumPanel::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    Realign();
}

// Each feed copies what lies behind afresh: the video under the bars moves,
// and a copy kept from an earlier picture would show as a frozen patch.
void TSpectrumPanel::RepaintOverCurrent() {
    if (Width() <= 0 || Height() <= 0)
        return;
    CaptureBackground();
    captured_ = true;
    Repaint();
    captured_ = false;
}

void TSpectrumPanel::CaptureBackground() {
    if (!background_)
        background_ = std::make_unique<TBitmap>(Width(), Height(), pf24bit);
    DrawParentImage(this, background_->Canvas());
}

void TSpectrumPanel::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    if (!Skinned())
        return;
    if (!captured_ || !background_)
        CaptureBackground();
    TBitmap buffer(Width(), Height(), pf24bit);
    buffer.Canvas().Draw(0, 0, *background_);
    CustomPaint(buffer.Canvas());
    DrawBars(buffer.Canvas());
    Canvas().Draw(0, 0, buffer);
}

// Bar i is the bottom rows of the bar picture, as many as its share of
// MaxValue, standing on the control's bottom edge at i * W + Spacing.
void TSpectrumPanel::DrawBars(TCanvas& canvas) const {
    if (skinPicture_ == nullptr)
        return;
    const skin::TRect& r = geometry_.SkinRect;
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0)
        return;
    for (int i = 0; i < BarCount; ++i) {
        const int rows = std::min(h, h * bars_[static_cast<std::size_t>(i)] / MaxValue);
        if (rows <= 0)
            continue;
        const int left = i * w + spacing_;
        canvas.DrawPixels(TRect{left, Height() - rows, left + w, Height()}, *skinPicture_,
                          TRect{r.Left, r.Bottom - rows, r.Right, r.Bottom});
    }
}

void TSpectrumPanel::CreateParams(TCreateParams& params) {
    TskSkinCustomControl::CreateParams(params);
    params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TSpectrumPanel::AdjustClientRect(TRect& rect) const {
    rect = TRect{0, 0, ClientWidth(), ClientHeight()};
}

void TSpectrumPanel::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_PARENT_BG_CHANGED:
            Repaint();
            BroadcastBackgroundChanged();
            return;
        case WM_MOVE:
            TskSkinCustomControl::Dispatch(message);
            Repaint();
            BroadcastBackgroundChanged();
            return;
        case CM_ENABLEDCHANGED:
            TskSkinCustomControl::Dispatch(message);
            Repaint();
            return;
        default:
            TskSkinCustomControl::Dispatch(message);
    }
}
