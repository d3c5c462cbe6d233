#pragma once
// The engine's table of the users present in the room: one kept copy of each
// user's record, found by id. A user added again takes the new content in
// place, so the kept record stays at its address. The table is bounded: a
// server that lists more users than any room holds is not followed past it.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/RoomUserInfo.h"

class TUserManager final : public corvane::TInterfacedObject<IUserManager> {
public:
    // More than a room server admits; users past it are not kept.
    static constexpr std::size_t MaxUsers = 20000;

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

    std::unordered_map<std::uint32_t, std::unique_ptr<TRoomUserInfo>> users_;
};
