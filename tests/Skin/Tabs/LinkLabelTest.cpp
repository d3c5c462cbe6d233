/*
 * Exercises a link label on a form through rendering, pointer moves and clicks. Drawing is judged
 * by looking for pixels of one exact colour in a fresh render, so each test first makes sure the
 * text colour is known, from the font or from the skin. Opening an address is diverted into a list
 * of strings that the click test reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Skin/Tabs/SkinLinkLabel.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {
namespace {

class LinkLabelTest : public ControlsTest {
protected:
    // Passing nullptr gives the unskinned label.
    TskSkinLinkLabel* MakeLabel(TskSkinData* data) {
        // White matches none of the text colours searched for, and the glow test relies on it as
        // the untinted background.
        form->SetColor(clWhite);
        auto* label = new TskSkinLinkLabel(form);
        label->SetParent(form);
        // Deliberately too small for the caption: a larger size afterwards can only come from the
        // label sizing itself.
        label->SetBounds(20, 20, 10, 10);
        label->SetCaption("Find password");
        // The opener stores the address in the fixture instead of starting a browser or mail
        // program.
        label->SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        if (data)
            label->SetSkinData(data);
        return label;
    }
    // Pixels of the label's area on the form in a colour.
    int Count(TskSkinLinkLabel* label, TColor color) {
        // Rendering anew on each call picks up whatever the test has just changed. The match is
        // exact, so blended pixels at the edges of letters are not counted.
        const QImage image = gui.Render(form);
        int n = 0;
        for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
            for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
                n += TGuiHarness::PixelAt(image, x, y) == color;
        return n;
    }
    TPoint Inside(TskSkinLinkLabel* label) { return {label->Left() + 5, label->Top() + 5}; }
    // The top row the text's colour shows in.
    int FirstRowIn(TskSkinLinkLabel* label, TColor color) {
        // Searches the whole height of the form but only the label's columns; -1 means the colour
        // is absent.
        const QImage image = gui.Render(form);
        for (int y = 0; y < image.height(); ++y)
            for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
                if (TGuiHarness::PixelAt(image, x, y) == color)
                    return y;
        return -1;
    }

    std::vector<std::string> opened;
};

TEST_F(LinkLabelTest, AutoSizeReachesTheLabel) {
    auto* label = MakeLabel(nullptr);
    EXPECT_GT(label->Width(), 40);
    EXPECT_GE(label->Height(), 14);
    const int width = label->Width();
    label->SetCaption("Find password again");
    EXPECT_GT(label->Width(), width);
}

TEST_F(LinkLabelTest, UnskinnedTurnsTheActiveColourOnHover) {
    auto* label = MakeLabel(nullptr);
    label->DefaultFont().SetColor(clBlack);
    EXPECT_GT(Count(label, clBlack), 0);
    EXPECT_EQ(Count(label, clBlue), 0);
    gui.MouseMove(form, Inside(label));
    EXPECT_TRUE(label->Hot());
    EXPECT_GT(Count(label, clBlue), 0);
    gui.MouseMove(form, {400, 300});
    EXPECT_FALSE(label->Hot());
    EXPECT_EQ(Count(label, clBlue), 0);
}

TEST_F(LinkLabelTest, SkinnedUsesTheElementColours) {
    auto* label = MakeLabel(&skin);
    ASSERT_NE(label->ElementIndex(), -1);
    EXPECT_GT(Count(label, TColor(tskin::LabelText)), 0);
    gui.MouseMove(form, Inside(label));
    // This shows only that the normal colour is gone under the pointer, not which colour replaced
    // it.
    EXPECT_EQ(Count(label, TColor(tskin::LabelText)), 0);
}

TEST_F(LinkLabelTest, UnderlineFollowsUseUnderLine) {
    auto* label = MakeLabel(nullptr);
    label->DefaultFont().SetColor(clBlack);
    // The text is the same in both renders, so a lower count without the underline can only be the
    // missing line.
    const int underlined = Count(label, clBlack);
    label->SetUseUnderLine(false);
    EXPECT_LT(Count(label, clBlack), underlined);
    // Disabled: the plain label stays underlined, a skinned one follows UseUnderLine.
    label->SetEnabled(false);
    // System colours are symbolic constants and have to be resolved before they can equal a
    // rendered pixel.
    const TColor shadow = ColorToRGB(clBtnShadow);
    const int plainWithout = Count(label, shadow);
    label->SetUseUnderLine(true);
    EXPECT_EQ(Count(label, shadow), plainWithout);
    label->SetSkinData(&skin);
    const int skinnedWith = Count(label, TColor(tskin::BtnShadow));
    label->SetUseUnderLine(false);
    EXPECT_LT(Count(label, TColor(tskin::BtnShadow)), skinnedWith);
}

TEST_F(LinkLabelTest, GlowKeepsTheTextColourAndMovesTheTextDown) {
    auto* label = MakeLabel(nullptr);
    label->DefaultFont().SetColor(clBlack);
    // With automatic sizing left on, the label could shrink back from 150 x 40 and leave the
    // shifted text no room.
    label->SetAutoSize(false);
    label->SetBounds(20, 20, 150, 40);
    const int plainTop = FirstRowIn(label, clBlack);
    label->SetGlowEffect(true);
    label->SetGlowSize(5);
    gui.MouseMove(form, Inside(label));
    // Checks two things at once: had the hover turned the text blue, no black row would be found
    // and the result would be -1.
    EXPECT_EQ(FirstRowIn(label, clBlack), plainTop + 5);
    // The glow tints the white around the text towards the active blue.
    const QImage image = gui.Render(form);
    int tinted = 0;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
        for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
            const TColor c = TGuiHarness::PixelAt(image, x, y);
            const int red = c & 0xFF, blue = (c >> 16) & 0xFF;
            // The low byte of a TColor is red and the third is blue. White fails on red, and a
            // grey fails because its two values are equal; 0xFFC0C0, with blue 0xFF and red 0xC0,
            // counts.
            tinted += blue > 0xF0 && red < 0xF0;
        }
    EXPECT_GT(tinted, 0);
}

TEST_F(LinkLabelTest, ClickRaisesOnClickThenOpensOnlyWebAndMailAddresses) {
    auto* label = MakeLabel(nullptr);
    std::vector<std::string> order;
    label->OnClick = [&](TObject*) { order.push_back("click:" + std::to_string(opened.size())); };
    // No URL is set yet, so the click reaches OnClick and opens nothing.
    gui.Click(form, Inside(label));
    EXPECT_EQ(order, std::vector<std::string>{"click:0"});
    EXPECT_TRUE(opened.empty());
    const struct {
        const char* url;
        bool opens;
    } cases[] = {{"http://example.test/pass", true},
                 {"HTTPS://example.test", true},
                 {"mailto:help@example.test", true},
                 {"file:///etc/passwd", false},
                 {"/usr/bin/xterm", false},
                 {"javascript:alert(1)", false},
                 {"http://", false}};
    for (const auto& c : cases) {
        // Emptied for each case, so the size afterwards is 1 or 0 for this address alone.
        opened.clear();
        label->SetURL(c.url);
        label->Click();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

TEST_F(LinkLabelTest, DisabledIsEmbossedInTheSkinColours) {
    auto* label = MakeLabel(&skin);
    label->SetEnabled(false);
    // Embossing draws the text in two colours, so both have to be present.
    EXPECT_GT(Count(label, TColor(tskin::BtnShadow)), 0);
    EXPECT_GT(Count(label, TColor(tskin::BtnHighlight)), 0);
}

}  // namespace
}  // namespace corvane::test
