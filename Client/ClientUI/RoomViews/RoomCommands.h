#pragma once
// The room window's commands on users: the user list's menu with its items
// by role and level, the links of the chat views (user links, the answers to
// video requests, microphone links) and the dice and favourite buttons of
// the chat frame. Each ends in a call of the room's engine.
//
// The menu takes the user's id when it opens; a click looks him up again, so
// a user who left meanwhile gets nothing and no other user is hit.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/RoomCommands/UserMenuRules.h"

namespace corvane {
class TComponent;
class TMenuItem;
class TObject;
class TskSkinPopupMenu;
}  // namespace corvane

class IRoomLines;
class IRoomSession;
class TfrmUserInfo;
class TframeChatView;
class TUserListPanel;
class TVideoRequests;
struct TUserListEntry;

class TRoomCommands {
public:
    // The menu and the dialogs are owned by `window`.
    TRoomCommands(corvane::TComponent& window, IRoomSession& session, IRoomLines& lines,
                  TVideoRequests& videoRequests, TUserListPanel& userList, TframeChatView& chatFrame);
    TRoomCommands(const TRoomCommands&) = delete;
    TRoomCommands& operator=(const TRoomCommands&) = delete;

    corvane::TskSkinPopupMenu& UserMenu() const { return *popUserList_; }
    corvane::TMenuItem& Item(TUserMenuItem item) const { return *items_[static_cast<std::size_t>(item)]; }
    // The user the open menu acts on, if any.
    std::optional<std::int32_t> MenuUserId() const { return menuUserId_; }

    // The menu opens on the selected user.
    void PopUserListPopup();
    void RunItem(TUserMenuItem item);
    // An address clicked in the public or the private chat view.
    void SelectLink(const std::string& address);
    void BetClick();
    // The horn button: the horn for members, a menu of horn and system
    // notice from role 236 on; the horn itself from level 1010 on.
    void LabaClick();
    void NotifyMenuPopup();
    void HornItemClick();
    void SystemNoticeItemClick();
    // The temporary notice: from role 30, and only where the room allows it
    // unless the role is above 234.
    void RoomNoticeClick();
    // The composers these commands open (the horn, the system notice and the
    // temporary notice); unset, nothing opens.
    std::function<void()> OnOpenHorn;
    std::function<void()> OnOpenSystemNotice;
    std::function<void()> OnOpenTempNotice;
    // The gift and seal items of the user menu (the receiver pick, the gift
    // with a message, the world gift, the seal and its clearing), on the
    // user the menu opened on.
    std::function<void(TUserMenuItem item, const TUserMenuTarget& target)> OnGiftItem;

    // The gift panel's exchange: the points exchange dialog for VIP levels.
    void ExchangeClick();
    // The server's answer to a user-information query, shown without a
    // modal loop (it arrives inside the engine's packet dispatch).
    void ShowUserInfo(std::int32_t userId, std::int32_t score, std::int32_t gold, std::uint32_t ip);
    TfrmUserInfo* UserInfoWindow() const { return frmUserInfo_; }

    static TUserMenuTarget TargetOf(const TUserListEntry& entry);

private:
    void BuildMenu();
    void WireLinks();
    TUserMenuViewer Viewer() const;
    void AnswerVideoRequest(const std::string& rest);
    void RequestVideo(const std::string& rest, const char* elementPrefix);
    // Empties the private view's element `id` of its links: it keeps its
    // text (`keepText`) or loses its content, and its id either way.
    void DropElementLinks(const std::string& id, bool keepText);
    // Window-side items: no engine call.
    void RunLocalItem(TUserMenuItem item, const TUserMenuTarget& target);

    corvane::TComponent& window_;
    IRoomSession& session_;
    IRoomLines& lines_;
    TVideoRequests& videoRequests_;
    TUserListPanel& userList_;
    TframeChatView& chatFrame_;
    corvane::TskSkinPopupMenu* popUserList_ = nullptr;
    std::array<corvane::TMenuItem*, kUserMenuItemCount> items_{};
    // The menu's separators, each with the index of the item after it.
    std::vector<std::pair<corvane::TMenuItem*, std::size_t>> separators_;
    std::optional<std::int32_t> menuUserId_;
    TfrmUserInfo* frmUserInfo_ = nullptr;  // made on first use, owned by the window
};
