#pragma once
// The plain glyphs skinned controls draw when their skin has no picture for
// them: arrows, check and radio marks, the caption-button symbols, 3-D and
// focus frames. Lines are drawn from point to point without the end point,
// rectangles without their right and bottom edges, in the pen colour given.

#include "Platform/Gui/Canvas.h"

namespace corvane {

// Arrow kinds.
enum TskArrowKind { akArrowLeft = 1, akArrowRight = 2, akArrowUp = 3, akArrowDown = 4 };

// Down triangle of rows 5, 3 and 1 pixels centred in Rect.
void DrawDropDownArrow(TCanvas& canvas, const TRect& rect, TColor color);
// Triangles centred in Rect: six rows or columns (big) or four.
void DrawBigArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int kind);
void DrawArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int kind);
void DrawRadioImage(TCanvas& canvas, int x, int y, TColor color);
void DrawCheckImage(TCanvas& canvas, int x, int y, TColor color);
// A one-pixel frame: left and top in TopColor, right and bottom in BottomColor.
void DrawFrame3D(TCanvas& canvas, TRect rect, TColor topColor, TColor bottomColor);
// Every other pixel of the outline in the canvas font colour.
void DrawSkinFocusRect(TCanvas& canvas, TRect rect);
void DrawCloseImage(TCanvas& canvas, int x, int y, TColor color);
void DrawCloseImageInRect(TCanvas& canvas, const TRect& rect, TColor color);
void DrawSysMenuImage(TCanvas& canvas, int x, int y, TColor color);
void DrawMinimizeImage(TCanvas& canvas, int x, int y, TColor color);
void DrawMaximizeImage(TCanvas& canvas, int x, int y, TColor color);
void DrawRestoreImage(TCanvas& canvas, int x, int y, TColor color);
void DrawUnrollImage(TCanvas& canvas, int x, int y, TColor color);
void DrawRollUpImage(TCanvas& canvas, int x, int y, TColor color);
void DrawTrayImage(TCanvas& canvas, int x, int y, TColor color);

}  // namespace corvane
