/*
 * Draws a list item's text on a canvas, either as one clipped line or as pieces placed at tab
 * stops. Both ways share CentredTop for the vertical position and start two pixels in from the
 * left plus the offset.
 */
#include "Skin/BoxControls/ListItemText.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr std::size_t kMaxTabStops = 10;

int CentredTop(TCanvas& canvas, const std::string& text, const TRect& r) {
    // Compared with 0 and not 1, because a negative odd height leaves a remainder of -1.
    const int odd = canvas.Font().Height() % 2 != 0 ? 1 : 0;
    return r.Top + r.Height() / 2 - canvas.TextHeight(text) / 2 - odd;
}

}  // namespace

void DrawClippedTextOffset(TCanvas& canvas, const std::string& text, const TRect& r, int offset) {
    if (text.empty())
        return;
    canvas.TextRect(r, r.Left + offset + 2, CentredTop(canvas, text, r), text);
}

int TabStopValue(const std::string& text) {
    // Nine digits at most keep the value within int, so std::stoi cannot throw.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(text);
}

void DrawTabbedString(TCanvas& canvas, const std::string& text, const std::vector<std::string>& tabWidths,
                      int offset, const TRect& r) {
    const std::size_t stops = std::min(tabWidths.size(), kMaxTabStops);
    const int y = CentredTop(canvas, text.empty() ? std::string("0") : text, r);
    int x = r.Left + offset + 2;
    std::size_t piece = 0, start = 0;
    // `<=` lets the text after a final tab, though empty, count as a piece.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\t', start), text.size());
        // With a stop at 50, a second piece whose predecessor ends at 10 starts at 50; if it ends
        // at 60, the piece starts at 60.
        if (piece > 0 && piece <= stops)
            x = std::max(x, TabStopValue(tabWidths[piece - 1]));
        const std::string part = text.substr(start, end - start);
        canvas.TextOut(x, y, part);
        x += canvas.TextWidth(part);
        ++piece;
        start = end + 1;
    }
}

}  // namespace corvane
