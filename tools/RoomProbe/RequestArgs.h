#pragma once
// The arguments of one request line, read in order and typed: numbers in
// decimal within their type's range, IPv4 addresses in dotted form, texts as
// they are. The first argument that is missing or does not fit is kept as
// the error; later reads then return zero and change nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TRequestArgs {
public:
    // `words` without the method name.
    explicit TRequestArgs(std::vector<std::string> words) : words_(std::move(words)) {}

    std::int32_t I32(const char* name) { return Number<std::int32_t>(name); }
    std::int16_t I16(const char* name) { return Number<std::int16_t>(name); }
    std::uint8_t U8(const char* name) { return Number<std::uint8_t>(name); }
    std::uint16_t U16(const char* name) { return Number<std::uint16_t>(name); }
    std::uint32_t U32(const char* name) { return Number<std::uint32_t>(name); }
    // Dotted IPv4 text, returned in network byte order (first octet lowest).
    std::uint32_t Ip(const char* name);
    std::string Text(const char* name);
    // The words not read yet.
    std::vector<std::string> Rest();

    // True when every argument was read and fit, none is left over.
    bool Done();
    const std::string& Error() const { return error_; }
    // Keeps `error` unless an earlier one is kept.
    void Fail(const std::string& error);

    // Parsers of single words, shared with the settings.
    static std::optional<long long> ParseNumber(const std::string& word, long long min, long long max);
    static std::optional<std::uint32_t> ParseIp(const std::string& word);

private:
    template <class T>
    T Number(const char* name);
    const std::string* Next(const char* name);

    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::string error_;
};
