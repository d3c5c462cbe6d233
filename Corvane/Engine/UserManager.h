#pragma once
// The engine's table of the users present in the room: one kept copy of each
// user's record, in order of arrival. A user added again takes the new content
// in place, so the kept record stays at its address.

#include <memory>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/RoomUserInfo.h"

class TUserManager final : public corvane::TInterfacedObject<IUserManager> {
public:
    TUserManager() = default;

    void AddUser(const TRoomUserInfo* user) override;
    TRoomUserInfo* FindUser(std::int32_t userId) override;
    void RemoveUser(std::int32_t userId) override;
    void ClearUsers() override;
    std::int32_t GetUserCount() override;
    void SetUserRole(std::int32_t userId, std::uint16_t role) override;
    void ResetCastleRoles() override;

private:
    ~TUserManager() override;

    std::vector<std::unique_ptr<TRoomUserInfo>> users_;
};
