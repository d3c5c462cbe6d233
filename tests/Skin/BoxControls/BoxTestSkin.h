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
//
//   picture "lists" 200 x 80
//     y  0..20  combobox: rest 0..60 with its button at 40..60 (the right
//               end), hot 60..120; left end 3, client 3,2,38,18; the
//               button's hot 120..140,
//               pressed 140..160, disabled 160..180
//     y 20..36  combobox item rows 40 wide: rest 0..40, hot 40..80, focused
//               80..120; ends 2, text 2,0,38,16; its list is "itemlist"
//     y 40..80  itemlist (listbox): nine-part frame 0..40, corners 2,
//               client 2,2,38,38
//     y 40..58  itemlist item rows 60 wide: rest 40..100, selected 100..160;
//               y 60..78 focused and selected 40..100; ends 3, text 4,0,56,18

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace boxskin {
constexpr TTestColor EditText = 0x101010;
constexpr TTestColor EditActiveText = 0x2020C0;
constexpr TTestColor EditDisabledText = 0x707070;
constexpr TTestColor MemoBG = 0xE0F0F0;
constexpr TTestColor MemoActiveBG = 0xF0E0E0;
constexpr int EditHeight = 24;
constexpr TTestColor ItemRest = 0xD0E0B0;
constexpr TTestColor ItemHot = 0xB0D0F0;
constexpr TTestColor ItemFocused = 0x803020;
constexpr TTestColor ItemSelected = 0x2060A0;
constexpr TTestColor ItemText = 0x101080;
constexpr TTestColor ItemHotText = 0x108010;
constexpr TTestColor ItemFocusText = 0xF0F0F0;
constexpr int ComboHeight = 20;
constexpr int ListItemHeight = 18;
}  // namespace boxskin

TTestSkinBuilder BoxTestSkin();

}  // namespace corvane::test
