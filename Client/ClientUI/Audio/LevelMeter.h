#pragma once
// A level meter of the device wizard: a framed white bar in which one
// segment of 8 pixels lights per 1024 of level. The microphone meter colours
// its segments green, then yellow, then red; the loud-speaker meter navy.

#include <cstdint>

#include "Platform/Gui/CustomControl.h"

class TLevelMeter : public corvane::TCustomControl {
public:
    enum class TStyle { Microphone, Speaker };

    TLevelMeter(corvane::TComponent* owner, TStyle style);

    int Level() const { return level_; }
    // Redraws only when the number of lit segments changes.
    void SetLevel(int level);
    // Segments lit at `level`, and the colour of segment `index`.
    static int Segments(int level);
    static corvane::TColor SegmentColor(TStyle style, int index);
    int Repaints() const { return repaints_; }

protected:
    void Paint() override;

private:
    TStyle style_;
    int level_ = 0;
    int repaints_ = 0;
};
