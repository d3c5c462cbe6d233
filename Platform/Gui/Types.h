#pragma once
// The small enumerations the controls share, beside the value types of
// Platform/Base (points, rectangles, colours, handles) that every layer uses.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Base/Colors.h"
#include "Platform/Base/Geometry.h"
#include "Platform/Base/WindowTypes.h"

namespace corvane {

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
using TAnchors = unsigned;
constexpr TAnchors akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crNo = -18, crAppStart = -19,
                  crHelp = -20, crHandPoint = -21, crSizeAll = -22;

class TObject;
using TNotifyEvent = std::function<void(TObject* sender)>;

}  // namespace corvane
