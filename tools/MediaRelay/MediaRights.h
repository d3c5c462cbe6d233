#pragma once
// Who may send and watch each microphone's stream, as the room server tells
// the relay: the room's members (with their login session and whether they
// are VIP members), each open microphone's holder and kind, and the viewers a
// holder agreed to. Only the holder publishes; who subscribes follows the
// kind: public (1) and open private (2) any member, VIP private (3) VIP
// members, consent private (4) those the holder agreed to. The holder may
// always watch his own stream.
//
// Values that are not those of a member in the room now are refused with
// NotMember, whatever else is wrong, so that a guess learns nothing from the
// answer; the finer reasons go only to the member's own values.

#include <cstdint>
#include <map>
#include <set>

#include "Platform/Media/Core/MediaControl.h"

namespace corvane::media {

struct TMemberPass {
    std::uint32_t Session = 0;
    std::uint16_t SessionShort = 0;
    bool Vip = false;
};

class TMediaRights {
public:
    static constexpr std::uint16_t PublicKind = 1;
    static constexpr std::uint16_t OpenKind = 2;
    static constexpr std::uint16_t VipKind = 3;
    static constexpr std::uint16_t ConsentKind = 4;

    void SetMember(std::uint32_t userId, const TMemberPass& pass);
    // Also closes what he holds and forgets what he was granted.
    void RemoveMember(std::uint32_t userId);

    void OpenMic(std::uint16_t mic, std::uint32_t holderId, std::uint16_t kind);
    // Revokes every viewer of it.
    void CloseMic(std::uint16_t mic);
    void Grant(std::uint16_t mic, std::uint32_t viewerId);
    void Revoke(std::uint16_t mic, std::uint32_t viewerId);

    ERefusal MayPublish(std::uint16_t mic, const TMediaControl& who) const;
    ERefusal MaySubscribe(std::uint16_t mic, const TMediaControl& who) const;
    bool IsOpen(std::uint16_t mic) const { return mics_.contains(mic); }

private:
    struct TMic {
        std::uint32_t Holder = 0;
        std::uint16_t Kind = 0;
        std::set<std::uint32_t> Granted;
    };
    // NotMember when the user or his session is not the room's.
    ERefusal Check(const TMediaControl& who, const TMemberPass** pass) const;

    std::map<std::uint32_t, TMemberPass> members_;
    std::map<std::uint16_t, TMic> mics_;
};

}  // namespace corvane::media
