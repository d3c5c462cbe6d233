/*
 * Cuts a byte stream into length-prefixed packets with a state machine kept across calls. While
 * expected_ is 0 a prefix is gathered in prefix_; otherwise a body is awaited, and one split over
 * several chunks collects in body_. Feed loops until its chunk is used up, so one call may hand
 * out no packet or several. A bad length sets failed_, which only Reset clears.
 */
#include "Platform/Base/PacketFramer.h"

#include <algorithm>

#include "Platform/Base/ByteReader.h"

namespace corvane {

bool PacketFramer::AppendFrame(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> packet) {
    if (!IsValidLength(packet.size()))
        return false;
    const auto length = static_cast<std::uint32_t>(packet.size());
    // Low byte first: a length of 300 (0x012C) goes out as 2C 01 00 00.
    for (std::size_t i = 0; i < PrefixSize; ++i)
        out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    out.insert(out.end(), packet.begin(), packet.end());
    return true;
}

bool PacketFramer::Feed(std::span<const std::uint8_t> bytes, const PacketHandler& onPacket) {
    if (failed_)
        return false;
    while (!bytes.empty()) {
        if (expected_ == 0) {
            const std::size_t take = std::min(PrefixSize - prefixFill_, bytes.size());
            std::copy_n(bytes.begin(), take, prefix_ + prefixFill_);
            prefixFill_ += take;
            bytes = bytes.subspan(take);
            if (prefixFill_ < PrefixSize)
                return true;
            prefixFill_ = 0;
            const std::uint32_t length = ByteReader(prefix_, PrefixSize).U32();
            // Checked before a single body byte is buffered.
            if (!IsValidLength(length)) {
                failed_ = true;
                badLength_ = length;
                return false;
            }
            expected_ = length;
            continue;
        }
        // Once part of a body is buffered, the rest must join it there, so this path needs body_
        // empty.
        if (body_.empty() && bytes.size() >= expected_) {
            // The whole packet is in this chunk: hand it out without copying.
            const auto packet = bytes.first(expected_);
            bytes = bytes.subspan(expected_);
            expected_ = 0;
            onPacket(packet);
            continue;
        }
        const std::size_t take = std::min(expected_ - body_.size(), bytes.size());
        body_.insert(body_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
        bytes = bytes.subspan(take);
        if (body_.size() == expected_) {
            expected_ = 0;
            const std::vector<std::uint8_t> packet = std::move(body_);
            // A moved-from vector has no specified content; clearing it restores the empty body_
            // that the next packet starts from.
            body_.clear();
            onPacket(packet);
        }
    }
    return true;
}

std::size_t PacketFramer::Buffered() const {
    return expected_ == 0 ? prefixFill_ : PrefixSize + body_.size();
}

void PacketFramer::Reset() {
    prefixFill_ = 0;
    expected_ = 0;
    body_.clear();
    failed_ = false;
    badLength_ = 0;
}

}  // namespace corvane
