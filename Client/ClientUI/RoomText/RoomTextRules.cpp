/*
 * Cuts room texts to budgets counted in GBK bytes and converts the welcome notice between its
 * stored HTML with a style suffix and the text a person edits. Strings are walked as UTF-8, one
 * atom at a time, and only the measuring is done in GBK. FitWrapped and EncodeWelcome first set
 * aside the bytes of the parts that must survive and give the remainder to CutOnBoundary. Decoding
 * splits the notice at the style marker, unescapes the front and parses the back. No function
 * keeps state, so they can be called in any order.
 */
#include "Client/ClientUI/RoomText/RoomTextRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Text.h"

namespace roomtext {

namespace {

// Indexed by speed index, slowest first. Each value has to stay inside the bracket
// SpeedIndexOfInterval gives that index, or a stored speed would come back as another item: 66
// lies in 41 to 67 and returns index 2.
constexpr std::array<std::uint32_t, SpeedCount> kSpeedIntervals = {200, 100, 66, 40, 20};
constexpr std::string_view kFontClose = "</FONT>";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Judged by the lead byte alone: 0xE5 shifted right by 4 is 0xE, so three bytes. A stray
// continuation byte or an invalid lead counts as one, which keeps the caller's walk moving
// forward.
std::size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

// The length of the atom at `pos`: a whole tag, entity or emotion code, or
// one character.
std::size_t AtomLength(std::string_view text, std::size_t pos) {
    const char c = text[pos];
    if (c == '<') {
        // A '<' that no '>' follows is no tag and falls through to the single character at the
        // end.
        const std::size_t end = text.find('>', pos);
        if (end != std::string_view::npos)
            return end + 1 - pos;
    }
    if (c == '&') {
        std::size_t end = pos + 1;
        // At most eight letters or digits are taken as an entity name, so a bare '&' in running
        // text does not swallow what follows. For "&amp;" the loop stops at offset 4 on the ';'
        // and the atom is 5 bytes.
        while (end < text.size() && end - pos <= 8 &&
               std::isalnum(static_cast<unsigned char>(text[end])) != 0)
            ++end;
        if (text.size() > end && text[end] == ';' && end > pos + 1)
            return end + 1 - pos;
        if (end < text.size() && text[end] == '#') {
            // "&#" with its digits
            std::size_t digits = end + 1;
            while (digits < text.size() && IsDigit(text[digits]))
                ++digits;
            if (digits < text.size() && text[digits] == ';' && digits > end + 1)
                return digits + 1 - pos;
        }
    }
    // "\e12" is one atom of 4 bytes. Without a digit after the 'e' the backslash is an ordinary
    // character.
    if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == 'e' || text[pos + 1] == 'E')) {
        std::size_t end = pos + 2;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        if (end > pos + 2)
            return end - pos;
    }
    // The minimum keeps a character whose last bytes are missing from reaching past the end of the
    // text. `pos` must be below the text's size, and the result is then at least 1.
    return std::min(Utf8CharLength(static_cast<unsigned char>(c)), text.size() - pos);
}

// Goes on searching behind each match, so inserted text is not scanned again. `from` must not be
// empty, since the search would then never advance.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    return out.append(text, start);
}

// Works byte by byte and keeps the length, so a position found in the lowered copy is also valid
// in the original. Unescape and ParseWelcomeStyle rely on this.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Reads at most four digits after leading spaces, so the value stays within 9999 and cannot
// overflow. Text without a digit there gives 9.
int ParseSize(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    int size = 0;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos]) && digits < 4) {
        size = size * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits == 0 ? 9 : size;
}

// Wants '#' as the very first character and six hex digits after it; anything behind them is
// ignored. A leading space or a colour name gives none.
std::optional<std::uint32_t> ParseColor(std::string_view text) {
    if (text.size() < 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit = 0;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits, so the first pair ends in the high
        // byte: "#FF8000" gives 0xFF8000.
        rgb = (rgb << 4) | static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

// HTML text back to what was typed: <br> is a line break, the escaped
// characters are themselves.
std::string Unescape(std::string text) {
    // The lowered copy serves only to recognise the tags in any letter case; the output is taken
    // from `text`, so typed capitals survive.
    std::string lower = Lower(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (lower.compare(i, 4, "<br>") == 0) {
            out += "\r\n";
            i += 4;
        } else if (lower.compare(i, 6, "<br />") == 0 || lower.compare(i, 5, "<br/>") == 0) {
            out += "\r\n";
            i += lower.compare(i, 5, "<br/>") == 0 ? 5 : 6;
        } else {
            out += text[i];
            ++i;
        }
    }
    out = ReplaceAll(out, "&lt;", "<");
    out = ReplaceAll(out, "&gt;", ">");
    out = ReplaceAll(out, "&quot;", "\"");
    out = ReplaceAll(out, "&#39;", "'");
    out = ReplaceAll(out, "&#039;", "'");
    // "&amp;" has to come last. Done first, a typed "&lt;", stored as "&amp;lt;", would turn into
    // "&lt;" and then wrongly into "<".
    return ReplaceAll(out, "&amp;", "&");
}

// Typed text as chat HTML: escaped, every line break (CR LF, LF or CR) a <br>.
std::string EscapeWithBreaks(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        out += EscapeHtml(text.substr(start, i - start));
        out += "<br>";
        // The LF of a CR LF pair is skipped, so "a\r\nb" gives one <br> and not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out + EscapeHtml(text.substr(start));
}

}  // namespace

// Stops at the first atom that would exceed the budget, even if a shorter one follows. With a
// budget of 5 and three Chinese characters of 2 GBK bytes each, two are kept (4 bytes), because
// the third would make 6.
std::string CutOnBoundary(std::string_view text, std::size_t budget) {
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = AtomLength(text, pos);
        const std::size_t bytes = corvane::GbkByteLength(text.substr(pos, length));
        if (used + bytes > budget)
            break;
        used += bytes;
        pos += length;
    }
    return std::string(text.substr(0, pos));
}

std::optional<std::string> FitWrapped(std::string_view prefix, std::string_view wrapped, std::size_t field) {
    std::string whole = std::string(prefix) + std::string(wrapped);
    if (corvane::GbkByteLength(whole) <= field)
        return whole;
    const std::size_t open = wrapped.find('>');
    // The closing tag is recognised in any letter case, but a cut text gets it back as kFontClose.
    const bool closed = wrapped.size() >= kFontClose.size() &&
                        Lower(wrapped.substr(wrapped.size() - kFontClose.size())) == Lower(kFontClose);
    std::string_view head;
    std::string_view tail;
    std::string_view body = wrapped;
    // The last test rules out that the first '>' belongs to the closing tag itself. If any test
    // fails, there is no element to preserve and the whole of `wrapped` is cut as body.
    if (open != std::string_view::npos && closed && open + 1 <= wrapped.size() - kFontClose.size()) {
        head = wrapped.substr(0, open + 1);
        tail = kFontClose;
        body = wrapped.substr(open + 1, wrapped.size() - kFontClose.size() - open - 1);
    }
    const std::size_t frame = corvane::GbkByteLength(prefix) + corvane::GbkByteLength(head) + tail.size();
    // A frame that exactly fills the field is refused too, so at least one byte remains for the
    // body and the subtraction below cannot wrap.
    if (frame >= field)
        return std::nullopt;
    return std::string(prefix) + std::string(head) + CutOnBoundary(body, field - frame) + std::string(tail);
}

// Takes any interval, not just the table's: 68 to 199 is index 1, 41 to 67 index 2, 21 to 40 index
// 3, and 20 or less, 0 included, index 4.
int SpeedIndexOfInterval(std::uint32_t intervalMs) {
    if (intervalMs >= 200)
        return 0;
    if (intervalMs >= 68)
        return 1;
    if (intervalMs >= 41)
        return 2;
    if (intervalMs >= 21)
        return 3;
    return 4;
}

// An index outside the table is moved to the nearest end: -1 gives 200 and 9 gives 20.
std::uint32_t IntervalOfSpeedIndex(int index) {
    return kSpeedIntervals[static_cast<std::size_t>(std::clamp(index, 0, SpeedCount - 1))];
}

TSettingsAccess SettingsAccessOf(int roleCode, int levelCode) {
    TSettingsAccess access;
    // The rules only take away from the defaults here, and they add up. Role 30 at level 1010
    // loses vice owners 1 and 2 through the next test but keeps name and password.
    if (levelCode == 1060 || levelCode == 1070 || roleCode == 100 || roleCode == 200) {
        access.ViceOwners12 = false;
        access.NameAndPassword = false;
    }
    if (roleCode < 50)
        access.ViceOwners12 = false;
    if (roleCode == 255)
        access.AgentId = true;
    return access;
}

int WelcomeSizeIndex(int size) {
    const auto* end = std::end(WelcomeSizes);
    const auto* found = std::find(std::begin(WelcomeSizes), end, size);
    // 13 has no item, so 9 is looked up and index 1 returned. WelcomeSizes must go on containing
    // 9, or the index would lie one past the last item.
    if (found == end)
        found = std::find(std::begin(WelcomeSizes), end, 9);
    return static_cast<int>(found - std::begin(WelcomeSizes));
}

// Reads from the back and shortens `rest` after each part. "font:bold 12pt Arial;color:#FF0000"
// gives the colour first, then the name behind "pt", and leaves "font:bold 12" for shape and size.
TWelcomeStyle ParseWelcomeStyle(std::string_view text) {
    TWelcomeStyle style;
    std::string rest(corvane::TrimControls(text));
    const std::string lower = Lower(rest);
    const std::size_t colorAt = lower.find("color:");
    if (colorAt != std::string::npos) {
        style.Rgb = ParseColor(std::string_view(rest).substr(colorAt + 6)).value_or(0x0000FF);
        // Cuts at the semicolon before the colour so that it does not end up in the font name.
        const std::size_t semicolon = rest.rfind(';', colorAt);
        rest = rest.substr(0, semicolon == std::string::npos ? colorAt : semicolon);
    }
    const std::size_t ptAt = Lower(rest).find("pt");
    if (ptAt != std::string::npos) {
        std::string_view name = std::string_view(rest).substr(ptAt + 2);
        if (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        if (!corvane::TrimControls(name).empty())
            style.FontName = std::string(corvane::TrimControls(name));
        // `name` is a view into `rest`, so the font name has to be copied before this assignment.
        rest = rest.substr(0, ptAt);
    }
    const std::size_t fontAt = Lower(rest).find("font:");
    std::string_view shape = std::string_view(rest).substr(fontAt == std::string::npos ? 0 : fontAt + 5);
    if (!shape.empty()) {
        const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(shape.front())));
        // The first letter alone decides. A style without a shape word, such as "12pt", starts
        // with a digit and is Normal; the word loop then skips nothing and the size is still
        // found.
        style.Shape = first == 'b'   ? TWelcomeStyle::Bold
                      : first == 'i' ? TWelcomeStyle::Italic
                                     : TWelcomeStyle::Normal;
    }
    std::size_t word = 0;
    while (word < shape.size() && std::isalpha(static_cast<unsigned char>(shape[word])) != 0)
        ++word;
    style.Size = ParseSize(shape.substr(word));
    return style;
}

std::string FormatWelcomeStyle(const TWelcomeStyle& style) {
    // Indexed by TShape, so the words must keep the order of that enum.
    static constexpr const char* kShapeWords[] = {"normal ", "bold ", "italic "};
    char color[8];
    // The mask limits the number to six digits; with '#' and the terminator that fills the
    // buffer's eight bytes exactly.
    std::snprintf(color, sizeof color, "#%06X", static_cast<unsigned>(style.Rgb & 0xFFFFFF));
    return std::string("font:") + kShapeWords[style.Shape] + std::to_string(style.Size) + "pt " +
           style.FontName + ";color:" + color;
}

TWelcome DecodeWelcome(std::string_view notice) {
    TWelcome welcome;
    const std::size_t marker = notice.find(StyleMarker);
    if (marker == std::string_view::npos) {
        welcome.Text = Unescape(std::string(notice));
        return welcome;
    }
    const std::string_view styleText = notice.substr(marker + std::string_view(StyleMarker).size());
    // The style is limited to its own budget before parsing, so overlong text behind the marker
    // does not become a font name of any length.
    welcome.Style = ParseWelcomeStyle(corvane::TruncateToGbkBudget(styleText, WelcomeStyleBytes));
    welcome.Text = Unescape(std::string(notice.substr(0, marker)));
    return welcome;
}

std::string EncodeWelcome(std::string_view text, const TWelcomeStyle& style) {
    if (corvane::TrimControls(text).empty())
        return {};
    // Escaping comes before the cut, because the budget applies to what is sent: a typed '<' costs
    // the 4 bytes of "&lt;".
    const std::string body = EscapeWithBreaks(text);
    const std::string suffix = std::string(StyleMarker) + FormatWelcomeStyle(style);
    const std::size_t suffixBytes = corvane::GbkByteLength(suffix);
    // The default style with its marker takes 41 bytes and leaves 459 for the body. A style that
    // fills the notice by itself, say through a very long font name, is dropped; this also keeps
    // the subtraction from wrapping.
    if (suffixBytes >= NoticeBytes)
        return CutOnBoundary(body, NoticeBytes);
    return CutOnBoundary(body, NoticeBytes - suffixBytes) + suffix;
}

std::string RoomNameOf(std::string_view typed) {
    // Trimmed before the cut, so leading blanks do not use up the field.
    return corvane::TruncateToGbkBudget(corvane::TrimControls(typed), RoomNameBytes);
}

std::string RoomPasswordOf(std::string_view typed) {
    return corvane::TruncateToGbkBudget(corvane::TrimControls(typed), RoomPasswordBytes);
}

std::string NoticeOf(std::string_view typed) {
    return corvane::TruncateToGbkBudget(typed, NoticeBytes);
}

}  // namespace roomtext
