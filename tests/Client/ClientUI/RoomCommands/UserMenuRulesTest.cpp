// The user menu's items by role and level: for each case, the items shown
// and the items that may be clicked, in menu order.

#include <gtest/gtest.h>

#include <string>

#include "Client/ClientUI/RoomCommands/UserMenuRules.h"

namespace {

using enum TUserMenuItem;

// The item's numeric value is the index into this table, so the names must stand in the same order
// as the enumerators. A name left out or moved gives later items the wrong text in the lists
// compared below. The spelling DropAndBalckUser is repeated in the expected lists and has to match
// them.
const char* NameOf(TUserMenuItem item) {
    static const char* const names[] = {"AddMic",
                                        "AddRoomManager",
                                        "AddTmpManager",
                                        "InquiryIP",
                                        "DropUser",
                                        "BlackUser",
                                        "DropAndBalckUser",
                                        "DropAndBlackIP",
                                        "CancelPriMic",
                                        "UserInfo",
                                        "SelectGiveUser",
                                        "GiftAttachMessage",
                                        "GiveWorldGiftProp",
                                        "Seal",
                                        "ClearSeal",
                                        "SelectToChat",
                                        "ReqMic",
                                        "BanChat",
                                        "AddVIPMic"};
    return names[static_cast<int>(item)];
}

// The flag is a pointer to a member, so one loop lists either the visible or the enabled items.
// Walking by index gives menu order, with one blank between names and an empty text when no item
// has the flag.
std::string Listed(const TUserMenuState& state, bool TUserMenuItemState::*flag) {
    std::string text;
    for (std::size_t i = 0; i < kUserMenuItemCount; ++i)
        if (state.Items[i].*flag)
            text += std::string(text.empty() ? "" : " ") + NameOf(static_cast<TUserMenuItem>(i));
    return text;
}

// The viewer has this id in all the tests here; a target with the same id is the viewer's own
// entry.
constexpr std::int32_t kOwn = 5001;
constexpr std::int32_t kOther = 5002;

// The user the menu opened on, as the list has him.
struct MenuUser {
    std::int32_t id;
    // A micKind of -1 stands in the rows that put the user on no microphone. CancelPriMic and
    // ReqMic are expected as enabled only in the rows with 2 or 3, not with 1 or -1.
    std::int16_t role, micKind;
    bool chatBanned;
    // The value -1 means no seal: ClearSeal is enabled only in the row that has 3 here.
    std::int32_t seal;
};

// Both lists are compared as whole texts, so the order of the items and the single blanks count.
// An item may be enabled without being visible: role 28 has UserInfo enabled but not shown.
struct MenuCase {
    const char* name;
    TUserMenuViewer viewer;
    MenuUser user;
    const char* visible;
    const char* enabled;
};

constexpr const char* kMembersItems = "SelectGiveUser GiftAttachMessage Seal ClearSeal SelectToChat ReqMic";
// GiveWorldGiftProp is absent here as well, and from all the lists in the table, so a case fails
// as soon as that item becomes visible or enabled.
constexpr const char* kAllButInfoAndIpBan =
    "AddMic AddRoomManager AddTmpManager InquiryIP DropUser BlackUser DropAndBalckUser CancelPriMic "
    "SelectGiveUser GiftAttachMessage Seal ClearSeal SelectToChat ReqMic BanChat AddVIPMic";

// The class only carries the parameter type. The plain TESTs further down use the same suite name
// but don't derive from it; the parameterised cases run under the prefix "Cases/".
class UserMenuRules : public testing::TestWithParam<MenuCase> {};

TEST_P(UserMenuRules, ShowsAndEnablesItemsByRoleAndLevel) {
    const MenuCase& c = GetParam();
    // The name "m" is filler, as neither list depends on it in what is compared here.
    const TUserMenuTarget target{c.user.id, "m", c.user.role, c.user.micKind, c.user.chatBanned, c.user.seal};
    const TUserMenuState state = UserMenuState(c.viewer, target);
    EXPECT_EQ(Listed(state, &TUserMenuItemState::Visible), c.visible);
    EXPECT_EQ(Listed(state, &TUserMenuItemState::Enabled), c.enabled);
}

// The rows for roles 30, 29 and 28 differ only in the viewer's role and so mark the steps between
// them. From 30 to 29 the visible items stay, but AddMic and AddTmpManager are no longer enabled.
// At 28 the manager items vanish altogether, and DropUser and BanChat are disabled too.
constexpr MenuCase kMenuCases[] = {
    {"room manager on a member",
     {kOwn, 30, 100, false},
     {kOther, 1, -1, false, -1},
     kAllButInfoAndIpBan,
     "AddMic AddTmpManager DropUser UserInfo SelectGiveUser GiftAttachMessage Seal SelectToChat BanChat"},
    {"site manager on a private microphone",
     {kOwn, 255, 100, false},
     {kOther, 1, 2, false, -1},
     "AddMic AddRoomManager AddTmpManager InquiryIP DropUser BlackUser DropAndBalckUser DropAndBlackIP "
     "CancelPriMic UserInfo SelectGiveUser GiftAttachMessage Seal ClearSeal SelectToChat ReqMic BanChat "
     "AddVIPMic",
     "AddMic AddRoomManager AddTmpManager InquiryIP DropUser BlackUser DropAndBalckUser DropAndBlackIP "
     "CancelPriMic UserInfo SelectGiveUser GiftAttachMessage Seal SelectToChat ReqMic BanChat AddVIPMic"},
    {"temporary manager kicks and silences only",
     {kOwn, 29, 100, false},
     {kOther, 1, -1, false, -1},
     kAllButInfoAndIpBan,
     "DropUser UserInfo SelectGiveUser GiftAttachMessage Seal SelectToChat BanChat"},
    {"role 28 sees no manager items",
     {kOwn, 28, 100, false},
     {kOther, 1, -1, false, -1},
     kMembersItems,
     "UserInfo SelectGiveUser GiftAttachMessage Seal SelectToChat"},
    {"own entry with a seal",
     {kOwn, 30, 100, false},
     {kOwn, 30, -1, false, 3},
     kAllButInfoAndIpBan,
     "UserInfo ClearSeal"},
    {"VIP of level 1065 on a VIP microphone",
     {kOwn, 1, 1065, false},
     {kOther, 1, 3, false, -1},
     kMembersItems,
     "InquiryIP BlackUser DropAndBalckUser CancelPriMic UserInfo SelectGiveUser GiftAttachMessage Seal "
     "SelectToChat ReqMic AddVIPMic"},
    {"address banner of role 80 on a temporary manager",
     {kOwn, 80, 100, false},
     {kOther, 29, -1, true, -1},
     "AddMic AddRoomManager AddTmpManager InquiryIP DropUser BlackUser DropAndBalckUser DropAndBlackIP "
     "CancelPriMic SelectGiveUser GiftAttachMessage Seal ClearSeal SelectToChat ReqMic BanChat AddVIPMic",
     "AddMic AddTmpManager InquiryIP DropUser BlackUser DropAndBalckUser DropAndBlackIP UserInfo "
     "SelectGiveUser GiftAttachMessage Seal SelectToChat BanChat AddVIPMic"},
    {"room manager on a room manager",
     {kOwn, 49, 100, false},
     {kOther, 30, 1, false, -1},
     kAllButInfoAndIpBan,
     "AddMic AddRoomManager DropUser BlackUser DropAndBalckUser DropAndBlackIP UserInfo SelectGiveUser "
     "GiftAttachMessage Seal SelectToChat BanChat AddVIPMic"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UserMenuRules, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the row's own name with its blanks can't serve. The index
                             // counts from 0: Case4 is the viewer's own entry with a seal.
                             // Inserting a row renumbers those after it.
                             return "Case" + std::to_string(info.index);
                         });

struct CaptionCase {
    std::int16_t role;
    std::int16_t micKind;
    bool chatBanned;
    const char* tmpManager;  // "" keeps the caption it had
    const char* addMic;
    const char* banChat;
};

// The viewer stays at role 255, so a change of caption can come only from the target's role,
// microphone or chat ban. Microphone kind 2 keeps the same invitation as -1; only kind 1 turns it
// into a cancellation. Role 30 leaves the temporary manager's caption empty.
TEST(UserMenuCaptions, FollowTheUsersState) {
    const CaptionCase cases[] = {
        {1, -1, false, "任命临时管理员", "邀请主持节目", "添加房间禁言"},
        {29, 1, true, "取消临时管理员", "取消主持节目", "取消房间禁言"},
        {30, 2, false, "", "邀请主持节目", "添加房间禁言"},
    };
    for (const CaptionCase& c : cases) {
        const TUserMenuState state =
            UserMenuState({kOwn, 255, 100, false}, {kOther, "m", c.role, c.micKind, c.chatBanned, -1});
        EXPECT_EQ(state.TmpManagerCaption, c.tmpManager) << c.role;
        EXPECT_EQ(state.AddMicCaption, c.addMic) << c.role;
        EXPECT_EQ(state.BanChatCaption, c.banChat) << c.role;
    }
}

// Here the target stays an ordinary user with role 1 and only the viewer changes. The first two
// results are about enabling, the last about visibility.
struct ViewerCase {
    std::int16_t role;
    std::int16_t level;
    bool roomOwner;
    bool appoints;  // AddRoomManager enabled
    bool asksIp;    // InquiryIP enabled
    bool ipBanShown;
};

TEST(UserMenuRules, AppointingAndAddressItemsByRoleAndLevel) {
    // The rows sit on both sides of each limit. Appointing starts at role 49, not 48, but goes by
    // single levels: 1070 and 1080 may, 1075 between them may not. Asking for the address starts
    // at level 1050 and is gone at 1100. Role 0x0131 is 305 with low byte 49: it appoints as 49
    // does, yet also gets the address items that 49 lacks, so those look at more than the low
    // byte.
    const ViewerCase cases[] = {
        {49, 100, false, true, false, false},
        {48, 100, false, false, false, false},
        {50, 100, false, true, true, false},
        {0x0131, 100, false, true, true, true},                               // the low byte is 49
        {static_cast<std::int16_t>(0xFFFF), 100, false, true, false, false},  // -1; low byte 255
        {30, 100, true, true, false, false},
        {1, 1070, false, true, true, false},
        {1, 1080, false, true, true, false},
        {1, 1075, false, false, true, false},
        {1, 1050, false, false, true, false},
        {1, 1049, false, false, false, false},
        {1, 1100, false, false, false, false},
        {70, 100, false, false, true, true},
        {80, 100, false, false, true, true},
        {79, 100, false, false, true, false},
        {235, 100, false, true, true, true},
    };
    for (const ViewerCase& c : cases) {
        const TUserMenuState state =
            UserMenuState({kOwn, c.role, c.level, c.roomOwner}, {kOther, "m", 1, -1, false, -1});
        // Several rows share role 1, so the level is printed too, to tell which row failed.
        EXPECT_EQ(state[AddRoomManager].Enabled, c.appoints) << c.role << " " << c.level;
        EXPECT_EQ(state[InquiryIP].Enabled, c.asksIp) << c.role << " " << c.level;
        EXPECT_EQ(state[DropAndBlackIP].Visible, c.ipBanShown) << c.role << " " << c.level;
    }
}

// Role 235 may ask and 234 may not; with role 1, level 1060 may and 1059 may not. The last row has
// role 255 but targets the viewer himself, so the rank doesn't override the rule about one's own
// entry.
TEST(UserMenuRules, UserInformationIsAskedOnlyOfOthersByManagersAndHighLevels) {
    struct {
        std::int16_t role, level;
        std::int32_t target;
        bool asks;
    } const cases[] = {
        {235, 100, kOther, true}, {234, 100, kOther, false}, {1, 2025, kOther, true},
        {1, 1060, kOther, true},  {1, 1059, kOther, false},  {255, 100, kOwn, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayQueryUserInfo({kOwn, c.role, c.level, false}, c.target), c.asks)
            << c.role << " " << c.level;
}

}  // namespace
