/*
 * Creates the room window, lays out its panels and connects the views, engine and splash to it.
 * Create runs the constructor and then FormCreate, which can fail when the engine does not bind.
 * The panels recorded in places_ are there before the views are made, and the views get their
 * first content only after the engine is bound. EnterRoom then stores the login data and connects,
 * while DoShow prepares the public view, drops the splash and places the window.
 */
#include "Client/ClientUI/Room/Room.h"

#include <filesystem>
#include <utility>

#include "Client/ClientUI/Data/ColorWordManager.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/RoomViewSink.h"
#include "Client/ClientUI/Room/WindowShake.h"
#include "Client/ClientUI/Shell/Kestrine.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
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

// Null when the program object does not exist; the controls are then built with a null skin.
TskSkinData* ControlSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

// The size is the height for top and bottom panels and the width for left and right ones. Other
// alignments ignore it, so callers leave it at 0.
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

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top) {
    auto* label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, 120, 16);
    return label;
}

}  // namespace

// Callers must check for null: when FormCreate fails, the half-built room is freed here, and the
// parts moved into it go with it.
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
    // Views handed in take precedence over the factory. Those made here are owned by ownViews_,
    // and views_ only points at them. One of the two sources has to supply them, since SetUpRoom
    // and DoShow call through views_ directly. The call must stay after BuildLayout, which fills
    // places_.
    if (views_ == nullptr && parts.MakeViews) {
        ownViews_ = parts.MakeViews(*this);
        views_ = ownViews_.get();
    }
    tmrReConnect_ = new TTimer(this);
    // Stays stopped until a reconnect is wanted; SetReconnectInterval changes only the interval.
    tmrReConnect_->SetEnabled(false);
    tmrReConnect_->SetOnTimer([this](TObject*) { ReconnectTick(); });
    shake_ = std::make_unique<TWindowShake>(*this);
}

TfrmRoom::~TfrmRoom() {
    // The sink pointer and the released flag change first, so code that runs during CloseInstance
    // already sees the new values. The loader is destroyed here in the body, while the room's
    // other members still exist.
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

    pnlTop_ = MakePanel(this, this, "panel_room_top", alTop, kTopHeight);
    pnlTop_->OnDblClick = [this](TObject*) { TopBarDoubleClick(); };
    pnlTop_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { TopBarMouseDown(); };
    lblRoomName_ = MakeLabel(this, pnlTop_, "", 8, 6);
    MakeLabel(this, pnlTop_, "帐号：", 8, 26);
    lbID_ = MakeLabel(this, pnlTop_, "", 48, 26);
    MakeLabel(this, pnlTop_, "昵称：", 170, 26);
    lbName_ = MakeLabel(this, pnlTop_, "", 210, 26);
    btnRoomOwnerSetting_ = new TskSkinButton(this);
    btnRoomOwnerSetting_->SetParent(pnlTop_);
    btnRoomOwnerSetting_->SetSkinDataName("button_top_owner_set");
    btnRoomOwnerSetting_->SetSkinData(ControlSkin());
    btnRoomOwnerSetting_->SetCaption("室主");
    btnRoomOwnerSetting_->SetBounds(340, 12, 60, 24);
    // Hidden at first, so the button shows only once something makes it visible.
    btnRoomOwnerSetting_->SetVisible(false);

    // The video windows, the microphone frame and the gift panel come from
    // their own pieces; until then their places stay empty panels. The views
    // fill the places kept in places_.
    auto* pnlRoom = MakePanel(this, this, "conterpanelbg", alClient);
    auto* pnlLeft = MakePanel(this, pnlRoom, "panel_room_left", alLeft, kLeftWidth);
    // The public video windows' places, frameAV1 at the top.
    for (int i = 0; i < TRoomMicTable::PublicSlots; ++i) {
        TskSkinPanel* place = MakePanel(this, pnlLeft, "panel_room_left", alNone);
        // Gives each slot its stacked position before it is docked: the first starts at 0, the
        // second at 206, the third at 412.
        place->SetBounds(0, i * kVideoHeight, kLeftWidth, kVideoHeight);
        place->SetAlign(alTop);
        place->SetName("frameAV" + std::to_string(i + 1));
    }
    MakePanel(this, pnlLeft, "panel_room_left", alClient);  // microphone frame
    auto* pnlRight = MakePanel(this, pnlRoom, "panel_room_left", alRight, kRightWidth);
    places_.Horn = MakePanel(this, pnlRight, "panel_horn", alBottom, 120);
    MakePanel(this, pnlRight, "panel_room_left", alBottom, 160);  // gift panel
    places_.UserList = MakePanel(this, pnlRight, "panel_room_left", alClient);
    // Takes what the side panels leave: 1008 - 244 - 250 = 514 pixels at the initial client width.
    places_.ChatFrame = MakePanel(this, pnlRoom, "conterpanelbg", alClient);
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
    // Only a window in the normal state can be dragged; a maximised one stays put.
    if (SkinFrame_->WindowState() != wsNormal)
        return;
    // The press has captured the mouse for this window. It is released so that the system's own
    // move loop, started by the message below, can follow the pointer.
    ReleaseCapture();
    SendMessage(Handle(), WM_SYSCOMMAND, kDragMove, 0);
}

// The result is that of SetUpRoom; false makes Create discard the room.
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
    // Comes before any use of the views, so a failed bind leaves them uninitialised and the room
    // is given up.
    if (!BindEngine())
        return false;
    std::string noteBackground = AppPath + "Dat/NoteBK.bmp";
    // A missing picture is passed on as an empty path, while the colour is given either way.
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
    // Stored as the plain decimal number, not in dotted form: 16777343 becomes "16777343".
    serverList_.push_back(std::to_string(address));
}

void TfrmRoom::SetReconnectInterval(std::uint32_t ms) {
    tmrReConnect_->SetInterval(ms);
}

void TfrmRoom::EnterRoom(const TRoomLoginInfo& info) {
    // Stored first, because ConnectRoom takes no arguments.
    loginInfo_ = info;
    ConnectRoom();
}

void TfrmRoom::BringRoomToFront() {
    // Restored before the call below, so that the user gets an open window and not a minimised
    // one.
    if (WindowState() == wsMinimized)
        SetWindowState(wsNormal);
    SetForegroundWindow(Handle());
}

// The base call comes last: by then the views are prepared, the splash is gone and the window has
// its final bounds.
void TfrmRoom::DoShow() {
    views_->InitPublicView();
    views_->ApplyChatFont(UserFont.Chat);
    HideSplash();
    PlaceWindow();
    TForm::DoShow();
}

// On screens wider than 1024 pixels the window keeps its size and is centred in the work area; on
// others it fills that area. A 1008 by 720 window in a work area of 1920 by 1040 at the origin
// gets left 456 and top 160. Adding the area's own Left and Top keeps this right when a task bar
// sits at the left or top edge.
TRect TfrmRoom::Placement(int screenWidth, const TRect& workArea, int width, int height) {
    if (screenWidth > 1024) {
        const int top = workArea.Top + (workArea.Height() - height) / 2;
        const int left = workArea.Left + (workArea.Width() - width) / 2;
        return TRect{left, top, left + width, top + height};
    }
    return workArea;
}

// Without a screen object the window keeps the bounds it has.
void TfrmRoom::PlaceWindow() {
    if (Screen == nullptr)
        return;
    SetBoundsRect(Placement(Screen->Width(), Screen->WorkAreaRect(), Width(), Height()));
}

void TfrmRoom::SetOwnNickname(const std::string& nickname) {
    lbName_->SetCaption(nickname);
}

void TfrmRoom::SetRoomName(std::int32_t roomId, const std::string& roomName) {
    // Room 12 named Jazz is shown as "(12)Jazz".
    lblRoomName_->SetCaption(Format("(%d)%s", {roomId, roomName}));
}

void TfrmRoom::FlashWhenInactive() {
    // GetActiveWindow knows only the calling thread's windows, so it gives null while another
    // program is in front, and the room flashes then too.
    if (GetActiveWindow() != Handle())
        FlashWindow(Handle(), true);
}

// The sink belongs to the room, so the reference must not be used after the room is gone.
IClientViewSink& TfrmRoom::ViewSink() const {
    return *sink_;
}
