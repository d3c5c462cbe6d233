/*
 * Runs the hall window: the login, the list of areas at the left, the web page of rooms, and the
 * top bar with the account's figures. ConnectLoginServer starts a login, which waits until the
 * server list has been read; the connection answers through callbacks, and a successful login
 * opens the user's page and fills the labels. Host names are resolved on worker threads that post
 * their results through the host, or in place when there is no host. The shown page is kept both
 * as an address and as a function that builds it, so it can be reloaded or rebuilt with a new
 * password digest.
 */
#include "Client/ClientUI/HallWindows/frmHall.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "Client/ClientUI/Hall/AccountLock.h"
#include "Client/ClientUI/Hall/HallConnection.h"
#include "Client/ClientUI/Hall/LoginServerList.h"
#include "Client/ClientUI/HallGui/NavigateManager.h"
#include "Client/ClientUI/HallWindows/HallControls.h"
#include "Client/ClientUI/HallWindows/NavigateListView.h"
#include "Client/ClientUI/HallWindows/frmPersonBank.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/GiftCatalogueLoader.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ShellRoutines.h"
#include "Common/TarnwickHelper.h"
#include "Common/Utility/MacAddress.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Tabs/SkinOfficeListBox.h"

using namespace corvane;

TfrmHall* frmHall = nullptr;

namespace {

constexpr const char* kDefaultDebugRoom = "127.0.0.1";
constexpr int kTopHeight = 80;
constexpr int kLeftWidth = 220;
constexpr int kVersionTextPart = 4;

}  // namespace

TfrmHall::TfrmHall(TComponent* owner) : TfrmHall(owner, TSettings()) {}

TfrmHall::TfrmHall(TComponent* owner, TSettings settings)
    : TForm(owner), settings_(std::move(settings)), serverPort_(TLoginServerList::DefaultPort) {
    if (!settings_.SiteUrl)
        settings_.SiteUrl = [](int index) { return GetSiteUrl(index); };
    if (!settings_.OpenUrl)
        settings_.OpenUrl = ::OpenUrl;
    if (!settings_.Skin && gKestrine)
        settings_.Skin = gKestrine->skinData1.get();
    if (!settings_.Resolve)
        settings_.Resolve = ResolveHost;
    if (!settings_.CreateSocket) {
        tarnwick_ = std::make_unique<TTarnwickHelper>();
        // This factory serves the hall's own connection and is also handed to every bank window,
        // so tarnwick_ has to live until the destructor closes it.
        settings_.CreateSocket = [this] {
            tarnwick_->CreateInstance();
            return *tarnwick_->GetSocket();
        };
    }
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetClientSize(HallClientWidth, HallClientHeight);
    BuildControls();

    // Without a host the list is read and stored right here, before connection_ exists. That works
    // because no login can be waiting yet, so OnServerList does not touch the connection.
    ReadServerList();
    ReadDebugRoom();

    // The view comes before the manager, which is given a reference to it.
    navigateView_ = std::make_unique<TNavigateListView>(*lstNavigate, *lbCount,
                                                        gKestrine ? gKestrine->imgLstNavigation : nullptr);
    // The list's replies come back through the host: without one there is no list.
    if (settings_.Host)
        navigateManager_ =
            std::make_unique<TNavigateManager>(*navigateView_, settings_.SiteUrl(10), *settings_.Host);
    // The pages of rooms show the rooms' online counts too: they follow them.
    navigateView_->OnCountChanged = [this] { ReloadRoomList(); };

    THallConnection::TSettings link;
    // A version text that cannot be parsed is sent as 0.
    link.ClientVersion = VersionNumber(ProgramVersion).value_or(0);
    link.MacAddress = GetMacAddress();
    link.LoadServers = [this] { return LoadServers(); };
    THallConnection::TEvents events;
    events.LoginError = [this](const std::string& text) { OnLoginError(text); };
    events.UpdateRequired = [this] { OnUpdateRequired(); };
    events.LoggedIn = [this](const TLoginAns& answer) { OnLoggedIn(answer); };
    connection_ =
        std::make_unique<THallConnection>(settings_.CreateSocket(), std::move(link), std::move(events));

    loginTimer_ = new TTimer(this);
    loginTimer_->SetEnabled(false);
    loginTimer_->SetInterval(LoginTimeOutMs);
    loginTimer_->OnTimer = [this](TObject*) {
        // Switching itself off makes the timer fire once per attempt. Clearing
        // loginWaitsForServers_ below keeps a list that arrives later from starting a login
        // already reported as timed out.
        loginTimer_->SetEnabled(false);
        // Still reading the server list: the login never started.
        if (std::exchange(loginWaitsForServers_, false))
            OnLoginError(THallConnection::TimeOutText);
        connection_->LoginTimedOut();
    };

    if (settings_.Host && gGiftInfoManager && gWorldGiftInfoManager) {
        giftLoader_ = std::make_unique<TGiftCatalogueLoader>(
            *settings_.Host, std::vector<TGiftCatalogueLoader::TJob>{
                                 {gGiftInfoManager, Folder() + "GiftItem/gift.xml"},
                                 {gWorldGiftInfoManager, Folder() + "GiftItem/WorldGift.xml"}});
    }
    SetBounds(0, 0, Width(), Height());
    // Maximised once, and only where the hall does not fit: afterwards the
    // user's own size and state stay.
    OnActivate = [this](TObject*) {
        // The flag is set by the first activation whatever follows, so returning to the window
        // later never maximises it again.
        if (std::exchange(placed_, true) || !Screen)
            return;
        if (MaximisedOn(Screen->Width()))
            SkinFrame->SetWindowState(wsMaximized);
    };
}

bool TfrmHall::MaximisedOn(int screenWidth) {
    return screenWidth <= SmallScreenWidth;
}

// Centres the window in the work area. A window of 1000 x 700 in an area of 1920 x 1040 at the
// origin gets left 460 and top 170. One larger than the area starts at the area's left or top
// edge, so its caption stays reachable and the excess hangs over at the right or bottom.
TRect TfrmHall::Placement(const TRect& workArea, int width, int height) {
    const int left = workArea.Left + std::max(0, (workArea.Width() - width) / 2);
    const int top = workArea.Top + std::max(0, (workArea.Height() - height) / 2);
    return TRect(left, top, left + width, top + height);
}

TfrmHall::~TfrmHall() {
    // The worker threads end before what they report to goes.
    navigateManager_.reset();
    giftLoader_.reset();
    // Destroying a thread that is still joinable would end the program, so each is joined. Closing
    // can therefore take as long as a name lookup in progress.
    for (std::thread& worker : workers_)
        worker.join();
    ReleaseAccountMutex();
    // The connection's socket may come from tarnwick_'s instance, so the connection goes before
    // that instance is closed.
    connection_.reset();
    if (tarnwick_)
        tarnwick_->CloseInstance();
}

// The result ends in a slash; callers append relative names to it directly.
std::string TfrmHall::Folder() const {
    return WithTrailingSlash(settings_.ProgramFolder.empty() ? AppPath : settings_.ProgramFolder);
}

void TfrmHall::BuildControls() {
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetSkinData(settings_.Skin);
    // The main form's skinned hint draws every hint of the program.
    auto* skinHint = new TskSkinHint(this);
    skinHint->SetSkinData(settings_.Skin);
    // The page comes first in the focus order: the search box keeps its
    // placeholder when the hall is shown.
    wbHall = new TWebBrowser(this);
    wbHall->SetParent(this);
    wbHall->SetAlign(alClient);
    wbHall->OnBeforeNavigate2 = [this](TObject*, const std::string& url, bool& cancel) {
        BeforeNavigate(url, cancel);
    };
    // Counts that changed while a page of rooms was loading: the page in
    // flight may predate them, so it is loaded once more.
    wbHall->OnNavigateComplete2 = [this](TObject*, const std::string&) {
        roomListReloading_ = false;
        if (std::exchange(roomListStale_, false))
            ReloadRoomList();
    };
    BuildTopBar();
    BuildLeftColumn();
    // Must follow BuildTopBar, since these controls are placed on pnlTop.
    BuildDebugEntry();
}

TskSkinStdLabel* TfrmHall::AddLabel(TWinControl* parent, const std::string& text, int x, int y) {
    return AddSkinLabel(this, parent, settings_.Skin, text, x, y);
}

// A negative siteIndex leaves the button without a click handler, for the caller to set one.
// Otherwise the address is looked up at each click, not when the button is made.
TskSkinSpeedButton* TfrmHall::AddToolButton(const std::string& element, int x, int siteIndex,
                                            const std::string& hint) {
    auto* button = new TskSkinSpeedButton(this);
    button->SetParent(pnlTop);
    button->SetSkinDataName(element);
    button->SetBounds(x, 8, 64, 64);
    // The buttons show only pictures: the hint says what each is.
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetSkinData(settings_.Skin);
    if (siteIndex >= 0)
        button->OnClick = [this, siteIndex](TObject*) { settings_.OpenUrl(settings_.SiteUrl(siteIndex)); };
    return button;
}

void TfrmHall::BuildTopBar() {
    pnlTop = AddSkinPanel(this, this, settings_.Skin, "panel_hall_top", alTop, kTopHeight);
    imgHead = new TImage(this);
    imgHead->SetParent(pnlTop);
    imgHead->SetBounds(16, 20, 40, 40);
    AddLabel(pnlTop, "欢迎您：", 70, 14);
    lbName = AddLabel(pnlTop, "", 130, 14);
    AddLabel(pnlTop, "金  币：", 70, 34);
    lbGoldScore = AddLabel(pnlTop, "", 130, 34);
    AddLabel(pnlTop, "积  分：", 70, 54);
    lbGiftScore = AddLabel(pnlTop, "", 130, 54);
    AddLabel(pnlTop, "等  级：", 230, 34);
    lbLevel = AddLabel(pnlTop, "", 290, 34);
    btnHomePage = AddToolButton("toolbutton_hall_tool1", 420, 0, "官方首页");
    btnHT = AddToolButton("toolbutton_hall_tool2", 490, 2, "社区");
    btnExchange = AddToolButton("toolbutton_hall_tool3", 560, 14, "兑换");
    btnAddGoldScore = AddToolButton("toolbutton_hall_tool4", 630, 4, "充值");
    btnHelp = AddToolButton("toolbutton_hall_tool5", 700, 15, "帮助");
    btnVIP = AddToolButton("toolbutton_hall_vip", 770, -1, "会员");
    btnNetChoose = AddToolButton("toolbutton_hall_tool6", 840, -1, "线路选择");
    // OnNetChoose is tested at the click, so it may be assigned after the hall has been built.
    btnNetChoose->OnClick = [this](TObject* sender) {
        if (OnNetChoose)
            OnNetChoose(sender);
    };
    btnPersonBank = AddToolButton("toolbutton_hall_tool7", 910, -1, "个人银行");
    btnPersonBank->OnClick = [this](TObject*) { OpenPersonBank(); };
}

void TfrmHall::BuildLeftColumn() {
    pnlLeft = AddSkinPanel(this, this, settings_.Skin, "panel_hall_left", alLeft, kLeftWidth);

    pnlLeftTop = AddSkinPanel(this, pnlLeft, settings_.Skin, "panel_hall_left_top", alTop, 30);
    AddLabel(pnlLeftTop, "大厅列表", 8, 8);
    AddLabel(pnlLeftTop, "当前在线：", 100, 8);
    lbCount = AddLabel(pnlLeftTop, "", 170, 8);

    pnlLeftBottom = AddSkinPanel(this, pnlLeft, settings_.Skin, "panel_hall_left_bottom", alBottom, 36);
    edtSearch = new TskSkinEdit(this);
    edtSearch->SetParent(pnlLeftBottom);
    edtSearch->SetSkinDataName("edit_hall_search");
    edtSearch->SetBounds(8, 7, 150, 22);
    edtSearch->SetSkinData(settings_.Skin);
    // The placeholder's grey is the box's own font colour, not the skin's.
    edtSearch->SetUseSkinFont(false);
    // The box is still empty here, so this puts in the placeholder and sets Tag to 0.
    SearchExit();
    edtSearch->OnEnter = [this](TObject*) { SearchEnter(); };
    edtSearch->OnExit = [this](TObject*) { SearchExit(); };
    edtSearch->OnKeyPress = [this](TObject*, char16_t& key) {
        if (key == u'\r') {
            // A zero key marks the Enter as handled, so the box does not process it further.
            key = 0;
            Search();
        }
    };
    btnSearch = new TskSkinSpeedButton(this);
    btnSearch->SetParent(pnlLeftBottom);
    btnSearch->SetSkinDataName("toobutton_hall_search");
    btnSearch->SetBounds(164, 6, 48, 24);
    btnSearch->SetSkinData(settings_.Skin);
    btnSearch->SetHint("搜索房间");
    btnSearch->SetShowHint(true);
    btnSearch->OnClick = [this](TObject*) { Search(); };

    lstNavigate = new TskSkinOfficeListBox(this);
    lstNavigate->SetParent(pnlLeft);
    lstNavigate->SetSkinDataName("listbox_hall");
    lstNavigate->SetItemSkinDataName("listbox_hall");
    lstNavigate->SetHeaderSkinDataName("menuheader");
    lstNavigate->SetAlign(alClient);
    lstNavigate->SetImages(gKestrine ? gKestrine->imgLstNavigation : nullptr);
    // A row holds its picture, or its name and online count below each other.
    lstNavigate->SetItemHeight(NavigateRowHeight);
    lstNavigate->SetSkinData(settings_.Skin);
    lstNavigate->OnItemClick = [this](TObject*) { NavigateClick(); };
}

// The controls are created hidden; ReadDebugRoom shows them when its file is found.
void TfrmHall::BuildDebugEntry() {
    edtRoomID = new TskSkinEdit(this);
    edtRoomID->SetParent(pnlTop);
    edtRoomID->SetBounds(230, 54, 60, 20);
    edtRoomID->SetSkinData(settings_.Skin);
    edtRoomID->SetVisible(false);
    btnInRoom = new TskSkinSpeedButton(this);
    btnInRoom->SetParent(pnlTop);
    btnInRoom->SetBounds(294, 54, 50, 20);
    btnInRoom->SetCaption("进房间");
    btnInRoom->SetSkinData(settings_.Skin);
    btnInRoom->SetVisible(false);
    // The debug window is not part of this program.
    btnDebug = new TskSkinSpeedButton(this);
    btnDebug->SetParent(pnlTop);
    btnDebug->SetBounds(348, 54, 50, 20);
    btnDebug->SetCaption("调试");
    btnDebug->SetSkinData(settings_.Skin);
    btnDebug->SetVisible(false);
}

void TfrmHall::ReadDebugRoom() {
    const std::string file = FindExistingPath(Folder() + "loginRoomIP.ini");
    // The file's presence alone turns the debug entry on. Values missing from it fall back to the
    // local machine and room 1002.
    if (!std::filesystem::exists(file))
        return;
    const TIniFile ini(file);
    debugRoomAddress_ = ini.ReadString("Room", "IP", kDefaultDebugRoom);
    edtRoomID->SetText(ini.ReadString("Room", "RoomID", "1002"));
    edtRoomID->SetVisible(true);
    btnInRoom->SetVisible(true);
    btnDebug->SetVisible(true);
}

std::vector<std::string> TfrmHall::LoadServers() {
    // The connection asks at its creation too: the list is read then, the
    // first login takes it.
    if (!connection_ || !serverList_)
        return {};
    // A copy, because without a host ReadServerList replaces serverList_ before it returns, and
    // this attempt is to use the list as it was.
    const TLoginServerList list = *serverList_;
    // The list ran out (every server failed): it is read again for the next
    // attempt, and this one tries the servers as last read.
    if (std::exchange(serverListUsed_, true))
        ReadServerList();
    // The port is kept here too: LoginServerPort hands it to the bank window.
    serverPort_ = list.Port;
    connection_->SetPort(list.Port);
    return list.Servers;
}

void TfrmHall::ReadServerList() {
    // Host names may take long to resolve.
    auto read = [file = Folder() + "loginsl.dat", resolve = settings_.Resolve] {
        return TLoginServerList::Read(FindExistingPath(file), resolve);
    };
    if (settings_.Host == nullptr) {
        OnServerList(read());
        return;
    }
    workers_.emplace_back([this, read, post = life_.Poster(*settings_.Host)] {
        TLoginServerList list = read();
        // The list is handed over by a posted call: serverList_ and the login state are not
        // changed from the worker itself.
        post([this, list = std::move(list)] { OnServerList(list); });
    });
}

// Starts a login that was waiting for the list, once. If the timer has given up meanwhile, the
// flag is already clear and the list is just stored for the next attempt.
void TfrmHall::OnServerList(TLoginServerList list) {
    serverList_ = std::move(list);
    if (std::exchange(loginWaitsForServers_, false))
        connection_->Login(pendingAccount_, pendingPassword_);
}

// Both values are kept: the login may have to wait for the server list, and OnLoggedIn makes the
// digest from the password.
void TfrmHall::ConnectLoginServer(const std::string& account, const std::string& password) {
    pendingPassword_ = password;
    pendingAccount_ = account;
    StartLogin();
}

void TfrmHall::StartLogin() {
    // Off and on again restarts the interval, so a second attempt gets its full time. The time
    // spent waiting for the server list counts as well.
    loginTimer_->SetEnabled(false);
    loginTimer_->SetEnabled(true);
    if (!serverList_) {
        loginWaitsForServers_ = true;
        return;
    }
    connection_->Login(pendingAccount_, pendingPassword_);
}

void TfrmHall::OnLoginError(const std::string& text) {
    loginTimer_->SetEnabled(false);
    if (loginWindow_.ShowLoginError)
        loginWindow_.ShowLoginError(text);
}

// FinishLogin receives 1 here and 0 after a successful login. The login window is told before the
// question appears, and the question has no owner window.
void TfrmHall::OnUpdateRequired() {
    loginTimer_->SetEnabled(false);
    if (loginWindow_.FinishLogin)
        loginWindow_.FinishLogin(1);
    const int answer = MessageBox(nullptr, UpdateQuestion, "提示", MB_ICONINFORMATION | MB_YESNO);
    if (answer == IDYES && loginWindow_.RunUpdate)
        loginWindow_.RunUpdate();
    // The program ends either way: nothing of the login may stay behind.
    ReleaseAccountMutex();
    connection_->Close();
    Close();
}

// Does nothing before the first login, when userId_ is still 0, or for an empty digest. If the
// user has moved on to another page, the new digest is stored without navigating.
void TfrmHall::AdoptPasswordDigest(const std::string& digest) {
    if (digest.empty() || userId_ == 0)
        return;
    // The shown page of rooms carries the old digest in its address; a
    // reload of it would no longer log in to the site.
    const bool showingRoomList = roomList_ && wbHall->LocationURL() == roomListPage_;
    // The login's and the search's address functions read passwordDigest_ each time they are
    // called, so it has to be set before OpenRoomList builds the page's address again.
    passwordDigest_ = digest;
    if (showingRoomList)
        OpenRoomList(roomList_);
}

void TfrmHall::OnLoggedIn(const TLoginAns& answer) {
    loginTimer_->SetEnabled(false);
    userId_ = answer.UserId;
    roleCode_ = answer.Role;
    levelCode_ = answer.Level;
    passwordDigest_ = Md5HexOfText(pendingPassword_);
    // Comes before FinishLogin: a room opened from there finds a round under way and waits for it,
    // instead of being given an empty list as before any login.
    ResolveRoomServers();
    if (loginWindow_.FinishLogin)
        loginWindow_.FinishLogin(0);
    // The function reads userId_ and passwordDigest_, so both must be set by now.
    OpenRoomList([this] { return Format(settings_.SiteUrl(3), {std::to_string(userId_), passwordDigest_}); });
    SetCaption(Format("大厅(%s)", {answer.Nickname}));
    LoginLineCode = answer.LineCode;
    // UserId stays the account as typed: the login window sets it.
    UserConfigFile = Folder() + "Users/" + std::to_string(userId_) + "/Config.dat";
    ShowAccount(answer);
}

// The address is built first: if it comes out empty, the current page and the function belonging
// to it stay in place. Otherwise both reload flags are cleared, as they concern the page being
// left.
void TfrmHall::OpenRoomList(std::function<std::string()> address) {
    const std::string page = address();
    if (page.empty())
        return;
    roomList_ = std::move(address);
    roomListPage_ = page;
    roomListStale_ = false;
    roomListReloading_ = false;
    wbHall->Navigate(page);
}

void TfrmHall::ReloadRoomList() {
    // Compares with the address last opened, so a user who has followed a link elsewhere is not
    // pulled back.
    if (!roomList_ || wbHall->LocationURL() != roomListPage_)
        return;
    if (wbHall->Busy()) {
        // A change during an ordinary load asks for one more load when it completes. A change
        // during a reload is not remembered, so frequent changes cannot chain one reload to the
        // next. Two changes while a page opens thus cause a single reload.
        roomListStale_ = roomListStale_ || !roomListReloading_;
        return;
    }
    roomListReloading_ = true;
    wbHall->Navigate(roomListPage_);
}

void TfrmHall::ShowAccount(const TLoginAns& answer) {
    if (gKestrine && gKestrine->FaceList) {
        TBitmap face;
        // Without a picture for this index the head image stays as it was.
        if (gKestrine->FaceList->GetBitmap(answer.FaceIndex, face))
            imgHead->Picture().Bitmap().Assign(face);
    }
    lbGoldScore->SetCaption(std::to_string(answer.Gold));
    lbGiftScore->SetCaption(std::to_string(answer.Score));
    lbName->SetCaption(Format("%s(%d)", {answer.Nickname, answer.UserId}));
    lbLevel->SetCaption(GetUserTitle(static_cast<std::uint8_t>(answer.Role), answer.Level, answer.StarTitle));
}

void TfrmHall::ShowHall() {
    if (Application)
        Application->SetTitle(Caption());
    if (navigateManager_)
        navigateManager_->Start();
    SearchExit();
    // Placed before Show, so the window does not jump once visible. On a small screen the first
    // activation maximises it instead.
    if (Screen && !MaximisedOn(Screen->Width()))
        SetBoundsRect(Placement(Screen->WorkAreaRect(), Width(), Height()));
    Show();
}

void TfrmHall::WaitForCatalogues() {
    if (giftLoader_)
        giftLoader_->WaitAndHandOver();
}

// Each call makes a new window owned by the hall. It is told the user, the first login server and
// the port before its data is requested; with no server known it gets an empty address.
TfrmPersonBank* TfrmHall::OpenPersonBank() {
    auto* bank = new TfrmPersonBank(this, settings_.CreateSocket, settings_.Skin);
    // The top bar's gold follows what the bank moved.
    bank->OnCarried = [this](std::int32_t carried) { lbGoldScore->SetCaption(std::to_string(carried)); };
    bank->Show();
    const std::vector<std::string>& servers = LoginServers();
    bank->SetConnection(userId_, servers.empty() ? std::string() : servers.front(), LoginServerPort());
    bank->RefreshData();
    return bank;
}

bool TfrmHall::LockAccount(const std::string& account) {
    // The old lock is given up first, so that locking the same account again does not collide with
    // the hall's own lock. After a failed attempt no account is locked at all.
    ReleaseAccountMutex();
    accountLock_ = TAccountLock::Acquire(Folder(), settings_.SiteUrl(0), account);
    return accountLock_ != nullptr;
}

void TfrmHall::ReleaseAccountMutex() {
    accountLock_.reset();
}

bool TfrmHall::LoggedIn() const {
    return connection_->LoggedIn();
}

const std::vector<TRoomServerEntry>& TfrmHall::RoomServers() const {
    return connection_->RoomServers();
}

void TfrmHall::ResolveRoomServers() {
    // Host names may take long to resolve: a room that opens right after the
    // login waits for them, the hall never does.
    auto resolveAll = [entries = RoomServers(), resolve = settings_.Resolve] {
        std::vector<std::uint32_t> addresses;
        for (const TRoomServerEntry& entry : entries)
            if (const std::uint32_t ip = entry.Ip != 0 ? entry.Ip : resolve(entry.Host); ip != 0)
                addresses.push_back(ip);
        return addresses;
    };
    // With no value here and a round above 0, WhenRoomServerAddresses queues its callers until
    // this round's answer comes.
    roomServerAddresses_.reset();
    const std::uint32_t round = ++roomServerRound_;
    if (settings_.Host == nullptr) {
        OnRoomServerAddresses(round, resolveAll());
        return;
    }
    workers_.emplace_back([this, round, resolveAll, post = life_.Poster(*settings_.Host)] {
        std::vector<std::uint32_t> addresses = resolveAll();
        post([this, round, addresses = std::move(addresses)] { OnRoomServerAddresses(round, addresses); });
    });
}

void TfrmHall::OnRoomServerAddresses(std::uint32_t round, std::vector<std::uint32_t> addresses) {
    // A later login's list is on its way: this one is out of date.
    if (round != roomServerRound_)
        return;
    roomServerAddresses_ = std::move(addresses);
    // The callbacks work on copies: one of them may ask for the addresses again or start another
    // round, which changes the members.
    const std::vector<std::uint32_t> known = *roomServerAddresses_;
    for (auto& use : std::exchange(roomServerWaiters_, {}))
        use(known);
}

// Calls back at once when the addresses are known, and also before any login, then with an empty
// list. Only while a lookup is under way is the caller queued, to be called later from
// OnRoomServerAddresses.
void TfrmHall::WhenRoomServerAddresses(std::function<void(const std::vector<std::uint32_t>&)> use) {
    if (roomServerAddresses_ || roomServerRound_ == 0) {
        use(roomServerAddresses_.value_or(std::vector<std::uint32_t>{}));
        return;
    }
    roomServerWaiters_.push_back(std::move(use));
}

const std::vector<std::string>& TfrmHall::LoginServers() const {
    return connection_->LoginServers();
}

std::uint16_t TfrmHall::LoginServerPort() const {
    return serverPort_;
}

// Tag tells what the box holds: 0 for the placeholder, 1 for the user's own text. Entering a box
// that already has the user's text leaves it alone.
void TfrmHall::SearchEnter() {
    if (edtSearch->Tag() != 0)
        return;
    edtSearch->SetText("");
    edtSearch->Font().SetColor(clBlack);
    edtSearch->SetTag(1);
}

// Keeps text the user has typed; an emptied box, or one still marked 0, gets the grey placeholder
// back. It can therefore be called at any time, as ShowHall does.
void TfrmHall::SearchExit() {
    if (!edtSearch->Text().empty() && edtSearch->Tag() != 0)
        return;
    edtSearch->SetText(SearchPlaceholder);
    edtSearch->Font().SetColor(PlaceholderColor);
    edtSearch->SetTag(0);
}

void TfrmHall::Search() {
    // While the placeholder is shown there is nothing to search for.
    if (edtSearch->Tag() != 1)
        return;
    // The search key is fixed now, while the user number and digest are read at each call.
    // Rebuilding the page later repeats the same search even if the box has changed since.
    OpenRoomList([this, key = PercentEncode(edtSearch->Text())] {
        return Format(settings_.SiteUrl(11), {key, std::to_string(userId_), passwordDigest_});
    });
}

void TfrmHall::NavigateClick() {
    if (!navigateManager_)
        return;
    // An area gone from the list since makes no address: its page stays.
    OpenRoomList([this, entry = navigateView_->EntryAt(lstNavigate->ItemIndex())] {
        return navigateManager_ ? navigateManager_->EntryAddress(entry, userId_, passwordDigest_)
                                : std::string();
    });
}

// Catches links whose scheme is exactly "room", in lower case: "room:1002" is taken, while
// "rooms:1002" and a text without a colon go on to the browser. A taken link is cancelled even
// when no handler is set, as it does not name a web page.
void TfrmHall::BeforeNavigate(const std::string& url, bool& cancel) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || url.compare(0, colon, "room") != 0)
        return;
    cancel = true;
    if (OnRoomLink)
        OnRoomLink(url);
}

std::optional<std::uint32_t> TfrmHall::VersionNumber(const std::string& text) {
    std::uint32_t version = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int part = 0; part < kVersionTextPart; ++part) {
        unsigned value = 0;
        // Parsing as unsigned refuses a sign, a space and an empty part, so "1..3.4" fails here.
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || value > 255)
            return std::nullopt;
        version = (version << 8) | value;
        p = next;
        if (part + 1 < kVersionTextPart) {
            if (p == end || *p != '.')
                return std::nullopt;
            ++p;
        }
    }
    // Anything left after the fourth part, even a single space, makes the text invalid.
    if (p != end)
        return std::nullopt;
    return version;
}

// Works byte by byte, so a character of several bytes becomes several groups: "a b" gives "a%20b",
// and a three-byte UTF-8 character gives three groups of "%" and two digits.
std::string TfrmHall::PercentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not allow and which would index outside
        // kHex below.
        const auto byte = static_cast<unsigned char>(c);
        // isalnum depends on the locale and may accept bytes from 0x80 up; the second test has
        // those encoded regardless.
        if (std::isalnum(byte) && byte < 0x80) {
            encoded += c;
        } else if (c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}
