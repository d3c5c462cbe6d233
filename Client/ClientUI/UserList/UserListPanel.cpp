/*
 * Keeps the room's users and shows those of the current tab as rows of one list view. userList_
 * owns the entries in order of arrival, byId_ finds them by id, and each row holds a bare pointer
 * to its entry, so a row must go before its entry is freed. A change to a user updates the entry
 * first and then its row. The sort key places the row, and a timer steps the icons while a shown
 * row is due to look different. The search hooks into the edit and has to be released before it.
 */
#include "Client/ClientUI/UserList/UserListPanel.h"

#include <algorithm>
#include <charconv>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Client/ClientUI/UserList/DataCollection.h"
#include "Client/ClientUI/UserList/UserListRowPainter.h"
#include "Client/ClientUI/UserList/UserListView.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Timer.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

constexpr int kAddedNicknameBytes = 30;
constexpr int kRenamedNicknameBytes = 31;
constexpr int kFaceCount = 39;
// Faces take cells 0 to 38, so the banned icon is the first cell after them.
constexpr int kBannedIcon = 39;
constexpr int kCameraIcon = 41;
constexpr int kManagerRole = 24;  // roles above it are managers
constexpr int kQueuedFirst = 1;
constexpr int kQueuedLast = 20;
constexpr std::uint32_t kAnimationMs = 250;

// Sub-items of a row: microphone, face (then nickname and id).
constexpr int kSubMic = 0;
constexpr int kSubFace = 1;

// First equals Last, so the cycle never moves; Fixed(-1) is the same as no icon.
TIconCycle Fixed(int cell) {
    const auto c = static_cast<std::int16_t>(cell);
    return TIconCycle{c, c, c};
}

// A moving icon has four cells: Cycle(123) runs through 123, 124, 125 and 126 and starts again. A
// negative first cell means no icon.
TIconCycle Cycle(int first) {
    if (first < 0) {
        return TIconCycle{};
    }
    return TIconCycle{static_cast<std::int16_t>(first), static_cast<std::int16_t>(first + 3),
                      static_cast<std::int16_t>(first)};
}

bool Moves(const TIconCycle& cycle) {
    return cycle.First != cycle.Last;
}

bool Moves(const TUserListEntry& entry) {
    return Moves(entry.Rank) || Moves(entry.Mic) || Moves(entry.Face);
}

// A fixed cycle is already at Last and goes back to First, the same cell, so it can be stepped
// along with the moving ones.
void Step(TIconCycle& cycle) {
    cycle.Current = cycle.Current == cycle.Last ? cycle.First : static_cast<std::int16_t>(cycle.Current + 1);
}

// Only the low byte counts: a Role of 280 (256 + 24) gives the code 24.
int RoleCode(const TUserListEntry& entry) {
    return entry.Role & 0xFF;
}

bool IsQueued(int micKind) {
    return micKind >= kQueuedFirst && micKind <= kQueuedLast;
}

bool Privileged(const TUserListEntry& entry) {
    return IsPrivilegedUser(static_cast<std::uint8_t>(RoleCode(entry)), entry.Level);
}

// A microphone kind above 0 wins over the camera: kind 1 gives cell 42 and kind 20 gives cell 61.
// The camera's own cell shows only without such a kind.
int MicIcon(const TUserListEntry& entry) {
    if (entry.MicKind > 0) {
        return kCameraIcon + entry.MicKind;
    }
    return entry.HasCamera ? kCameraIcon : -1;
}

std::string IdText(int userId) {
    return std::to_string(userId);
}

}  // namespace

TUserListPanel::TUserListPanel(TComponent* owner) : TskSkinPanel(owner) {
    SetBounds(0, 0, 145, 220);
    CreateParts();
}

TUserListPanel::~TUserListPanel() {
    // The search lets go of the edit before the edit goes with the panel's components.
    search_.reset();
}

// The search is released before the base class goes on with the teardown; the reset in the
// destructor then finds an empty pointer and does nothing.
void TUserListPanel::Destroying() {
    search_.reset();
    TskSkinPanel::Destroying();
}

// The order matters: the list is placed on tsUser_, so the tabs come first, and the search hooks
// the events of edtSearch_, so the edit must exist by then.
void TUserListPanel::CreateParts() {
    imgSpaceList_ = new TImageList(this);
    imgSpaceList_->SetSize(22, 22);
    CreateSearch();
    CreateTabs();
    CreateList(tsUser_);

    tmrUpdate_ = new TTimer(this);
    tmrUpdate_->SetInterval(kAnimationMs);
    tmrUpdate_->OnTimer = [this](TObject*) { Animate(); };
    // It ticks only while a shown row has an icon that moves (InsertItem).
    tmrUpdate_->SetEnabled(false);

    hintWindow_ = new TZorv_HintWindow(this);
    hintWindow_->UseProgramFont();

    search_ = std::make_unique<TDataCollection>(edtSearch_);
    search_->OnFill = [this](TDataCollection*) { FillSearch(); };
    search_->OnMatch = [this](TDataCollection*, const std::string& key) { Matched(key); };
    search_->OnSearchState = [this](TDataCollection*, bool empty) { SearchState(empty); };
    search_->OnUnmatch = [this](TDataCollection*, const std::vector<std::string>& keys) { Unmatched(keys); };
    search_->OnSearchDone = [this](TDataCollection*) { SearchDone(); };
    UpdateTabCaptions();
}

void TUserListPanel::CreateSearch() {
    pnlSearch_ = new TskSkinPanel(this);
    pnlSearch_->SetParent(this);
    pnlSearch_->SetSkinDataName("panel_userlist_search");
    pnlSearch_->SetHeight(26);
    pnlSearch_->SetAlign(alBottom);

    lbSearch_ = new TskSkinStdLabel(this);
    lbSearch_->SetParent(pnlSearch_);
    lbSearch_->SetCaption("查找用户");
    lbSearch_->SetLeft(5);
    lbSearch_->SetTop(7);

    edtSearch_ = new TskSkinEdit(this);
    edtSearch_->SetParent(pnlSearch_);
    edtSearch_->SetSkinDataName("edit");
    edtSearch_->SetBounds(lbSearch_->Left() + lbSearch_->Width() + 3, 2, kSearchEditWidth, 22);

    btnSearch_ = new TskSkinButton(this);
    btnSearch_->SetParent(pnlSearch_);
    btnSearch_->SetSkinDataName("toolbutton");
    btnSearch_->SetBounds(edtSearch_->Left() + edtSearch_->Width() + 2, 5, 15, 15);
    btnSearch_->SetVisible(false);
    // Set last, because FitSearchEdit reads the edit, which has to exist before a resize can
    // arrive.
    pnlSearch_->OnResize = [this](TObject*) { FitSearchEdit(); };
}

// The edit keeps its width while the bar has room for it, and never runs
// under the bar's right edge or the button at its end.
int TUserListPanel::SearchEditWidth(int barWidth, int editLeft, int buttonWidth) {
    // With a button two margins are kept free, one at the end of the bar and one between the edit
    // and the button.
    const int reserved = kSearchRightMargin + (buttonWidth > 0 ? buttonWidth + kSearchRightMargin : 0);
    // A bar too narrow even for the reserved part gives a width of 0 instead of a negative one.
    return std::clamp(barWidth - editLeft - reserved, 0, kSearchEditWidth);
}

void TUserListPanel::SetSearchBarButton(TControl* button) {
    searchBarButton_ = button;
    button->SetParent(pnlSearch_);
    button->SetAnchors(akTop | akRight);
    // Refitted at once, as the button takes room from the edit without the bar being resized.
    FitSearchEdit();
}

void TUserListPanel::FitSearchEdit() {
    const int barWidth = pnlSearch_->ClientWidth();
    const int buttonWidth = searchBarButton_ != nullptr ? searchBarButton_->Width() : 0;
    const int width = SearchEditWidth(barWidth, edtSearch_->Left(), buttonWidth);
    if (edtSearch_->Width() != width)
        edtSearch_->SetWidth(width);
    // The button keeps its own size and is centred in height: 16 pixels high in a client area of
    // 26, it sits at 5.
    if (searchBarButton_ != nullptr)
        searchBarButton_->SetBounds(barWidth - kSearchRightMargin - buttonWidth,
                                    (pnlSearch_->ClientHeight() - searchBarButton_->Height()) / 2,
                                    buttonWidth, searchBarButton_->Height());
}

void TUserListPanel::CreateTabs() {
    pcUserList_ = new TskSkinPageControl(this);
    pcUserList_->SetParent(this);
    pcUserList_->SetSkinDataName("tab");
    pcUserList_->SetAlign(alClient);
    pcUserList_->SetTabWidth(70);
    // The loop runs over the addresses of the three fields, so each new sheet is stored in its own
    // field and joins the page control in this order.
    for (TskSkinTabSheet** sheet : {&tsUser_, &tsManager_, &tsMic_}) {
        *sheet = new TskSkinTabSheet(this);
        (*sheet)->SetPageControl(pcUserList_);
    }
    pcUserList_->SetActivePage(tsUser_);
    // Set after the first page is chosen, so that this choice does not reach TabChanged before
    // CreateList has made the list.
    pcUserList_->OnChange = [this](TObject*) { TabChanged(); };
}

void TUserListPanel::CreateList(TWinControl* page) {
    sbV_ = new TskSkinScrollBar(this);
    sbV_->SetParent(page);
    sbV_->SetSkinDataName("vscrollbar");
    sbV_->SetKind(sbVertical);
    sbV_->SetWidth(20);
    sbV_->SetAlign(alRight);
    sbV_->SetSmallChange(10);
    sbV_->SetLargeChange(50);

    lvList_ = new TUserListView(this);
    lvList_->SetParent(page);
    lvList_->SetHeaderSkinDataName("headerbutton");
    lvList_->SetAlign(alClient);
    lvList_->SetViewStyle(vsReport);
    lvList_->SetRowSelect(true);
    lvList_->SetReadOnly(true);
    lvList_->SetGridLines(false);
    lvList_->SetHideSelection(true);
    lvList_->SetShowColumnHeaders(false);
    lvList_->SetShowHint(false);
    TFont& font = lvList_->Font();
    font.SetName("宋体");
    font.SetSize(9);
    font.SetCharset(GB2312_CHARSET);
    // The columns are rank, microphone, face, nickname and id. FillItem adds its sub-items in the
    // same order, so the two must change together.
    for (int width : {20, 20, 20, 105, 70}) {
        lvList_->Columns().Add()->SetWidth(width);
    }
    lvList_->SetStateImages(imgSpaceList_);
    lvList_->SetVScrollBar(sbV_);
    lvList_->OnAdvancedCustomDrawItem = [this](TCustomListView*, TListItem* item, TCustomDrawState state,
                                               TCustomDrawStage stage, bool& defaultDraw) {
        // The row is drawn by ListDrawItem at the pre-paint stage only; in other stages
        // defaultDraw is left as it came.
        if (stage == cdPrePaint) {
            ListDrawItem(item, state, defaultDraw);
        }
    };
    lvList_->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        ListMouseDown(button, shift, x, y);
    };
    lvList_->OnDblClick = [this](TObject*) { ListDoubleClick(); };
    lvList_->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ShowHint(x, y); };
    lvList_->OnMouseLeave = [this](TObject*) { HideHint(); };
    // With no row selected the request counts as handled, which keeps the popup menu from opening.
    lvList_->OnContextPopup = [this](TObject*, TPoint, bool& handled) {
        handled = lvList_->Selected() == nullptr;
    };
}

void TUserListPanel::SetSkinData(TskSkinData* value) {
    TskSkinPanel::SetSkinData(value);
    pcUserList_->SetSkinData(value);
    lvList_->SetSkinData(value);
    sbV_->SetSkinData(value);
    pnlSearch_->SetSkinData(value);
    edtSearch_->SetSkinData(value);
    btnSearch_->SetSkinData(value);
}

void TUserListPanel::SetImageLists(TCustomImageList* smallImages, TskPngImageList* sealPngList,
                                   TskPngImageStorage* badgeStorage) {
    smallImages_ = smallImages;
    // The remembered looks compare cells of the old image list and mean nothing for a new one.
    looks_.clear();
    sealPngList_ = sealPngList;
    badgeStorage_ = badgeStorage;
    lvList_->SetSmallImages(smallImages);
    lvList_->Invalidate();
}

void TUserListPanel::SetPopupMenu(TPopupMenu* menu) {
    lvList_->SetPopupMenu(menu);
}

// Users

void TUserListPanel::AddUser(int userId, const std::string& nickname, int sealPicture, bool chatBanned,
                             bool hidden, bool hasCamera, int faceIndex, int micKind, int starTitle,
                             int level, int role) {
    // An id that is already present keeps its entry as it is; the new values are ignored, and only
    // the search is marked stale and, if active, refreshed.
    if (!byId_.contains(userId)) {
        auto entry = std::make_unique<TUserListEntry>();
        entry->UserId = userId;
        entry->Nickname = TruncateToGbkBudget(nickname, kAddedNicknameBytes);
        entry->SealPicture = sealPicture;
        entry->ChatBanned = chatBanned;
        entry->Hidden = hidden;
        entry->HasCamera = hasCamera;
        entry->FaceIndex = static_cast<std::uint16_t>(faceIndex);
        entry->MicKind = static_cast<std::int16_t>(micKind);
        entry->StarTitle = static_cast<std::uint16_t>(starTitle);
        entry->Level = static_cast<std::uint16_t>(level);
        entry->Role = static_cast<std::uint16_t>(role);
        entry->SortKey = static_cast<std::int16_t>(SortKey(role, starTitle, level));
        entry->Badge = static_cast<std::uint8_t>(ManagerBadge(role, level));
        // Stays valid after the move below: the vector takes over the pointer, while the entry
        // itself does not move on the heap.
        TUserListEntry& added = *entry;
        byId_[userId] = entry.get();
        userList_.push_back(std::move(entry));
        ShowUser(added);
        CountUser(added, 1);
    }
    search_->MarkStale();
    // During a search the records are refilled at once, as the newcomer may match; otherwise the
    // refill waits until the user types.
    if (SearchActive()) {
        search_->Refresh();
    }
}

void TUserListPanel::RemoveUser(int userId) {
    TUserListEntry* entry = FindUser(userId);
    if (!entry) {
        return;
    }
    // The entry is still needed here: the counters read its role and microphone, and its row
    // points at it. Both are dealt with before erase_if frees it at the end.
    CountUser(*entry, -1);
    DeleteItemOf(*entry);
    byId_.erase(userId);
    search_->MarkStale();
    std::erase_if(userList_, [entry](const std::unique_ptr<TUserListEntry>& e) { return e.get() == entry; });
}

void TUserListPanel::ClearUsers() {
    // The rows go first because they point at the entries freed below.
    ClearItems();
    byId_.clear();
    userList_.clear();
    search_->MarkStale();
    allCount_ = managerCount_ = micCount_ = 0;
    UpdateTabCaptions();
}

TskSkinListView* TUserListPanel::ListView() const {
    return lvList_;
}

// The pointers are borrowed, in order of arrival, and each holds only until its user is removed or
// the list is cleared.
std::vector<const TUserListEntry*> TUserListPanel::Users() const {
    std::vector<const TUserListEntry*> users;
    users.reserve(userList_.size());
    for (const auto& entry : userList_)
        users.push_back(entry.get());
    return users;
}

TUserListEntry* TUserListPanel::FindUser(int userId) const {
    auto it = byId_.find(userId);
    return it == byId_.end() ? nullptr : it->second;
}

TUserListEntry* TUserListPanel::SelectedUser() const {
    TListItem* item = lvList_->Selected();
    return item ? EntryOf(item) : nullptr;
}

// Relies on FillItem having stored the entry in the row's data.
TUserListEntry* TUserListPanel::EntryOf(const TListItem* item) {
    return static_cast<TUserListEntry*>(item->Data());
}

void TUserListPanel::SetChatBanned(int userId, bool flag) {
    if (TUserListEntry* entry = FindUser(userId)) {
        entry->ChatBanned = flag;
        // The ban changes the face icon, so the row is rebuilt through ResetIcons.
        ReshowUser(*entry);
    }
}

void TUserListPanel::SetSeal(int userId, int sealPicture) {
    if (TUserListEntry* entry = FindUser(userId)) {
        entry->SealPicture = sealPicture;
        // The seal affects neither the sort key nor the three icon cycles, so the row keeps its
        // place and a repaint is enough.
        lvList_->Invalidate();
    }
}

void TUserListPanel::SetMicKind(int userId, int micKind) {
    TUserListEntry* entry = FindUser(userId);
    if (!entry) {
        return;
    }
    // The counter moves only when the kind crosses zero: -1 to 3 adds one, 3 to 5 changes nothing,
    // 5 to -1 takes one away. The old kind must therefore be compared before it is overwritten.
    if (entry->MicKind <= 0 && micKind > 0) {
        ++micCount_;
    } else if (entry->MicKind > 0 && micKind <= 0) {
        --micCount_;
    }
    entry->MicKind = static_cast<std::int16_t>(micKind);
    search_->MarkStale();  // the microphone column is searched
    UpdateTabCaptions();
    // The same rule as in ResetIcons: a privileged user without a microphone shows nothing in this
    // column, not even the camera.
    const bool none = Privileged(*entry) && micKind <= 0;
    entry->Mic = none ? TIconCycle{} : Fixed(MicIcon(*entry));
    if (TListItem* item = ItemOf(*entry)) {
        item->SetSubItemImages(kSubMic, entry->Mic.Current);
    }
    lvList_->Invalidate();
}

void TUserListPanel::SetRole(int userId, int role) {
    TUserListEntry* entry = FindUser(userId);
    if (!entry) {
        return;
    }
    // The old role leaves the count before it is overwritten and the new one joins it afterwards:
    // 24 to 25 adds one, 30 to 40 comes out even.
    if (RoleCode(*entry) > kManagerRole) {
        --managerCount_;
    }
    entry->Role = static_cast<std::uint16_t>(role);
    // Key and badge are derived from the role and must be renewed before ReshowUser, which places
    // the row by the key.
    entry->SortKey = static_cast<std::int16_t>(SortKey(role, entry->StarTitle, entry->Level));
    entry->Badge = static_cast<std::uint8_t>(ManagerBadge(role, entry->Level));
    search_->MarkStale();  // the title is searched
    ReshowUser(*entry);
    if (RoleCode(*entry) > kManagerRole) {
        ++managerCount_;
    }
    UpdateTabCaptions();
}

void TUserListPanel::RenameUser(int userId, const std::string& nickname, int faceIndex) {
    if (TUserListEntry* entry = FindUser(userId)) {
        // A rename allows one byte more than AddUser does. The row holds its own copy of the text,
        // so it is rebuilt below.
        entry->Nickname = TruncateToGbkBudget(nickname, kRenamedNicknameBytes);
        search_->MarkStale();
        entry->FaceIndex = static_cast<std::uint16_t>(faceIndex);
        ReshowUser(*entry);
    }
}

// The role to return to is read from the level: Role 200 with Level 2530 goes back to role 25. The
// changes are collected first and applied once the walk over the users is over.
void TUserListPanel::ResetCastleRoles() {
    std::vector<std::pair<int, int>> changes;
    for (const auto& entry : userList_) {
        if (entry->Role == 100 || entry->Role == 200) {
            changes.emplace_back(entry->UserId, entry->Level / 100);
        }
    }
    for (const auto& [userId, role] : changes) {
        SetRole(userId, role);
    }
}

void TUserListPanel::LocateUser(int userId) {
    TUserListEntry* entry = FindUser(userId);
    TListItem* item = entry ? ItemOf(*entry) : nullptr;
    // Nothing happens for an unknown user or for one without a row at the moment.
    if (!item) {
        return;
    }
    if (lvList_->CanFocus()) {
        lvList_->SetFocus();
    }
    lvList_->SetItemFocused(item);
    lvList_->SetSelected(item);
    item->MakeVisible(false);
}

void TUserListPanel::SelectUserById(int userId) {
    if (userId == userID_) {
        return;
    }
    TUserListEntry* entry = FindUser(userId);
    if (!entry) {
        return;
    }
    TListItem* item = ItemOf(*entry);
    // Unlike LocateUser, this reports a user without a row too, passing null for the item, so one
    // the current tab leaves out can still be selected.
    if (!item) {
        if (OnSelectUser)
            OnSelectUser(nullptr, userId, entry->Nickname);
        return;
    }
    if (lvList_->CanFocus()) {
        lvList_->SetFocus();
    }
    lvList_->SetSelected(item);
    item->MakeVisible(false);
    SelectItem(item);
}

// Rows

void TUserListPanel::ShowUser(TUserListEntry& entry) {
    ResetIcons(entry);
    if (BelongsToCurrentTab(entry)) {
        InsertItem(entry);
    }
}

// All cycles start again at their first cell. Later blocks overrule earlier ones: the privileged
// look replaces the usual icons, and role codes 49 and 50 replace the face last of all, even the
// banned icon.
void TUserListPanel::ResetIcons(TUserListEntry& entry) {
    // An index of 39 or more falls back to face 0, since the cells from 39 on are not faces.
    const int face = entry.FaceIndex < kFaceCount ? entry.FaceIndex : 0;
    const int base = RankIconBase(entry.Role, entry.StarTitle, entry.Level);
    entry.Rank = Cycle(base);
    entry.Mic = Fixed(MicIcon(entry));
    entry.Face = Fixed(entry.ChatBanned ? kBannedIcon : face);
    if (Privileged(entry)) {
        // The moving rank icon shifts to the face column, and the rank column stays empty.
        entry.Rank = TIconCycle{};
        entry.Mic = entry.MicKind <= 0 ? TIconCycle{} : Fixed(MicIcon(entry));
        entry.Face = entry.ChatBanned ? Fixed(kBannedIcon) : Cycle(base);
    }
    if (RoleCode(entry) == 49) {
        entry.Face = Cycle(123);
    } else if (RoleCode(entry) == 50) {
        entry.Face = Cycle(151);
    }
}

bool TUserListPanel::BelongsToCurrentTab(const TUserListEntry& entry) const {
    switch (currentTab_) {
        case tabManager:
            return entry.Role >= 25 && entry.Role <= 255;
        case tabMic:
            return IsQueued(entry.MicKind);
        case tabAll:
            break;
    }
    return true;
}

void TUserListPanel::InsertItem(TUserListEntry& entry) {
    TListItems& items = lvList_->Items();
    // Rows are in descending key order: the new one goes before the first
    // lower key, after the equal ones that came earlier.
    int low = 0;
    int high = items.Count();
    // Works only while the rows are sorted. With keys 9, 7, 7, 3 and a new 7, the middle row
    // (index 2) sends low to 3, the 3 at index 3 sends high to 3, and the new row goes in at 3.
    while (low < high) {
        const int mid = (low + high) / 2;
        if (EntryOf(items.Item(mid))->SortKey >= entry.SortKey) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    FillItem(items.Insert(low), entry);
}

void TUserListPanel::FillItem(TListItem* item, TUserListEntry& entry) {
    item->SetData(&entry);
    // The microphone and face columns hold only images, but their empty texts are needed to put
    // the nickname at sub-item 2 and the id at 3.
    item->SubItems().Add("");
    item->SubItems().Add("");
    // The nickname was cut to its GBK budget when it was set.
    item->SubItems().Add(entry.Nickname);
    item->SubItems().Add(IdText(entry.UserId));
    SetIcons(item, entry);
    // A cycle whose cells all look alike does not start the timer.
    if (StepsToNewLook(entry) > 0)
        StartAnimation();
}

void TUserListPanel::StartAnimation() {
    // Off the screen the timer stays off; WndProc starts it when the panel is shown again.
    if (OnScreen(*this))
        RunAnimation();
}

void TUserListPanel::RunAnimation() {
    // A wait under way is left alone, because Animate works out the steps to take from the
    // interval.
    if (tmrUpdate_->Enabled())
        return;
    tmrUpdate_->SetInterval(kAnimationMs);
    tmrUpdate_->SetEnabled(true);
}

// Maps the current cell to the earliest cell of its cycle with the same picture, so equal looks
// compare equal. If cells 10 to 13 show A, B, A, B, then 12 gives 10 and 13 gives 11.
int TUserListPanel::LookOf(const TIconCycle& cycle) const {
    // The first cell stands for itself, and so does a fixed cycle; this also keeps -1 out of the
    // key below.
    if (!smallImages_ || cycle.Current <= cycle.First)
        return cycle.Current;
    // First is part of the key because the search starts there. First 123 and Current 125 give 123
    // * 65536 + 125 = 8061053.
    const int key = cycle.First * 0x10000 + cycle.Current;
    if (const auto seen = looks_.find(key); seen != looks_.end())
        return seen->second;
    int look = cycle.Current;
    for (int cell = cycle.First; cell < cycle.Current && look == cycle.Current; ++cell)
        if (smallImages_->SameCells(cell, cycle.Current))
            look = cell;
    looks_.emplace(key, look);
    return look;
}

// Counts the ticks until one of the three icons looks different, or gives 0 when none ever will.
// With the looks A, A, B, B and the first cell current, the answer is 2.
int TUserListPanel::StepsToNewLook(const TUserListEntry& entry) const {
    int fewest = 0;
    for (const TIconCycle* cycle : {&entry.Rank, &entry.Mic, &entry.Face}) {
        if (!Moves(*cycle))
            continue;
        TIconCycle next = *cycle;
        // One full round is enough, since after it the cycle is back at its current cell and
        // repeats.
        const int length = cycle->Last - cycle->First + 1;
        for (int steps = 1; steps <= length; ++steps) {
            Step(next);
            if (LookOf(next) != LookOf(*cycle)) {
                fewest = fewest == 0 ? steps : std::min(fewest, steps);
                break;
            }
        }
    }
    return fewest;
}

void TUserListPanel::WndProc(TMessage& message) {
    TskSkinPanel::WndProc(message);
    // Back on the screen: the icons move on from where they stopped.
    if ((message.Msg == CM_SHOWINGCHANGED || message.Msg == CM_VISIBLECHANGED) && message.WParam != 0) {
        const TListItems& items = lvList_->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (StepsToNewLook(*EntryOf(items.Item(i))) > 0) {
                // One row that will change is enough; Animate works out the wait over all rows at
                // its first tick.
                RunAnimation();
                return;
            }
    }
}

void TUserListPanel::SetIcons(TListItem* item, const TUserListEntry& entry) {
    // The look is set instead of the cell, so a step between two cells with the same picture gives
    // the row the index it already has.
    item->SetImageIndex(LookOf(entry.Rank));
    item->SetSubItemImages(kSubMic, LookOf(entry.Mic));
    item->SetSubItemImages(kSubFace, LookOf(entry.Face));
}

// Rows are recognised by the address of their entry and walked from the top. Null means that the
// user has no row now.
TListItem* TUserListPanel::ItemOf(const TUserListEntry& entry) const {
    const TListItems& items = lvList_->Items();
    for (int i = 0; i < items.Count(); ++i) {
        if (items.Item(i)->Data() == &entry) {
            return items.Item(i);
        }
    }
    return nullptr;
}

void TUserListPanel::DeleteItemOf(const TUserListEntry& entry) {
    if (TListItem* item = ItemOf(entry)) {
        lvList_->Items().Delete(item->Index());
    }
}

// The row is removed and inserted anew, as a changed key may move it. It comes back only if the
// entry belongs to the current tab, so a change can also make a row appear or vanish.
void TUserListPanel::ReshowUser(TUserListEntry& entry) {
    DeleteItemOf(entry);
    ShowUser(entry);
}

// Rows already in the list are not cleared or checked for, so calling this on a filled list would
// show users twice.
void TUserListPanel::ShowAllUsers() {
    std::vector<TUserListEntry*> shown;
    shown.reserve(userList_.size());
    for (const auto& entry : userList_) {
        ResetIcons(*entry);
        if (BelongsToCurrentTab(*entry)) {
            shown.push_back(entry.get());
        }
    }
    AppendInRankOrder(shown);
}

void TUserListPanel::AppendInRankOrder(std::vector<TUserListEntry*>& entries) {
    // In descending rank order, those of one rank in order of arrival: the
    // order inserting them one by one gives, without moving rows about.
    std::stable_sort(entries.begin(), entries.end(), [](const TUserListEntry* a, const TUserListEntry* b) {
        return a->SortKey > b->SortKey;
    });
    TListItems& items = lvList_->Items();
    items.BeginUpdate();
    for (TUserListEntry* entry : entries) {
        // Rows already shown keep their place: only new ones are added.
        if (items.Count() == 0 || EntryOf(items.Item(items.Count() - 1))->SortKey >= entry->SortKey) {
            FillItem(items.Add(), *entry);
        } else {
            // The newcomer ranks above the last row and has to go in between: with rows 9 and 5, a
            // 7 is inserted at index 1.
            InsertItem(*entry);
        }
    }
    items.EndUpdate();
}

void TUserListPanel::ClearItems() {
    // A hint still on show would outlast the row it was opened over.
    HideHint();
    lvList_->Items().Clear();
}

// Each moving icon is set again, so the list repaints only the rows whose
// icons look different. The timer waits out the steps that change no look
// (every period's steps are taken at the next tick), and stops while the
// list is off the screen or nothing shown changes its look.
void TUserListPanel::Animate() {
    TListItems& items = lvList_->Items();
    // The interval is a whole number of periods, so the division is exact: 750 milliseconds stand
    // for three steps.
    const auto steps = static_cast<int>(tmrUpdate_->Interval() / kAnimationMs);
    int next = 0;
    if (OnScreen(*this)) {
        for (int i = 0; i < items.Count(); ++i) {
            TListItem* item = items.Item(i);
            TUserListEntry* entry = EntryOf(item);
            if (!Moves(*entry))
                continue;
            for (int step = 0; step < steps; ++step) {
                Step(entry->Rank);
                Step(entry->Mic);
                Step(entry->Face);
            }
            SetIcons(item, *entry);
            const int due = StepsToNewLook(*entry);
            // The row that changes soonest sets the wait: if one is due in 3 steps and another in
            // 2, the next tick comes after 500 milliseconds.
            if (due > 0)
                next = next == 0 ? due : std::min(next, due);
        }
    }
    if (next == 0) {
        tmrUpdate_->SetEnabled(false);
        return;
    }
    tmrUpdate_->SetInterval(static_cast<std::uint32_t>(next) * kAnimationMs);
}

// Counters

void TUserListPanel::CountUser(const TUserListEntry& entry, int delta) {
    if (entry.UserId > 0) {
        allCount_ += delta;
    }
    if (RoleCode(entry) > kManagerRole) {
        managerCount_ += delta;
    }
    if (IsQueued(entry.MicKind)) {
        micCount_ += delta;
    }
    UpdateTabCaptions();
}

// The captions are not tied to the counters, so each change of a counter has to be followed by
// this call; 12 users give "全部/12".
void TUserListPanel::UpdateTabCaptions() {
    tsUser_->SetCaption(Format("全部/%d", {allCount_}));
    tsManager_->SetCaption(Format("管理/%d", {managerCount_}));
    tsMic_->SetCaption(Format("麦序/%d", {micCount_}));
}
