/*
 * Measures, shortens, breaks and draws UTF-8 text through an IskTextRenderer, which supplies the
 * font, its colour and the actual drawing. SplitCharacters is the base of the shortening and
 * breaking code, which rebuilds strings from whole characters and measures them again after each
 * change. The drawing functions skip empty text, raise it by OddFontCorrection and differ mainly
 * in the flags or position they pass on.
 */
#include "Skin/Engine/Graphics/TextUtils.h"

namespace corvane::skin {

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives only the longest length allowed; the loop below takes just the
        // continuation bytes that are really there. E2 82 41 announces three bytes but yields E2
        // 82 and then 41. At least one byte is taken each round, so the loop ends and the pieces
        // joined give the input back.
        std::size_t len = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 1;
        std::size_t n = 1;
        while (n < len && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

int TextWidth(const IskTextRenderer& renderer, const std::string& text) {
    return RectWidth(renderer.MeasureText(text, TRect{}, DT_SINGLELINE | DT_CALCRECT));
}

int TextHeight(const IskTextRenderer& renderer, const std::string& text) {
    return RectHeight(renderer.MeasureText(text, TRect{}, DT_SINGLELINE | DT_CALCRECT));
}

void CorrectTextByWidth(const IskTextRenderer& renderer, std::string& text, int maxWidth) {
    if (TextWidth(renderer, text) <= maxWidth)
        return;
    std::vector<std::string> chars = SplitCharacters(text);
    std::string kept = text;
    // The full text is known not to fit, so a character goes before the first test. At 10 pixels
    // per character, "abcdef" with MaxWidth 50 is tried as "abcde...", "abcd...", "abc..." and
    // ends as "ab...".
    while (!chars.empty()) {
        chars.pop_back();
        kept.clear();
        for (const std::string& c : chars)
            kept += c;
        if (TextWidth(renderer, kept + "...") <= maxWidth)
            break;
    }
    text = kept + "...";
}

int OddFontCorrection(const IskTextRenderer& renderer) {
    // Comparing with 0 also catches negative odd heights, whose remainder is -1.
    return renderer.FontHeight() % 2 != 0 ? 1 : 0;
}

void DrawCenteredText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect) {
    if (text.empty())
        return;
    // Two more pixels on the right move the centre, and so the text, one pixel to the right.
    if (text[0] == 'W')
        rect.Right += 2;
    rect.Top -= OddFontCorrection(renderer);
    renderer.DrawText(canvas, text, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER, renderer.FontColor());
}

void DrawVCenteredText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect) {
    if (text.empty())
        return;
    rect.Top -= OddFontCorrection(renderer);
    renderer.DrawText(canvas, text, rect, DT_SINGLELINE | DT_VCENTER, renderer.FontColor());
}

void DrawAlignedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect,
                     int alignment) {
    static const unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    // The range check also guards the index into kAlign below.
    if (text.empty() || alignment < 0 || alignment > 2)
        return;
    rect.Top -= OddFontCorrection(renderer);
    renderer.DrawText(canvas, text, rect, DT_SINGLELINE | DT_VCENTER | kAlign[alignment],
                      renderer.FontColor());
}

void DrawClippedTextOffset(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text,
                           const TRect& rect, int offset) {
    if (text.empty())
        return;
    // A rectangle from 10 to 30 with a text and font height of 15 gives 10 + 10 - 7 - 1 = 12.
    // Offset moves only the start of the text; the clip stays Rect, so a negative offset pushes
    // the beginning out of sight.
    int y = rect.Top + RectHeight(rect) / 2 - TextHeight(renderer, text) / 2 - OddFontCorrection(renderer);
    renderer.TextRect(canvas, rect, rect.Left + offset + 2, y, text, renderer.FontColor());
}

void DrawClippedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text,
                     const TRect& rect) {
    DrawClippedTextOffset(canvas, renderer, text, rect, 0);
}

std::string RebuildWrappedText(const IskTextRenderer& renderer, const std::string& text, int width,
                               bool wordWrap) {
    std::string result;
    std::string piece;
    bool skipping = false;
    auto fits = [&](const std::string& s) { return TextWidth(renderer, s) <= width; };
    for (const std::string& c : SplitCharacters(text)) {
        const bool blank = c == " ";
        if (!wordWrap && skipping) {
            if (!blank)
                continue;
            skipping = false;
        }
        piece += c;
        // Piece is the current word so far. A blank is accepted even when it no longer fits, since
        // it ends the word and the next one starts from nothing.
        if (fits(piece) || blank) {
            result += c;
            if (blank)
                piece.clear();
            continue;
        }
        if (wordWrap) {
            result += " ";
            result += c;
            piece.clear();
            continue;
        }
        // The cut makes room for the dots by dropping the last three characters, and a result of
        // three or fewer is left uncut. If five characters fit, "abcdefgh ij" reaches "abcde",
        // becomes "ab... " and skips to the next blank, which is added too, before "ij".
        std::vector<std::string> chars = SplitCharacters(result);
        if (chars.size() > 3) {
            chars.resize(chars.size() - 3);
            result.clear();
            for (const std::string& k : chars)
                result += k;
            result += "...";
        }
        result += " ";
        piece.clear();
        skipping = true;
    }
    return result;
}

void DrawWrappedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect,
                     bool wordWrap) {
    if (text.empty())
        return;
    rect.Top -= OddFontCorrection(renderer);
    // DT_WORDBREAK wraps between words, so words wider than the box have to be broken or cut
    // beforehand, against the same width.
    std::string rebuilt = RebuildWrappedText(renderer, text, RectWidth(rect), wordWrap);
    renderer.DrawText(canvas, rebuilt, rect, DT_WORDBREAK | DT_CENTER, renderer.FontColor());
}

}  // namespace corvane::skin
