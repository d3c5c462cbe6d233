/*
 * Decodes the microphone and video packets, each with the same three steps: check the least size,
 * read the fields in wire order, and return the struct only if no read failed. The order of the
 * reads is the packet layout, since each read moves the position on; swapping two lines would
 * shift the fields after them. Whether the user, kind or holder named makes sense is left to the
 * caller.
 */
#include "tools/RoomServer/MicRequests.h"

std::optional<TTakeMicRequest> TTakeMicRequest::Decode(std::span<const std::uint8_t> packet) {
    // The standard origin ends at byte 28 and the mode takes 2 more, hence 30.
    auto r = RequestReader(packet, 30);
    if (!r)
        return std::nullopt;
    TTakeMicRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.Mode = r->I16();
    return WhenRead(*r, q);
}

std::optional<TReleaseMicRequest> TReleaseMicRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 28);
    if (!r)
        return std::nullopt;
    TReleaseMicRequest q;
    q.Origin = ReadStandardOrigin(*r);
    return WhenRead(*r, q);
}

std::optional<TInviteRequest> TInviteRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 66);
    if (!r)
        return std::nullopt;
    TInviteRequest q;
    q.Origin = ReadStandardOrigin(*r);
    // The nickname takes a fixed 32 bytes, so the user id lies at 60 and the kind at 64, which
    // makes 66.
    q.OwnNick = r->ShortString(31);
    q.UserId = r->I32();
    q.MicKind = r->I16();
    return WhenRead(*r, q);
}

std::optional<TCancelMicRequest> TCancelMicRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 64);
    if (!r)
        return std::nullopt;
    TCancelMicRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.OwnNick = r->ShortString(31);
    q.UserId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TVideoRequest> TVideoRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 68);
    if (!r)
        return std::nullopt;
    TVideoRequest q;
    q.Origin = ReadStandardOrigin(*r);
    // The nickname starts at 32 here, not right after the origin at 28, so four bytes are skipped;
    // 32 + 32 + 4 gives the 68 checked above.
    q.OwnNick = r->Seek(32).ShortString(31);
    q.HolderId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TVideoAnswerRequest> TVideoAnswerRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 73);
    if (!r)
        return std::nullopt;
    TVideoAnswerRequest q;
    // This packet has no session after the user id: the nickname follows at 24, so
    // ReadStandardOrigin would read past its place.
    q.Origin.UserId = r->Seek(20).I32();
    q.OwnNick = r->ShortString(31);
    q.RequesterId = r->I32();
    q.MicKind = r->U16();
    q.MediaIp1 = r->U32();
    q.MediaIp2 = r->U32();
    q.MediaPort = r->U16();
    q.Agree = r->U8();
    return WhenRead(*r, q);
}

std::optional<TCloseVideoRequest> TCloseVideoRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 28);
    if (!r)
        return std::nullopt;
    TCloseVideoRequest q;
    // The holder's id follows the user id directly, at 24; Origin.Session is not filled.
    q.Origin.UserId = r->Seek(20).I32();
    q.HolderId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TCutViewerRequest> TCutViewerRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 60);
    if (!r)
        return std::nullopt;
    TCutViewerRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    q.OwnNick = r->ShortString(31);
    q.ViewerId = r->I32();
    return WhenRead(*r, q);
}
