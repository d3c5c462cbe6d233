/*
 * Checks the font filter on made-up families, then the font combo box against the fonts the
 * machine really has. Since no family name can be taken for granted, expected lists come from a
 * fresh enumeration, and tests that need a certain kind of family skip themselves when it is not
 * installed. The fixture's change counter is shared by the steps of a test: it runs on from step
 * to step, so a test either expects the running total or sets it back to zero before the step it
 * measures.
 */
#include "Skin/BoxControls/SkinFontComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "BoxFixture.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinPopupListBox.h"

namespace corvane::test {
namespace {

// The three families differ in type, character set and pitch, so every single option rejects at
// least one of them. Options combine by and: in the last row foTrueTypeOnly drops the raster
// family and foNoSymbolFonts the symbol one, which leaves only the outline family.
TEST(IsValidFontTest, EachOptionFiltersItsProperty) {
    const TFontFamily outline{"Outline", TRUETYPE_FONTTYPE, ANSI_CHARSET, VARIABLE_PITCH};
    const TFontFamily raster{"Raster", RASTER_FONTTYPE, OEM_CHARSET, FIXED_PITCH};
    const TFontFamily symbol{"Symbol", TRUETYPE_FONTTYPE, SYMBOL_CHARSET, VARIABLE_PITCH};
    struct {
        TskFontListOptions options;
        bool outline, raster, symbol;
    } const cases[] = {
        {0, true, true, true},
        {foAnsiOnly, true, false, false},
        {foTrueTypeOnly, true, false, true},
        {foFixedPitchOnly, false, true, false},
        {foNoOEMFonts, true, false, true},
        {foOEMFontsOnly, false, true, false},
        {foScalableOnly, true, false, true},
        {foNoSymbolFonts, true, true, false},
        {foTrueTypeOnly | foNoSymbolFonts, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidFont(c.options, outline), c.outline) << c.options;
        EXPECT_EQ(IsValidFont(c.options, raster), c.raster) << c.options;
        EXPECT_EQ(IsValidFont(c.options, symbol), c.symbol) << c.options;
    }
}

class FontComboBoxTest : public BoxTest {
protected:
    // The counter is hooked up after the box is placed, so nothing raised while it is being set up
    // is counted.
    TskSkinFontComboBox* Combo() {
        auto* c = Place<TskSkinFontComboBox>(form, 20, 20, 150, 20, nullptr);
        c->OnChange = [this](TObject*) { ++changes; };
        return c;
    }

    static std::vector<std::string> Names(TskSkinFontComboBox& c) {
        std::vector<std::string> names;
        for (int i = 0; i < c.Items().Count(); ++i)
            names.push_back(c.Items().Get(i));
        return names;
    }

    // Gives null for a name that is not installed. The families are enumerated once and kept in a
    // static vector, because the returned pointer points into it and has to outlive the call.
    static const TFontFamily* Installed(const std::string& name) {
        static const std::vector<TFontFamily> families = EnumFontFamilies();
        const auto it = std::find_if(families.begin(), families.end(),
                                     [&](const TFontFamily& f) { return f.Name == name; });
        return it == families.end() ? nullptr : &*it;
    }

    int changes = 0;
};

TEST_F(FontComboBoxTest, ListsEveryInstalledFamilyOnceInNameOrder) {
    auto* c = Combo();
    const std::vector<std::string> names = Names(*c);
    std::set<std::string> expected;
    for (const TFontFamily& f : EnumFontFamilies())
        expected.insert(f.Name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The set comparison above cannot see a family listed twice; the equal sizes rule that out.
    EXPECT_EQ(names.size(), expected.size());
    // Both names are lowered before comparing, since the order of the list ignores ASCII case.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return AsciiLower(a) < AsciiLower(b);
    }));
    for (int i = 0; i < c->Items().Count(); ++i) {
        const TFontFamily* f = Installed(names[static_cast<std::size_t>(i)]);
        ASSERT_NE(f, nullptr);
        // The box adds the NonSymbolFont bit to the enumerated type of each family whose character
        // set is not the symbol one.
        const unsigned symbolBit = f->CharSet == SYMBOL_CHARSET ? 0 : TskSkinFontComboBox::NonSymbolFont;
        EXPECT_EQ(c->FontType(i), f->FontType | symbolBit) << f->Name;
    }
    // An index just outside the list, on either side, answers 0 rather than failing.
    EXPECT_EQ(c->FontType(-1), 0u);
    EXPECT_EQ(c->FontType(c->Items().Count()), 0u);
}

TEST_F(FontComboBoxTest, FontNameRoundTripIgnoresCaseAndClearsUnknownNames) {
    auto* c = Combo();
    ASSERT_GT(c->Items().Count(), 1);
    const std::string name = c->Items().Get(1);
    c->SetFontName(AsciiLower(name));
    // The name went in lowered but comes back in the spelling of the list.
    EXPECT_EQ(c->FontName(), name);
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(changes, 1);

    c->SetFontName(name);  // unchanged: no event
    EXPECT_EQ(changes, 1);

    // Without an edit there is nowhere to keep an unlisted name, so the selection is cleared, and
    // that counts as a change.
    c->SetFontName("No Such Family");
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(c->FontName(), "");
    EXPECT_EQ(changes, 2);
}

TEST_F(FontComboBoxTest, EditableBoxTakesAnUnknownNameAsItsText) {
    auto* c = Combo();
    c->SetStyle(skcbEditStyle);
    ASSERT_GT(c->Items().Count(), 1);
    const std::string name = c->Items().Get(1);
    std::string upper = name;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold for non-ASCII letters.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return std::toupper(ch); });
    c->SetFontName(upper);
    EXPECT_EQ(c->FontName(), name);
    EXPECT_EQ(c->EditControl()->Text(), name);
    EXPECT_EQ(changes, 1);

    c->SetFontName("No Such Family");
    EXPECT_EQ(c->FontName(), "No Such Family");
    EXPECT_EQ(c->EditControl()->Text(), "No Such Family");
    EXPECT_EQ(changes, 2);
    // A rebuild of the list keeps the typed name.
    c->SetOptions(foTrueTypeOnly);
    EXPECT_EQ(c->FontName(), "No Such Family");
}

TEST_F(FontComboBoxTest, OptionsRebuildTheListKeepingTheFontWhileListed) {
    auto* c = Combo();
    std::string fixed, proportional;
    // Each family overwrites one of the two strings, so they end up with the last fixed and the
    // last proportional name of the list.
    for (const std::string& n : Names(*c))
        (Installed(n)->Pitch == FIXED_PITCH ? fixed : proportional) = n;
    if (fixed.empty() || proportional.empty())
        GTEST_SKIP() << "needs fixed and proportional families";

    c->SetFontName(fixed);
    changes = 0;
    c->SetOptions(foFixedPitchOnly);
    for (const std::string& n : Names(*c))
        EXPECT_EQ(Installed(n)->Pitch, FIXED_PITCH) << n;
    EXPECT_EQ(c->FontName(), fixed);
    // The chosen family survives the filter, so the rebuild must not report a change.
    EXPECT_EQ(changes, 0);

    // The filter has to be lifted first: the list holds only fixed families now, and the
    // proportional name would not be found in it.
    c->SetOptions(0);
    c->SetFontName(proportional);
    changes = 0;
    c->SetOptions(foFixedPitchOnly);  // the chosen family drops out: one change, no selection
    EXPECT_EQ(c->FontName(), "");
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST_F(FontComboBoxTest, TrueTypeOnlyIsTheOption) {
    auto* c = Combo();
    c->SetTrueTypeOnly(true);
    EXPECT_EQ(c->Options(), unsigned(foTrueTypeOnly));
    for (int i = 0; i < c->Items().Count(); ++i)
        EXPECT_TRUE(c->FontType(i) & TRUETYPE_FONTTYPE) << c->Items().Get(i);
    c->SetOptions(foTrueTypeOnly | foNoSymbolFonts);
    // Switching the property off clears its own bit only; foNoSymbolFonts stays set.
    c->SetTrueTypeOnly(false);
    EXPECT_FALSE(c->TrueTypeOnly());
    EXPECT_EQ(c->Options(), unsigned(foNoSymbolFonts));
}

TEST_F(FontComboBoxTest, FontChangeRebuildsTheListQuietly) {
    auto* c = Combo();
    const std::vector<std::string> names = Names(*c);
    ASSERT_FALSE(names.empty());
    c->SetFontName(names.back());
    changes = 0;
    // The list is emptied by hand so that the message has to fill it again; an untouched list
    // would pass without any rebuild.
    c->Items().Clear();
    c->Perform(WM_FONTCHANGE);
    EXPECT_EQ(Names(*c), names);
    EXPECT_EQ(c->FontName(), names.back());
    EXPECT_EQ(changes, 0);
}

TEST_F(FontComboBoxTest, ListItemShowsTheFamilyInItsOwnFaceWithTheTrueTypeMark) {
    auto* c = Combo();
    int index = -1;
    for (int i = 0; i < c->Items().Count() && index < 0; ++i)
        if (c->FontType(i) & TRUETYPE_FONTTYPE)
            index = i;
    if (index < 0)
        GTEST_SKIP() << "no TrueType family installed";
    TBitmap bitmap(200, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, 200, 20));
    // Bold is set beforehand so that the style of 0 expected below shows that the drawing resets
    // it.
    canvas.Font().SetStyle(fsBold);
    TRect text = Rect(10, 0, 200, 20);  // the mark's top is at 20 div 2 - 7 = 3
    c->DrawListItem(canvas, index, text);
    EXPECT_EQ(canvas.Pixel(10 + 3, 3 + 2), TColor(0x808080));  // grey stem
    EXPECT_EQ(canvas.Pixel(10 + 7, 3 + 8), clBlack);           // black stem, 4 right and 4 down
    EXPECT_EQ(canvas.Pixel(10 + 7, 3 + 3), clWhite);           // the grey bar's end point is left out
    // The name starts 15 pixels right of the old left edge, 10 + 15, which leaves room for the
    // mark.
    EXPECT_EQ(text.Left, 25);
    EXPECT_EQ(canvas.Font().Name(), c->Items().Get(index));
    EXPECT_EQ(canvas.Font().Style(), 0u);

    // The closed box keeps its own font and only indents the name.
    canvas.Font().SetName("Box Font");
    TRect closed = Rect(10, 0, 200, 20);
    c->OnComboBoxDrawItem(canvas, index, 190, 20, closed, TOwnerDrawState{});
    EXPECT_EQ(closed.Left, 12);
    EXPECT_EQ(canvas.Font().Name(), "Box Font");
}

}  // namespace
}  // namespace corvane::test
