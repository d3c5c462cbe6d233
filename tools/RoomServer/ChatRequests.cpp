/*
 * Turns a client's raw packet into a typed request. Each Decode asks RequestReader for a reader,
 * giving it the size for that request, and returns nothing if there is none. The fields are then
 * read one after another, so the order of the reads is the layout: swapping two lines would shift
 * the values after them. WhenRead decides at the end whether the filled request is handed out.
 */
#include "tools/RoomServer/ChatRequests.h"

std::optional<TChatRequest> TChatRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 70);
    if (!r)
        return std::nullopt;
    TChatRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.ToUserId = r->I32();
    q.ToNickname = r->ShortString(31);
    q.Stealthily = r->U8();
    q.AutoReply = r->U8();
    // Read last, as its length varies and it would move whatever followed it.
    q.Html = r->CountedText();
    return WhenRead(*r, q);
}

std::optional<TShakeRequest> TShakeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 92);
    if (!r)
        return std::nullopt;
    TShakeRequest q;
    // Only the user id of the origin is filled here; `q.UserId` is a separate field that follows
    // the nickname.
    q.Origin.UserId = r->Seek(20).I32();
    q.OwnNick = r->ShortString(31);
    q.UserId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TDiceRequest> TDiceRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 26);
    if (!r)
        return std::nullopt;
    TDiceRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    // Offset 20, 4 bytes of user id and these 2 bytes make up the 26 given above.
    q.Value = r->U16();
    return WhenRead(*r, q);
}

std::optional<TTempNoticeRequest> TTempNoticeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 68);
    if (!r)
        return std::nullopt;
    TTempNoticeRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.OwnNick = r->Seek(32).ShortString(31);
    q.Text = r->CountedText();
    return WhenRead(*r, q);
}

std::optional<TSystemNoticeRequest> TSystemNoticeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 283);
    if (!r)
        return std::nullopt;
    TSystemNoticeRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    q.RoomId = r->U32();
    q.Origin.Session = r->U32();
    q.Text = r->ShortString(250);
    return WhenRead(*r, q);
}

std::optional<THornRequest> THornRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 327);
    if (!r)
        return std::nullopt;
    THornRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    q.RoomId = r->U32();
    q.Origin.Session = r->U32();
    // The seek jumps over what lies between the session and the kind. The kind is taken as sent,
    // without a range check.
    q.Kind = r->Seek(40).U16();
    q.OwnNick = r->ShortString(31);
    q.Text = r->ShortString(250);
    return WhenRead(*r, q);
}
