#pragma once
// Framing of packets on a byte stream: each packet is preceded by its length
// as a 4-byte little-endian unsigned integer, 1..65535. The framer takes
// received bytes in any chunking and hands out whole packets; a length of 0
// or above the maximum is a protocol error after which the stream is dead
// (the link must be closed: nothing after a bad length can be trusted).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace corvane {

class PacketFramer {
public:
    static constexpr std::size_t PrefixSize = 4;
    static constexpr std::size_t MaxPacketSize = 65535;

    using PacketHandler = std::function<void(std::span<const std::uint8_t> packet)>;

    static bool IsValidLength(std::size_t length) { return length >= 1 && length <= MaxPacketSize; }
    // Appends the length prefix and the packet to `out`; false (nothing
    // appended) when the packet's length cannot be framed.
    static bool AppendFrame(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> packet);

    // Calls `onPacket` for every packet completed by `bytes`, in order; the
    // span is valid for the call only. Returns false on a bad length: the
    // packets before it were handed out, nothing after it is, and every later
    // Feed returns false until Reset.
    bool Feed(std::span<const std::uint8_t> bytes, const PacketHandler& onPacket);

    bool Failed() const { return failed_; }
    // The offending length after a failure.
    std::uint32_t BadLength() const { return badLength_; }
    // Bytes of an unfinished packet (prefix included) held back.
    std::size_t Buffered() const;
    // Forgets everything (a new link).
    void Reset();

private:
    std::uint8_t prefix_[PrefixSize] = {};
    std::size_t prefixFill_ = 0;
    std::size_t expected_ = 0;  // body length being collected; 0 while reading a prefix
    std::vector<std::uint8_t> body_;
    bool failed_ = false;
    std::uint32_t badLength_ = 0;
};

}  // namespace corvane
