/*
 * Lets the user tick receivers in a list, choose a gift and a quantity, and sends the gift to one
 * receiver after another. LoadUsers fills rows_ and the list items in the same order, and each
 * item carries its row's index, which drawing and ticking rely on. Changes of ticks, gift or
 * quantity all end in UpdateTotal, which works out the shown sum afresh. Send copies the ticked
 * ids and the gift's data into the send fields, and SendNext then empties that queue, one receiver
 * per timer tick. Hiding the dialog or loading new users drops what is left of the queue.
 */
#include "Client/ClientUI/Gift/frmGiveGroupGift.h"

#include <algorithm>

#include "Client/ClientUI/Gift/GiftDialogParts.h"
#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/Timer.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

// The order matters: CategoryChanged takes the position plus one as the category id, so the first
// caption stands for category 1 and the last for 6.
constexpr const char* kCategories[] = {"浪漫", "祝福", "趣味", "货币", "豪华", "幸运"};
constexpr int kRowHeightPicture = 22;
constexpr int kTickSize = 13;
constexpr int kIconLeft = 2;
constexpr int kIconTop = 4;
constexpr int kListLeft = 8;
constexpr int kListTop = 36;
constexpr int kListWidth = 235;
constexpr int kListHeight = 340;
constexpr int kScrollWidth = 16;
constexpr int kFieldsLeft = 260;
constexpr int kFieldLeft = 310;
constexpr int kBoxWidth = 120;
constexpr int kBottom = TfrmGiveGroupGift::DialogHeight - 34;
// Compared with the level divided by 100, so 20 covers levels 2000 to 2099.
constexpr std::uint16_t kHostLevels = 20;
constexpr std::uint16_t kManagerRole = 30;
// Also compared with the level divided by 100, and the result must be greater: 999 gives 9 and
// fails, 1000 gives 10 and passes.
constexpr std::uint16_t kVipLevels = 9;
constexpr std::uint16_t kPlainRedRole = 70;
constexpr UINT kCellText = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// Hidden users keep their own colour whatever their role. Otherwise roles from 30 up are red,
// except 70, which is black like the roles below 30.
TColor NameColor(const TGroupGiftRow& row) {
    if (row.Hidden)
        return TfrmGiveGroupGift::HiddenUserColor;
    return row.Role < kManagerRole || row.Role == kPlainRedRole ? clBlack : clRed;
}

// The tick box, centred in the first column of row `index` (the bounds of
// sub-item 0 are the whole row).
TRect TickBoxRect(TCustomListView& list, int index) {
    const TRect row = list.Layout().ItemRect(index, LVIR_BOUNDS);
    const int columnWidth = list.Columns().Count() > 0 ? list.Columns().Items(0)->Width() : row.Width();
    // With the first column 20 wide and a tick box of 13, the box starts (20 - 13) / 2 = 3 pixels
    // in. ListMouseDown and DrawRow both use this rectangle, so the clickable area is the drawn
    // one.
    const int left = row.Left + (columnWidth - kTickSize) / 2;
    const int top = row.Top + (row.Height() - kTickSize) / 2;
    return Rect(left, top, left + kTickSize, top + kTickSize);
}

}  // namespace

// The values are matched to the fields of TGroupGiftRow by position, so a change in the order of
// its fields has to be made here too. The closing false leaves a new row unticked.
TGroupGiftRow TGroupGiftRow::From(const TUserListEntry& entry) {
    return {entry.UserId,  entry.Nickname, entry.Role, entry.Level, entry.Hidden,
            entry.SortKey, entry.Rank,     entry.Face, false};
}

// The catalogue is held by reference, and gifts_ points at its entries, so it has to outlive the
// dialog.
TfrmGiveGroupGift::TfrmGiveGroupGift(TComponent* owner, const TGiftInfoManager& catalogue,
                                     const std::string& pictureFolder, TskSkinData* skin)
    : TForm(owner), skin_(gift_dialog::SkinOr(skin)), catalogue_(catalogue), pictureFolder_(pictureFolder) {
    SkinFrame = gift_dialog::SetUpDialog(*this, owner, skin_, "群刷道具", DialogWidth, DialogHeight);
    BuildSelectionBoxes();
    // The panel has to exist before BuildUserList and BuildGiftChoice, which make it the parent of
    // their controls.
    pnlMain = new TskSkinPanel(this);
    pnlMain->SetParent(this);
    pnlMain->SetBounds(0, kListTop - 4, DialogWidth, kListHeight + 8);
    pnlMain->SetSkinData(skin_);
    BuildUserList();
    BuildGiftChoice();
    lblSelectCount = gift_dialog::AddLabel(this, skin_, kListLeft, kBottom + 6, "您已经选中：0 人");
    lblUserMoney = gift_dialog::AddLabel(this, skin_, 150, kBottom + 6, "余额：0");
    btnOK =
        gift_dialog::AddButton(this, skin_, DialogWidth - 2 * gift_dialog::ButtonWidth - 20, kBottom, "发送");
    btnOK->OnClick = [this](TObject*) { Send(); };
    btnCancel =
        gift_dialog::AddButton(this, skin_, DialogWidth - gift_dialog::ButtonWidth - 10, kBottom, "取消");
    btnCancel->SetCancel(true);
    btnCancel->OnClick = [this](TObject*) { Close(); };

    Timer1 = new TTimer(this);
    Timer1->SetInterval(AnimationMs);
    Timer1->SetEnabled(false);
    Timer1->SetOnTimer([this](TObject*) { Animate(); });
    // Stays off until SendNext finds receivers left after a gift.
    sendTimer_ = new TTimer(this);
    sendTimer_->SetInterval(SendIntervalMs);
    sendTimer_->SetEnabled(false);
    sendTimer_->SetOnTimer([this](TObject*) { SendNext(); });
    // Nothing animates or goes out behind a closed dialog.
    OnShow = [this](TObject*) { Timer1->SetEnabled(true); };
    // Receivers still queued are dropped, so showing the dialog again does not resume the send.
    OnHide = [this](TObject*) {
        Timer1->SetEnabled(false);
        StopSending();
    };
}

TfrmGiveGroupGift::~TfrmGiveGroupGift() = default;

void TfrmGiveGroupGift::BuildSelectionBoxes() {
    gift_dialog::AddLabel(this, skin_, kListLeft, 10, "选择赠送对象：");
    int left = 110;
    // Each pair names the member to fill and its caption. The boxes are 70 wide and set 75 apart,
    // at 110, 185, 260 and 335. They share one handler, since a click on one reapplies all four.
    for (auto [box, caption] : {std::pair{&chkSelectAll, "全选"}, std::pair{&chkSelectBaby, "主持"},
                                std::pair{&chkSelectManager, "管理"}, std::pair{&chkSelectVIP, "VIP以上"}}) {
        *box = new TskSkinCheckRadioBox(this);
        (*box)->SetParent(this);
        (*box)->SetSkinDataName("checkbox_loginform");
        (*box)->SetBounds(left, 8, 70, 20);
        (*box)->SetCaption(caption);
        (*box)->SetSkinData(skin_);
        (*box)->OnClick = [this](TObject*) { SelectionClicked(); };
        left += 75;
    }
}

void TfrmGiveGroupGift::BuildUserList() {
    // No pictures are added to this list; it is handed over as the state images for its size of 22
    // by 22.
    imgBlankState_ = new TImageList(this);
    imgBlankState_->SetSize(kRowHeightPicture, kRowHeightPicture);
    sbUserList = new TskSkinScrollBar(this);
    sbUserList->SetParent(pnlMain);
    sbUserList->SetKind(sbVertical);
    sbUserList->SetSkinDataName("vscrollbar");
    sbUserList->SetBounds(kListLeft + kListWidth, 4, kScrollWidth, kListHeight);
    sbUserList->SetSkinData(skin_);
    lvUserList = new TskSkinListView(this);
    lvUserList->SetParent(pnlMain);
    lvUserList->SetBounds(kListLeft, 4, kListWidth, kListHeight);
    lvUserList->SetViewStyle(vsReport);
    lvUserList->SetShowColumnHeaders(false);
    lvUserList->SetReadOnly(true);
    lvUserList->SetRowSelect(true);
    lvUserList->SetStateImages(imgBlankState_);
    lvUserList->SetVScrollBar(sbUserList);
    // The columns are tick box, rank icon, name and id. The first is the item's caption, so
    // sub-item 0 belongs to the second column, and so on.
    for (int width : {20, 20, 105, 70})
        lvUserList->Columns().Add()->SetWidth(width);
    lvUserList->SetSkinData(skin_);
    lvUserList->OnCustomDrawItem = [this](TCustomListView*, TListItem* item, TCustomDrawState state,
                                          bool& defaultDraw) { DrawRow(item, state, defaultDraw); };
    lvUserList->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        // Only a plain left click can tick a row; with Shift, Alt or Ctrl held the tick stays as
        // it is.
        if (button == mbLeft && (shift & (ssShift | ssAlt | ssCtrl)) == 0)
            ListMouseDown(x, y);
    };
}

void TfrmGiveGroupGift::BuildGiftChoice() {
    ImgGift = new TImage(this);
    ImgGift->SetParent(pnlMain);
    ImgGift->SetBounds(kFieldLeft, 10, 30, 30);
    ImgGift->SetStretch(true);
    // Captions sit 3 pixels lower than the top they are given, to line up with the boxes of the
    // same row.
    const auto row = [this](int top, const char* caption) {
        gift_dialog::AddLabel(pnlMain, skin_, kFieldsLeft, top + 3, caption);
    };
    const auto box = [this](int top, TskSkinCustomComboBoxStyle style) {
        auto* combo = new TskSkinComboBox(this);
        combo->SetParent(pnlMain);
        combo->SetBounds(kFieldLeft, top, kBoxWidth, 20);
        combo->SetStyle(style);
        combo->SetSkinData(skin_);
        return combo;
    };
    row(50, "名称：");
    lblGiftName = gift_dialog::AddLabel(pnlMain, skin_, kFieldLeft, 53, "");
    row(76, "价格：");
    lblGiftPrice = gift_dialog::AddLabel(pnlMain, skin_, kFieldLeft, 79, "");
    row(102, "类型：");
    cbbGiftType = box(102, skcbFixedStyle);
    cbbGiftType->OnChange = [this](TObject*) { CategoryChanged(); };
    row(132, "道具：");
    cbbGiftInfo = box(132, skcbFixedStyle);
    cbbGiftInfo->OnChange = [this](TObject*) { GiftChanged(); };
    row(162, "数量：");
    cbbGiftCount = box(162, skcbEditStyle);
    // The quantity box is set up before its handler is attached: UpdateTotal writes to
    // lblGiftValue, which is created only at the end of this method.
    SetUpLongGiftQuantityBox(cbbGiftCount, 8);
    cbbGiftCount->OnChange = [this](TObject*) { UpdateTotal(); };
    row(192, "总额：");
    lblGiftValue = gift_dialog::AddLabel(pnlMain, skin_, kFieldLeft, 195, "0");
}

bool TfrmGiveGroupGift::Selects(const TGroupSelection& selection, std::uint16_t role, std::uint16_t level) {
    // The boxes add up, and one user may match several: level 2015 gives 20 and is ticked by both
    // Hosts and Vip. With no box checked nobody is selected.
    return selection.All || (selection.Hosts && level / 100 == kHostLevels) ||
           (selection.Managers && role >= kManagerRole) || (selection.Vip && level / 100 > kVipLevels);
}

std::int64_t TfrmGiveGroupGift::Total(std::int64_t quantity, std::int32_t price, int users) {
    // The 64-bit quantity comes first, so each product is formed in 64 bits: 1000 x 5000000 x 3
    // gives 15000000000, too large for 32 bits.
    return quantity * price * users;
}

std::size_t TfrmGiveGroupGift::InsertPosition(const std::vector<TGroupGiftRow>& rows, std::int16_t sortKey) {
    // The rows must already be in falling order. Equal keys are passed over, so users of the same
    // rank keep the order they came in: with keys 5, 3, 3, 1 a new 3 goes to position 3. With no
    // lower key, or no rows at all, the position is the end.
    const auto lower = std::find_if(rows.begin(), rows.end(),
                                    [sortKey](const TGroupGiftRow& row) { return row.SortKey < sortKey; });
    return static_cast<std::size_t>(lower - rows.begin());
}

void TfrmGiveGroupGift::StepIcon(TIconCycle& cycle) {
    // A negative First or a Last before First means there is nothing to animate, and Current is
    // left alone.
    if (cycle.First < 0 || cycle.Last < cycle.First)
        return;
    // With First 4 and Last 6 the frames run 4, 5, 6, 4. A Current outside the range is brought
    // back to First.
    cycle.Current = cycle.Current >= cycle.Last || cycle.Current < cycle.First
                        ? cycle.First
                        : static_cast<std::int16_t>(cycle.Current + 1);
}

void TfrmGiveGroupGift::FillTypes() {
    cbbGiftType->Items().Clear();
    for (const char* caption : kCategories)
        cbbGiftType->Items().Add(caption);
    cbbGiftType->SetItemIndex(0);
    // Called outright, so that the gift list is filled for the first category without depending on
    // a change event from the box.
    CategoryChanged();
}

void TfrmGiveGroupGift::LoadUsers(TCustomImageList* images, const std::vector<const TUserListEntry*>& users,
                                  std::int32_t money, std::int32_t ownId) {
    // The queue belongs to the users listed before, so it is emptied before anything is replaced.
    StopSending();
    // While this is set SelectionClicked does nothing, so a box event cannot work on half-built
    // rows.
    loading_ = true;
    ownId_ = ownId;
    FillTypes();
    cbbGiftCount->SetItemIndex(0);
    SetUserMoney(money);
    // Only the pointer is kept, and DrawRow uses it later, so the image list has to last as long
    // as the rows are shown. Null is allowed and leaves out the icons.
    icons_ = images;
    lvUserList->SetSmallImages(images);
    rows_.clear();
    for (const TUserListEntry* user : users) {
        if (user == nullptr)
            continue;
        // Inserting each user at his place keeps rows_ sorted throughout, as InsertPosition needs.
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(InsertPosition(rows_, user->SortKey)),
                     TGroupGiftRow::From(*user));
    }
    lvUserList->Items().BeginUpdate();
    lvUserList->Items().Clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TListItem* item = lvUserList->Items().Add();
        // The item stores the row's index instead of a pointer; DrawRow reads it back to find the
        // row.
        item->SetData(reinterpret_cast<void*>(i));
        ShowRow(i);
    }
    lvUserList->Items().EndUpdate();
    // Has to be cleared before the loop over the boxes, or SelectionClicked would return at once
    // and selectedCount_ would keep the number from the previous load.
    loading_ = false;
    lblSelectCount->SetCaption("您已经选中：0 人");
    lblGiftValue->SetCaption("0");
    for (TskSkinCheckRadioBox* box : {chkSelectAll, chkSelectBaby, chkSelectManager, chkSelectVIP}) {
        box->SetChecked(false);
        // Earlier passes may still tick rows for boxes not yet cleared; the pass after the last
        // box leaves every row clear and the count at 0.
        SelectionClicked();
    }
}

void TfrmGiveGroupGift::SetUserMoney(std::int32_t value) {
    userMoney_ = value;
    lblUserMoney->SetCaption("余额：" + std::to_string(value));
}

// Brings the list item into line with its row. The item must already exist at the same index,
// which is why LoadUsers adds it first.
void TfrmGiveGroupGift::ShowRow(std::size_t index) {
    const TGroupGiftRow& row = rows_[index];
    TListItem* item = lvUserList->Items()[static_cast<int>(index)];
    const bool privileged = IsPrivilegedUser(static_cast<std::uint8_t>(row.Role), row.Level);
    item->SetCaption("");
    TStrings& cells = item->SubItems();
    const std::string tick = row.Ticked ? "true" : "false";
    // A new item gets all its cells; later calls rewrite the tick alone, as name and id do not
    // change after loading. This matters because Animate calls here for every row on each timer
    // tick.
    if (cells.Count() < 3) {
        cells.Clear();
        cells.Add(tick);
        cells.Add(row.NickName);
        cells.Add(std::to_string(row.UserId));
    } else {
        cells.Put(0, tick);
    }
    // Privileged users show the Face animation, others the Rank one. The image goes on sub-item 0,
    // where DrawRow looks for it.
    item->SetSubItemImages(0, privileged ? row.Face.Current : row.Rank.Current);
}

void TfrmGiveGroupGift::CategoryChanged() {
    const int category = cbbGiftType->ItemIndex() + 1;
    gifts_.clear();
    cbbGiftInfo->Items().Clear();
    // gifts_ and the box's items are filled side by side, so an index in the box is also the index
    // in gifts_. Gifts without a positive price are left out of both.
    for (const auto& [key, gift] : catalogue_.Gifts()) {
        if (gift.CategoryId == category && gift.Value > 0) {
            gifts_.push_back(&gift);
            cbbGiftInfo->Items().Add(gift.Name);
        }
    }
    // An empty category gets index -1, so SelectedGift returns null and GiftChanged blanks the
    // name, price and picture.
    cbbGiftInfo->SetItemIndex(gifts_.empty() ? -1 : 0);
    if (gifts_.empty())
        cbbGiftInfo->SetText("");
    GiftChanged();
}

const TGiftInfo* TfrmGiveGroupGift::SelectedGift() const {
    const int index = cbbGiftInfo->ItemIndex();
    // Null stands for no gift chosen; GiftChanged, UpdateTotal and Send each check for it.
    return index >= 0 && index < static_cast<int>(gifts_.size()) ? gifts_[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

void TfrmGiveGroupGift::GiftChanged() {
    const TGiftInfo* gift = SelectedGift();
    lblGiftName->SetCaption(gift ? gift->Name : "");
    lblGiftPrice->SetCaption(gift ? std::to_string(gift->Value) : "");
    // The folder and the file name are joined directly, so pictureFolder_ has to end with its own
    // separator.
    const std::string picture =
        gift ? FindExistingPath(pictureFolder_ + std::to_string(gift->Id) + ".bmp") : "";
    // An empty picture is assigned when none is found or loading fails, so the previous gift's
    // picture does not stay on show.
    if (picture.empty() || !ImgGift->Picture().LoadFromFile(picture))
        ImgGift->Picture().Assign(TPicture());
    UpdateTotal();
}

void TfrmGiveGroupGift::SelectionClicked() {
    if (loading_)
        return;
    const TGroupSelection selection{chkSelectAll->Checked(), chkSelectBaby->Checked(),
                                    chkSelectManager->Checked(), chkSelectVIP->Checked()};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Every tick is worked out anew from the boxes, so ticks set by hand on single rows are
        // lost at the next click on a box.
        rows_[i].Ticked = rows_[i].UserId != ownId_ && Selects(selection, rows_[i].Role, rows_[i].Level);
        ShowRow(i);
    }
    lvUserList->Invalidate();
    UpdateCount();
}

// Changes one row only and leaves the four selection boxes as they are. An index outside the rows
// is ignored.
void TfrmGiveGroupGift::ToggleRow(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        return;
    TGroupGiftRow& row = rows_[static_cast<std::size_t>(index)];
    if (row.UserId == ownId_)
        return;
    row.Ticked = !row.Ticked;
    ShowRow(static_cast<std::size_t>(index));
    lvUserList->Invalidate();
    UpdateCount();
}

void TfrmGiveGroupGift::UpdateCount() {
    // Counted afresh from the rows, so the number cannot drift from the ticks, whichever way they
    // were changed.
    selectedCount_ = static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const TGroupGiftRow& row) { return row.Ticked; }));
    lblSelectCount->SetCaption("您已经选中：" + std::to_string(selectedCount_) + "人");
    UpdateTotal();
}

std::int64_t TfrmGiveGroupGift::Quantity() const {
    // A text that yields no quantity counts as 0, which makes the total 0 and keeps Send from
    // starting.
    return GiftQuantityToSend(cbbGiftCount->Text()).value_or(0);
}

void TfrmGiveGroupGift::UpdateTotal() {
    const TGiftInfo* gift = SelectedGift();
    lblGiftValue->SetCaption(std::to_string(Total(Quantity(), gift ? gift->Value : 0, selectedCount_)));
}

void TfrmGiveGroupGift::ListMouseDown(int x, int y) {
    TListItem* item = lvUserList->GetItemAt(x, y);
    if (item == nullptr)
        return;
    const TRect box = TickBoxRect(*lvUserList, item->Index());
    // The right and bottom edges lie outside the box, so a 13 pixel box reacts to offsets 0 to 12.
    // Clicks elsewhere in the row do not tick it.
    if (x < box.Left || x >= box.Right || y < box.Top || y >= box.Bottom)
        return;
    lvUserList->SetSelected(item);
    ToggleRow(item->Index());
}

void TfrmGiveGroupGift::DrawRow(TListItem* item, unsigned state, bool& defaultDraw) {
    const auto index = reinterpret_cast<std::size_t>(item->Data());
    // An item whose index has no row is left to the default drawing, as defaultDraw is still
    // untouched here.
    if (index >= rows_.size())
        return;
    defaultDraw = false;
    const TGroupGiftRow& row = rows_[index];
    TCanvas& canvas = lvUserList->Canvas();
    const TListViewLayout layout = lvUserList->Layout();
    const int at = item->Index();
    const TRect bounds = layout.ItemRect(at, LVIR_BOUNDS);
    canvas.Brush().SetStyle(bsSolid);
    // Focus wins over the striping, which goes by position in the list: the first row, at 0, takes
    // the even colour.
    canvas.Brush().SetColor((state & cdsFocused) ? FocusedRowColor
                                                 : (at % 2 == 1 ? OddRowColor : EvenRowColor));
    canvas.FillRect(bounds);

    const TRect box = TickBoxRect(*lvUserList, at);
    const int left = box.Left;
    const int top = box.Top;
    canvas.Brush().SetColor(row.UserId == ownId_ ? OwnTickBoxColor : clWhite);
    canvas.Pen().SetColor(clGray);
    canvas.Rectangle(left, top, left + kTickSize, top + kTickSize);
    if (row.Ticked) {
        canvas.Pen().SetColor(clBlack);
        // The tick is drawn twice, the second time one pixel lower, to make its stroke thicker.
        for (int d = 0; d < 2; ++d) {
            canvas.MoveTo(left + 3, top + 6 + d);
            canvas.LineTo(left + 5, top + 8 + d);
            canvas.LineTo(left + 10, top + 3 + d);
        }
    }
    const TRect iconCell = layout.SubItemRect(at, 1, LVIR_BOUNDS);
    const int icon = item->SubItemImages(0);
    // The index may be negative or past the end of the image list; such a row is drawn without an
    // icon.
    if (icons_ != nullptr && icon >= 0 && icon < icons_->Count())
        icons_->Draw(canvas, iconCell.Left + kIconLeft, iconCell.Top + kIconTop, icon);
    // Text is drawn with a clear brush so that the row's background stays visible behind it.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(NameColor(row));
    TRect nameCell = layout.SubItemRect(at, 2, LVIR_BOUNDS);
    canvas.DrawText(row.NickName, nameCell, kCellText);
    TRect idCell = layout.SubItemRect(at, 3, LVIR_BOUNDS);
    canvas.DrawText(std::to_string(row.UserId), idCell, kCellText);
}

void TfrmGiveGroupGift::Animate() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TGroupGiftRow& row = rows_[i];
        // Rank advances for every row, Face only for privileged users, the ones ShowRow shows it
        // for.
        StepIcon(row.Rank);
        if (IsPrivilegedUser(static_cast<std::uint8_t>(row.Role), row.Level))
            StepIcon(row.Face);
        ShowRow(i);
    }
    lvUserList->Invalidate();
}

bool TfrmGiveGroupGift::AnimationRunning() const {
    return Timer1->Enabled();
}

bool TfrmGiveGroupGift::SendTimerRunning() const {
    return sendTimer_->Enabled();
}

void TfrmGiveGroupGift::Send() {
    const TGiftInfo* gift = SelectedGift();
    const std::int64_t quantity = Quantity();
    // A filled queue means a send is under way, so a second press is ignored instead of queueing
    // the receivers twice.
    if (!OnGiveGroupGift || selectedCount_ <= 0 || gift == nullptr || quantity <= 0 || !pending_.empty())
        return;
    for (const TGroupGiftRow& row : rows_)
        if (row.Ticked)
            pending_.push_back(row.UserId);
    // Gift, quantity and price are copied, so changing the boxes during the send does not affect
    // the receivers still waiting.
    sendGiftId_ = gift->Id;
    sendQuantity_ = static_cast<std::int32_t>(quantity);
    sendPrice_ = gift->Value;
    // The first gift goes out at once; the timer only spaces the ones after it.
    SendNext();
}

void TfrmGiveGroupGift::SendNext() {
    if (pending_.empty() || !OnGiveGroupGift) {
        StopSending();
        return;
    }
    const std::int32_t receiver = pending_.front();
    // The receiver leaves the queue before the event is raised. If the handler hides the dialog,
    // StopSending empties the queue, and the rest of this method works with what is left.
    pending_.pop_front();
    OnGiveGroupGift(receiver, sendGiftId_, sendQuantity_);
    // Widened before multiplying, so the cost cannot overflow 32 bits. With price 300 and quantity
    // 10 it is 3000, and a balance of 5000 goes down to 2000; the shown balance never drops below
    // 0.
    const std::int64_t cost = static_cast<std::int64_t>(sendPrice_) * sendQuantity_;
    SetUserMoney(static_cast<std::int32_t>(std::max<std::int64_t>(0, userMoney_ - cost)));
    if (sendPrice_ > userMoney_)
        pending_.clear();
    // The timer runs only while receivers remain. Three receivers are served at about 0, 300 and
    // 600 ms, and the last one turns it off.
    sendTimer_->SetEnabled(!pending_.empty());
}

// Drops the waiting receivers only; gifts already handed to OnGiveGroupGift and the lowered
// balance stay as they are. Calling it with no send under way does no harm.
void TfrmGiveGroupGift::StopSending() {
    pending_.clear();
    sendTimer_->SetEnabled(false);
}
