// The user list's tabs, search, selection, row drawing and hover hints.

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/ShellRoutines.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Client/ClientUI/UserList/DataCollection.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Client/ClientUI/UserList/UserListRowPainter.h"
#include "Client/ClientUI/UserList/UserListView.h"
#include "Common/Utility/DisplayNames.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

// Turns tab, search and mouse events into rows, selections and hints. One list view and one scroll
// bar serve the tabs: both move to the page being shown, and currentTab_ records which entries
// belong there. FillSearch supplies the search data; SearchState(false) then empties the list,
// Matched gathers entries and SearchDone shows them together, while SearchState(true) goes back to
// the full list. Search keys are user ids in decimal text, which ParseId turns back into numbers.
constexpr int kColumnCount = 5;
// Width in pixels of the hover zone for the rank icon, which ends at the left edge of the item's
// own icon.
constexpr int kRankHintShift = 20;
// Sub-items are counted from the second column, so index 2 is column 3 of HintAt (nickname) and
// index 3 is its column 4 (id).
constexpr int kSubNickname = 2;
constexpr int kSubId = 3;
const char* const kCameraName = "摄像头";

// Text without leading digits, or a number too large for int, leaves the result at 0; "12ab" gives
// 12.
int ParseId(const std::string& text) {
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

// What the microphone column says of a user.
std::string MicText(const TUserListEntry& entry) {
    // A microphone mode takes precedence over the camera, so the camera is named only when MicKind
    // is 0 or less.
    if (entry.MicKind > 0) {
        return GetMicModeName(entry.MicKind);
    }
    return entry.HasCamera ? kCameraName : "";
}

std::string TitleOf(const TUserListEntry& entry) {
    return GetUserTitle(static_cast<std::uint8_t>(entry.Role & 0xFF), entry.Level, entry.StarTitle);
}

}  // namespace

// Tabs

void TUserListPanel::TabChanged() {
    TskSkinCustomTabSheet* page = pcUserList_->ActivePage();
    if (!page) {
        return;
    }
    lvList_->SetParent(page);
    sbV_->SetParent(page);
    // The page index is cast directly, so the sheets must keep the order of TTab: 0 everyone, 1
    // managers, 2 microphone.
    currentTab_ = static_cast<TTab>(page->PageIndex());
    ClearItems();
    ShowAllUsers();
}

// Search

bool TUserListPanel::SearchActive() const {
    return !edtSearch_->Text().empty();
}

// User 1234 named Ann becomes key "1234" with "Ann", a tab and "1234" as the first text; the
// microphone text and title form the second. The key must stay the plain id, because Matched and
// Unmatched parse it.
void TUserListPanel::FillSearch() {
    search_->Clear();
    for (const auto& entry : userList_) {
        if (!entry) {
            break;
        }
        const std::string id = std::to_string(entry->UserId);
        search_->AddItem(id, entry->Nickname + "\t" + id, MicText(*entry) + "\t" + TitleOf(*entry));
    }
}

void TUserListPanel::SearchState(bool empty) {
    if (!empty) {
        ClearItems();
        searchMatches_.clear();
        searchCollecting_ = true;
        return;
    }
    // The steps after this one run even when the everyone tab is already active, since the rows
    // left by the search must be replaced in that case too.
    if (pcUserList_->ActivePage() != tsUser_) {
        pcUserList_->SetActivePage(tsUser_);
    }
    lvList_->SetParent(tsUser_);
    sbV_->SetParent(tsUser_);
    currentTab_ = tabAll;
    ClearItems();
    ShowAllUsers();
}

void TUserListPanel::Matched(const std::string& key) {
    TUserListEntry* entry = FindUser(ParseId(key));
    if (!entry) {
        return;
    }
    // Outside a collection a match gets its row at once; during one it waits for SearchDone.
    if (!searchCollecting_) {
        ShowUser(*entry);
        return;
    }
    // AppendInRankOrder expects icons that are already reset, so this happens before the entry is
    // queued.
    ResetIcons(*entry);
    if (BelongsToCurrentTab(*entry)) {
        searchMatches_.push_back(entry);
    }
}

void TUserListPanel::SearchDone() {
    if (!searchCollecting_) {
        return;
    }
    // With the flag cleared, a second call without a new search returns early and adds no rows.
    searchCollecting_ = false;
    AppendInRankOrder(searchMatches_);
    searchMatches_.clear();
}

void TUserListPanel::Unmatched(const std::vector<std::string>& keys) {
    // Collecting the ids in a set first lets one pass over the rows remove them all. Only rows go;
    // the entries stay in userList_.
    std::unordered_set<int> gone;
    for (const std::string& key : keys) {
        gone.insert(ParseId(key));
    }
    HideHint();
    lvList_->Items().DeleteIf(
        [&gone](const TListItem& item) { return gone.contains(EntryOf(&item)->UserId); });
}

// Selection

void TUserListPanel::SelectItem(TListItem* item) {
    // The id is read back from the row's text, so the id column must hold the plain number. The
    // user's own row never raises the event.
    const int id = ParseId(item->SubItems()[kSubId]);
    if (id != userID_ && OnSelectUser) {
        OnSelectUser(item, id, item->SubItems()[kSubNickname]);
    }
}

void TUserListPanel::SelectItemToGift(TListItem* item) {
    const int id = ParseId(item->SubItems()[kSubId]);
    if (id != userID_ && OnSelectUserToGift) {
        OnSelectUserToGift(item, id, item->SubItems()[kSubNickname]);
    }
}

void TUserListPanel::ListMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Stored before the filter below, for every button, because the double click arrives without
    // coordinates and finds its row from this point.
    lastPress_ = TPoint{x, y};
    const TShiftState modifiers = shift & (ssShift | ssAlt | ssCtrl);
    if (button != mbLeft || modifiers != 0) {
        return;
    }
    if (TListItem* item = lvList_->GetItemAt(x, y)) {
        SelectItem(item);
    }
}

void TUserListPanel::ListDoubleClick() {
    if (TListItem* item = lvList_->GetItemAt(lastPress_.X, lastPress_.Y)) {
        SelectItemToGift(item);
    }
}

void TUserListPanel::ListDrawItem(TListItem* item, TCustomDrawState state, bool& defaultDraw) {
    const TUserListEntry* entry = EntryOf(item);
    if (!entry) {
        return;
    }
    defaultDraw = false;
    // A selected row loses its highlight when the list is unfocused, unless HideSelection is off.
    const bool selected = (state & cdsSelected) != 0 && (lvList_->Focused() || !lvList_->HideSelection());
    DrawUserRow(*lvList_, *item, *entry, selected,
                TUserRowPictures{smallImages_, sealPngList_, badgeStorage_});
}

// Hints

std::string TUserListPanel::HintAt(int x, int y) const {
    TListItem* item = lvList_->GetItemAt(x, y);
    if (!item) {
        return {};
    }
    const TUserListEntry& entry = *EntryOf(item);
    const TListViewLayout layout = lvList_->Layout();
    const int index = item->Index();
    int column = -1;
    for (int c = 0; c < kColumnCount && column < 0; ++c) {
        TRect r = layout.SubItemRect(index, c, LVIR_BOUNDS);
        if (c == 0) {
            // The rank icon is drawn left of where the list puts the item's icon.
            const TRect icon = layout.ItemRect(index, LVIR_ICON);
            // With the icon's left edge at 30, column 0 covers x from 10 to 29; the right edge is
            // exclusive, as for the other columns.
            r = Rect(icon.Left - kRankHintShift, r.Top, icon.Left, r.Bottom);
        }
        if (x >= r.Left && x < r.Right) {
            column = c;
        }
    }
    // Privileged users give no hint over the rank and microphone columns, though column 2 still
    // shows their title.
    const bool privileged = IsPrivilegedUser(static_cast<std::uint8_t>(entry.Role & 0xFF), entry.Level);
    switch (column) {
        case 0:
            return privileged ? std::string() : TitleOf(entry);
        case 1:
            return privileged ? std::string() : MicText(entry);
        case 2:
            return TitleOf(entry);
        case 3:
        case 4:
            return Format("%s\r(%d)", {entry.Nickname, entry.UserId});
        default:
            return {};
    }
}

void TUserListPanel::ShowHint(int x, int y) {
    const std::string text = HintAt(x, y);
    if (text.empty()) {
        HideHint();
        return;
    }
    // Moving within cells that give the same text leaves the window where it is instead of placing
    // it again on each mouse move.
    if (text == shownHint_ && hintWindow_->Visible()) {
        return;
    }
    shownHint_ = text;
    const int screenWidth = Screen ? Screen->Width() : 0;
    TRect r = hintWindow_->CalcHintRect(screenWidth, text);
    // The rectangle is computed first and then moved to the pointer, one cursor height lower so
    // that the cursor does not cover the text.
    const TPoint at = lvList_->ClientToScreen(TPoint{x, y + GetCursorHeight()});
    r.Offset(at.X, at.Y);
    hintWindow_->ActivateHint(r, text);
}

void TUserListPanel::HideHint() {
    shownHint_.clear();
    if (hintWindow_ && hintWindow_->Visible()) {
        hintWindow_->SetVisible(false);
    }
}
