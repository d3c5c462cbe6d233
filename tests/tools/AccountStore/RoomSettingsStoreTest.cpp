// The demo rooms' saved settings: what is saved is read back, a second save
// replaces the first, rooms keep apart, and a reopened file still has them.

#include "tools/AccountStore/RoomSettingsStore.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

TEST(RoomSettingsStoreTest, SavedRoomsReadBackAcrossAReopen) {
    TTempFolder folder;
    const std::string path = folder / "community.db";
    struct TCase {
        std::uint32_t room;
        TStoredRoom saved;
    };
    std::vector<std::uint8_t> record(136, 0);
    record[4] = 0xE6;  // bytes of every value, zeros among them
    record[135] = 0xFF;
    const TCase cases[] = {
        {88,
         {record,
          {"欢迎<br>第二行{style}font:bold 12pt 宋体;color:#FF0000", "<b>公告</b>", "", "'引号' \"双\""}}},
        {89, {std::vector<std::uint8_t>(136, 7), {"", "", "", ""}}},
        {88, {std::vector<std::uint8_t>(136, 1), {"换了", "", "", ""}}},  // replaces the first
    };
    {
        auto store = TRoomSettingsStore::Open(path);
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->Load(88).has_value());
        for (const TCase& c : cases) {
            ASSERT_TRUE(store->Save(c.room, c.saved));
            EXPECT_EQ(store->Load(c.room), c.saved);
        }
    }
    auto reopened = TRoomSettingsStore::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Load(88), cases[2].saved);
    EXPECT_EQ(reopened->Load(89), cases[1].saved);
    EXPECT_FALSE(reopened->Load(90).has_value());
}

TEST(RoomSettingsStoreTest, AFileThatCannotBeUsedGivesNoStore) {
    TTempFolder folder;
    EXPECT_FALSE(TRoomSettingsStore::Open(folder / "missing/folder/community.db"));
}
