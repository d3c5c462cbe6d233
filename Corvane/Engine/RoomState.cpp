#include "Corvane/Engine/RoomState.h"

TRoomState::TRoomState(TEngineRecords& records, IUserManager& users, TGiftManager& gifts)
    : records_(records), users_(users), gifts_(gifts) {}

bool TRoomState::IsMyself(std::int64_t userId) const {
    return userId == records_.Myself.UserId;
}

std::optional<TRoomUserInfo> TRoomState::CopyOfUser(std::int32_t userId) {
    if (const TRoomUserInfo* user = users_.FindUser(userId))
        return *user;
    return std::nullopt;
}

void TRoomState::ForgetUser(std::int32_t userId) {
    // Also when the table no longer holds him (a sink call may have emptied
    // it): no gift line may name a user who has gone.
    gifts_.PurgeUserGifts(userId);
    gifts_.DropUserTotals(userId);
    users_.RemoveUser(userId);
}
