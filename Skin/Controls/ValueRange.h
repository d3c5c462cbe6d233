#pragma once
// Small rules the range controls (scroll bar, track bar, gauge) share.

namespace corvane {

// Halves go to the even neighbour, as these controls have always rounded.
int RoundHalfEven(double v);

// Where `value` lies between `min` and `max`, 0..1: 0 for an empty range,
// and never outside 0..1, also when min lies above max.
double RangeFraction(int min, int max, int value);

// `value` pulled into min..max; with min above max, min wins.
int ClampToRange(int value, int min, int max);

}  // namespace corvane
