// UTF-8 <-> GBK conversion and GBK-aware truncation on any bytes: conversion
// never fails and loses no ASCII character of its input, GBK becomes valid
// UTF-8, and every truncation keeps to its budget without splitting a
// character. Input: one budget byte, then the text.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

namespace {

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xF0 && lead < 0xF5)
        return 4;
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Printable ASCII other than the replacement mark: each one of the input must
// come out, GBK writes ASCII as itself (its trail bytes can only add more).
std::size_t PlainAsciiCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (c > ' ' && c < 0x7F && c != '?')
            ++n;
    return n;
}

// The offsets where a GBK character starts, as the truncation walks them.
bool IsGbkBoundary(std::string_view gbk, std::size_t at) {
    std::size_t pos = 0;
    while (pos < at) {
        const auto c = static_cast<unsigned char>(gbk[pos]);
        pos += c >= 0x81 && c <= 0xFE && pos + 1 < gbk.size() ? 2 : 1;
    }
    return pos == at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t budget = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string gbk = corvane::Utf8ToGbk(input);
    FUZZ_CHECK(PlainAsciiCount(gbk) >= PlainAsciiCount(input));
    const std::string utf8 = corvane::GbkToUtf8(input);
    FUZZ_CHECK(IsValidUtf8(utf8));

    const std::size_t prefix = corvane::GbkPrefixLength(input, budget);
    FUZZ_CHECK(prefix <= budget && prefix <= input.size());
    FUZZ_CHECK(IsGbkBoundary(input, prefix));

    const std::string cut = corvane::Utf8ToGbkTruncated(input, budget);
    FUZZ_CHECK(cut.size() <= budget);
    FUZZ_CHECK(std::string_view(gbk).substr(0, cut.size()) == cut);
    FUZZ_CHECK(IsGbkBoundary(gbk, cut.size()));

    const std::string fitted = corvane::TruncateToGbkBudget(input, budget);
    FUZZ_CHECK(corvane::GbkByteLength(fitted) <= budget);
    FUZZ_CHECK(IsValidUtf8(fitted));

    const std::string_view chars = corvane::Utf8Prefix(input, budget);
    FUZZ_CHECK(chars.size() <= input.size() && input.substr(0, chars.size()) == chars);
    return 0;
}
