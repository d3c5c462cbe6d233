#pragma once
// The relay's return check: before a viewer's address gets a stream, a token
// goes to that address and has to come back from it, so that a Subscribe
// with a member's values but another's source address sends nothing there.
// The token is a keyed hash (SipHash-2-4 under a key drawn when the relay
// starts) of the microphone, the address and the member's values: nothing is
// kept per check, so forged Subscribes cannot fill the relay's memory, and a
// token is good only for the address it was sent to.

#include <array>
#include <cstdint>

#include "Platform/Media/Core/MediaControl.h"

namespace corvane::media {

struct TEndpoint;

class TReturnCheck {
public:
    using TKey = std::array<std::uint64_t, 2>;

    // A fresh random key.
    TReturnCheck();
    explicit TReturnCheck(const TKey& key) : key_(key) {}

    std::uint64_t Token(std::uint16_t mic, const TEndpoint& to, const TMediaControl& who) const;
    bool Holds(std::uint16_t mic, const TEndpoint& from, const TMediaControl& answer) const {
        return answer.Token == Token(mic, from, answer);
    }

private:
    TKey key_;
};

}  // namespace corvane::media
