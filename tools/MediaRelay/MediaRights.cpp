/*
 * Keeps who is in the room and which microphones are open, and answers whether a peer may publish
 * or subscribe. Both questions first match the peer's session against its member pass, then look
 * at the microphone, so a stranger learns nothing about which ports are open. There is no lock
 * here: the caller has to keep changes and questions apart.
 */
#include "tools/MediaRelay/MediaRights.h"

namespace corvane::media {

void TMediaRights::SetMember(std::uint32_t userId, const TMemberPass& pass) {
    // Replaces the whole pass, so a peer still using an earlier session is no longer a member.
    members_[userId] = pass;
}

void TMediaRights::RemoveMember(std::uint32_t userId) {
    members_.erase(userId);
    for (auto it = mics_.begin(); it != mics_.end();) {
        it->second.Granted.erase(userId);
        // Microphones the member held go as well, and erase hands back the next entry to continue
        // from.
        it = it->second.Holder == userId ? mics_.erase(it) : std::next(it);
    }
}

void TMediaRights::OpenMic(std::uint16_t mic, std::uint32_t holderId, std::uint16_t kind) {
    // Overwrites any earlier record of the port, so grants from its last use do not carry over.
    mics_[mic] = TMic{.Holder = holderId, .Kind = kind, .Granted = {}};
}

void TMediaRights::CloseMic(std::uint16_t mic) {
    mics_.erase(mic);
}

void TMediaRights::Grant(std::uint16_t mic, std::uint32_t viewerId) {
    // A grant for a port that is not open is dropped, not kept for later.
    if (auto it = mics_.find(mic); it != mics_.end())
        it->second.Granted.insert(viewerId);
}

void TMediaRights::Revoke(std::uint16_t mic, std::uint32_t viewerId) {
    if (auto it = mics_.find(mic); it != mics_.end())
        it->second.Granted.erase(viewerId);
}

ERefusal TMediaRights::Check(const TMediaControl& who, const TMemberPass** pass) const {
    const auto it = members_.find(who.UserId);
    // The user id alone is not enough: both session values must match too.
    if (it == members_.end() || it->second.Session != who.Session ||
        it->second.SessionShort != who.SessionShort)
        return ERefusal::NotMember;
    *pass = &it->second;
    return ERefusal::None;
}

ERefusal TMediaRights::MayPublish(std::uint16_t mic, const TMediaControl& who) const {
    const TMemberPass* pass = nullptr;
    if (const ERefusal r = Check(who, &pass); r != ERefusal::None)
        return r;
    const auto it = mics_.find(mic);
    if (it == mics_.end())
        return ERefusal::NoStream;
    return it->second.Holder == who.UserId ? ERefusal::None : ERefusal::NotHolder;
}

ERefusal TMediaRights::MaySubscribe(std::uint16_t mic, const TMediaControl& who) const {
    const TMemberPass* pass = nullptr;
    if (const ERefusal r = Check(who, &pass); r != ERefusal::None)
        return r;
    const auto it = mics_.find(mic);
    if (it == mics_.end())
        return ERefusal::NoStream;
    const TMic& m = it->second;
    // The holder may watch its own microphone whatever its kind, without a grant or VIP standing.
    if (m.Holder == who.UserId)
        return ERefusal::None;
    switch (m.Kind) {
        case PublicKind:
        case OpenKind:
            return ERefusal::None;
        case VipKind:
            return pass->Vip ? ERefusal::None : ERefusal::NotVip;
        case ConsentKind:
            return m.Granted.contains(who.UserId) ? ERefusal::None : ERefusal::NoConsent;
        // A kind not listed above is closed to everyone but the holder.
        default:
            return ERefusal::NoStream;
    }
}

}  // namespace corvane::media
