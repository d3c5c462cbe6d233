/*
 * Turns the packets of the paid requests into structs. RequestReader refuses a packet that is too
 * short, the fields are then read in wire order with Seek jumping to fixed offsets, and WhenRead
 * hands over the result only if the reading succeeded. The values themselves are not judged, so a
 * gift's count may arrive as zero or negative.
 */
#include "tools/RoomServer/GiftRequests.h"

namespace {
// A gift request ends in 23 zero bytes after its text.
constexpr std::size_t GiftTail = 23;
}  // namespace

std::optional<TGiftRequest> TGiftRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 47 + GiftTail);
    if (!r)
        return std::nullopt;
    TGiftRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.ReceiverId = r->I32();
    q.GiftId = r->I32();
    q.Count = r->I32();
    // Count ends at byte 40; the two bytes before the flag at 42 are skipped.
    q.WorldFlag = r->Seek(42).U8();
    q.Text = r->CountedText();
    // The text's length comes from the packet, so the size check above does not prove the tail is
    // there: 70 bytes with a text of 5 leave 18, fewer than 23, and the request is refused.
    if (r->Remaining() < GiftTail)
        r->Fail();
    return WhenRead(*r, q);
}

std::optional<TChequeRequest> TChequeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 104);
    if (!r)
        return std::nullopt;
    TChequeRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    q.Origin.Session = r->U32();
    q.RoomId = r->U32();
    q.PictureId = r->U16();
    q.Amount = r->U16();
    // A nickname field takes 32 bytes whatever its text, so the size adds up: 36 + 32 + 4 + 32 =
    // 104.
    q.OwnNick = r->ShortString(31);
    q.ReceiverId = r->I32();
    q.ReceiverNick = r->ShortString(31);
    return WhenRead(*r, q);
}

std::optional<TExchangeRequest> TExchangeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 66);
    if (!r)
        return std::nullopt;
    TExchangeRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.Amount = r->Seek(62).I32();
    return WhenRead(*r, q);
}
