#include "Platform/Base/Format.h"

#include <cstdio>
#include <vector>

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
    char buf[64];
    if (spec.type == 'x') {
        // Hexadecimal shows the 32-bit pattern, as the system's integers are 32-bit.
        std::snprintf(buf, sizeof buf, "%llX",
                      static_cast<unsigned long long>(n < 0 ? static_cast<std::uint32_t>(n) : n));
    } else if (spec.type == 'u') {
        std::snprintf(buf, sizeof buf, "%llu",
                      static_cast<unsigned long long>(n < 0 ? static_cast<std::uint32_t>(n) : n));
    } else {
        // Negated as unsigned: the most negative value has no positive twin.
        const auto magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(magnitude));
    }
    std::string digits(buf);
    std::string zeros;
    if (spec.precision > 0 && static_cast<int>(digits.size()) < spec.precision) {
        zeros.assign(static_cast<std::size_t>(spec.precision) - digits.size(), '0');
    }
    std::string sign = spec.type == 'd' && n < 0 ? "-" : "";
    return sign + zeros + digits;
}

std::string ArgText(const FormatArg& arg, const Spec& spec) {
    std::string text;
    if (spec.type == 's') {
        text = arg.IsText() ? arg.Text() : std::to_string(arg.Number());
        if (spec.precision >= 0)
            text.resize(Utf8Prefix(text, static_cast<std::size_t>(spec.precision)).size());
    } else if (arg.IsText()) {
        text = arg.Text();
    } else {
        text = NumberText(arg, spec);
    }
    if (spec.width > 0 && static_cast<int>(text.size()) < spec.width) {
        std::string pad(static_cast<std::size_t>(spec.width) - text.size(), ' ');
        text = spec.left ? text + pad : pad + text;
    }
    return text;
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> list) {
    std::vector<const FormatArg*> args;
    for (const FormatArg& a : list)
        args.push_back(&a);

    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        char c = pattern[pos];
        if (c != '%') {
            out.push_back(c);
            ++pos;
            continue;
        }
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
        if (index >= args.size()) {
            out.append(pattern.substr(pos, after - pos));
        } else {
            out += ArgText(*args[index], spec);
        }
        next = index + 1;
        pos = after;
    }
    return out;
}

}  // namespace corvane
