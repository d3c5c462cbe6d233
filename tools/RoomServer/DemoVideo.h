#pragma once
// Watching private microphones in the demo room: a request goes to the
// holder, whose client answers on its own or lets its user decide; the answer
// goes back to the one who asked with the holder's media values, and an
// agreeing one makes him a viewer. Viewers who stop watching are reported to
// the holder, viewers the holder cuts off are told so. Requests to someone
// not on a private microphone, answers nobody asked for and cuts of
// non-viewers are dropped.

#include <cstdint>
#include <set>
#include <utility>

#include "Common/Messages/MicMessages.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoVideo {
public:
    explicit TDemoVideo(const TRoomContext& room);

    // Forgets a leaving member's requests; the holders he watched learn he left.
    void ForgetLeaving(const TRoomMember& member);

private:
    void OnRequest(TRoomMember& requester, const TRequestVideo& request);
    void OnAnswer(TRoomMember& holder, const TAnswerVideo& request);
    void OnClose(TRoomMember& viewer, const TCloseVideo& request);
    void OnCut(TRoomMember& holder, const TCutPersonMic& request);
    // The room's relay, if any, and taking a viewer's right to a stream there.
    corvane::media::TMediaRelay* Relay() const;
    void Revoke(const TRoomMember& holder, std::uint32_t viewerId);

    TRoomContext room_;
    // Requests not answered yet: (holder, requester).
    std::set<std::pair<std::int32_t, std::int32_t>> pending_;
};
