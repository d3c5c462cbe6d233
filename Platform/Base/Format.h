#pragma once
// The system's one formatting routine: every template of the system's texts is
// filled by it.
//
//   %s text, %d decimal, %u decimal, %x upper-case hexadecimal, %% a percent sign;
//   optional index, left justification, width and precision: %[N:][-][W][.P]type.
//   %N:s takes argument N (from 0); a following plain placeholder takes N + 1.
//   A precision pads a number with zeros to P digits (%.2x); for %s it cuts
//   the text to P characters. A width pads with spaces.
//
// A placeholder without an argument, or one that cannot be parsed, is copied
// as it stands: templates come from our own code, so this only shows the bug.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

// One argument of Format. A text is referred to, not copied: arguments live
// until the end of the full expression that calls Format.
class FormatArg {
public:
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(short v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned short v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned char v) : value_(static_cast<std::int64_t>(v)) {}

    bool IsText() const { return std::holds_alternative<std::string_view>(value_); }
    std::string_view Text() const { return std::get<std::string_view>(value_); }
    std::int64_t Number() const { return std::get<std::int64_t>(value_); }

private:
    std::variant<std::int64_t, std::string_view> value_;
};

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

// The same, appended to `out` (which no argument may view): a text built in
// pieces is written in one buffer.
void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace corvane
