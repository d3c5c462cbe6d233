#pragma once
// What the message types of Common/Messages share. Every message is one type
// named after its command: its command id (from the command table), its size
// (the fixed part; a counted text or a list follows it), its fields, a Read
// that decodes a whole received packet through the bounds-checked reader
// (nothing when the packet does not hold what the layout needs), and a Write
// that builds the whole packet in a zero-filled buffer, header included.
//
// Texts are UTF-8 in the fields and GBK on the wire; a text written into a
// short string is cut to its capacity at a character boundary.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

using TPacketBytes = std::vector<std::uint8_t>;
using TPacketView = std::span<const std::uint8_t>;

// The session values most requests echo in their header.
struct THeaderSession {
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;

    friend bool operator==(const THeaderSession&, const THeaderSession&) = default;
};

// The standard prefix of most room requests: the header's session values,
// the session at 20 and the sender at 24; the body starts at 28.
struct TStandardPrefix {
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;
    std::uint32_t Session = 0;
    std::int32_t UserId = 0;

    friend bool operator==(const TStandardPrefix&, const TStandardPrefix&) = default;
};

namespace message_codec {

constexpr std::size_t NickCapacity = 31;
constexpr std::size_t DigestCapacity = 33;
// The marker and the command id: the least a packet can be.
constexpr std::size_t IdOnlySize = 8;

// A reader over the packet, already failed when the packet is shorter than `size`.
corvane::ByteReader Reader(TPacketView packet, std::size_t size);
// A zero-filled packet of `size` bytes with its header; the writer stands at 20.
corvane::ByteWriter Writer(std::uint32_t cmd, std::size_t size, THeaderSession session = {});

// The header's session values of a received packet.
THeaderSession ReadHeaderSession(corvane::ByteReader& r);
// The standard prefix; the reader ends at 28.
TStandardPrefix ReadStandardPrefix(corvane::ByteReader& r);
// A packet with the standard prefix written; the writer stands at 28.
corvane::ByteWriter StandardWriter(std::uint32_t cmd, std::size_t size, const TStandardPrefix& prefix);

// A short string that ends the packet: its length byte and exactly that many
// bytes, whatever the capacity the sender had in mind.
std::string TrailingShortString(corvane::ByteReader& r);

// The message when the reader read all of it.
template <class TMessage>
std::optional<TMessage> Decoded(const corvane::ByteReader& r, TMessage message) {
    if (!r.Ok())
        return std::nullopt;
    return message;
}

}  // namespace message_codec

// A command whose packet carries nothing the other side reads: the marker
// and the id (Size 8), or a whole header (Size 20). Any packet that holds
// the id decodes.
template <std::uint32_t Id, std::size_t PacketSize>
struct TBodilessMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = PacketSize;

    static std::optional<TBodilessMessage> Read(TPacketView packet) {
        return message_codec::Decoded(message_codec::Reader(packet, message_codec::IdOnlySize),
                                      TBodilessMessage{});
    }
    TPacketBytes Write() const {
        corvane::ByteWriter w(Size);
        w.U32(PACKET_MARKER).U32(Cmd);
        return w.Take();
    }

    friend bool operator==(const TBodilessMessage&, const TBodilessMessage&) = default;
};
