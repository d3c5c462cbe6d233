#pragma once
// The handlers of room entry and the user list: the session values with the
// history shown on entry, users entering, listed, leaving and renamed, and the
// room's notices.

#include "Common/Messages/RoomEntryMessages.h"
#include "Corvane/Engine/HandlerContext.h"

class TRoomEntryCommands {
public:
    explicit TRoomEntryCommands(const THandlerContext& context);

    void OnSessionInfo(const TSessionInfo& m);
    void OnUserList(const TUserList& m);
    void OnUserEnter(const TUserEnter& m);
    void OnUserLeave(const TUserLeave& m);
    void OnRoomNotice(const TRoomNoticeMsg& m);
    void OnUserRenamed(const TUserRenamed& m);

private:
    void ReportUserEnter(const TRoomUserInfo& user);

    TRoomState& room_;
    const TViewReporter& view_;
    const corvane::THtmlContext& html_;
};
