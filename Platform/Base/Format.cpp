#include "Platform/Base/Format.h"

#include <charconv>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

struct Spec {
    int index = -1;
    bool left = false;
    int width = -1;
    int precision = -1;
    char type = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int ReadNumber(std::string_view p, std::size_t& pos) {
    int value = 0;
    while (pos < p.size() && IsDigit(p[pos])) {
        value = value * 10 + (p[pos] - '0');
        if (value > 100000)
            value = 100000;
        ++pos;
    }
    return value;
}

// Parses the placeholder after "%" at `pos`; on success moves `pos` past it.
bool ParseSpec(std::string_view p, std::size_t& pos, Spec& spec) {
    std::size_t i = pos;
    if (i < p.size() && IsDigit(p[i])) {
        std::size_t j = i;
        int n = ReadNumber(p, j);
        if (j < p.size() && p[j] == ':') {
            spec.index = n;
            i = j + 1;
        }
    }
    if (i < p.size() && p[i] == '-') {
        spec.left = true;
        ++i;
    }
    if (i < p.size() && IsDigit(p[i]))
        spec.width = ReadNumber(p, i);
    if (i < p.size() && p[i] == '.') {
        ++i;
        spec.precision = ReadNumber(p, i);
    }
    if (i >= p.size())
        return false;
    char t = p[i];
    if (t >= 'A' && t <= 'Z')
        t = static_cast<char>(t - 'A' + 'a');
    if (t != 's' && t != 'd' && t != 'u' && t != 'x')
        return false;
    spec.type = t;
    pos = i + 1;
    return true;
}

std::string NumberText(const FormatArg& arg, const Spec& spec) {
    std::int64_t n = arg.IsText() ? 0 : arg.Number();
    char buf[32];
    std::to_chars_result done{};
    if (spec.type == 'x') {
        // Hexadecimal shows the 32-bit pattern, as the system's integers are 32-bit.
        const auto bits = static_cast<std::uint64_t>(n < 0 ? static_cast<std::uint32_t>(n) : n);
        done = std::to_chars(buf, buf + sizeof buf, bits, 16);
        for (char* p = buf; p != done.ptr; ++p)
            if (*p >= 'a' && *p <= 'f')
                *p = static_cast<char>(*p - 'a' + 'A');
    } else if (spec.type == 'u') {
        const auto value = static_cast<std::uint64_t>(n < 0 ? static_cast<std::uint32_t>(n) : n);
        done = std::to_chars(buf, buf + sizeof buf, value);
    } else {
        // Negated as unsigned: the most negative value has no positive twin.
        const auto magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        done = std::to_chars(buf, buf + sizeof buf, magnitude);
    }
    const std::size_t digits = static_cast<std::size_t>(done.ptr - buf);
    std::string text;
    if (spec.type == 'd' && n < 0)
        text += '-';
    if (spec.precision > 0 && digits < static_cast<std::size_t>(spec.precision))
        text.append(static_cast<std::size_t>(spec.precision) - digits, '0');
    text.append(buf, digits);
    return text;
}

// Appends the argument as the placeholder shows it.
void AppendArg(std::string& out, const FormatArg& arg, const Spec& spec) {
    const bool plainText = arg.IsText() && (spec.type != 's' || spec.precision < 0);
    if (plainText && spec.width <= 0) {
        out += arg.Text();
        return;
    }
    std::string text;
    if (spec.type == 's') {
        text = arg.IsText() ? std::string(arg.Text()) : std::to_string(arg.Number());
        if (spec.precision >= 0)
            text.resize(Utf8Prefix(text, static_cast<std::size_t>(spec.precision)).size());
    } else if (arg.IsText()) {
        text = std::string(arg.Text());
    } else {
        text = NumberText(arg, spec);
    }
    if (spec.width > 0 && static_cast<int>(text.size()) < spec.width) {
        const std::size_t pad = static_cast<std::size_t>(spec.width) - text.size();
        if (spec.left) {
            out += text;
            out.append(pad, ' ');
            return;
        }
        out.append(pad, ' ');
    }
    out += text;
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> list) {
    const FormatArg* const args = list.begin();
    const std::size_t count = list.size();

    std::size_t argBytes = 0;
    for (const FormatArg& a : list)
        argBytes += a.IsText() ? a.Text().size() : 12;
    std::string out;
    out.reserve(pattern.size() + argBytes);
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
        Spec spec;
        if (!ParseSpec(pattern, after, spec)) {
            out.push_back('%');
            ++pos;
            continue;
        }
        std::size_t index = spec.index >= 0 ? static_cast<std::size_t>(spec.index) : next;
        if (index >= count) {
            out.append(pattern.substr(pos, after - pos));
        } else {
            AppendArg(out, args[index], spec);
        }
        next = index + 1;
        pos = after;
    }
    return out;
}

}  // namespace corvane
