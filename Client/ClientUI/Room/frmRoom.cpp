#include "Client/ClientUI/Room/frmRoom.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/RoomViewSink.h"
#include "Client/ClientUI/Room/WindowShake.h"
#include "Client/ClientUI/RoomDialogs/frmAbout.h"
#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ShellRoutines.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/WindowMenu.h"
#include "Platform/Gui/WindowSizeHints.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 720;
constexpr int kMinWidth = 800;
constexpr int kMinHeight = 480;
constexpr int kTopHeight = 49;
constexpr int kLeftWidth = 244;
constexpr int kRightWidth = 250;
constexpr int kVideoHeight = 206;
// The microphone frame's buttons stand in its top 52 pixels.
constexpr int kMicFrameHeight = 53;
constexpr int kUserInfoHeight = 52;
constexpr int kFaceSize = 40;
constexpr int kHornHeight = 120;
constexpr int kHornButtonsHeight = 28;
// The gift panel's caption, tabs, one whole row of gifts with their names
// (54 pixels a row) and its value panel.
constexpr int kGiftHeight = 170;
// The user list's tabs, search bar and five rows.
constexpr int kUserListMinHeight = 30 + 26 + 5 * 22 + 8;
// What the right column needs at least: the user list's least, the gift
// panel and the horn.
constexpr int kRightColumnMinHeight = kUserListMinHeight + kGiftHeight + kHornHeight;
constexpr int kSeparatorCommand = 98;
constexpr int kAboutCommand = 99;
// The site's page where cards are bought, with the room owner as agent.
constexpr int kCardsSiteUrl = 4;
// How far each new room window lies from the one opened before it.
constexpr int kCascadeStep = 24;

TskSkinData* ControlSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

TskSkinPanel* MakePanel(TComponent* owner, TWinControl* parent, const char* element, TAlign align,
                        int size = 0) {
    auto* panel = new TskSkinPanel(owner);
    panel->SetParent(parent);
    panel->SetSkinDataName(element);
    panel->SetSkinData(ControlSkin());
    if (align == alTop || align == alBottom)
        panel->SetHeight(size);
    else if (align == alLeft || align == alRight)
        panel->SetWidth(size);
    panel->SetAlign(align);
    return panel;
}

TskSkinButton* MakeButton(TComponent* owner, TWinControl* parent, const char* element,
                          const std::string& caption, const TRect& bounds) {
    auto* button = new TskSkinButton(owner);
    button->SetParent(parent);
    button->SetSkinDataName(element);
    button->SetSkinData(ControlSkin());
    button->SetCaption(caption);
    button->SetHint(caption);
    button->SetShowHint(true);
    button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return button;
}

// A column that sizes some of its parts for the room it has (the height of
// its alignment area) right before it lays them out.
class TFittingColumn final : public TskSkinPanel {
public:
    TFittingColumn(TComponent* owner, std::function<void(const TRect& area)> fit)
        : TskSkinPanel(owner), fit_(std::move(fit)) {}

protected:
    void AlignControls(TControl* control, TRect& rect) override {
        // While the room goes, its parts go one by one: those the fit sizes
        // may be gone already.
        if (Owner() == nullptr || !Owner()->IsDestroying())
            fit_(rect);
        TskSkinPanel::AlignControls(control, rect);
    }

private:
    std::function<void(const TRect&)> fit_;
};

void FitHeight(TControl* control, int height) {
    if (control != nullptr && control->Height() != height)
        control->SetHeight(height);
}

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                  int width) {
    auto* label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    return label;
}

}  // namespace

TfrmRoom* TfrmRoom::Create(TComponent* owner, TParts parts) {
    auto* room = new TfrmRoom(owner, std::move(parts));
    if (!room->FormCreate()) {
        room->Free();
        return nullptr;
    }
    return room;
}

TfrmRoom::TfrmRoom(TComponent* owner, TParts parts)
    : TForm(owner),
      engineLoader_(std::move(parts.EngineLoader)),
      views_(parts.Views),
      splash_(parts.Splash),
      sink_(std::make_unique<TRoomViewSink>(*this)) {
    SetCaption("房间");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetOwnerWindow(nullptr);  // its own task-bar button, above no other window
    BuildLayout();
    microphones_ = std::make_unique<TRoomMicrophones>(*this, std::move(parts.AVEngines));
    if (views_ == nullptr && parts.MakeViews) {
        ownViews_ = parts.MakeViews(*this);
        views_ = ownViews_.get();
    }
    tmrReConnect_ = new TTimer(this);
    tmrReConnect_->SetEnabled(false);
    tmrReConnect_->SetOnTimer([this](TObject*) { ReconnectTick(); });
    shake_ = std::make_unique<TWindowShake>(*this);
}

TfrmRoom::~TfrmRoom() {
    FViewSink = nullptr;
    engineReleased_ = true;
    if (engineLoader_)
        engineLoader_->CloseInstance();
    engineLoader_.reset();
}

void TfrmRoom::BuildLayout() {
    SkinFrame_ = new TskSkinFrame(this);
    SkinFrame_->MinWidth = kMinWidth;
    SkinFrame_->MinHeight = kMinHeight;
    SkinFrame_->SetSkinData(gKestrine != nullptr ? gKestrine->skinData2.get() : nullptr);
    SetClientSize(kClientWidth, kClientHeight);
    AddSystemMenuItem("-", kSeparatorCommand);
    AddSystemMenuItem("关于 Corvane (&A)  ", kAboutCommand);

    BuildTopBar();
    auto* pnlRoom = MakePanel(this, this, "conterpanelbg", alClient);
    BuildLeftColumn(pnlRoom);
    BuildRightColumn(pnlRoom);
    places_.ChatFrame = MakePanel(this, pnlRoom, "conterpanelbg", alClient);
    places_.ChatFrame->SetName("frameChatView");
    ApplyMinimumSize();
}

// The smallest window keeps the right column whole (the top bar and the
// panels' borders above and below it); the window manager is told too.
void TfrmRoom::ApplyMinimumSize() {
    Realign();
    const int aroundColumn = rightArea_.Height() > 0 ? ClientHeight() - rightArea_.Height() : kTopHeight;
    const int frame = Height() - ClientHeight();
    SkinFrame_->MinHeight = std::max(kMinHeight, kRightColumnMinHeight + aroundColumn + frame);
    SetWindowMinimumSize(*this, SkinFrame_->GetMinWidth(), SkinFrame_->GetMinHeight());
}

void TfrmRoom::BuildTopBar() {
    pnlTop_ = MakePanel(this, this, "panel_room_top", alTop, kTopHeight);
    pnlTop_->SetName("pnlTop");
    pnlTop_->OnDblClick = [this](TObject*) { TopBarDoubleClick(); };
    pnlTop_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { TopBarMouseDown(); };
    lblRoomName_ = MakeLabel(this, pnlTop_, "", 8, 6, NoteBounds.Left - 16);
    MakeLabel(this, pnlTop_, "帐号：", 8, 26, 40);
    lbID_ = MakeLabel(this, pnlTop_, "", 48, 26, 120);
    MakeLabel(this, pnlTop_, "昵称：", 170, 26, 40);
    lbName_ = MakeLabel(this, pnlTop_, "", 210, 26, 120);
    btnRoomOwnerSetting_ = MakeButton(this, pnlTop_, "button_top_owner_set", "室主", {340, 12, 400, 36});
    btnRoomOwnerSetting_->SetVisible(false);
    places_.TopBar = pnlTop_;
}

// The video windows, the microphone frame and the gift panel come from their
// own pieces; until then their places stay empty panels of their sizes.
void TfrmRoom::BuildLeftColumn(TskSkinPanel* room) {
    pnlLeft_ = new TFittingColumn(this, [this](const TRect& area) {
        for (TskSkinPanel* video : places_.Video)
            FitHeight(video, VideoHeight(area.Height()));
    });
    pnlLeft_->SetParent(room);
    pnlLeft_->SetSkinDataName("panel_room_left");
    pnlLeft_->SetSkinData(ControlSkin());
    pnlLeft_->SetWidth(kLeftWidth);
    pnlLeft_->SetAlign(alLeft);
    pnlLeft_->SetName("pnlLeft");
    for (int i = 0; i < TRoomMicTable::PublicSlots; ++i) {
        // Each below the one before, in microphone-index order from the top.
        auto* video = new TskSkinPanel(this);
        video->SetParent(pnlLeft_);
        video->SetSkinDataName("panel_room_left");
        video->SetSkinData(ControlSkin());
        video->SetBounds(0, i * kVideoHeight + 1, kLeftWidth, kVideoHeight);
        video->SetAlign(alTop);
        video->SetName("frameAV" + std::to_string(i + 1));
        places_.Video[i] = video;
    }
    places_.MicFrame = MakePanel(this, pnlLeft_, "panel_room_left", alClient);
    places_.MicFrame->SetName("frameUserCtr");
}

void TfrmRoom::BuildRightColumn(TskSkinPanel* room) {
    // Its parts are placed by hand, from the column's height alone, so that
    // every sequence of sizes ends in the same layout (aligned parts of a
    // changing height would be ordered by where an earlier size left them).
    pnlRight_ = new TFittingColumn(this, [this](const TRect& area) { LayOutRightColumn(area); });
    pnlRight_->SetParent(room);
    pnlRight_->SetSkinDataName("panel_room_left");
    pnlRight_->SetSkinData(ControlSkin());
    pnlRight_->SetWidth(kRightWidth);
    pnlRight_->SetAlign(alRight);
    pnlRight_->SetName("pnlRight");
    pnlUserInfo_ = MakePanel(this, pnlRight_, "panel_room_left", alNone);
    pnlUserInfo_->SetName("pnlUserInfo");
    imgHead_ = new TImage(this);
    imgHead_->SetParent(pnlUserInfo_);
    imgHead_->SetBounds(6, 6, kFaceSize, kFaceSize);
    imgHead_->SetName("imgHead");
    lblName_ = MakeLabel(this, pnlUserInfo_, "", 6 + kFaceSize + 8, 18, 180);
    pnlUserInfo_->SetVisible(false);

    pnlHorn_ = MakePanel(this, pnlRight_, "panel_horn", alNone);
    pnlHorn_->SetName("pnlHorn");
    auto* hornButtons = MakePanel(this, pnlHorn_, "panel_horn", alBottom, kHornButtonsHeight);
    btnModifyInfo_ = MakeButton(this, hornButtons, "button_modifyinfo", "修改资料", {4, 1, 84, 27});
    btnAddCards_ = MakeButton(this, hornButtons, "button_addcard", "购买会员", {88, 1, 168, 27});
    btnAddCards_->OnClick = [this](TObject*) { AddCardsClick(); };
    btnModifyInfo_->OnClick = [this](TObject*) { ModifyInfoClick(); };
    places_.Horn = MakePanel(this, pnlHorn_, "panel_horn", alClient);
    places_.Horn->SetName("ChatHorn");

    places_.Gift = MakePanel(this, pnlRight_, "panel_room_left", alNone);
    places_.Gift->SetName("pnlGift");
    places_.UserList = MakePanel(this, pnlRight_, "panel_room_left", alNone);
    places_.UserList->SetName("pnlUserList");
    pnlRight_->Realign();
}

// From the top: the own-info panel when shown, the user list, the gift panel
// (when the column has room for it) and the horn at the bottom.
void TfrmRoom::LayOutRightColumn(const TRect& area) {
    if (places_.UserList == nullptr)
        return;
    rightArea_ = area;
    const int width = area.Width();
    int top = area.Top;
    if (pnlUserInfo_->Visible()) {
        pnlUserInfo_->SetBounds(area.Left, top, width, kUserInfoHeight);
        top += kUserInfoHeight;
    }
    const int hornTop = std::max(top, area.Bottom - kHornHeight);
    const int giftHeight = GiftHeight(area.Bottom - top);
    const int giftTop = std::max(top, hornTop - giftHeight);
    places_.UserList->SetBounds(area.Left, top, width, giftTop - top);
    places_.Gift->SetBounds(area.Left, giftTop, width, hornTop - giftTop);
    pnlHorn_->SetBounds(area.Left, hornTop, width, area.Bottom - hornTop);
}

TRect TfrmRoom::NoteBoundsIn(int topBarWidth) {
    const int right = std::max(topBarWidth - (kClientWidth - NoteBounds.Right), NoteBounds.Left);
    return {NoteBounds.Left, NoteBounds.Top, right, NoteBounds.Bottom};
}

int TfrmRoom::GiftHeight(int columnHeight) {
    return std::clamp(columnHeight - kHornHeight - kUserListMinHeight, 0, kGiftHeight);
}

int TfrmRoom::VideoHeight(int columnHeight) {
    const int room = (columnHeight - kMicFrameHeight) / TRoomMicTable::PublicSlots;
    return std::clamp(room, 0, kVideoHeight);
}

// The window's own system menu, which the skinned frame shows after its
// standard items, close included.
void TfrmRoom::AddSystemMenuItem(const std::string& caption, int commandId) {
    TWindowMenu::Of(*this).Append(caption, commandId);
}

void TfrmRoom::ShowAbout() {
    (new TfrmAbout(this))->Show();
}

void TfrmRoom::AddCardsClick() {
    const TRoomInfo* room = Engine() != nullptr ? Engine()->GetRoomInfo() : nullptr;
    const std::int32_t owner = room != nullptr ? static_cast<std::int32_t>(room->OwnerId) : 0;
    OpenUrl(Format("%s?agentID=%d", {GetSiteUrl(kCardsSiteUrl), owner}));
}

// The top bar stands in for the caption: a double click maximises or
// restores, a press drags the window.
void TfrmRoom::TopBarDoubleClick() {
    if (SkinFrame_->WindowState() == wsNormal)
        SkinFrame_->SetWindowState(wsMaximized);
    else if (SkinFrame_->WindowState() == wsMaximized)
        SkinFrame_->SetWindowState(wsNormal);
}

void TfrmRoom::TopBarMouseDown() {
    constexpr WPARAM kDragMove = 0xF012;
    if (SkinFrame_->WindowState() != wsNormal)
        return;
    ReleaseCapture();
    SendMessage(Handle(), WM_SYSCOMMAND, kDragMove, 0);
}

bool TfrmRoom::FormCreate() {
    SplashText("正在创建房间...");
    creationTick_ = TWindowSystem::Instance().Clock().TickCount();
    enterTick_ = 0;
    SplashText("正在读取房间资源...");
    SplashText("正在初始化房间数据...");
    return SetUpRoom();
}

bool TfrmRoom::SetUpRoom() {
    if (gColorWordManager != nullptr)
        gColorWordManager->LoadFromFolder(AppPath + "ColorWord/");
    if (!BindEngine())
        return false;
    std::string noteBackground = AppPath + "Dat/NoteBK.bmp";
    if (!std::filesystem::exists(noteBackground))
        noteBackground.clear();
    views_->InitRoomNote(noteBackground, "#FEE9BC");
    views_->InitHornView();
    return true;
}

void TfrmRoom::SplashText(const std::string& text) {
    if (splash_ != nullptr)
        splash_->SetHintText(text);
}

void TfrmRoom::HideSplash() {
    if (splash_ != nullptr)
        splash_->HideSplash();
}

void TfrmRoom::AddServerAddress(std::int32_t address) {
    serverList_.push_back(std::to_string(address));
}

void TfrmRoom::SetReconnectInterval(std::uint32_t ms) {
    tmrReConnect_->SetInterval(ms);
}

void TfrmRoom::EnterRoom(const TRoomLoginInfo& info) {
    loginInfo_ = info;
    ConnectRoom();
}

void TfrmRoom::BringRoomToFront() {
    if (WindowState() == wsMinimized)
        SetWindowState(wsNormal);
    SetForegroundWindow(Handle());
}

void TfrmRoom::DoShow() {
    ShowOwnInfo();
    views_->InitPublicView();
    views_->ApplyChatFont(UserFont.Chat);
    HideSplash();
    PlaceWindow();
    TForm::DoShow();
}

// The own face and nickname; a face that cannot be drawn leaves the picture empty.
void TfrmRoom::ShowOwnInfo() {
    const TMyselfInfo* myself = Myself();
    if (myself == nullptr)
        return;
    lblName_->SetCaption(myself->Nickname);
    if (gKestrine == nullptr || gKestrine->FaceList == nullptr)
        return;
    TBitmap face;
    if (gKestrine->FaceList->GetBitmap(myself->FaceIndex, face))
        imgHead_->Picture().Bitmap().Assign(face);
}

TRect TfrmRoom::Placement(int screenWidth, const TRect& workArea, int width, int height, int openRooms) {
    if (screenWidth > 1024) {
        int top = workArea.Top + (workArea.Height() - height) / 2;
        int left = workArea.Left + (workArea.Width() - width) / 2;
        // Each further room one step down and right of the last, starting
        // again at the centre before one would leave the work area.
        const int room = std::min(workArea.Right - (left + width), workArea.Bottom - (top + height));
        const int steps = room > 0 ? room / kCascadeStep + 1 : 1;
        const int step = (openRooms % steps) * kCascadeStep;
        top += step;
        left += step;
        return TRect{left, top, left + width, top + height};
    }
    return workArea;
}

int TfrmRoom::OpenRoomCount() const {
    int count = 0;
    for (int i = 0; Screen != nullptr && i < Screen->FormCount(); ++i) {
        const auto* room = dynamic_cast<const TfrmRoom*>(Screen->Forms(i));
        if (room != nullptr && room != this && room->Visible() && !room->Closing())
            ++count;
    }
    return count;
}

void TfrmRoom::PlaceWindow() {
    if (Screen == nullptr)
        return;
    SetBoundsRect(Placement(Screen->Width(), Screen->WorkAreaRect(), Width(), Height(), OpenRoomCount()));
}

void TfrmRoom::SetOwnNickname(const std::string& nickname) {
    lbName_->SetCaption(nickname);
    // The caption names the user as the top bar does, also after a rename.
    if (inRoom_) {
        roomCaption_ = Format("%d房间(%s)", {loginInfo_.RoomId, nickname});
        SetCaption(roomCaption_);
    }
}

void TfrmRoom::SetRoomName(std::int32_t roomId, const std::string& roomName) {
    lblRoomName_->SetCaption(Format("(%d)%s", {roomId, roomName}));
}

void TfrmRoom::FlashWhenInactive() {
    if (GetActiveWindow() != Handle())
        FlashWindow(Handle(), true);
}

IClientViewSink& TfrmRoom::ViewSink() const {
    return *sink_;
}
