#pragma once
// The handlers of the incoming microphone and video commands (the microphone
// lists, taking and releasing, video requests and answers).

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Messages/MicMessages.h"
#include "Corvane/Engine/HandlerContext.h"

class TMicCommands {
public:
    explicit TMicCommands(const THandlerContext& context);

    void OnMicList(const TMicList& m);
    void OnMicListUpdate(const TMicListUpdate& m);
    void OnMicUpdate(const TMicUpdate& m);
    void OnMicTaken(const TMicTaken& m);
    void OnMicReleased(const TMicReleased& m);
    void OnTakeMicAnswer(const TTakeMicAns& m);
    void OnInviteAnswer(const TInviteToMicAns& m);
    void OnVideoRequest(const TRequestVideoIn& m);
    void OnVideoAnswer(const TAnswerVideo& m);
    void OnCloseVideo(const TCloseVideoIn& m);
    void OnCutPersonMic(const TCutPersonMicIn& m);

private:
    void ReportMics(const std::vector<TMicInfo>& mics, bool skipMyself);
    // Calls `report` with the sink when there is one.
    void Notify(const std::function<void(IClientViewSink&)>& report);
    // The announcement of a private microphone for my own level.
    std::string PrivateMicNotice(std::int32_t userId, const std::string& nickname, int micKind);
    // Runs `step`; an exception escaping it is logged after `label` and swallowed.
    void Guarded(const char* label, const std::function<void()>& step);

    TRoomState& room_;
    const TViewReporter& view_;
    const corvane::THtmlContext& html_;
    IMessageHandlerHost& host_;
};
