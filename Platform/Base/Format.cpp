/*
 * Fills templates with arguments. AppendFormat copies literal runs and has ParseDirective read
 * what follows a percent sign; the resulting Directive and the chosen argument go to AppendArg,
 * which writes straight to the output. Under a numeric type NumberText first works out sign, zeros
 * and digits, so that their size is known before the padding is placed. Between placeholders only
 * the position and the number of the next argument carry over.
 */
#include "Platform/Base/Format.h"

#include <charconv>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// -1 means the part was not given. For a precision under %s this differs from 0, which still cuts
// the text.
struct Directive {
    int index = -1;
    bool left = false;
    int width = -1;
    int precision = -1;
    char type = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns 0 when no digit stands at `pos`, so a bare point means precision 0.
int ReadNumber(std::string_view p, std::size_t& pos) {
    int value = 0;
    while (pos < p.size() && IsDigit(p[pos])) {
        value = value * 10 + (p[pos] - '0');
        // Checked after each digit, so the value can't pass 1000009 before it is cut back and the
        // int can't overflow. The remaining digits are still consumed.
        if (value > 100000)
            value = 100000;
        ++pos;
    }
    return value;
}

// Parses the placeholder after "%" at `pos`; on success moves `pos` past it.
bool ParseDirective(std::string_view p, std::size_t& pos, Directive& directive) {
    std::size_t i = pos;
    if (i < p.size() && IsDigit(p[i])) {
        // Leading digits may be an index or a width, so they are read on a copy of the position.
        // In %12d no colon follows, and the 12 is read again below as the width; in %1:-8.3d the 1
        // is the index, followed by left, width 8 and precision 3.
        std::size_t j = i;
        int n = ReadNumber(p, j);
        if (j < p.size() && p[j] == ':') {
            directive.index = n;
            i = j + 1;
        }
    }
    if (i < p.size() && p[i] == '-') {
        directive.left = true;
        ++i;
    }
    if (i < p.size() && IsDigit(p[i]))
        directive.width = ReadNumber(p, i);
    if (i < p.size() && p[i] == '.') {
        ++i;
        directive.precision = ReadNumber(p, i);
    }
    if (i >= p.size())
        return false;
    char t = p[i];
    if (t >= 'A' && t <= 'Z')
        t = static_cast<char>(t - 'A' + 'a');
    if (t != 's' && t != 'd' && t != 'u' && t != 'x')
        return false;
    directive.type = t;
    pos = i + 1;
    return true;
}

// A number as the placeholder shows it: its sign and digits, written in
// place (every chat line fills several numbers, and a string for each would
// cost an allocation apiece), and the zeros a precision puts between them.
struct TNumberText {
    char Sign[1];
    std::size_t SignLength = 0;
    std::size_t Zeros = 0;
    char Digits[24];
    std::size_t DigitCount = 0;

    std::size_t Size() const { return SignLength + Zeros + DigitCount; }
    void AppendTo(std::string& out) const {
        out.append(Sign, SignLength);
        out.append(Zeros, '0');
        out.append(Digits, DigitCount);
    }
};

TNumberText NumberText(const FormatArg& arg, const Directive& directive) {
    std::int64_t n = arg.IsText() ? 0 : arg.Number();
    TNumberText text;
    // A 64-bit value has at most 20 decimal digits, so to_chars can't run out of room and its
    // error code needs no check.
    char* const end = text.Digits + sizeof text.Digits;
    std::to_chars_result done{};
    if (directive.type == 'x') {
        // Hexadecimal shows the 32-bit pattern, as the system's integers are 32-bit.
        const auto bits = static_cast<std::uint64_t>(n < 0 ? static_cast<std::uint32_t>(n) : n);
        // -1 gives FFFFFFFF, not sixteen digits. to_chars writes lower-case letters, hence the
        // loop after it.
        done = std::to_chars(text.Digits, end, bits, 16);
        for (char* p = text.Digits; p != done.ptr; ++p)
            if (*p >= 'a' && *p <= 'f')
                *p = static_cast<char>(*p - 'a' + 'A');
    } else if (directive.type == 'u') {
        const auto value = static_cast<std::uint64_t>(n < 0 ? static_cast<std::uint32_t>(n) : n);
        done = std::to_chars(text.Digits, end, value);
    } else {
        // Negated as unsigned: the most negative value has no positive twin.
        const auto magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        done = std::to_chars(text.Digits, end, magnitude);
    }
    text.DigitCount = static_cast<std::size_t>(done.ptr - text.Digits);
    if (directive.type == 'd' && n < 0) {
        text.Sign[0] = '-';
        text.SignLength = 1;
    }
    // The precision counts digits without the sign: -5 under %.3d has one digit, gets two zeros
    // and becomes -005.
    if (directive.precision > 0 && text.DigitCount < static_cast<std::size_t>(directive.precision))
        text.Zeros = static_cast<std::size_t>(directive.precision) - text.DigitCount;
    return text;
}

// The spaces a placeholder's width adds to a text of `size` bytes.
std::size_t Padding(std::size_t size, const Directive& directive) {
    return directive.width > 0 && size < static_cast<std::size_t>(directive.width)
               ? static_cast<std::size_t>(directive.width) - size
               : 0;
}

// Appends `text` padded to the placeholder's width.
void AppendPadded(std::string& out, std::string_view text, const Directive& directive) {
    if (directive.width <= 0) {
        out += text;
        return;
    }
    const std::size_t pad = Padding(text.size(), directive);
    if (!directive.left)
        out.append(pad, ' ');
    out += text;
    if (directive.left)
        out.append(pad, ' ');
}

// Appends the argument as the placeholder shows it.
void AppendArg(std::string& out, const FormatArg& arg, const Directive& directive) {
    // A number under %s is treated as decimal text, so a precision cuts it instead of adding
    // zeros: 1234 under %.2s shows 12.
    if (directive.type == 's' && !arg.IsText()) {
        char buf[24];
        const auto done = std::to_chars(buf, buf + sizeof buf, arg.Number());
        std::string_view text(buf, static_cast<std::size_t>(done.ptr - buf));
        if (directive.precision >= 0)
            text = Utf8Prefix(text, static_cast<std::size_t>(directive.precision));
        AppendPadded(out, text, directive);
    } else if (directive.type == 's') {
        std::string_view text = arg.Text();
        if (directive.precision >= 0)
            text = Utf8Prefix(text, static_cast<std::size_t>(directive.precision));
        AppendPadded(out, text, directive);
    } else if (arg.IsText()) {
        // Under a numeric type a text is shown whole: the width applies, the precision does not.
        AppendPadded(out, arg.Text(), directive);
    } else {
        const TNumberText number = NumberText(arg, directive);
        // -42 under %6.3d is a sign, one zero and two digits, 4 in size, so 2 spaces go before the
        // sign.
        const std::size_t pad = Padding(number.Size(), directive);
        if (!directive.left)
            out.append(pad, ' ');
        number.AppendTo(out);
        if (directive.left)
            out.append(pad, ' ');
    }
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> list) {
    std::string out;
    AppendFormat(out, pattern, list);
    return out;
}

void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> list) {
    const FormatArg* const args = list.begin();
    const std::size_t count = list.size();

    // Only an estimate to save allocations; a wide placeholder may still make the string grow. The
    // reserve can move the buffer, which is why no argument may view `out`.
    std::size_t argBytes = 0;
    for (const FormatArg& a : list)
        argBytes += a.IsText() ? a.Text().size() : 12;
    // Texts are often shown twice (a nickname as link and as caption).
    out.reserve(out.size() + pattern.size() + 2 * argBytes);
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        // The literal run up to the next placeholder goes in whole.
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(pattern.substr(pos));
            break;
        }
        out.append(pattern.substr(pos, percent - pos));
        pos = percent;
        if (pos + 1 < pattern.size() && pattern[pos + 1] == '%') {
            out.push_back('%');
            pos += 2;
            continue;
        }
        std::size_t after = pos + 1;
        Directive directive;
        if (!ParseDirective(pattern, after, directive)) {
            // Only the percent sign is consumed and `next` stays as it was; the rest is scanned
            // again as literal text.
            out.push_back('%');
            ++pos;
            continue;
        }
        std::size_t index = directive.index >= 0 ? static_cast<std::size_t>(directive.index) : next;
        if (index >= count) {
            out.append(pattern.substr(pos, after - pos));
        } else {
            AppendArg(out, args[index], directive);
        }
        // Counts on from the index just used, even if it had no argument: in %2:s%s the second
        // placeholder takes argument 3.
        next = index + 1;
        pos = after;
    }
}

}  // namespace corvane
