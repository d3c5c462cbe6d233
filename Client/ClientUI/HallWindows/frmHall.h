#pragma once
// The main window: created hidden at start-up, it holds the login-server
// connection the login window logs in through, and once logged in shows the
// user's values in its top bar, the hall page with the user's credentials,
// the navigation list and the room search. The room links of the page are
// handed to OnRoomLink; the line and bank buttons to their own windows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Client/ClientUI/Hall/LoginServerList.h"
#include "Client/ClientUI/Hall/RoomServerEntry.h"
#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Gui/Form.h"
#include "Platform/Host/LifeToken.h"

class THallConnection;
class TNavigateManager;
class TNavigateListView;
class TGiftCatalogueLoader;
class TAccountLock;
class TfrmPersonBank;
class TTarnwickHelper;
struct TLoginAns;

namespace corvane {
class IHostApplication;
class TImage;
class TskSkinData;
class TskSkinEdit;
class TskSkinFrame;
class TskSkinOfficeListBox;
class TskSkinPanel;
class TskSkinSpeedButton;
class TskSkinStdLabel;
class TTimer;
class TWebBrowser;
}  // namespace corvane

class TfrmHall : public corvane::TForm {
public:
    static constexpr int HallClientWidth = 997;
    static constexpr int HallClientHeight = 632;
    static constexpr const char* SearchPlaceholder = "房间号 / 名称";
    static constexpr corvane::TColor PlaceholderColor = 10066329;
    // Screens up to this width show the hall maximised.
    static constexpr int SmallScreenWidth = 1024;
    // The navigation list's rows: a 41-pixel picture with room around it.
    static constexpr int NavigateRowHeight = 56;
    static constexpr const char* UpdateQuestion = "您的软件需要更新才能够正常登录，请选择“是”";
    // The version the program carries.
    static constexpr const char* ProgramVersion = "4.0.0.2";
    // How long a login may wait for its server before the login window hears
    // of it: a server that takes the link and never answers.
    static constexpr std::uint32_t LoginTimeOutMs = 30000;

    // What the hall needs from outside; every member has a default.
    struct TSettings {
        std::string ProgramFolder;                                        // AppPath when empty
        std::function<std::string(int index)> SiteUrl;                    // GetSiteUrl
        std::function<void(const std::string&)> OpenUrl;                  // the desktop's browser
        std::function<corvane::TInterfacePtr<ITarnwick>()> CreateSocket;  // the socket library
        corvane::IHostApplication* Host = nullptr;                        // no gift loader without one
        corvane::TskSkinData* Skin = nullptr;                             // the data module's first skin
        // Host name or dotted address to an address in network order, 0 when
        // it does not resolve (ResolveHost when empty). Called off the event loop.
        std::function<std::uint32_t(std::string_view host)> Resolve;
    };

    // The login window's side of the login road.
    struct TLoginWindow {
        std::function<void(const std::string& text)> ShowLoginError;
        // 0: logged in (the login window takes the account lock and closes);
        // 1: the update road (the login window closes with result 2).
        std::function<void(int result)> FinishLogin;
        // The user chose to update: hide the login window and run the update.
        std::function<void()> RunUpdate;
    };

    explicit TfrmHall(corvane::TComponent* owner);
    TfrmHall(corvane::TComponent* owner, TSettings settings);
    ~TfrmHall() override;

    void SetLoginWindow(TLoginWindow loginWindow) { loginWindow_ = std::move(loginWindow); }
    // The login button: logs in with the login window's account and password.
    void ConnectLoginServer(const std::string& account, const std::string& password);
    // The per-account lock; refused while this or another program holds it.
    bool LockAccount(const std::string& account);
    void ReleaseAccountMutex();
    // After a successful login, when the message loop starts.
    void ShowHall();
    // The bank button: a bank window of its own, freed when it closes.
    TfrmPersonBank* OpenPersonBank();
    // The gift catalogues are complete once this returns (before a room opens).
    void WaitForCatalogues();

    // Links of the hall page whose scheme is "room"; the navigation is
    // cancelled whatever the handler does.
    std::function<void(const std::string& address)> OnRoomLink;
    corvane::TNotifyEvent OnNetChoose;

    bool LoggedIn() const;
    std::uint32_t UserID() const { return userId_; }
    std::uint16_t RoleCode() const { return roleCode_; }
    std::uint16_t LevelCode() const { return levelCode_; }
    // The MD5 digest of the password the login used, lower-case hexadecimal.
    const std::string& PasswordDigest() const { return passwordDigest_; }
    // The password was changed in a room: rooms opened and pages asked for
    // from now on carry the new digest.
    void AdoptPasswordDigest(const std::string& digest);
    const std::vector<TRoomServerEntry>& RoomServers() const;
    // The room servers' addresses in list order, those that did not resolve
    // left out; nothing while their names resolve (from the login on).
    const std::optional<std::vector<std::uint32_t>>& RoomServerAddresses() const {
        return roomServerAddresses_;
    }
    // Hands the addresses to `use` on the main loop: at once when they are
    // known (empty before any login), else once resolving ends. Never waits.
    void WhenRoomServerAddresses(std::function<void(const std::vector<std::uint32_t>&)> use);
    const std::vector<std::string>& LoginServers() const;
    std::uint16_t LoginServerPort() const;
    // "loginRoomIP.ini" [Room] IP, for the debug entry; empty without the file.
    const std::string& DebugRoomAddress() const { return debugRoomAddress_; }

    // The own version as a shl 24 or b shl 16 or c shl 8 or d; nothing when
    // the text is not four decimal numbers.
    static std::optional<std::uint32_t> VersionNumber(const std::string& text);
    // A search text as a query value: UTF-8 bytes outside letters, digits and
    // "-_.~" written as "%XX".
    static std::string PercentEncode(const std::string& text);
    // Whether the hall is maximised on a screen this wide.
    static bool MaximisedOn(int screenWidth);
    // The hall's place when it is not maximised: centred in the work area.
    static corvane::TRect Placement(const corvane::TRect& workArea, int width, int height);

    // Published controls.
    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPanel* pnlTop;
    corvane::TImage* imgHead;
    corvane::TskSkinStdLabel* lbName;
    corvane::TskSkinStdLabel* lbGoldScore;
    corvane::TskSkinStdLabel* lbGiftScore;
    corvane::TskSkinStdLabel* lbLevel;
    corvane::TskSkinSpeedButton* btnHomePage;
    corvane::TskSkinSpeedButton* btnHT;
    corvane::TskSkinSpeedButton* btnExchange;
    corvane::TskSkinSpeedButton* btnAddGoldScore;
    corvane::TskSkinSpeedButton* btnHelp;
    corvane::TskSkinSpeedButton* btnVIP;
    corvane::TskSkinSpeedButton* btnNetChoose;
    corvane::TskSkinSpeedButton* btnPersonBank;
    corvane::TskSkinPanel* pnlLeft;
    corvane::TskSkinPanel* pnlLeftTop;
    corvane::TskSkinStdLabel* lbCount;
    corvane::TskSkinOfficeListBox* lstNavigate;
    corvane::TskSkinPanel* pnlLeftBottom;
    corvane::TskSkinEdit* edtSearch;
    corvane::TskSkinSpeedButton* btnSearch;
    corvane::TWebBrowser* wbHall;
    corvane::TskSkinEdit* edtRoomID;
    corvane::TskSkinSpeedButton* btnInRoom;
    corvane::TskSkinSpeedButton* btnDebug;

private:
    void BuildControls();
    void BuildTopBar();
    void BuildLeftColumn();
    void BuildDebugEntry();
    corvane::TskSkinStdLabel* AddLabel(corvane::TWinControl* parent, const std::string& text, int x, int y);
    corvane::TskSkinSpeedButton* AddToolButton(const std::string& element, int x, int siteIndex,
                                               const std::string& hint);
    void ReadDebugRoom();
    void StartLogin();
    void OnLoggedIn(const TLoginAns& answer);
    void ResolveRoomServers();
    void OnRoomServerAddresses(std::uint32_t round, std::vector<std::uint32_t> addresses);
    void OnUpdateRequired();
    void OnLoginError(const std::string& text);
    void ShowAccount(const TLoginAns& answer);
    // Shows a page of rooms (the hall page, an area's page, a search's
    // results), whose address `address` makes with the current credentials.
    void OpenRoomList(std::function<std::string()> address);
    // Loads the page of rooms again when it is the page shown.
    void ReloadRoomList();
    void SearchEnter();
    void SearchExit();
    void Search();
    void NavigateClick();
    void BeforeNavigate(const std::string& url, bool& cancel);
    std::string Folder() const;
    std::vector<std::string> LoadServers();
    // Reads the login-server file (resolving its host names) on a worker when
    // there is a host to bring the list back, at once otherwise.
    void ReadServerList();
    void OnServerList(TLoginServerList list);

    TSettings settings_;
    TLoginWindow loginWindow_;
    std::uint32_t userId_ = 0;
    std::uint16_t roleCode_ = 0;
    std::uint16_t levelCode_ = 0;
    std::string passwordDigest_;
    std::string debugRoomAddress_;
    // The page of rooms last opened: how its address is made, and the
    // address it was opened at.
    std::function<std::string()> roomList_;
    std::string roomListPage_;
    std::string pendingAccount_;
    std::string pendingPassword_;
    // The login-server list as last read: read at the start and again each
    // time it ran out, off the event loop; a login started before the first
    // reading ends waits for it.
    std::optional<TLoginServerList> serverList_;
    bool serverListUsed_ = false;
    bool loginWaitsForServers_ = false;
    // Resolved off the event loop after each login (its round); rooms opened
    // meanwhile wait for them.
    std::optional<std::vector<std::uint32_t>> roomServerAddresses_;
    std::vector<std::function<void(const std::vector<std::uint32_t>&)>> roomServerWaiters_;
    std::uint32_t roomServerRound_ = 0;
    // The workers end before the hall; what they post back runs only while it lives.
    std::vector<std::thread> workers_;
    corvane::TLifeToken life_;
    std::uint16_t serverPort_;
    std::unique_ptr<TTarnwickHelper> tarnwick_;
    std::unique_ptr<THallConnection> connection_;
    corvane::TTimer* loginTimer_;
    std::unique_ptr<TNavigateListView> navigateView_;
    std::unique_ptr<TNavigateManager> navigateManager_;
    std::unique_ptr<TGiftCatalogueLoader> giftLoader_;
    std::unique_ptr<TAccountLock> accountLock_;
    bool placed_ = false;
    // A reload of the page of rooms is loading: it brings the counts of the
    // reply that asked for it, later changes of that reply need no other.
    bool roomListReloading_ = false;
    bool roomListStale_ = false;
};

extern TfrmHall* frmHall;
