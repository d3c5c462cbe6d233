#pragma once
// The room's list of present users: three tabs (everyone, managers, the
// microphone queue) with their counts in the captions, a five-column list
// (rank, microphone, face or state, nickname with seal, id) kept in
// descending rank order with animated rank icons and hover hints, and a
// search box under it that finds users by nickname, id, pinyin or title.
// The room window feeds it from the engine's user reports and acts on its
// selections; every per-user call ignores ids that are not listed.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Platform/Gui/ListRecords.h"
#include "Skin/Controls/SkinPanel.h"

namespace corvane {
class TCustomImageList;
class TImageList;
class TListItem;
class TPopupMenu;
class TTimer;
class TskPngImageList;
class TskPngImageStorage;
class TskSkinButton;
class TskSkinEdit;
class TskSkinListView;
class TskSkinPageControl;
class TskSkinScrollBar;
class TskSkinStdLabel;
class TskSkinTabSheet;
}  // namespace corvane
class TDataCollection;
class TZorv_HintWindow;
class TUserListView;

// Sender: the user's list item, or null when he is listed but not shown.
using TSelectUser = std::function<void(corvane::TObject* sender, int userId, const std::string& nickname)>;

class TUserListPanel : public corvane::TskSkinPanel {
public:
    enum TTab { tabAll = 0, tabManager = 1, tabMic = 2 };

    explicit TUserListPanel(corvane::TComponent* owner);
    ~TUserListPanel() override;

    // Also skins the tabs, the list's header, the scroll bar, the search panel and its edit and button.
    void SetSkinData(corvane::TskSkinData* value) override;
    // The list's icons (level icons, then role and state icons), the seal
    // pictures and the badge storage (its first picture is the manager badge).
    void SetImageLists(corvane::TCustomImageList* smallImages, corvane::TskPngImageList* sealPngList,
                       corvane::TskPngImageStorage* badgeStorage);

    void AddUser(int userId, const std::string& nickname, int sealPicture, bool chatBanned, bool hidden,
                 bool hasCamera, int faceIndex, int micKind, int starTitle, int level, int role);
    void RemoveUser(int userId);
    void ClearUsers();
    TUserListEntry* FindUser(int userId) const;
    // Every listed user, in order of arrival.
    std::vector<const TUserListEntry*> Users() const;
    TUserListEntry* SelectedUser() const;
    void SetChatBanned(int userId, bool flag);
    void SetSeal(int userId, int sealPicture);
    void SetMicKind(int userId, int micKind);
    void SetRole(int userId, int role);
    void RenameUser(int userId, const std::string& nickname, int faceIndex);
    // Room owners and their partners of a castle fall back to their level's role.
    void ResetCastleRoles();
    // Shows the user's row, focused and selected, when his row is shown.
    void LocateUser(int userId);
    // Selects the user as the chat target (never the own id).
    void SelectUserById(int userId);

    int UserID() const { return userID_; }
    void SetUserID(int value) { userID_ = value; }
    int RoomOwnerID() const { return roomOwnerID_; }
    void SetRoomOwnerID(int value) { roomOwnerID_ = value; }
    // The list's context menu, offered only while a row is selected.
    void SetPopupMenu(corvane::TPopupMenu* menu);

    TTab CurrentTab() const { return currentTab_; }
    int AllCount() const { return allCount_; }
    int ManagerCount() const { return managerCount_; }
    int MicCount() const { return micCount_; }

    // The parts, for the room window's layout and for tests.
    corvane::TskSkinPageControl* PageControl() const { return pcUserList_; }
    corvane::TskSkinListView* ListView() const;
    corvane::TskSkinScrollBar* ScrollBar() const { return sbV_; }
    corvane::TskSkinEdit* SearchEdit() const { return edtSearch_; }
    TZorv_HintWindow* HintWindow() const { return hintWindow_; }
    // The entry a shown row stands for.
    static TUserListEntry* EntryOf(const corvane::TListItem* item);

    TSelectUser OnSelectUser;
    TSelectUser OnSelectUserToGift;

    // The rank order (descending) and the manager badge of a user.
    static int SortKey(int role, int starTitle, int level);
    static int ManagerBadge(int role, int level);
    // The first cell of the animated rank icon, -1 for none.
    static int RankIconBase(int role, int starTitle, int level);

    // The search edit's width in a search bar `barWidth` wide, before a
    // button of `buttonWidth` at the bar's end (0: none).
    static int SearchEditWidth(int barWidth, int editLeft, int buttonWidth);
    // A button of the room's at the search bar's right end.
    void SetSearchBarButton(corvane::TControl* button);
    static constexpr int kSearchEditWidth = 180;
    static constexpr int kSearchRightMargin = 4;

protected:
    void WndProc(corvane::TMessage& message) override;
    // Freed by its owner, the panel frees its own components first: the
    // search lets go of its edit before then.
    void Destroying() override;

private:
    void FitSearchEdit();
    void CreateParts();
    void CreateList(corvane::TWinControl* page);
    void CreateSearch();
    void CreateTabs();

    void ShowUser(TUserListEntry& entry);
    // The entry's icons as a freshly shown row starts them.
    void ResetIcons(TUserListEntry& entry);
    void FillItem(corvane::TListItem* item, TUserListEntry& entry);
    // Shows the entries (icons already reset) in their rank order, after the
    // rows already shown.
    void AppendInRankOrder(std::vector<TUserListEntry*>& entries);
    void ShowAllUsers();
    void ClearItems();
    void InsertItem(TUserListEntry& entry);
    void DeleteItemOf(const TUserListEntry& entry);
    void ReshowUser(TUserListEntry& entry);
    corvane::TListItem* ItemOf(const TUserListEntry& entry) const;
    bool BelongsToCurrentTab(const TUserListEntry& entry) const;
    void CountUser(const TUserListEntry& entry, int delta);
    void UpdateTabCaptions();
    void SetIcons(corvane::TListItem* item, const TUserListEntry& entry);
    void Animate();
    // Starts the animation's timer while the list is on the screen;
    // RunAnimation also while it is coming back.
    void StartAnimation();
    void RunAnimation();
    // The cell that draws the cycle's current look: the first of its cells
    // with the same pixels, so that a step onto a look already shown
    // changes nothing on the screen.
    int LookOf(const TIconCycle& cycle) const;
    // Steps (of the animation's period) until one of the entry's icons looks
    // different; 0 when none ever does.
    int StepsToNewLook(const TUserListEntry& entry) const;

    void SelectItem(corvane::TListItem* item);
    void SelectItemToGift(corvane::TListItem* item);
    void TabChanged();
    void FillSearch();
    void SearchState(bool empty);
    void Matched(const std::string& key);
    void Unmatched(const std::vector<std::string>& keys);
    void SearchDone();
    bool SearchActive() const;

    void ListMouseDown(corvane::TMouseButton button, corvane::TShiftState shift, int x, int y);
    void ListDoubleClick();
    void ListDrawItem(corvane::TListItem* item, corvane::TCustomDrawState state, bool& defaultDraw);
    std::string HintAt(int x, int y) const;
    void ShowHint(int x, int y);
    void HideHint();

    corvane::TImageList* imgSpaceList_ = nullptr;
    corvane::TskSkinPageControl* pcUserList_ = nullptr;
    corvane::TskSkinTabSheet* tsUser_ = nullptr;
    corvane::TskSkinTabSheet* tsManager_ = nullptr;
    corvane::TskSkinTabSheet* tsMic_ = nullptr;
    TUserListView* lvList_ = nullptr;
    corvane::TskSkinScrollBar* sbV_ = nullptr;
    corvane::TTimer* tmrUpdate_ = nullptr;
    TZorv_HintWindow* hintWindow_ = nullptr;
    corvane::TskSkinPanel* pnlSearch_ = nullptr;
    corvane::TControl* searchBarButton_ = nullptr;
    corvane::TskSkinStdLabel* lbSearch_ = nullptr;
    corvane::TskSkinEdit* edtSearch_ = nullptr;
    corvane::TskSkinButton* btnSearch_ = nullptr;
    std::unique_ptr<TDataCollection> search_;
    // The matches of a search under way, shown together when it is done.
    std::vector<TUserListEntry*> searchMatches_;
    bool searchCollecting_ = false;

    // In order of arrival, which the search lists users in.
    std::vector<std::unique_ptr<TUserListEntry>> userList_;
    std::unordered_map<int, TUserListEntry*> byId_;
    int userID_ = 0;
    int roomOwnerID_ = 0;
    TTab currentTab_ = tabAll;
    int allCount_ = 0;
    int managerCount_ = 0;
    int micCount_ = 0;
    corvane::TCustomImageList* smallImages_ = nullptr;
    // LookOf by cycle start and cell, as the icons have been seen.
    mutable std::unordered_map<int, int> looks_;
    corvane::TskPngImageList* sealPngList_ = nullptr;
    corvane::TskPngImageStorage* badgeStorage_ = nullptr;
    std::string shownHint_;
    corvane::TPoint lastPress_;
};
