#pragma once
// What the user menu of the room window offers on a listed user: which of
// its items are shown and which may be clicked, by the own role and level and
// by the user's role, microphone, chat ban and seal. Codes are compared as
// the signed 16-bit numbers the servers send. The rules only decide what the
// window offers; the server applies its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The items in menu order.
enum class TUserMenuItem : std::uint8_t {
    AddMic,
    AddRoomManager,
    AddTmpManager,
    InquiryIP,
    DropUser,
    BlackUser,
    DropAndBalckUser,
    DropAndBlackIP,
    CancelPriMic,
    UserInfo,
    SelectGiveUser,
    GiftAttachMessage,
    GiveWorldGiftProp,
    Seal,
    ClearSeal,
    SelectToChat,
    ReqMic,
    BanChat,
    AddVIPMic,
};
inline constexpr std::size_t kUserMenuItemCount = 19;

// The local user.
struct TUserMenuViewer {
    std::int32_t UserId = 0;
    std::int16_t Role = 0;
    std::int16_t Level = 0;
    bool RoomOwner = false;  // the room's owner or one of its vice owners
};

// The user the menu opened on.
struct TUserMenuTarget {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int16_t Role = 0;
    std::int16_t MicKind = -1;
    bool ChatBanned = false;
    std::int32_t SealPicture = -1;
};

struct TUserMenuItemState {
    bool Visible = true;
    bool Enabled = true;
    friend bool operator==(const TUserMenuItemState&, const TUserMenuItemState&) = default;
};

struct TUserMenuState {
    std::array<TUserMenuItemState, kUserMenuItemCount> Items{};
    std::string AddMicCaption;
    // Empty: the item keeps the caption it had (a target above the temporary managers).
    std::string TmpManagerCaption;
    std::string BanChatCaption;

    const TUserMenuItemState& operator[](TUserMenuItem item) const {
        return Items[static_cast<std::size_t>(item)];
    }
    TUserMenuItemState& operator[](TUserMenuItem item) { return Items[static_cast<std::size_t>(item)]; }
};

// The item's caption as the menu is built; a separator stands before
// SelectGiveUser and before BanChat.
const char* UserMenuCaption(TUserMenuItem item);

TUserMenuState UserMenuState(const TUserMenuViewer& viewer, const TUserMenuTarget& target);

// A level range such as 1050 to 1099: at least `from` and in the thousands of ten hundreds.
bool LevelFrom(std::int16_t level, std::int16_t from);
// Whether the user-information query is the viewer's to make on the target.
bool MayQueryUserInfo(const TUserMenuViewer& viewer, std::int32_t targetId);
