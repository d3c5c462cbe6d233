#pragma once
// The standard test skin plus the boxes' elements, every state part one flat
// colour in a marker border (see TestSkinBuilder.h):
//
//   picture "boxes" 200 x 120
//     y  0..20  hupdown: rest 0..40 (down button 0..20, up button 20..40),
//               hot 40..60, pressed 60..80 (the pressed down part is empty:
//               it falls back to the hot one)
//     y 20..44  edit: rest 0..60, hot/focused 60..120; ends 3, client 3,3,57,21
//     y 44..68  buttonedit: rest 0..80 with its button at 60..78, the
//               button's hot 120..138, pressed 140..158, disabled 160..178
//     y 68..88  resizebutton (button element, nine-part 20 x 20)
//     y 88..118 memo: rest 0..40, hot 40..80; corners 4, client 4,4,36,26

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace boxskin {
constexpr TTestColor EditText = 0x101010;
constexpr TTestColor EditActiveText = 0x2020C0;
constexpr TTestColor EditDisabledText = 0x707070;
constexpr TTestColor MemoBG = 0xE0F0F0;
constexpr TTestColor MemoActiveBG = 0xF0E0E0;
constexpr int EditHeight = 24;
}  // namespace boxskin

TTestSkinBuilder BoxTestSkin();

}  // namespace corvane::test
