/*
 * Turns raw packets into typed requests. A decoder asks RequestReader for a reader over the
 * packet, naming a size for its request, and gives nullopt when it gets none. It then reads the
 * fields one after another, each read moving the reader on, and passes the result through
 * WhenRead. So the order of the reads is the packet's layout and must not change.
 */
#include "tools/RoomServer/SettingRequests.h"

std::optional<TSaveRoomInfoRequest> TSaveRoomInfoRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 28 + TRoomInfo::Size);
    if (!r)
        return std::nullopt;
    TSaveRoomInfoRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.Room = TRoomInfo::Read(*r);
    return WhenRead(*r, q);
}

std::optional<TSaveNoticeRequest> TSaveNoticeRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 38);
    if (!r)
        return std::nullopt;
    TSaveNoticeRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.Index = r->Seek(32).U16();
    q.Text = r->CountedText();
    return WhenRead(*r, q);
}

std::optional<TModifyInfoRequest> TModifyInfoRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 130);
    if (!r)
        return std::nullopt;
    TModifyInfoRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.PasswordDigest = r->ShortString(33);
    q.Nickname = r->ShortString(31);
    q.NewPasswordDigest = r->ShortString(33);
    q.FaceIndex = r->U16();
    return WhenRead(*r, q);
}

std::optional<TFavoriteRequest> TFavoriteRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 28);
    if (!r)
        return std::nullopt;
    TFavoriteRequest q;
    // Of the origin only the user id is read here. The two four-byte fields from offset 20 end at
    // 28, the size asked for above.
    q.Origin.UserId = r->Seek(20).I32();
    q.RoomId = r->U32();
    return WhenRead(*r, q);
}

std::optional<TLookupRequest> TLookupRequest::DecodeUserInfo(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 36);
    if (!r)
        return std::nullopt;
    TLookupRequest q;
    r->Seek(24);
    q.Origin.UserId = r->I32();
    q.Origin.Session = r->U32();
    q.UserId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TLookupRequest> TLookupRequest::DecodeUserIp(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 32);
    if (!r)
        return std::nullopt;
    TLookupRequest q;
    // The session comes before the user id here, the reverse of DecodeUserInfo.
    q.Origin.Session = r->Seek(20).U32();
    q.Origin.UserId = r->I32();
    q.UserId = r->I32();
    return WhenRead(*r, q);
}
