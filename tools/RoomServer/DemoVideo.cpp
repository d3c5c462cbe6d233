/*
 * Takes each viewing of a private microphone through its steps: a request waits in pending_, the
 * holder's answer removes it, and an agreeing one puts the asker into the holder's Viewers and
 * grants him the stream at the relay. A close, a cut or the viewer's departure takes back both the
 * Viewers entry and the relay right. pending_ and Viewers hold member ids (Id()), while the relay
 * is told user ids (User.UserId).
 */
#include "tools/RoomServer/DemoVideo.h"

#include <QtGlobal>
#include <iterator>

#include "Common/Commands.h"
#include "Common/Messages/MicMessages.h"
#include "tools/RoomAnswers/MicAnswers.h"

using namespace room_answers;

// The handlers capture this, so the object has to stay at its address for as long as the room
// routes requests to it.
TDemoVideo::TDemoVideo(const TRoomContext& room) : room_(room) {
    RouteRequest<TRequestVideo>(room_, [this](TRoomMember& m, const TRequestVideo& q) { OnRequest(m, q); });
    RouteRequest<TAnswerVideo>(room_, [this](TRoomMember& m, const TAnswerVideo& q) { OnAnswer(m, q); });
    RouteRequest<TCloseVideo>(room_, [this](TRoomMember& m, const TCloseVideo& q) { OnClose(m, q); });
    RouteRequest<TCutPersonMic>(room_, [this](TRoomMember& m, const TCutPersonMic& q) { OnCut(m, q); });
}

void TDemoVideo::ForgetLeaving(const TRoomMember& member) {
    // The leaving member may be the holder or the requester of a pair, so both sides are compared;
    // erase returns the next entry, which keeps the iterator valid.
    for (auto it = pending_.begin(); it != pending_.end();)
        it = it->first == member.Id() || it->second == member.Id() ? pending_.erase(it) : std::next(it);
    for (TRoomMember* holder : room_.Members.InOrder())
        if (holder->Viewers.erase(member.Id()) != 0) {
            Revoke(*holder, member.User.UserId);
            room_.Members.Send(*holder, VideoClosed(member.User.UserId));
        }
}

void TDemoVideo::OnRequest(TRoomMember& requester, const TRequestVideo& request) {
    const TRoomMember* holder = room_.Members.Find(request.HolderId);
    // A MicKind below 2 is no private microphone; nobody can ask to watch himself either.
    if (holder == nullptr || holder == &requester || holder->User.MicKind < 2) {
        qInfo("roomserver: %d asks to watch %d, who has no private microphone; dropped", requester.Id(),
              request.HolderId);
        return;
    }
    // A set, so asking again before the answer keeps a single entry, though the holder is sent the
    // request again.
    pending_.insert({holder->Id(), requester.Id()});
    room_.Members.Send(*holder,
                       VideoRequest(requester.User.UserId, static_cast<std::int16_t>(requester.Role()),
                                    static_cast<std::int16_t>(requester.Level()), requester.User.Nickname));
}

void TDemoVideo::OnAnswer(TRoomMember& holder, const TAnswerVideo& request) {
    // Erasing is both the check and the use of the request: with {7, 9} waiting, member 7's answer
    // to 9 passes once and a second one is dropped. A refusal uses the request up as well.
    if (pending_.erase({holder.Id(), request.TargetId}) == 0) {
        qInfo("roomserver: %d answers a video request of %d that was not made; dropped", holder.Id(),
              request.TargetId);
        return;
    }
    const TRoomMember* requester = room_.Members.Find(request.TargetId);
    if (requester == nullptr)
        return;
    // The holder may have left the private microphone since the request came, so his kind is
    // tested again; his agreement then goes out as Agree 0 and grants nothing.
    const bool agree = request.Agree != 0 && holder.User.MicKind >= 2;
    if (agree) {
        holder.Viewers.insert(requester->Id());
        if (Relay() != nullptr && holder.MediaPort != 0)
            Relay()->Grant(holder.MediaPort, requester->User.UserId);
    }
    const TAnswerVideo answer{.HolderId = holder.Id(),
                              .Nickname = holder.User.Nickname,
                              .TargetId = requester->Id(),
                              .MicKind = static_cast<std::uint16_t>(holder.User.MicKind),
                              .MediaIp1 = holder.MediaIp1,
                              .MediaIp2 = holder.MediaIp2,
                              .MediaPort = holder.MediaPort,
                              .Agree = static_cast<std::uint8_t>(agree ? 1 : 0)};
    room_.Members.Send(*requester, answer.Write());
}

void TDemoVideo::OnClose(TRoomMember& viewer, const TCloseVideo& request) {
    TRoomMember* holder = room_.Members.Find(request.HolderId);
    // The erase count is 0 for someone who is not watching, so a repeated close neither revokes
    // nor tells the holder again.
    if (holder != nullptr && holder->Viewers.erase(viewer.Id()) != 0) {
        Revoke(*holder, viewer.User.UserId);
        room_.Members.Send(*holder, VideoClosed(viewer.User.UserId));
    }
}

void TDemoVideo::OnCut(TRoomMember& holder, const TCutPersonMic& request) {
    const TRoomMember* viewer = room_.Members.Find(request.ViewerId);
    // Only the sender's own Viewers are searched, so a member can cut off nobody else's viewers.
    if (viewer != nullptr && holder.Viewers.erase(viewer->Id()) != 0) {
        Revoke(holder, viewer->User.UserId);
        room_.Members.Send(*viewer, PersonMicCut(RefOf(holder)));
    }
}

// Null when the room has no media or its media has no relay, so callers test it before use.
corvane::media::TMediaRelay* TDemoVideo::Relay() const {
    return room_.Media != nullptr ? room_.Media->Relay : nullptr;
}

void TDemoVideo::Revoke(const TRoomMember& holder, std::uint32_t viewerId) {
    // The same test as before Grant in OnAnswer: without a relay or with port 0 there is no stream
    // to take the right from.
    if (Relay() != nullptr && holder.MediaPort != 0)
        Relay()->Revoke(holder.MediaPort, viewerId);
}
