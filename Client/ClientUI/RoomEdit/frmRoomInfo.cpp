/*
 * Shows a room's settings and notices on tabbed pages and reports edits through OnSave.
 * ShowSettings copies the room and its notices into room_ and notices_, which serve as the
 * baseline for detecting changes, then fills the controls and applies the user's rights. A button
 * beside a box changes one field of the baseline and saves at once. OK instead rebuilds everything
 * from the controls, compares it with the baseline and reports settings and notices with separate
 * changed flags. Cancel only closes, though what single buttons saved stays saved.
 */
#include "Client/ClientUI/RoomEdit/frmRoomInfo.h"

#include <charconv>
#include <utility>

#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"
#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Platform/Base/Colors.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Strings.h"
#include "Skin/BoxControls/SkinColorComboBox.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinFontComboBox.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

constexpr int kMargin = 10;
constexpr int kRow = 27;
constexpr int kEditLeft = 90;
constexpr int kEditWidth = 190;
constexpr int kSetLeft = 290;
constexpr int kSetWidth = 95;
constexpr int kEditHeight = 21;
constexpr int kPageHeight = 375;
constexpr int kNoticeBytes = static_cast<int>(roomtext::NoticeBytes);
constexpr const char* kSpeeds[] = {"慢速", "中速", "快速", "超快", "特快"};
constexpr const char* kShapes[] = {"常规", "粗体", "斜体"};
// The welcome's colours by their Chinese names, in the colour box's order.
constexpr std::pair<TColor, const char*> kColorNames[] = {
    {clBlack, "黑色"},    {clMaroon, "褐红色"},  {clGreen, "绿色"},    {clOlive, "橄榄色"},
    {clNavy, "深蓝色"},   {clPurple, "紫色"},    {clTeal, "深青色"},   {clGray, "灰色"},
    {clSilver, "银色"},   {clRed, "红色"},       {clLime, "浅绿色"},   {clYellow, "黄色"},
    {clBlue, "蓝色"},     {clFuchsia, "紫红色"}, {clAqua, "浅青色"},   {clWhite, "白色"},
    {0xC0DCC0, "美元绿"}, {0xF0CAA6, "天蓝色"},  {0xF0FBFF, "乳白色"}, {0xA4A0A0, "中灰色"},
};

// A box that is not a decimal number counts as unchanged.
std::optional<std::uint32_t> IdOf(const std::string& text) {
    const std::string_view trimmed = TrimControls(text);
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), id);
    // The whole trimmed text must be digits that fit 32 bits: "12a" stops early, "-5" is not
    // accepted for an unsigned type and "4294967296" is out of range, so each gives no value.
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty())
        return std::nullopt;
    return id;
}

// Index 0 is the owner and 1 to 4 are ViceOwnerIds[0] to [3], the numbering also used for the
// boxes and buttons. The reference points into `room`, so assigning to it changes that room.
std::uint32_t& IdField(TRoomInfo& room, int index) {
    return index == 0 ? room.OwnerId : room.ViceOwnerIds[static_cast<std::size_t>(index - 1)];
}

// Notices count only up to their first NUL: "ab\0cd" gives "ab". Without a NUL, find answers npos
// and the whole string is kept.
std::string TextOf(const std::string& notice) {
    return notice.substr(0, notice.find('\0'));
}

// Stored styles hold red in the high byte, 0xRRGGBB, while TColor holds it in the low one.
// 0x0000FF, blue, becomes RGB(0, 0, 255), which is 0xFF0000 as a TColor. RgbOfColor is the
// inverse.
TColor ColorOfRgb(std::uint32_t rgb) {
    return RGB(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
               static_cast<int>(rgb & 0xFF));
}

std::uint32_t RgbOfColor(TColor color) {
    const auto c = static_cast<std::uint32_t>(color);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace

TfrmRoomInfo::TfrmRoomInfo(TComponent* owner, TskSkinData* skin)
    : TForm(owner), skin_(roomdialog::SkinOr(skin)) {
    SetCaption("房间信息");
    SkinFrame = roomdialog::SetUpDialog(*this, owner, skin_, DialogWidth, DialogHeight);
    pcRoomManage = new TskSkinPageControl(this);
    pcRoomManage->SetParent(this);
    pcRoomManage->SetBounds(kMargin, kMargin, DialogWidth - 2 * kMargin, kPageHeight);
    pcRoomManage->SetSkinDataName("tab");
    pcRoomManage->SetSkinData(skin_);
    const auto sheet = [this](const char* caption) {
        auto* page = new TskSkinTabSheet(this);
        page->SetPageControl(pcRoomManage);
        page->SetCaption(caption);
        return page;
    };
    tsInfo = sheet("信息管理");
    tsFunction = sheet("功能设置");
    tsWelcome = sheet("迎宾设置");
    tsNotice = sheet("公告管理");
    tsInfo->SetTabVisible(false);
    // The builders use the sheets as parents, so the sheets must exist first.
    BuildFunctionPage();
    BuildWelcomePage();
    BuildNoticePage();

    const int w = roomdialog::ButtonWidth;
    const int h = roomdialog::ButtonHeight;
    const int top = DialogHeight - h - kMargin;
    // Neither button has a modal result: the form is opened with Show, so both close it through
    // Close.
    btnOK = roomdialog::AddButton(this, skin_, "确定", Bounds(DialogWidth - 2 * w - kMargin - 8, top, w, h));
    btnCancel = roomdialog::AddButton(this, skin_, "取消", Bounds(DialogWidth - w - kMargin, top, w, h));
    btnCancel->SetCancel(true);
    btnOK->OnClick = [this](TObject*) { btnOKClick(); };
    btnCancel->OnClick = [this](TObject*) { Close(); };
}

TfrmRoomInfo::~TfrmRoomInfo() = default;

TskSkinEdit* TfrmRoomInfo::AddEdit(TWinControl* parent, TRect bounds, int maxBytes) {
    auto* edit = new TskSkinEdit(this);
    edit->SetParent(parent);
    edit->SetBoundsRect(bounds);
    edit->SetMaxLength(maxBytes);
    edit->SetSkinData(skin_);
    return edit;
}

TskSkinMemo* TfrmRoomInfo::AddMemo(TWinControl* parent, TRect bounds) {
    auto* memo = new TskSkinMemo(this);
    memo->SetParent(parent);
    memo->SetBoundsRect(bounds);
    memo->SetMaxLength(kNoticeBytes);
    memo->SetSkinData(skin_);
    return memo;
}

// Lays the checks out three to a row from y = 10 + 9 * 27 + 16 = 269, below the speed row that
// ends at 257. Index 8 falls in the third row and third column, at x = 290, y = 313. A row added
// to the page above needs this start moved too.
TskSkinCheckRadioBox* TfrmRoomInfo::AddCheck(const char* caption, int index) {
    auto* check = new TskSkinCheckRadioBox(this);
    check->SetParent(tsFunction);
    check->SetSkinData(skin_);
    check->SetCaption(caption);
    const int top = kMargin + 9 * kRow + 16 + (index / 3) * 22;
    check->SetBounds(kMargin + (index % 3) * 140, top, 136, 20);
    return check;
}

void TfrmRoomInfo::BuildFunctionPage() {
    TWinControl* page = tsFunction;
    int top = kMargin;
    // Adds one label, box and button line, stores the new controls through the references into the
    // form's members and moves `top` down for the next line. The calls therefore run from top to
    // bottom of the page.
    const auto row = [&](const std::string& label, TskSkinEdit*& edit, TskSkinButton*& button,
                         const char* set, int maxBytes) {
        roomdialog::AddLabel(page, skin_, label, Bounds(kMargin, top + 3, kEditLeft - kMargin, 16));
        edit = AddEdit(page, Bounds(kEditLeft, top, kEditWidth, kEditHeight), maxBytes);
        button = roomdialog::AddButton(page, skin_, set, Bounds(kSetLeft, top - 1, kSetWidth, 23));
        top += kRow;
    };
    // Ten bytes hold the longest 32-bit number, 4294967295.
    row("代理号：", edtRoomMaster, btnSetRoomOwner, "设置代理号", 10);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The temporary caption lives until the end of this call, and AddButton takes it as a
        // std::string, so the c_str() pointer is not used afterwards.
        row("副室主" + n + "：", edtRoomOwners[static_cast<std::size_t>(i)],
            btnSetRoomOwners[static_cast<std::size_t>(i)], ("设置副室主" + n).c_str(), 10);
    }
    roomdialog::AddLabel(page, skin_, "(设置0为取消副室主功能)", Bounds(kEditLeft, top, 250, 16));
    top += 20;
    row("房间名：", editRoomName, btnSetRoomName, "修改房间名", static_cast<int>(roomtext::RoomNameBytes));
    row("房间密码：", edtPwd, btnSetRoomPwd, "修改密码", static_cast<int>(roomtext::RoomPasswordBytes));
    roomdialog::AddLabel(page, skin_, "(不填写表示没有密码)", Bounds(kEditLeft, top - 3, 250, 16));
    top += 16;
    roomdialog::AddLabel(page, skin_, "礼品速度：", Bounds(kMargin, top + 3, kEditLeft - kMargin, 16));
    cbbSpeed = new TskSkinComboBox(this);
    cbbSpeed->SetParent(page);
    cbbSpeed->SetBounds(kEditLeft, top, kEditWidth, 22);
    cbbSpeed->SetSkinData(skin_);
    for (const char* speed : kSpeeds)
        cbbSpeed->Items().Add(speed);
    btnSetSpeed =
        roomdialog::AddButton(page, skin_, "设置礼品速度", Bounds(kSetLeft, top - 1, kSetWidth, 23));

    chkBet = AddCheck("允许玩骰子", 0);
    chkCloseRoom = AddCheck("关闭聊天室", 1);
    chkFreeAddPubMic = AddCheck("自由排麦", 2);
    chkFreeAddPriMic = AddCheck("自由上私麦", 3);
    chkSendColorWord = AddCheck("允许发送彩字", 4);
    chkDisableEnterInfo = AddCheck("屏蔽用户进出信息", 5);
    chkDisablePubChat = AddCheck("屏蔽公聊信息", 6);
    chkDisablePriChat = AddCheck("屏蔽私聊信息", 7);
    chkDisableRoomNotice = AddCheck("屏蔽临时公告", 8);

    for (int i = 0; i < 5; ++i) {
        TskSkinButton* button = i == 0 ? btnSetRoomOwner : btnSetRoomOwners[static_cast<std::size_t>(i - 1)];
        // Captures i by value, so each button keeps its own index as IdField numbers them; a
        // reference would refer to the finished loop's variable.
        button->OnClick = [this, i](TObject*) { SetOwnerClick(i); };
    }
    btnSetRoomName->OnClick = [this](TObject*) { btnSetRoomNameClick(); };
    btnSetRoomPwd->OnClick = [this](TObject*) { btnSetRoomPwdClick(); };
    btnSetSpeed->OnClick = [this](TObject*) { btnSetSpeedClick(); };
}

void TfrmRoomInfo::BuildWelcomePage() {
    TWinControl* page = tsWelcome;
    const int width = DialogWidth - 4 * kMargin - 4;
    roomdialog::AddLabel(page, skin_, "房主在房间时，新进房间的用户都会收到房主的问候：",
                         Bounds(kMargin, kMargin, width, 16));
    memoRoomNotify = AddMemo(page, Bounds(kMargin, kMargin + 22, width, 200));
    const int top = kMargin + 232;
    CmbWelcomeStyle = new TskSkinFontComboBox(this);
    CmbWelcomeStyle->SetParent(page);
    CmbWelcomeStyle->SetBounds(kMargin, top, 150, 22);
    CmbWelcomeStyle->SetSkinData(skin_);
    // The welcome's font is the readers' to have: a name this machine lacks stays.
    CmbWelcomeStyle->SetStyle(skcbEditStyle);
    CmbWelcomeShape = new TskSkinComboBox(this);
    CmbWelcomeShape->SetParent(page);
    CmbWelcomeShape->SetBounds(kMargin + 156, top, 70, 22);
    CmbWelcomeShape->SetSkinData(skin_);
    // The order matters: the list position is read back as the shape, 1 for bold, 2 for italic and
    // the rest normal.
    for (const char* shape : kShapes)
        CmbWelcomeShape->Items().Add(shape);
    CmbWelcomeSize = new TskSkinComboBox(this);
    CmbWelcomeSize->SetParent(page);
    CmbWelcomeSize->SetBounds(kMargin + 232, top, 50, 22);
    CmbWelcomeSize->SetSkinData(skin_);
    // Filled in the order of WelcomeSizes, because WelcomeStyleText uses the chosen position as an
    // index into that array.
    for (int size : roomtext::WelcomeSizes)
        CmbWelcomeSize->Items().Add(std::to_string(size));
    CmbWelcomeColor = new TskSkinColorComboBox(this);
    CmbWelcomeColor->SetParent(page);
    CmbWelcomeColor->SetBounds(kMargin + 288, top, 120, 22);
    CmbWelcomeColor->SetSkinData(skin_);
    // The colours a text can have, named as the user reads them.
    CmbWelcomeColor->SetExStyle(skcbStandardColors | skcbExtendedColors);
    // Names are matched by colour value, not by position, so an entry absent from the table keeps
    // its own name.
    for (int i = 0; i < CmbWelcomeColor->Items().Count(); ++i)
        for (const auto& [color, name] : kColorNames)
            if (CmbWelcomeColor->ItemColor(i) == color)
                CmbWelcomeColor->Items().Put(i, name);
    // Gives the style boxes a starting state, since FillControls leaves them alone for a welcome
    // that carries no style.
    ShowWelcomeStyle("");
}

void TfrmRoomInfo::BuildNoticePage() {
    TWinControl* page = tsNotice;
    const int width = DialogWidth - 4 * kMargin - 4;
    roomdialog::AddLabel(page, skin_, "公告设置支持htlm，您可以设置3条房间公告",
                         Bounds(kMargin, kMargin, width, 16));
    for (std::size_t i = 0; i < MemoNotifies.size(); ++i)
        MemoNotifies[i] = AddMemo(page, Bounds(kMargin, kMargin + 22 + static_cast<int>(i) * 92, width, 86));
}

// --- filling ------------------------------------------------------------------------

void TfrmRoomInfo::ShowSettings(const TRoomInfo& room, const TRoomNotices& notices, int roleCode,
                                int levelCode) {
    room_ = room;
    notices_ = notices;
    FillControls();
    ApplyRoleRules(roleCode, levelCode);
    pcRoomManage->SetActivePage(tsFunction);
    tsInfo->SetTabVisible(false);
    Show();
}

void TfrmRoomInfo::FillControls() {
    edtRoomMaster->SetText(std::to_string(room_.OwnerId));
    for (std::size_t i = 0; i < edtRoomOwners.size(); ++i)
        edtRoomOwners[i]->SetText(std::to_string(room_.ViceOwnerIds[i]));
    editRoomName->SetText(room_.RoomName);
    // A stored password is shown only when the room's flag says it is in use.
    edtPwd->SetText(room_.HasPassword != 0 ? room_.RoomPassword : "");

    const roomtext::TWelcome welcome = roomtext::DecodeWelcome(TextOf(notices_.Notices[0]));
    // Without a style the welcome controls stay as they were.
    if (welcome.Style)
        ShowWelcomeStyle(roomtext::FormatWelcomeStyle(*welcome.Style));
    memoRoomNotify->SetText(welcome.Text);
    // Read back from the controls after filling, so any adjustment a control makes to its value
    // does not later pass for an edit. NoticesFromControls compares against these two.
    shownWelcome_ = memoRoomNotify->Text();
    shownStyle_ = WelcomeStyleText();
    for (std::size_t i = 0; i < MemoNotifies.size(); ++i)
        MemoNotifies[i]->SetText(TextOf(notices_.Notices[i + 1]));

    cbbSpeed->SetItemIndex(roomtext::SpeedIndexOfInterval(room_.GiftIntervalMs));
    chkBet->SetChecked(room_.AllowDice != 0);
    chkCloseRoom->SetChecked(room_.RoomClosed != 0);
    chkFreeAddPubMic->SetChecked(room_.FreePublicMic != 0);
    chkFreeAddPriMic->SetChecked(room_.FreePrivateMic != 0);
    chkSendColorWord->SetChecked(room_.AllowColorWords != 0);
    // These four boxes say "block" while the fields say "on", so they are inverted here and again
    // in RoomFromControls; changing one side alone would flip the setting on each save.
    chkDisableEnterInfo->SetChecked(room_.ShowEnterLeave == 0);
    chkDisablePubChat->SetChecked(room_.PublicChatOn == 0);
    chkDisablePriChat->SetChecked(room_.PrivateChatOn == 0);
    chkDisableRoomNotice->SetChecked(room_.TempNoticeOn == 0);
}

void TfrmRoomInfo::ShowWelcomeStyle(const std::string& styleText) {
    const roomtext::TWelcomeStyle style = roomtext::ParseWelcomeStyle(styleText);
    CmbWelcomeStyle->SetFontName(style.FontName);
    CmbWelcomeShape->SetItemIndex(static_cast<int>(style.Shape));
    CmbWelcomeSize->SetItemIndex(roomtext::WelcomeSizeIndex(style.Size));
    CmbWelcomeColor->SetSelected(ColorOfRgb(style.Rgb));
}

// Builds the style text from the boxes, with a fallback for each that has no usable choice: the
// style's default font name, the normal shape, size 9 and blue, 0x0000FF in RGB order.
std::string TfrmRoomInfo::WelcomeStyleText() const {
    roomtext::TWelcomeStyle style;
    style.FontName = CmbWelcomeStyle->FontName().empty() ? style.FontName : CmbWelcomeStyle->FontName();
    const int shape = CmbWelcomeShape->ItemIndex();
    style.Shape = shape == 1   ? roomtext::TWelcomeStyle::Bold
                  : shape == 2 ? roomtext::TWelcomeStyle::Italic
                               : roomtext::TWelcomeStyle::Normal;
    const int size = CmbWelcomeSize->ItemIndex();
    style.Size = size >= 0 ? roomtext::WelcomeSizes[size] : 9;
    style.Rgb = CmbWelcomeColor->HasSelection() ? RgbOfColor(CmbWelcomeColor->Selected()) : 0x0000FF;
    return roomtext::FormatWelcomeStyle(style);
}

void TfrmRoomInfo::ApplyRoleRules(int roleCode, int levelCode) {
    const roomtext::TSettingsAccess access = roomtext::SettingsAccessOf(roleCode, levelCode);
    btnSetRoomOwner->SetEnabled(access.AgentId);
    edtRoomMaster->SetEnabled(access.AgentId);
    for (std::size_t i = 0; i < 4; ++i) {
        // Vice owners 3 and 4 are open to whoever sees the form; only 1 and 2 depend on the access
        // rule. Checks, speed and notices are not restricted here.
        const bool open = i >= 2 || access.ViceOwners12;
        btnSetRoomOwners[i]->SetEnabled(open);
        edtRoomOwners[i]->SetEnabled(open);
    }
    for (TControl* control :
         std::initializer_list<TControl*>{btnSetRoomPwd, btnSetRoomName, edtPwd, editRoomName})
        control->SetEnabled(access.NameAndPassword);
}

// --- saving -------------------------------------------------------------------------

void TfrmRoomInfo::SaveOne() {
    if (OnSave)
        OnSave(room_, true, false, notices_);
}

void TfrmRoomInfo::SetOwnerClick(int index) {
    TskSkinEdit* box = index == 0 ? edtRoomMaster : edtRoomOwners[static_cast<std::size_t>(index - 1)];
    const std::optional<std::uint32_t> id = IdOf(box->Text());
    std::uint32_t& field = IdField(room_, index);
    // A box without a valid number and an unchanged id both send nothing. `field` refers into
    // room_, so the assignment below also moves the baseline that OK compares with.
    if (!id || *id == field)
        return;
    field = *id;
    SaveOne();
}

void TfrmRoomInfo::btnSetRoomNameClick() {
    // Compared in the form in which it would be stored, so an edit that RoomNameOf removes does
    // not cause a save.
    const std::string name = roomtext::RoomNameOf(editRoomName->Text());
    if (name == room_.RoomName)
        return;
    room_.RoomName = name;
    SaveOne();
}

void TfrmRoomInfo::btnSetRoomPwdClick() {
    const std::string password = roomtext::RoomPasswordOf(edtPwd->Text());
    const std::uint8_t has = password.empty() ? 0 : 1;
    // Two rooms without a password count as equal whatever text RoomPassword still holds. Clearing
    // the box of a protected room changes the flag from 1 to 0 and is therefore saved.
    if (has == room_.HasPassword && (has == 0 || password == room_.RoomPassword))
        return;
    room_.HasPassword = has;
    room_.RoomPassword = password;
    SaveOne();
}

void TfrmRoomInfo::btnSetSpeedClick() {
    if (cbbSpeed->ItemIndex() < 0)
        return;
    const std::uint32_t interval = roomtext::IntervalOfSpeedIndex(cbbSpeed->ItemIndex());
    if (interval == room_.GiftIntervalMs)
        return;
    room_.GiftIntervalMs = interval;
    SaveOne();
}

TRoomInfo TfrmRoomInfo::RoomFromControls() const {
    // Starts from the baseline so that fields without a control keep their values, as do ids whose
    // boxes hold no valid number and the gift interval when no speed is selected.
    TRoomInfo room = room_;
    for (int i = 0; i < 5; ++i) {
        const TskSkinEdit* box = i == 0 ? edtRoomMaster : edtRoomOwners[static_cast<std::size_t>(i - 1)];
        if (const std::optional<std::uint32_t> id = IdOf(box->Text()))
            IdField(room, i) = *id;
    }
    room.RoomName = roomtext::RoomNameOf(editRoomName->Text());
    room.RoomPassword = roomtext::RoomPasswordOf(edtPwd->Text());
    room.HasPassword = room.RoomPassword.empty() ? 0 : 1;
    if (cbbSpeed->ItemIndex() >= 0)
        room.GiftIntervalMs = roomtext::IntervalOfSpeedIndex(cbbSpeed->ItemIndex());
    room.AllowDice = chkBet->Checked() ? 1 : 0;
    room.RoomClosed = chkCloseRoom->Checked() ? 1 : 0;
    room.FreePublicMic = chkFreeAddPubMic->Checked() ? 1 : 0;
    room.FreePrivateMic = chkFreeAddPriMic->Checked() ? 1 : 0;
    room.AllowColorWords = chkSendColorWord->Checked() ? 1 : 0;
    room.ShowEnterLeave = chkDisableEnterInfo->Checked() ? 0 : 1;
    room.PublicChatOn = chkDisablePubChat->Checked() ? 0 : 1;
    room.PrivateChatOn = chkDisablePriChat->Checked() ? 0 : 1;
    room.TempNoticeOn = chkDisableRoomNotice->Checked() ? 0 : 1;
    return room;
}

TRoomNotices TfrmRoomInfo::NoticesFromControls() const {
    TRoomNotices notices;
    // An untouched welcome goes back as its original text. Encoding it again could change it, for
    // instance by adding a style to one that had none, and report an edit nobody made.
    if (memoRoomNotify->Text() == shownWelcome_ && WelcomeStyleText() == shownStyle_)
        notices.Notices[0] = TextOf(notices_.Notices[0]);
    else
        notices.Notices[0] =
            roomtext::EncodeWelcome(memoRoomNotify->Text(), roomtext::ParseWelcomeStyle(WelcomeStyleText()));
    for (std::size_t i = 0; i < MemoNotifies.size(); ++i)
        notices.Notices[i + 1] = roomtext::NoticeOf(MemoNotifies[i]->Text());
    return notices;
}

void TfrmRoomInfo::btnOKClick() {
    const TRoomInfo room = RoomFromControls();
    // The comparisons must come before room_ and notices_ are replaced below, or nothing would
    // ever count as changed. Fields already saved by their own buttons are in the baseline and do
    // not count again.
    const bool settingsChanged = !(room == room_);
    TRoomNotices notices = NoticesFromControls();
    bool noticesChanged = false;
    for (std::size_t i = 0; i < TRoomNotices::Count; ++i)
        noticesChanged = noticesChanged || notices.Notices[i] != TextOf(notices_.Notices[i]);
    room_ = room;
    notices_ = notices;
    // Called even when both flags are false; the receiver decides from the flags what to send.
    if (OnSave)
        OnSave(room_, settingsChanged, noticesChanged, notices_);
    Close();
}
