#pragma once
// Turns 16-bit RTP sequence numbers into a count that does not wrap: each
// number is taken as the one nearest to the newest seen so far.

#include <cstdint>

namespace corvane::media {

class TSequenceUnwrapper {
public:
    std::int64_t Unwrap(std::uint16_t sequence) {
        if (!started_) {
            started_ = true;
            newest_ = sequence;
            return newest_;
        }
        const auto delta = static_cast<std::int16_t>(
            static_cast<std::uint16_t>(sequence - static_cast<std::uint16_t>(newest_)));
        const std::int64_t value = newest_ + delta;
        if (value > newest_)
            newest_ = value;
        return value;
    }
    void Reset() { started_ = false; }

private:
    bool started_ = false;
    std::int64_t newest_ = 0;
};

}  // namespace corvane::media
