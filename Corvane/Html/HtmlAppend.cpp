/*
 * Small append and number helpers for building a line of HTML in one caller-owned string.
 */
#include "Corvane/Html/HtmlAppend.h"

#include <charconv>
#include <cstring>

namespace corvane {

void AppendPiece(std::string& out, std::string_view piece) {
    out += piece;
}

void AppendPieces(std::string& out, std::initializer_list<std::string_view> pieces) {
    const std::size_t start = out.size();
    std::size_t size = start;
    for (const std::string_view piece : pieces)
        size += piece.size();
    out.resize(size);
    char* to = out.data() + start;
    for (const std::string_view piece : pieces) {
        // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
        if (!piece.empty())
            std::memcpy(to, piece.data(), piece.size());
        to += piece.size();
    }
}

// The longest value, -9223372036854775808, takes 20 characters, so 24 suffice. The view lives only
// as long as `digits`.
std::string_view DecimalText(std::int64_t number, TDecimalDigits& digits) {
    const auto done = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return {digits.data(), static_cast<std::size_t>(done.ptr - digits.data())};
}

}  // namespace corvane
