#pragma once
// The frame test skin: a 100 x 60 form picture whose parts are flat colours
// (corners, edges and client each their own), a mask with its corner pixels
// cut away, and caption objects: a morphing close button, a maximise button
// with a restore image, a custom "minimizebutton" and the caption.
//
//   0       10                  90    100
//   +--TL---+-------top---------+--TR--+ 0
//   |       |  caption 10,4 .. 90,22   |
//   +-+-----+-------------------+----+-+ 25
//   |L|          client              |R|
//   +-+-----+-------------------+----+-+ 55
//   +--BL---+------bottom-------+--BR--+ 60

#include "Skin/Engine/Data/SkinFormParts.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace fskin {
constexpr TTestColor CornerTL = 0x0000A0;
constexpr TTestColor TopEdge = 0x00A000;
constexpr TTestColor CornerTR = 0xA00000;
constexpr TTestColor LeftEdge = 0x00A0A0;
constexpr TTestColor RightEdge = 0xA0A000;
constexpr TTestColor Client = 0xC0C0C0;
constexpr TTestColor CornerBL = 0xA000A0;
constexpr TTestColor BottomEdge = 0x505050;
constexpr TTestColor CornerBR = 0x0050A0;
constexpr TTestColor CloseNormal = 0x2020E0;
constexpr TTestColor CloseHot = 0x20E0E0;
constexpr TTestColor MaxNormal = 0xE02020;
constexpr TTestColor MaxRestore = 0xE0E020;
constexpr TTestColor Custom = 0x808000;
}  // namespace fskin

TTestSkinBuilder FrameTestSkin();
// The same skin rendering an inactive form through the effect named by `word`
// ("iebrightness", "iegrayscale" ...).
TTestSkinBuilder FrameTestSkinWithInactiveEffect(const char* word);
// The same skin with further keys of its FORMINFO section.
TTestSkinBuilder FrameTestSkinWithFormInfo(const TTestSkinBuilder::TKeys& extra);
// The FORMINFO of the frame test skin, as the loader reads it.
TskFormInfo FrameTestFormInfo();

}  // namespace corvane::test
