/*
 * Holds the fixed list of named colours and turns such a name into readable words. The two work
 * separately: the table keeps the raw names, and PrettyColorName accepts any string, whether or
 * not it is in the table.
 */
#include "Skin/BoxControls/ColorNameTable.h"

namespace corvane {

// Position carries the group: 0 to 15 standard, 16 to 19 extended, 20 to 51 system, so a new row
// must go inside its group and the matching count and the size 52 must follow. A size larger than
// the number of rows still compiles and leaves entries with a null name at the end.
const std::array<TNamedColor, 52> ColorNameTable = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", SystemColor(10)},
    {"clActiveCaption", SystemColor(2)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clBackground", SystemColor(1)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnHighlight", SystemColor(20)},
    {"clBtnShadow", SystemColor(16)},
    {"clBtnText", SystemColor(18)},
    {"clCaptionText", SystemColor(9)},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
    {"clGrayText", SystemColor(17)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clHotLight", SystemColor(26)},
    {"clInactiveBorder", SystemColor(11)},
    {"clInactiveCaption", SystemColor(3)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clInfoBk", SystemColor(24)},
    {"clInfoText", SystemColor(23)},
    {"clMenu", SystemColor(4)},
    {"clMenuBar", SystemColor(30)},
    {"clMenuHighlight", SystemColor(29)},
    {"clMenuText", SystemColor(7)},
    {"clNone", clNone},
    {"clScrollBar", SystemColor(0)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clWindowText", SystemColor(8)},
}};

std::string PrettyColorName(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    const std::string bare = name.rfind("cl", 0) == 0 ? name.substr(2) : name;
    std::string out;
    for (std::size_t i = 0; i < bare.size(); ++i) {
        // Each capital counts by itself: "clBtnFace" gives "Btn Face", and "cl3DDkShadow" gives "3
        // D Dk Shadow".
        if (i > 0 && bare[i] >= 'A' && bare[i] <= 'Z')
            out += ' ';
        out += bare[i];
    }
    return out;
}

}  // namespace corvane
