#include "Client/ClientUI/Audio/LevelMeter.h"

#include "Platform/Gui/Canvas.h"

using namespace corvane;

namespace {

constexpr int kLevelPerSegment = 1024;
constexpr int kSegmentWidth = 8;
constexpr int kBarEnd = 256;
constexpr int kLastGreen = 18;
constexpr int kLastYellow = 25;
const TColor kGreen = RGB(0, 128, 0);
const TColor kYellow = RGB(255, 255, 0);
const TColor kRed = RGB(255, 0, 0);
const TColor kNavy = RGB(0, 0, 128);

}  // namespace

TLevelMeter::TLevelMeter(TComponent* owner, TStyle style) : TCustomControl(owner), style_(style) {
    SetControlStyle(ControlStyle() | csOpaque);
}

int TLevelMeter::Segments(int level) {
    return level <= 0 ? 0 : (level + kLevelPerSegment - 1) / kLevelPerSegment;
}

TColor TLevelMeter::SegmentColor(TStyle style, int index) {
    if (style == TStyle::Speaker) {
        return kNavy;
    }
    return index <= kLastGreen ? kGreen : index <= kLastYellow ? kYellow : kRed;
}

void TLevelMeter::SetLevel(int level) {
    const bool changed = level / kLevelPerSegment != level_ / kLevelPerSegment;
    level_ = level;
    if (changed) {
        ++repaints_;
        Invalidate();
    }
}

void TLevelMeter::Paint() {
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    canvas.Brush().SetColor(clBlack);
    canvas.FrameRect(client);
    const TRect inside{client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1};
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(inside);
    const int lit = Segments(level_);
    for (int i = 0; i < lit && i * kSegmentWidth < kBarEnd; ++i) {
        canvas.Brush().SetColor(SegmentColor(style_, i));
        canvas.FillRect(TRect{inside.Left + i * kSegmentWidth, inside.Top,
                              inside.Left + (i + 1) * kSegmentWidth - 1, inside.Bottom});
    }
}
