/*
 * Computes the token that ties an address to a microphone and a member's values. Token lays the
 * fields out in a fixed order and hashes them under key_; Holds does the same with an answer and
 * compares, so the key is the only state and must not change while answers are awaited.
 */
#include "tools/MediaRelay/ReturnCheck.h"

#include <bit>
#include <random>

#include "Platform/Media/Core/NetBytes.h"
#include "tools/MediaRelay/RelaySwitch.h"

namespace corvane::media {

namespace {

// SipHash-2-4 (Aumasson and Bernstein) of `bytes` under `key`.
std::uint64_t SipHash(const std::array<std::uint64_t, 2>& key, const std::vector<std::uint8_t>& bytes) {
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ key[0];
    std::uint64_t v1 = 0x646f72616e646f6dULL ^ key[1];
    std::uint64_t v2 = 0x6c7967656e657261ULL ^ key[0];
    std::uint64_t v3 = 0x7465646279746573ULL ^ key[1];
    auto round = [&] {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    };
    auto absorb = [&](std::uint64_t m) {
        v3 ^= m;
        round();
        round();
        v0 ^= m;
    };
    // Full 8-byte words come first: Token's 19 bytes give two words and leave 3 bytes for the last
    // one.
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < 8; ++i)
            m |= std::uint64_t{bytes[at + i]} << (8 * i);
        absorb(m);
    }
    // The length fills the top byte, so inputs that differ only in trailing zeros still hash
    // differently.
    std::uint64_t last = std::uint64_t{bytes.size() & 0xFF} << 56;
    for (std::size_t i = whole; i < bytes.size(); ++i)
        last |= std::uint64_t{bytes[i]} << (8 * (i - whole));
    absorb(last);
    v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i)
        round();
    return v0 ^ v1 ^ v2 ^ v3;
}

TReturnCheck::TKey RandomKey() {
    std::random_device device;
    TReturnCheck::TKey key{};
    // random_device yields 32 bits a call, so each half of the key takes two.
    for (std::uint64_t& part : key)
        part = (std::uint64_t{device()} << 32) | device();
    return key;
}

}  // namespace

TReturnCheck::TReturnCheck() : key_(RandomKey()) {}

std::uint64_t TReturnCheck::Token(std::uint16_t mic, const TEndpoint& to, const TMediaControl& who) const {
    NetWriter w;
    // Kind, reason and token stay out: they differ between Subscribe and CheckAnswer, and Holds
    // would never match.
    w.U16(mic)
        .U32(to.Address)
        .U16(to.Port)
        .U8(to.Local)
        .U32(who.UserId)
        .U32(who.Session)
        .U16(who.SessionShort);
    return SipHash(key_, w.Take());
}

}  // namespace corvane::media
