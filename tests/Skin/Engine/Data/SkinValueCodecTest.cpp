/*
 * Runs the readers and writers of typed skin values against an in-memory ini and checks number
 * syntax, defaults, conversion errors and word matching. Most cases come from tables: IniWith
 * stores a value under one key, a reader fetches it by section and key, and the result is compared
 * with the expected one. Integers, booleans and word values fall back to a default on bad text,
 * while points and rectangles throw EskSkinError. Between these stand compile-time and run-time
 * checks that skin colours and window colours meet only through their conversion functions. Each
 * ini is built afresh, so no state passes between tests.
 */
#include "Skin/Engine/Data/SkinValueCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

using namespace corvane;

namespace {

// An ini whose section "s" holds key "k" with `value` (no key for nullptr).
TskSkinIni IniWith(const char* value) {
    TskSkinIni ini;
    // This second key makes section "s" exist even when value is nullptr, so that case tests a
    // missing key and not a missing section.
    ini.WriteString("s", "other", "x");
    if (value)
        ini.WriteString("s", "k", value);
    return ini;
}

}  // namespace

TEST(SkinValueCodec, Integers) {
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    // Hex digits are taken as a 32-bit pattern, so $FF000010 is accepted although it is negative
    // as an int32. Decimal text must fit the signed range: 2147483648 is one above INT_MAX and
    // gives the default. A prefix without digits, or any stray character after the digits, also
    // gives the default.
    const Case cases[] = {
        {"12", 12},
        {"+7", 7},
        {"-5", -5},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$FF000010", SkinColorValue(SkinSystemColor(16))},
        {"0xFF00000F", SkinColorValue(SkinSystemColor(15))},  // 32-bit pattern: system colour 15
        {"xFF", 255},
        {"-$10", -16},
        {"0x0000FF", 255},  // red
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -99},  // overflow: default
        {"0x1FFFFFFFF", -99},
        {"0x", -99},
        {"$", -99},
        {"12a", -99},
        {"red", -99},
        {"1.5", -99},
        {nullptr, -99},
        {"", -99},
    };
    for (const Case& c : cases) {
        // No row expects -99 as a parsed number, so that result shows that the reader fell back to
        // the default passed here.
        EXPECT_EQ(ReadInteger(IniWith(c.value), "s", "k", -99), c.expected)
            << (c.value ? c.value : "(missing)");
    }
    // Leading spaces are skipped but a trailing one is refused. The 0 in value_or makes a failed
    // parse differ from 42.
    EXPECT_EQ(SkinStrToInt("  42").value_or(0), 42);
    EXPECT_FALSE(SkinStrToInt("42 ").has_value());
}

TEST(SkinValueCodec, Booleans) {
    // The text is judged by its integer value, and only 1 is true: "01" and "$1" pass because they
    // equal 1, while 2 and -1 are false, as are words and a missing key.
    const std::pair<const char*, bool> cases[] = {{"1", true},    {"01", true},    {"$1", true},
                                                  {"2", false},   {"0", false},    {"-1", false},
                                                  {"yes", false}, {nullptr, false}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ReadBoolean(IniWith(value), "s", "k"), expected) << (value ? value : "(missing)");
}

TEST(SkinValueCodec, PointsAndRectanglesDropEverythingButDigitsAndCommas) {
    // The minus sign is dropped before the number is read, so -5 comes back as 5.
    EXPECT_EQ(ReadPoint(IniWith("-5,7"), "s", "k"), (TskPoint{5, 7}));
    // Dropping the space joins the digits on both sides of it, so "1 2" is the single number 12.
    EXPECT_EQ(ReadPoint(IniWith(" 1 2,3"), "s", "k"), (TskPoint{12, 3}));
    EXPECT_EQ(ReadPoint(IniWith("1,2,3"), "s", "k"), (TskPoint{1, 2}));  // extra pieces unused
    // A missing key gives zeros, whereas a key with an empty value is a conversion error, as the
    // error table below shows.
    EXPECT_EQ(ReadPoint(IniWith(nullptr), "s", "k"), (TskPoint{0, 0}));
    EXPECT_EQ(ReadRect(IniWith("-10,5,20,30"), "s", "k"), (TskRect{10, 5, 20, 30}));
    EXPECT_EQ(ReadRect(IniWith("x1,y2,(3),4px"), "s", "k"), (TskRect{1, 2, 3, 4}));
    EXPECT_EQ(ReadRect(IniWith(nullptr), "s", "k"), (TskRect{0, 0, 0, 0}));
}

// The skin's and the window layer's colour encodings are not taken for one
// another: only the conversions cross between them.
static_assert(!std::is_convertible_v<TskColor, TColor>);
static_assert(!std::is_convertible_v<TColor, TskColor>);
// Assignment is checked apart from conversion, since an assignment operator could accept the other
// type even where no implicit conversion exists.
static_assert(!std::is_assignable_v<TskColor&, TColor>);
static_assert(!std::is_assignable_v<TColor&, TskColor>);
// Not even an explicit cast crosses: a cast would keep the skin's system
// colour mark where the window layer expects its own.
template <class To, class From>
concept CastsTo = requires(From from) {
    // Inside a requires expression a cast that does not compile makes the concept false instead of
    // stopping the build, which lets the asserts below state that a cast must be impossible.
    static_cast<To>(from);
};
static_assert(!CastsTo<TColor, TskColor>);
static_assert(!CastsTo<TskColor, TColor>);
// The raw number cannot be cast out of a skin colour either; SkinColorValue is the call that
// yields it.
static_assert(!CastsTo<std::uint32_t, TskColor>);
// Being static asserts, these two also require that the conversions stay usable in constant
// expressions.
static_assert(SkinColorToColor(SkinSystemColor(15)) == clBtnFace);
static_assert(ColorToSkinColor(clBtnFace) == SkinSystemColor(15));

TEST(SkinTypes, SkinColoursAndWindowColoursConvertBothWays) {
    struct Case {
        TskColor skin;
        TColor window;
    };
    // A skin system colour holds 0xFF in the top byte and its index in the low byte, so 0xFF0000FF
    // is index 255. Every row must hold in both directions, which is why values with stray top
    // bytes, whose conversion loses bits, are tested outside the table.
    const Case cases[] = {
        {SkinColorFromValue(0x00123456), 0x00123456},  // RGB kept
        {SkinColorFromValue(0x00FFFFFF), clWhite},     //
        {SkinSystemColor(15), clBtnFace},              // system colours keep their index
        {SkinSystemColor(24), clInfoBk},               //
        {SkinColorFromValue(static_cast<std::int32_t>(0xFF0000FFu)), SystemColor(0xFF)},  // highest index
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkinColorToColor(c.skin), c.window) << std::hex << SkinColorValue(c.skin);
        EXPECT_EQ(ColorToSkinColor(c.window), c.skin) << std::hex << c.window;
    }
    // Stray top bytes that are not the system mark are dropped.
    EXPECT_EQ(SkinColorToColor(SkinColorFromValue(0x7F102030)), 0x00102030);
    // The converted colour must also be one that ColorToRGB can resolve to real RGB, not merely a
    // matching number.
    EXPECT_EQ(ColorToRGB(SkinColorToColor(SkinSystemColor(5))), 0xFFFFFFu);  // clWindow's value
}

TEST(SkinTypes, RectanglesOfExtremeEdgesAreEmptyOrNotWithoutOverflow) {
    // The edges must be compared, not subtracted. INT_MIN - INT_MAX overflows and would wrap to 1,
    // making this reversed rectangle look one pixel wide; the width of the next one would wrap to
    // -1 and look empty.
    EXPECT_TRUE((TskRect{INT_MAX, 0, INT_MIN, 10}).IsEmpty());
    EXPECT_FALSE((TskRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}).IsEmpty());
    EXPECT_TRUE((TskRect{5, 5, 5, 6}).IsEmpty());
}

TEST(SkinValueCodec, PointPieceWithoutDigitsIsAConversionError) {
    struct Case {
        const char* value;
        bool rect;
        const char* message;
    };
    // A piece that is absent fails like one without digits: "5" has no second piece for a point
    // and "1,2,3" no fourth for a rectangle, so both report an empty number. The quoted text is
    // the piece left after stripping, not the whole value.
    const Case cases[] = {
        {"", false, "'' is not a valid integer value"},
        {"5", false, "'' is not a valid integer value"},
        {"a,b", false, "'' is not a valid integer value"},
        {"1,,3,4", true, "'' is not a valid integer value"},
        {"1,2,3", true, "'' is not a valid integer value"},
        {"99999999999,1", false, "'99999999999' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TskSkinIni ini = IniWith(c.value);
        try {
            if (c.rect)
                ReadRect(ini, "s", "k");
            else
                ReadPoint(ini, "s", "k");
            // Reached only when the reader returned normally, so a missing exception fails the
            // test instead of passing unnoticed.
            ADD_FAILURE() << "no error for \"" << c.value << "\"";
        } catch (const EskSkinError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.value;
        }
    }
}

// Each piece of a point or rectangle is read from its digits alone (signs,
// spaces, letters and hex marks dropped); pieces beyond those used are
// ignored, also when they would not convert.
TEST(SkinValueCodec, PointAndRectPiecesReadTheirDigitsAlone) {
    struct Case {
        const char* value;
        TskRect rect;  // a point's pieces are the first two
    };
    // A right edge of -1 marks rows whose rectangle must throw; it can never be a real result
    // because signs are dropped. In the third row "0x10" loses its x and is read as 010, which is
    // decimal 10, and "1a2" becomes 12. Leading zeros do not count as overflow, however many there
    // are.
    const Case cases[] = {
        {"1,2,3,4", {1, 2, 3, 4}},
        {" 1, -2 ,x3,+4 ", {1, 2, 3, 4}},
        {"0x10,$20,1a2,007", {10, 20, 12, 7}},
        {"2147483647,0,0,2147483647", {INT_MAX, 0, 0, INT_MAX}},
        {"1,2,3,4,x", {1, 2, 3, 4}},
        {"1,2,3,4,99999999999", {1, 2, 3, 4}},
        {"5,6,,", {5, 6, -1, -1}},            // a point; the rectangle fails
        {"5,6,99999999999", {5, 6, -1, -1}},  // a point; the rectangle fails
        {"00000000000000000000012,3", {12, 3, -1, -1}},
    };
    for (const Case& c : cases) {
        TskSkinIni ini = IniWith(c.value);
        // The point is read from every row, including those where the rectangle fails, because a
        // bad third piece must not disturb the first two.
        EXPECT_EQ(ReadPoint(ini, "s", "k"), (TskPoint{c.rect.Left, c.rect.Top})) << c.value;
        if (c.rect.Right >= 0)
            EXPECT_EQ(ReadRect(ini, "s", "k"), c.rect) << c.value;
        else
            EXPECT_THROW(ReadRect(ini, "s", "k"), EskSkinError) << c.value;
    }
    // The message names the piece that failed, wherever it stands. In the last row the lone minus
    // is stripped, which leaves an empty piece.
    const struct {
        const char* value;
        const char* message;
    } errors[] = {
        {"2147483648,1,2,3", "'2147483648' is not a valid integer value"},
        {"1,2,3,99999999999", "'99999999999' is not a valid integer value"},
        {"1,-,3,4", "'' is not a valid integer value"},
    };
    for (const auto& e : errors) {
        TskSkinIni ini = IniWith(e.value);
        try {
            ReadRect(ini, "s", "k");
            ADD_FAILURE() << "no error for \"" << e.value << "\"";
        } catch (const EskSkinError& error) {
            EXPECT_STREQ(error.what(), e.message) << e.value;
        }
    }
}

TEST(SkinValueCodec, WordValuesAreExactAndCaseSensitive) {
    struct Case {
        const char* value;
        // Each value goes through all six readers, so a row also fixes what the others return for
        // a word that is not theirs. A missing key and an unknown word differ: alignment gives 2
        // against 1, stretch 0 against 1, inactive effect 0 against 2 and command 4 against 6.
        int fontStyles, alignment, stretch, morph, inactive, command;
    };
    // Expected values as numbers: alignment 0 left, 1 right, 2 centre.
    const Case cases[] = {
        {nullptr, 0, 2, 0, 0, 0, 4},
        {"fsBold", 0, 1, 1, 0, 2, 6},
        {"xfsboldx,fsitalic", TskFontStyle::Bold | TskFontStyle::Italic, 1, 1, 0, 2, 6},
        {"fsstrikeout fsunderline", TskFontStyle::Underline | TskFontStyle::StrikeOut, 1, 1, 0, 2, 6},
        {"tacenter", 0, 2, 1, 0, 2, 6},
        {"TaCenter", 0, 1, 1, 0, 2, 6},
        {"taleftjustify", 0, 0, 1, 0, 2, 6},
        {"tarightjustify", 0, 1, 1, 0, 2, 6},
        {"stfull", 0, 1, 0, 0, 2, 6},
        {"sthorz", 0, 1, 1, 0, 2, 6},
        {"stvert", 0, 1, 2, 0, 2, 6},
        {"STFULL", 0, 1, 1, 0, 2, 6},
        {"mkgradient", 0, 1, 1, 1, 2, 6},
        {"mkrightslide", 0, 1, 1, 5, 2, 6},
        {"mkpush", 0, 1, 1, 6, 2, 6},
        {"mkPush", 0, 1, 1, 0, 2, 6},
        {"iedarkness", 0, 1, 1, 0, 1, 6},
        {"ieinvert", 0, 1, 1, 0, 5, 6},
        {"iebrightness", 0, 1, 1, 0, 0, 6},
        {"cmclose", 0, 1, 1, 0, 2, 0},
        {"cmrollup", 0, 1, 1, 0, 2, 5},
        {"cmdefault", 0, 1, 1, 0, 2, 4},
        {"cmMinimize", 0, 1, 1, 0, 2, 6},
        {"cmminimizetotray", 0, 1, 1, 0, 2, 6},
    };
    for (const Case& c : cases) {
        TskSkinIni ini = IniWith(c.value);
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        // Font styles are found anywhere in the text and combined, so "xfsboldx" still sets bold
        // and no comma is needed between words. The readers below match the whole value instead.
        EXPECT_EQ(ReadFontStyles(ini, "s", "k"), c.fontStyles);
        EXPECT_EQ(static_cast<int>(ReadAlignment(ini, "s", "k")), c.alignment);
        EXPECT_EQ(static_cast<int>(ReadStretchType(ini, "s", "k")), c.stretch);
        EXPECT_EQ(static_cast<int>(ReadMorphKind(ini, "s", "k")), c.morph);
        EXPECT_EQ(static_cast<int>(ReadInActiveEffect(ini, "s", "k")), c.inactive);
        // 6 is the result both for cmminimizetotray and for a word that is not known, such as
        // cmMinimize.
        EXPECT_EQ(static_cast<int>(ReadSkinCommand(ini, "s", "k")), c.command);
    }
}

TEST(SkinValueCodec, WritersProduceTheWordsTheReadersRead) {
    TskSkinIni ini;
    WriteRect(ini, "s", "r", TskRect{1, 2, 3, 4});
    // The writer keeps the sign, which ReadPoint would drop, so this value is checked as text and
    // not read back.
    WritePoint(ini, "s", "p", TskPoint{-5, 6});
    WriteBoolean(ini, "s", "b", true);
    WriteInteger(ini, "s", "i", -12);
    WriteFontStyles(ini, "s", "f", TskFontStyle::Bold | TskFontStyle::Underline);
    WriteFontStyles(ini, "s", "f0", 0);
    WriteAlignment(ini, "s", "a", TskAlignment::RightJustify);
    WriteStretchType(ini, "s", "st", TskStretchType::Horz);
    WriteMorphKind(ini, "s", "m", TskMorphKind::LeftSlide);
    WriteSkinCommand(ini, "s", "c", TskSkinCommand::MinimizeToTray);
    EXPECT_EQ(ini.ReadString("s", "r", ""), "1,2,3,4");
    EXPECT_EQ(ini.ReadString("s", "p", ""), "-5,6");
    EXPECT_EQ(ini.ReadString("s", "b", ""), "1");
    EXPECT_EQ(ini.ReadString("s", "i", ""), "-12");
    EXPECT_EQ(ini.ReadString("s", "f", ""), "fsbold,fsunderline");
    // The default "-" tells an empty value from a missing key: writing no styles still creates the
    // key.
    EXPECT_EQ(ini.ReadString("s", "f0", "-"), "");
    EXPECT_EQ(ini.ReadString("s", "a", ""), "tarightjustify");
    EXPECT_EQ(ini.ReadString("s", "st", ""), "sthorz");
    EXPECT_EQ(ini.ReadString("s", "m", ""), "mkleftslide");
    EXPECT_EQ(ini.ReadString("s", "c", ""), "cmminimizetotray");
    // Reading back shows that the words written are ones the readers accept; for integers the sign
    // survives as well.
    EXPECT_EQ(ReadFontStyles(ini, "s", "f"), TskFontStyle::Bold | TskFontStyle::Underline);
    EXPECT_EQ(ReadMorphKind(ini, "s", "m"), TskMorphKind::LeftSlide);
    EXPECT_EQ(ReadInteger(ini, "s", "i", 0), -12);
}

TEST(SkinValueCodec, NameLists) {
    // The number of names comes from the key made of the list name and "count"; the names
    // themselves are under the keys 0, 1 and so on.
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "[PICTURES]\nactivepicturescount=2\n0=a.bmp\n[huge]\nxcount=70000\n"
        "[neg]\nxcount=-1\n");
    std::vector<std::string> list = {"kept"};
    ReadStrings(ini, "PICTURES", "activepictures", list);
    // Names are appended after what the list already holds. The count is 2 but only key 0 exists,
    // so the second name is an empty string and later names would keep their index.
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a.bmp", ""}));
    std::vector<std::string> none;
    // A negative count and a missing section both add nothing and raise no error.
    ReadStrings(ini, "neg", "x", none);
    ReadStrings(ini, "missing", "x", none);
    EXPECT_TRUE(none.empty());
    // An excessive count is refused with an error instead of filling the list with 70000 empty
    // names.
    EXPECT_THROW(ReadStrings(ini, "huge", "x", none), EskSkinError);
}

TEST(SkinValueCodec, CompleteSkinNeedsFiveSections) {
    // Section headers without any keys are enough, and the lower-case last one shows that case
    // does not matter.
    const char* full = "[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\n[skincontrols]\n";
    EXPECT_TRUE(CheckSkinIniSections(TskSkinIni::FromUtf8(full)));
    EXPECT_FALSE(
        CheckSkinIniSections(TskSkinIni::FromUtf8("[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\n")));
}
