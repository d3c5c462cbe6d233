/*
 * Hands out the words of a request one after another, with next_ as the shared cursor and error_
 * as a latch: Number, Ip and Text take their word through Next, which gives nothing once an error
 * is kept. A caller can therefore read its arguments in a row without checks and ask Done once at
 * the end, before it uses the values.
 */
#include "tools/RoomProbe/RequestArgs.h"

#include <charconv>
#include <limits>
#include <sstream>

std::optional<long long> TRequestArgs::ParseNumber(const std::string& word, long long min, long long max) {
    long long value = 0;
    const char* end = word.data() + word.size();
    // The whole word must be used up, so "12x", "+5", " 7" and an empty word are refused, while
    // "-3" passes if min allows it.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> TRequestArgs::ParseIp(const std::string& word) {
    std::uint32_t address = 0;
    std::istringstream in(word);
    for (int i = 0; i < 4; ++i) {
        std::string octet;
        // Three parts end at a dot and the last takes the rest, so "1.2.3" fails on the fourth
        // read and "1.2.3.4.5" on the part "4.5".
        if (!std::getline(in, octet, i < 3 ? '.' : '\n'))
            return std::nullopt;
        const auto value = ParseNumber(octet, 0, 255);
        if (!value)
            return std::nullopt;
        address |= static_cast<std::uint32_t>(*value) << (8 * i);
    }
    if (in.peek() != EOF)
        return std::nullopt;
    return address;
}

const std::string* TRequestArgs::Next(const char* name) {
    if (!error_.empty())
        return nullptr;
    if (next_ >= words_.size()) {
        Fail(std::string("missing ") + name);
        return nullptr;
    }
    return &words_[next_++];
}

void TRequestArgs::Fail(const std::string& error) {
    if (error_.empty())
        error_ = error;
}

template <class T>
T TRequestArgs::Number(const char* name) {
    const std::string* word = Next(name);
    if (word == nullptr)
        return 0;
    const auto value = ParseNumber(*word, static_cast<long long>(std::numeric_limits<T>::min()),
                                   static_cast<long long>(std::numeric_limits<T>::max()));
    if (!value) {
        Fail(std::string(name) + " is not a number of its range: \"" + *word + "\"");
        return 0;
    }
    return static_cast<T>(*value);
}

// Number is defined here but called from the header, so a reader for a new type needs its
// instantiation in this list.
template std::int32_t TRequestArgs::Number<std::int32_t>(const char*);
template std::int16_t TRequestArgs::Number<std::int16_t>(const char*);
template std::uint8_t TRequestArgs::Number<std::uint8_t>(const char*);
template std::uint16_t TRequestArgs::Number<std::uint16_t>(const char*);
template std::uint32_t TRequestArgs::Number<std::uint32_t>(const char*);

std::uint32_t TRequestArgs::Ip(const char* name) {
    const std::string* word = Next(name);
    if (word == nullptr)
        return 0;
    const auto address = ParseIp(*word);
    if (!address) {
        Fail(std::string(name) + " is not a dotted IPv4 address: \"" + *word + "\"");
        return 0;
    }
    return *address;
}

std::string TRequestArgs::Text(const char* name) {
    const std::string* word = Next(name);
    return word == nullptr ? std::string() : *word;
}

std::vector<std::string> TRequestArgs::Rest() {
    std::vector<std::string> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
    // Moving the cursor to the end keeps Done from reporting these words as left over.
    next_ = words_.size();
    return rest;
}

bool TRequestArgs::Done() {
    if (error_.empty() && next_ < words_.size())
        Fail("too many arguments");
    return error_.empty();
}
