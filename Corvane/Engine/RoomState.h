#pragma once
// What the engine knows of its room: its three records, the user table and
// the gift queue. Handlers change it; nothing here reports to the view.

#include <cstdint>
#include <optional>

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/EngineRecords.h"
#include "Corvane/Engine/GiftManager.h"

class TRoomState {
public:
    TRoomState(TEngineRecords& records, IUserManager& users, TGiftManager& gifts);

    TEngineRecords& Records() { return records_; }
    TMyselfInfo& Myself() { return records_.Myself; }
    TRoomInfo& RoomInfo() { return records_.RoomInfo; }
    TRoomNotices& Notices() { return records_.Notices; }
    IUserManager& Users() { return users_; }
    TGiftManager& Gifts() { return gifts_; }

    bool IsMyself(std::int64_t userId) const;
    // A copy of the user's table entry: the table may change inside any sink call.
    std::optional<TRoomUserInfo> CopyOfUser(std::int32_t userId);
    // Drops the user's queued gifts and gift totals, then takes him out of the table.
    void ForgetUser(std::int32_t userId);

private:
    TEngineRecords& records_;
    IUserManager& users_;
    TGiftManager& gifts_;
};
