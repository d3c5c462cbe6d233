/*
 * Checks how raw font traits become a described family and how the installed families are listed.
 * The trait cases feed made-up values to DescribeFontFamily and use a plain test; the others go
 * through a fixture whose harness must exist before the font database is asked. They compare
 * EnumFontFamilies with what QFontDatabase reports, joined by FamilyName, which drops a trailing
 * foundry.
 */
#include "Platform/Gui/FontFamilies.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <set>

#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

// The font database needs the application the harness sets up.
class FontFamiliesTest : public ::testing::Test {
protected:
    TGuiHarness gui;
};

TEST(FontFamilyTraitsTest, TraitsGiveTypeCharsetAndPitch) {
    struct {
        // By the rows below, the first flag decides the type, the second the pitch and the last
        // two the charset; with neither of those set it falls back to DEFAULT_CHARSET.
        TFontFamilyTraits traits;
        unsigned type;
        TFontCharset charset;
        std::uint8_t pitch;
    } const cases[] = {
        {{true, false, true, false}, TRUETYPE_FONTTYPE, ANSI_CHARSET, VARIABLE_PITCH},
        {{false, true, true, false}, RASTER_FONTTYPE, ANSI_CHARSET, FIXED_PITCH},
        {{true, false, true, true}, TRUETYPE_FONTTYPE, SYMBOL_CHARSET, VARIABLE_PITCH},  // symbol wins
        {{true, true, false, false}, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, FIXED_PITCH},
    };
    for (const auto& c : cases) {
        const TFontFamily f = DescribeFontFamily("Face", c.traits);
        EXPECT_EQ(f.Name, "Face");
        EXPECT_EQ(f.FontType, c.type);
        EXPECT_EQ(f.CharSet, c.charset);
        EXPECT_EQ(f.Pitch, c.pitch);
    }
}

TEST_F(FontFamiliesTest, EnumeratesEveryInstalledFamilyOnce) {
    const std::vector<TFontFamily> families = EnumFontFamilies();
    ASSERT_FALSE(families.empty());
    std::set<std::string> names;
    for (const TFontFamily& f : families) {
        EXPECT_FALSE(f.Name.empty());
        EXPECT_TRUE(names.insert(f.Name).second) << f.Name;
    }
    // Two database entries that differ just in foundry map to one name, so the count is 1 for
    // both.
    for (const QString& name : QFontDatabase::families())
        EXPECT_EQ(names.count(FamilyName(name.toStdString())), 1u) << name.toStdString();
    for (const std::string& name : names)
        EXPECT_EQ(name.find(" ["), std::string::npos) << name;
}

TEST_F(FontFamiliesTest, AFamilyNameLeavesTheFoundryOut) {
    // A foundry is a closed bracket after a name and a space: "[odd]" has no name before it and
    // "Name [open" never closes, so both stay whole.
    const struct {
        const char* database;
        const char* family;
    } cases[] = {{"C059 [UKWN]", "C059"},        {"Nimbus Sans [URW ]", "Nimbus Sans"},
                 {"DejaVu Sans", "DejaVu Sans"}, {"[odd]", "[odd]"},
                 {"Name [open", "Name [open"},   {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FamilyName(c.database), c.family) << c.database;
}

TEST_F(FontFamiliesTest, MonospacedOutlineFamilyIsFixedTrueType) {
    const std::vector<TFontFamily> families = EnumFontFamilies();
    const auto mono = std::find_if(families.begin(), families.end(),
                                   [](const TFontFamily& f) { return f.Name == "DejaVu Sans Mono"; });
    if (mono == families.end())
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    EXPECT_EQ(mono->Pitch, FIXED_PITCH);
    EXPECT_EQ(mono->FontType, TRUETYPE_FONTTYPE);
    EXPECT_EQ(mono->CharSet, ANSI_CHARSET);
}

}  // namespace
}  // namespace corvane
