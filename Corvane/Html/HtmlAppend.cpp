#include "Corvane/Html/HtmlAppend.h"

#include <charconv>

namespace corvane {

void AppendPiece(std::string& out, std::string_view piece) {
    out += piece;
}

void AppendChar(std::string& out, char c) {
    out += c;
}

void AppendDecimal(std::string& out, std::int64_t number) {
    char digits[24];
    const auto done = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, static_cast<std::size_t>(done.ptr - digits));
}

}  // namespace corvane
