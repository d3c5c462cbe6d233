// The room user table.

#include <gtest/gtest.h>

#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/UserManager.h"
#include "tests/Corvane/Engine/EngineFixture.h"

namespace {
// Gives each test its own new table, held by an interface pointer and used through IUserManager;
// the tests name the concrete class only for its MaxUsers.
corvane::TInterfacePtr<IUserManager> NewTable() {
    return corvane::TInterfacePtr<IUserManager>(new TUserManager());
}
}  // namespace

// A pointer from FindUser must outlive a second AddUser with the same id: the record is
// overwritten in place, so the count stays 1 and the old pointer reads the new content.
TEST(UserManagerTest, AddingAPresentUserKeepsOneEntryAtTheSameAddress) {
    auto users = NewTable();
    const TRoomUserInfo first = MakeUser(7, "old", 1, 100);
    users->AddUser(&first);
    TRoomUserInfo* kept = users->FindUser(7);
    ASSERT_NE(kept, nullptr);
    const TRoomUserInfo second = MakeUser(7, "new", 2, 300);
    users->AddUser(&second);
    EXPECT_EQ(users->GetUserCount(), 1);
    EXPECT_EQ(users->FindUser(7), kept);
    EXPECT_EQ(*kept, second);
}

TEST(UserManagerTest, LookUpRemoveAndClear) {
    auto users = NewTable();
    for (std::uint32_t id : {1u, 2u, 3u}) {
        const TRoomUserInfo u = MakeUser(id, "n", 1, 100);
        users->AddUser(&u);
    }
    EXPECT_EQ(users->FindUser(9), nullptr);
    users->RemoveUser(9);  // absent: ignored
    users->RemoveUser(2);
    EXPECT_EQ(users->FindUser(2), nullptr);
    EXPECT_EQ(users->GetUserCount(), 2);
    users->AddUser(nullptr);
    EXPECT_EQ(users->GetUserCount(), 2);
    users->ClearUsers();
    EXPECT_EQ(users->GetUserCount(), 0);
}

// ResetCastleRoles changes a user only if the whole Role is 100 or 200. The expected role then
// equals Level / 100 in whole numbers: 1050 gives 10, 2020 gives 20 and 99 gives 0.
TEST(UserManagerTest, RolesAndCastleReset) {
    struct Case {
        std::uint16_t Role;
        std::uint16_t Level;
        std::uint16_t After;
    };
    const Case cases[] = {{100, 1050, 10},
                          {200, 2020, 20},
                          {100, 99, 0},
                          {50, 1050, 50},
                          {356, 1050, 356} /* low byte 100 stays */};
    // Ids run from 1 in the order of the cases, so the second loop finds each user again by
    // restarting the count.
    auto users = NewTable();
    std::uint32_t id = 1;
    for (const Case& c : cases) {
        const TRoomUserInfo u = MakeUser(id++, "n", c.Role, c.Level);
        users->AddUser(&u);
    }
    users->ResetCastleRoles();
    id = 1;
    for (const Case& c : cases)
        EXPECT_EQ(users->FindUser(static_cast<std::int32_t>(id++))->Role, c.After)
            << c.Role << "/" << c.Level;

    // User 1 holds role 10 after the reset, so reading 200 shows that the call took effect.
    users->SetUserRole(1, 200);
    EXPECT_EQ(users->FindUser(1)->Role, 200);
    users->SetUserRole(99, 200);  // absent: ignored
}

TEST(UserManagerTest, TheTableStopsAtItsBoundButPresentUsersStillChange) {
    auto users = NewTable();
    for (std::uint32_t id = 1; id <= TUserManager::MaxUsers; ++id) {
        const TRoomUserInfo u = MakeUser(id, "n", 1, 100);
        users->AddUser(&u);
    }
    // The first id the loop did not use, so this is a new user meeting a full table: the add is
    // dropped without any sign to the caller.
    const TRoomUserInfo extra = MakeUser(TUserManager::MaxUsers + 1, "late", 1, 100);
    users->AddUser(&extra);
    EXPECT_EQ(users->GetUserCount(), static_cast<std::int32_t>(TUserManager::MaxUsers));
    EXPECT_EQ(users->FindUser(static_cast<std::int32_t>(TUserManager::MaxUsers + 1)), nullptr);

    TRoomUserInfo* kept = users->FindUser(7);
    const TRoomUserInfo again = MakeUser(7, "again", 30, 100);
    users->AddUser(&again);
    EXPECT_EQ(users->FindUser(7), kept);  // same address, new content
    EXPECT_EQ(kept->Role, 30);

    // Removing one user frees one place, and the user refused before now gets in.
    users->RemoveUser(7);
    users->AddUser(&extra);  // room again
    EXPECT_NE(users->FindUser(static_cast<std::int32_t>(TUserManager::MaxUsers + 1)), nullptr);
}
