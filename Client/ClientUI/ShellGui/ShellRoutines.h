#pragma once
// Small routines of the program that need the desktop: opening an address
// and the reach of the mouse cursor, by which hover hints are placed below it.

#include <string>

class QImage;

// Opens the address with the desktop's "open" verb (the default browser for
// web addresses); nothing is reported.
void OpenUrl(const std::string& address);

// The cursor size the platform gives a cursor without a picture of its own.
constexpr int kDefaultCursorHeight = 32;

// How far a cursor picture's visible part reaches below its hot spot: the
// bottom of its lowest row with a pixel that is not fully transparent, less
// the hot spot's row; `fallback` when no pixel is visible.
int VisibleCursorHeight(const QImage& picture, int hotSpotY, int fallback);

// The reach of the current cursor below the mouse position. Only cursors
// with a picture can be measured (the platform draws its standard shapes
// itself and gives no picture of them): those give kDefaultCursorHeight.
int GetCursorHeight();
