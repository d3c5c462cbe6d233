#include <gtest/gtest.h>

#include "Skin/Engine/Graphics/GlowText.h"
#include "Skin/Engine/Graphics/TextUtils.h"

namespace corvane::skin {
namespace {

// Every character is a solid block 6 wide ('.' 2 wide) and 10 high, placed by the
// alignment flags; the measured box is where the text lies.
class TBlockRenderer : public IskTextRenderer {
public:
    int fontHeight = 14;
    TColor fontColor = 0x000000;
    std::vector<TRect> drawnBoxes;

    TRect Placed(const std::string& text, const TRect& box, unsigned flags) const {
        int w = 0;
        for (const std::string& c : SplitCharacters(text))
            w += c == "." ? 2 : 6;
        int x = box.Left;
        if (flags & DT_CENTER)
            x = box.Left + (RectWidth(box) - w) / 2;
        else if (flags & DT_RIGHT)
            x = box.Right - w;
        int y = box.Top;
        if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
            y = box.Top + (RectHeight(box) - 10) / 2;
        return Rect(x, y, x + w, y + 10);
    }
    TRect MeasureText(const std::string& text, const TRect& box, unsigned flags) const override {
        return Placed(text, box, flags);
    }
    void DrawText(TskBitmap& target, const std::string& text, const TRect& box, unsigned flags,
                  TColor color) override {
        drawnBoxes.push_back(box);
        TRect r = Placed(text, box, flags);
        if (!(flags & DT_NOCLIP))
            r = IntersectRects(r, box);
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                target.SetPixel(x, y, ColorToPixel(color));
    }
    void TextRect(TskBitmap& target, const TRect& clip, int x, int y, const std::string& text,
                  TColor color) override {
        TRect r = IntersectRects(Placed(text, Rect(x, y, x + 1000, y + 1000), 0), clip);
        for (int yy = r.Top; yy < r.Bottom; ++yy)
            for (int xx = r.Left; xx < r.Right; ++xx)
                target.SetPixel(xx, yy, ColorToPixel(color));
    }
    int FontHeight() const override { return fontHeight; }
    TColor FontColor() const override { return fontColor; }
};

TEST(TextUtils, ShortensWholeCharactersWithEllipsis) {
    TBlockRenderer r;
    std::string text = "abcdef";
    CorrectTextByWidth(r, text, 26);  // room for "abc..." (24) only
    EXPECT_EQ(text, "abc...");
    text = "abcdef";
    CorrectTextByWidth(r, text, 36 + 6 * 10);
    EXPECT_EQ(text, "abcdef");
    text = "abcdef";
    CorrectTextByWidth(r, text, 0);
    EXPECT_EQ(text, "...");
    // Chinese text loses whole characters, never bytes of one.
    text = "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C";  // four characters
    CorrectTextByWidth(r, text, 20);
    EXPECT_EQ(text, "\xE4\xBD\xA0\xE5\xA5\xBD...");
}

TEST(TextUtils, WrappedTextBreaksOrCutsOverLongWords) {
    TBlockRenderer r;
    EXPECT_EQ(RebuildWrappedText(r, "abcdef gh", 18, true), "abc def gh");
    EXPECT_EQ(RebuildWrappedText(r, "xy abcdef gh", 18, false), "xy ...  gh");
    // Characters, not bytes: a word of three Chinese characters in a 12-pixel line.
    EXPECT_EQ(RebuildWrappedText(r, "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96", 12, true),
              "\xE4\xBD\xA0\xE5\xA5\xBD \xE4\xB8\x96");
}

TEST(TextUtils, SingleLineDrawingAndOddFontCorrection) {
    TBlockRenderer r;
    TskBitmap canvas;
    canvas.SetSize(100, 40);
    DrawCenteredText(canvas, r, "Window", Rect(0, 0, 50, 20));
    EXPECT_EQ(r.drawnBoxes.back(), Rect(0, 0, 52, 20));
    DrawCenteredText(canvas, r, "window", Rect(0, 0, 50, 20));
    EXPECT_EQ(r.drawnBoxes.back(), Rect(0, 0, 50, 20));
    r.fontHeight = 13;
    DrawVCenteredText(canvas, r, "x", Rect(0, 5, 50, 20));
    EXPECT_EQ(r.drawnBoxes.back(), Rect(0, 4, 50, 20));
    std::size_t before = r.drawnBoxes.size();
    DrawAlignedText(canvas, r, "x", Rect(0, 5, 50, 20), 3);
    DrawCenteredText(canvas, r, "", Rect(0, 5, 50, 20));
    EXPECT_EQ(r.drawnBoxes.size(), before);
    // Clipped text: x = Left + 2, y = Top + 10 - 5 - 1 (odd font).
    canvas.FillRect(Rect(0, 0, 100, 40), 0);
    DrawClippedText(canvas, r, "ab", Rect(10, 10, 20, 30));
    EXPECT_EQ(canvas.GetPixel(11, 15), 0u);
    EXPECT_EQ(canvas.GetPixel(12, 14), 0xFF000000u);
    EXPECT_EQ(canvas.GetPixel(19, 14), 0xFF000000u);
    EXPECT_EQ(canvas.GetPixel(20, 14), 0u);  // clipped at the rectangle
}

TEST(GlowText, GlowBehindTheTextInTheGlowColour) {
    TBlockRenderer r;
    TskBitmap canvas;
    canvas.SetSize(60, 40);
    canvas.FillRect(Rect(0, 0, 60, 40), 0xFF000000);
    DrawGlowText(canvas, r, Rect(20, 15, 40, 25), "abc", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 0, 0xFF0000,
                 3);
    // The text itself on top, in the font colour (black here).
    EXPECT_EQ(canvas.GetPixel(25, 20), 0xFF000000u);
    // Just outside the text the blurred stamp shows blue (0xFF0000 is blue as a TColor).
    TPixel beside = canvas.GetPixel(30, 13);
    EXPECT_EQ(beside & 0xFFFF00, 0u);
    EXPECT_GT(beside & 0xFF, 0u);
    // Beyond the margin nothing changed.
    EXPECT_EQ(canvas.GetPixel(10, 20), 0xFF000000u);
}

TEST(GlowText, GlowSizeFromASkinIsClamped) {
    EXPECT_EQ(ClampGlowSize(-4), 0);
    EXPECT_EQ(ClampGlowSize(3), 3);
    EXPECT_EQ(ClampGlowSize(1 << 30), 254);
    TBlockRenderer r;
    TskBitmap canvas;
    canvas.SetSize(20, 20);
    DrawThickGlowText(canvas, r, Rect(0, 0, 12, 10), "ab", 0, 0, 0xFFFFFF, 1 << 30);
    EXPECT_EQ(canvas.GetPixel(1, 1), 0xFF000000u);  // the text drawn after the glow
}

TEST(GlowText, VistaGlowIsABlurredBlockWithTheTextOnTop) {
    TBlockRenderer r;
    r.fontColor = 0x00FF00;
    TskBitmap canvas;
    canvas.SetSize(80, 50);
    canvas.FillRect(Rect(0, 0, 80, 50), 0xFFFFFFFF);
    DrawVistaGlowText(canvas, r, Rect(20, 20, 50, 32), "abc", DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                      0xFF0000);
    EXPECT_EQ(canvas.GetPixel(30, 26), 0xFF00FF00u);  // text in the canvas font colour
    TPixel glow = canvas.GetPixel(20, 22);            // behind the block: tinted towards blue
    EXPECT_GE(glow & 0xFF, 0xFEu);
    EXPECT_LT((glow >> 16) & 0xFF, 0xC0u);
    EXPECT_LT((glow >> 8) & 0xFF, 0xC0u);
    DrawVistaGlowTextLayered(canvas, r, Rect(20, 20, 50, 32), "abc", DT_SINGLELINE, 0xFF0000);
}

TEST(GlowText, ReflectionFadesFromTheTextsOwnBottomInATallRectangle) {
    TBlockRenderer r;
    r.fontColor = 0x000000;
    TskBitmap canvas;
    canvas.SetSize(40, 100);
    canvas.FillRect(Rect(0, 0, 40, 100), 0xFFFFFFFF);
    // A 60-pixel-high rectangle with the text centred: text rows 25..34.
    DrawReflectionText(canvas, r, Rect(0, 0, 40, 60), "ab", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 0,
                       0xFF0000);
    // Right under the text: the mirrored row above the text's bottom, opacity 0.7 - 1/10.
    TPixel alpha = static_cast<TPixel>(255.0f * (0.7f - 1.0f / 10.0f));
    EXPECT_EQ(canvas.GetPixel(15, 35), PixelRoutines.BlendPixel((alpha << 24) | 0x0000FF, 0xFFFFFFFF));
    EXPECT_EQ(canvas.GetPixel(15, 30), 0xFF000000u);  // the text
    EXPECT_EQ(canvas.GetPixel(15, 50), 0xFFFFFFFFu);  // faded out
    EXPECT_EQ(canvas.GetPixel(5, 35), 0xFFFFFFFFu);   // beside the text
}

}  // namespace
}  // namespace corvane::skin
