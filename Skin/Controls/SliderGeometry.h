#pragma once
// The slider's value and thumb position both ways and its value steps, as
// pure functions. Positions are the thumb's leading edge (left, or top for a
// vertical slider), 6 pixels from the control's edge at the start; the
// thumb travels RulerTravel pixels; a vertical slider has its maximum at the top.

namespace corvane {

// How a slider measures: its travel and where a vertical one ends.
struct TskSliderTrack {
    bool Vertical = false;
    int Travel = 0;        // ruler length minus the thumb's drawn length
    int ClientHeight = 0;  // vertical only
    int ThumbLength = 0;   // the thumb's drawn length along the ruler
    int Min = 0;
    int Max = 100;
};

// The distance from the control's edge to a slider's first thumb position.
constexpr int kSliderStart = 6;

int SliderPositionOfValue(const TskSliderTrack& t, int value);
// `smooth` false: the value snaps to multiples of `increment` counted from Min.
int SliderValueOfPosition(const TskSliderTrack& t, int position, bool smooth, int increment);

// Value steps: 1 to the minimum, 2 to the maximum, 3 one increment up and 4
// one down from the value rounded to a multiple of the increment (counted
// from 0), held to the range.
enum TskSliderStep { ssToMin = 1, ssToMax = 2, ssUp = 3, ssDown = 4 };
int SliderSteppedValue(int value, int min, int max, int increment, int step);

}  // namespace corvane
