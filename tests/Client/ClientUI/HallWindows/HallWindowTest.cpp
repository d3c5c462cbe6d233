// The hall window with the shipped skins against the demo login server and
// web site on loopback: the login road as the login window hears it, the top
// bar, the hall page, the room search, the tool buttons, the navigation list
// and the room links.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string_view>
#include <thread>

#include "Client/ClientUI/Hall/AccountLock.h"
#include "Client/ClientUI/Hall/HallConnection.h"
#include "Client/ClientUI/HallGui/NavigateManager.h"
#include "Client/ClientUI/HallWindows/frmHall.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Testing/QueuedEvents.h"
#include "Platform/Host/ManualHost.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinOfficeListBox.h"
#include "tests/support/HallWindowFixture.h"
#include "tools/LoginServer/LoginService.h"

using namespace corvane;

namespace {

// Each test starts with a fresh hall that is neither shown nor logged in. Tests that need other
// settings or files make a second hall after preparing them.
class HallWindowTest : public HallWindowFixture {
protected:
    void SetUp() override {
        HallWindowFixture::SetUp();
        hall_ = MakeHall();
    }

    // Logs in and waits for what the login window hears.
    void Login(const std::string& account, const std::string& password) {
        // Answers of an earlier login would end the wait below at once, so they are dropped first.
        heard_ = {};
        hall_->ConnectLoginServer(account, password);
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return heard_.Any(); }, 5000)) << account;
    }

    TfrmHall* hall_ = nullptr;
};

TEST_F(HallWindowTest, ALoginFillsTheTopBarAndLoadsTheHallPageWithTheUsersCredentials) {
    EXPECT_EQ(hall_->Caption(), "");
    // Set here as the account the user typed; the check further down makes sure that the hall
    // leaves it alone.
    UserId = "demo";
    Login("demo", "demo123");
    ASSERT_EQ(heard_.finished, std::vector<int>{0});
    EXPECT_TRUE(hall_->LoggedIn());
    EXPECT_EQ(hall_->UserID(), 10001u);
    EXPECT_EQ(hall_->Caption(), "大厅(演示用户)");
    // The user logged in by name, so the number in brackets comes from the server's answer.
    EXPECT_EQ(hall_->lbName->Caption(), "演示用户(10001)");
    EXPECT_EQ(hall_->lbGoldScore->Caption(), "100000");
    EXPECT_EQ(hall_->lbGiftScore->Caption(), "1000");
    EXPECT_EQ(hall_->lbLevel->Caption(), GetUserTitle(1, 100, 0));
    // The settings folder is named after the number, not after the typed account.
    EXPECT_EQ(UserConfigFile, folder_ / "Users/10001/Config.dat");
    EXPECT_EQ(UserId, "demo") << "the account as typed, not the number";
    const std::string digest = Md5Hex("demo123");
    EXPECT_EQ(hall_->PasswordDigest(), digest);
    // The site knows the user: the page lists its rooms.
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return hall_->wbHall->Document() && !hall_->wbHall->Busy(); }, 5000));
    // The address carries the MD5 digest in hex, never the password itself.
    EXPECT_EQ(hall_->wbHall->LocationURL(), Site() + "/hall/rooms.html?UserID=10001&UserPass=" + digest);
    EXPECT_NE(hall_->wbHall->Document()->Body()->InnerText().find("演示房间"), std::string::npos);
}

TEST_F(HallWindowTest, AWrongPasswordReachesTheLoginWindowAndTheHallStaysWithoutCaption) {
    // The account is given by its number this time, which the server accepts as well as the name.
    Login("10001", "wrong");
    EXPECT_EQ(heard_.errors, std::vector<std::string>{TLoginService::BadLogin});
    EXPECT_TRUE(heard_.finished.empty());
    EXPECT_FALSE(hall_->LoggedIn());
    EXPECT_EQ(hall_->Caption(), "");
    // The same hall object logs in again, so a refused login must leave it ready for another try.
    Login("10001", "demo123");
    EXPECT_EQ(heard_.finished, std::vector<int>{0});
}

TEST_F(HallWindowTest, AServerThatNeverAnswersEndsInTheTimeOutText) {
    // Listens but never answers, so the connection succeeds and the login then hangs.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The list has to be written before the new hall is made, because a hall starts reading it
    // when it is constructed.
    WriteServerList({"127.0.0.1"}, silent.serverPort());
    hall_ = MakeHall();
    hall_->ConnectLoginServer("demo", "demo123");
    // The version request on the link: the hall is connected and waits.
    ASSERT_TRUE(RequestArrives(silent));
    // Nothing may be reported yet; otherwise the time-out text below could stem from a failed
    // connection.
    EXPECT_FALSE(heard_.Any());
    // Moves the clock to the time limit instead of waiting for it.
    gui_.Advance(TfrmHall::LoginTimeOutMs);
    EXPECT_EQ(heard_.errors, std::vector<std::string>{THallConnection::TimeOutText});
}

TEST_F(HallWindowTest, AnotherVersionAsksForTheUpdateAndLeavesNeitherLockNorLinkBehind) {
    // One above the client's own version, so the server refuses each login below.
    server_->Service().SetRequiredVersion(TLoginService::ClientVersion + 1);
    for (const int answer : {IDYES, IDNO}) {
        hall_ = MakeHall();
        hall_->Show();
        ASSERT_TRUE(hall_->LockAccount("demo"));
        // Shows that the lock is really held, without which the last check of the round would
        // prove nothing.
        EXPECT_EQ(TAccountLock::Acquire(folder_.Path(), SiteUrl(0), "demo"), nullptr);
        std::vector<TDialogRequest> asked;
        SetDialogResponder([&](const TDialogRequest& request) {
            asked.push_back(request);
            return TDialogAnswer{answer};
        });
        Login("demo", "demo123");
        SetDialogResponder(nullptr);
        // 1 is the outcome for a differing version, 0 a successful login.
        EXPECT_EQ(heard_.finished, std::vector<int>{1});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, TfrmHall::UpdateQuestion);
        EXPECT_EQ(asked[0].caption, "提示");
        EXPECT_EQ(asked[0].flags, UINT(MB_ICONINFORMATION | MB_YESNO));
        // Only Yes asks for the update, but both answers hide the hall and give the account free.
        EXPECT_EQ(heard_.updates, answer == IDYES ? 1 : 0);
        EXPECT_FALSE(hall_->Visible());
        // The lock is free again. The one taken here is not kept, so the next round can lock the
        // same account.
        EXPECT_NE(TAccountLock::Acquire(folder_.Path(), SiteUrl(0), "demo"), nullptr);
    }
}

TEST_F(HallWindowTest, TheSearchBoxShowsItsPlaceholderOnlyWhileEmptyAndUnfocused) {
    hall_->Show();
    TskSkinEdit& box = *hall_->edtSearch;
    // Typed text has the skin's colour for the edit's state; only the
    // placeholder is grey.
    const auto expect = [&](const std::string& text, bool placeholder, const char* step) {
        EXPECT_EQ(box.Text(), text) << step;
        EXPECT_EQ(box.Font().Color() == TfrmHall::PlaceholderColor, placeholder) << step;
        // The tag follows the state: 0 while the placeholder stands in the box, 1 once the user
        // has entered it.
        EXPECT_EQ(box.Tag(), placeholder ? 0 : 1) << step;
    };
    // Showing the hall queues events of its own; they are handled before the first state is
    // checked.
    gui_.ProcessMessages();
    expect(TfrmHall::SearchPlaceholder, true, "shown");
    box.SetFocus();
    expect("", false, "entered");
    // Focus moves to the browser only to make the box lose it.
    hall_->wbHall->SetFocus();
    expect(TfrmHall::SearchPlaceholder, true, "left empty");
    box.SetFocus();
    gui_.Type(&box, "音乐");
    hall_->wbHall->SetFocus();
    expect("音乐", false, "left with text");
    box.SetFocus();
    // Entering again must empty the box only when it held the placeholder, never typed text.
    expect("音乐", false, "entered again");
}

TEST_F(HallWindowTest, EnterSearchesThePercentEncodedTextOnlyAfterTheBoxWasEntered) {
    Login("demo", "demo123");
    hall_->Show();
    TskSkinEdit& box = *hall_->edtSearch;
    // The hall page must have finished loading, or the address remembered next could still change
    // by itself.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !hall_->wbHall->Busy(); }, 5000));
    const std::string page = hall_->wbHall->LocationURL();
    // The placeholder is never searched for.
    gui_.Key(&box, Qt::Key_Return, "\r");
    // The button obeys the same rule as the Enter key: no search before the box was entered.
    hall_->btnSearch->ButtonClick();
    EXPECT_EQ(hall_->wbHall->LocationURL(), page);

    box.SetFocus();
    gui_.Type(&box, "音乐");
    gui_.Key(&box, Qt::Key_Return, "\r");
    EXPECT_EQ(box.Text(), "音乐");  // the key is swallowed
    // Each UTF-8 byte is encoded on its own: the two characters become E9 9F B3 and E4 B9 90. The
    // credentials are appended as for the hall page.
    const std::string expected =
        Site() + "/hall/search.html?key=%E9%9F%B3%E4%B9%90" + "&UserID=10001&UserPass=" + Md5Hex("demo123");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return hall_->wbHall->LocationURL() == expected; }, 5000));
    // The site found the room by the decoded text.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !hall_->wbHall->Busy(); }, 5000));
    const std::string found = hall_->wbHall->Document()->Body()->InnerText();
    EXPECT_NE(found.find("音乐厅"), std::string::npos);
    // The other room is missing, so the site really filtered by the text and did not just list
    // everything.
    EXPECT_EQ(found.find("演示房间"), std::string::npos);
}

TEST_F(HallWindowTest, EachToolButtonOpensItsSiteAddressThroughTheOpener) {
    hall_->Show();
    // Pairs each button with the index of the address that SiteUrl must give for it.
    const struct {
        TskSkinSpeedButton* button;
        int site;
    } cases[] = {{hall_->btnHomePage, 0},
                 {hall_->btnHT, 2},
                 {hall_->btnAddGoldScore, 4},
                 {hall_->btnExchange, 14},
                 {hall_->btnHelp, 15}};
    for (const auto& c : cases) {
        // Emptied for each button, so the comparison also proves that one click opens exactly one
        // address.
        opened_.clear();
        c.button->ButtonClick();
        EXPECT_EQ(opened_, std::vector<std::string>{SiteUrl(c.site)}) << c.site;
    }
    opened_.clear();
    int line = 0;
    // btnNetChoose calls this handler and btnVIP does not, so two clicks count one; neither opens
    // an address.
    hall_->OnNetChoose = [&](TObject*) { ++line; };
    for (TskSkinSpeedButton* b : {hall_->btnVIP, hall_->btnNetChoose})
        b->ButtonClick();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(line, 1);
}

TEST_F(HallWindowTest, TheNavigationListShowsTheSitesAreasAgainEachIntervalAndOpensThemWithCredentials) {
    site_->SetOnline(1001, 3);
    Login("demo", "demo123");
    hall_->ShowHall();
    TskSkinOfficeItems& items = hall_->lstNavigate->Items();
    // The list comes from the site after the hall is shown, so it fills some time later.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return items.Count() == 2; }, 5000));
    EXPECT_EQ(hall_->lbCount->Caption(), "3");
    EXPECT_EQ(items.Items(0)->Title(), "演示大厅1");
    EXPECT_EQ(items.Items(0)->Caption(), "当前在线人数:3");
    EXPECT_EQ(items.Items(0)->ImageIndex(), 0);
    EXPECT_EQ(items.Items(1)->ImageIndex(), 1);

    // Each row holds its whole picture, and the online count shows below
    // the name in the caption's grey.
    hall_->lstNavigate->CalcItemRects();
    // The rectangle is up to date only because CalcItemRects ran just before.
    const TRect row = items.Items(0)->ItemRect;
    ASSERT_NE(gKestrine->imgLstNavigation, nullptr);
    // The row has to be at least 4 pixels higher than the picture, or the picture would be cut
    // off.
    EXPECT_GE(row.Height(), gKestrine->imgLstNavigation->Height() + 4);
    const QImage list = gui_.Render(hall_->lstNavigate);
    int grey = 0;
    // Only the lower half is scanned, so that text in the upper half cannot be taken for the
    // online count.
    for (int y = row.Top + row.Height() / 2; y < row.Bottom; ++y)
        for (int x = row.Left; x < row.Right; ++x) {
            const TColor c = TGuiHarness::PixelAt(list, x, y);
            const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            // Counts pixels whose three parts are equal and between 121 and 189. 128,128,128
            // counts; white at 255 and black at 0 do not.
            grey += r == g && g == b && r > 120 && r < 190 ? 1 : 0;
        }
    EXPECT_GT(grey, 10) << "no online count in the row's lower half";

    // The second room gets 5 members beside the 3 of the first, so the total becomes 8.
    site_->SetOnline(1003, 5);
    // The new counts are fetched only when the refresh timer fires, so the clock is moved by one
    // interval.
    gui_.Advance(TNavigateManager::RefreshIntervalMs);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return hall_->lbCount->Caption() == "8"; }, 5000));
    EXPECT_EQ(items.Items(1)->Caption(), "当前在线人数:5");
    // The hall page follows the new counts.
    const auto pageText = [&] {
        // While a page is being replaced there may be no document or no body; that counts as empty
        // text, so the wait simply goes on.
        const THtmlDocument* page = hall_->wbHall->Document();
        return page && page->Body() ? page->Body()->InnerText() : std::string();
    };
    EXPECT_TRUE(
        gui_.ProcessEventsUntil([&] { return pageText().find("当前在线：5") != std::string::npos; }, 5000))
        << pageText();

    hall_->lstNavigate->CalcItemRects();
    // Clicks 4 pixels inside the row's corner. Row 1 is the second area, hence area=2 in the
    // address.
    gui_.Click(hall_->lstNavigate, {items.Items(1)->ItemRect.Left + 4, items.Items(1)->ItemRect.Top + 4});
    const std::string area = Site() + "/hall/area.html?area=2&UserID=10001&UserPass=" + Md5Hex("demo123");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return hall_->wbHall->LocationURL() == area; }, 5000));
    EXPECT_EQ(hall_->wbHall->LocationURL(),
              Site() + "/hall/area.html?area=2&UserID=10001&UserPass=" + Md5Hex("demo123"));
}

// An area's page shows its rooms' online counts: it follows them like the
// hall page, also when only an area's count changed and the total stayed,
// and it keeps the user's credentials when his password changes.
TEST_F(HallWindowTest, AnAreasPageFollowsTheOnlineCounts) {
    // 3 + 1 members now and 2 + 2 later: the total stays 4, so a hall that watched only the total
    // would miss the change.
    site_->SetOnline(1001, 3);
    site_->SetOnline(1003, 1);
    Login("demo", "demo123");
    hall_->ShowHall();
    TskSkinOfficeItems& items = hall_->lstNavigate->Items();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return items.Count() == 2 && !hall_->wbHall->Busy(); }, 5000));
    const auto pageText = [&] {
        const THtmlDocument* page = hall_->wbHall->Document();
        return page && page->Body() ? page->Body()->InnerText() : std::string();
    };
    hall_->lstNavigate->CalcItemRects();
    gui_.Click(hall_->lstNavigate, {items.Items(1)->ItemRect.Left + 4, items.Items(1)->ItemRect.Top + 4});
    const std::string area = Site() + "/hall/area.html?area=2&UserID=10001&UserPass=" + Md5Hex("demo123");
    // The address alone is not enough, because it can be set before the new text has arrived.
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] {
            return hall_->wbHall->LocationURL() == area && pageText().find("音乐厅") != std::string::npos;
        },
        5000));
    EXPECT_NE(pageText().find("当前在线：1"), std::string::npos) << pageText();

    // One member goes from the first area's room to the second's.
    site_->SetOnline(1001, 2);
    site_->SetOnline(1003, 2);
    gui_.Advance(TNavigateManager::RefreshIntervalMs);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return items.Items(1)->Caption() == "当前在线人数:2"; }, 5000));
    // The total is indeed unchanged, so the refresh below was caused by the area's own count.
    EXPECT_EQ(hall_->lbCount->Caption(), "4");
    EXPECT_TRUE(
        gui_.ProcessEventsUntil([&] { return pageText().find("当前在线：2") != std::string::npos; }, 5000))
        << pageText();
    // The area's page was loaded anew in place; the hall did not go back to its own page.
    EXPECT_EQ(hall_->wbHall->LocationURL(), area);

    // A new password: the page is opened again with it.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !hall_->wbHall->Busy(); }, 5000));
    hall_->AdoptPasswordDigest(Md5Hex("new-password"));
    EXPECT_TRUE(gui_.ProcessEventsUntil(
        [&] {
            return hall_->wbHall->LocationURL() ==
                   Site() + "/hall/area.html?area=2&UserID=10001&UserPass=" + Md5Hex("new-password");
        },
        5000));
}

TEST_F(HallWindowTest, RoomLinksGoToTheirHandlerAndTheHallPageStays) {
    std::vector<std::string> links;
    // Taking over the handler lets the test see the links without any room being opened.
    hall_->OnRoomLink = [&](const std::string& address) { links.push_back(address); };
    const std::string help = Site() + "/help.html";
    hall_->wbHall->Navigate(help);
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return hall_->wbHall->LocationURL() == help && !hall_->wbHall->Busy(); }, 5000));
    // The scheme is compared case-sensitively: "Room:" is no room link, and
    // is not followed either (no other scheme is).
    for (const char* address : {"room:1001,0,10086,0", "Room:1,0,1,0"}) {
        // Neither address may change the page: one goes to the handler, the other is dropped.
        hall_->wbHall->Navigate(address);
        ASSERT_TRUE(DeliverQueuedEvents(gui_));
        EXPECT_EQ(hall_->wbHall->LocationURL(), help) << address;
    }
    // The handler got the address whole, once, and nothing for the capital-letter variant.
    EXPECT_EQ(links, std::vector<std::string>{"room:1001,0,10086,0"});
}

TEST_F(HallWindowTest, TheLoginServerListIsReadOffTheEventLoopAndTakenByTheFirstLogin) {
    // Holds the resolver back until the constructor has returned, which proves that the
    // constructor does not wait for it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> constructed = false;
    std::atomic<bool> resolvedAfterConstruction = false;
    std::atomic<bool> askedOffTheLoop = false;
    const std::thread::id loop = std::this_thread::get_id();
    TfrmHall::TSettings settings = Settings();
    // A host name instead of a dotted address, so that Resolve is needed at all.
    WriteServerList({"login.example"}, server_->Port());
    settings.Resolve = [&](std::string_view) -> std::uint32_t {
        // Bounded, so that reading on the event loop fails the test instead of hanging it.
        released.wait_for(std::chrono::seconds(2));
        // If the list were read inside the constructor, the wait would run out after two seconds
        // and this would record false.
        resolvedAfterConstruction = constructed.load();
        askedOffTheLoop = std::this_thread::get_id() != loop;
        return 0x0100007F;
    };
    TfrmHall* hall = MakeHall(std::move(settings));
    // Set before the release, so that the freed resolver is sure to see it.
    constructed = true;
    release.set_value();
    heard_ = {};
    // The list may still be in work at this moment; the login must wait for it and then use it.
    hall->ConnectLoginServer("demo", "demo123");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return heard_.Any(); }, 5000));
    EXPECT_EQ(heard_.finished, std::vector<int>{0});
    EXPECT_TRUE(resolvedAfterConstruction);
    EXPECT_TRUE(askedOffTheLoop);
}

TEST_F(HallWindowTest, RoomServerNamesResolveOffTheEventLoopAfterTheLogin) {
    // A slow name server: the name resolves only when the test lets it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> askedOffTheLoop = false;
    const std::thread::id loop = std::this_thread::get_id();
    // Each entry is an address and its line number. The order is mixed on purpose: the expected
    // list below is sorted by line, not by arrival.
    server_->Service().SetRoomServers({"slow.example,2", "127.0.0.2,1", "nowhere.example,1"});
    TfrmHall::TSettings settings = Settings();
    settings.Resolve = [&](std::string_view host) -> std::uint32_t {
        // 0 means that the name is unknown. It returns at once, so only the slow name holds the
        // list up.
        if (host == "nowhere.example")
            return 0;
        askedOffTheLoop = std::this_thread::get_id() != loop;
        // Bounded, so that resolving on the event loop fails the test instead of hanging it.
        released.wait_for(std::chrono::seconds(2));
        return 0x0300000A;  // 10.0.0.3
    };
    TfrmHall* hall = MakeHall(std::move(settings));
    heard_ = {};
    hall->ConnectLoginServer("demo", "demo123");
    // The login ends while the name is still resolving.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return heard_.Any(); }, 5000));
    EXPECT_EQ(heard_.finished, std::vector<int>{0});
    // A room opened now waits for the list without holding up the loop: the
    // name resolves only after the call has returned.
    std::vector<std::vector<std::uint32_t>> handed;
    hall->WhenRoomServerAddresses([&](const std::vector<std::uint32_t>& list) { handed.push_back(list); });
    // The callback may not run inside the call, since the list is not complete yet.
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(hall->RoomServerAddresses().has_value());
    release.set_value();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !handed.empty(); }, 5000));
    // Line 1's entries first, the last one first; the name that did not resolve is left out.
    const std::vector<std::uint32_t> expected{0x0200007F, 0x0300000A};
    EXPECT_EQ(handed, std::vector<std::vector<std::uint32_t>>{expected});
    EXPECT_EQ(hall->RoomServerAddresses(), expected);
    // Known from now on: handed over at once.
    hall->WhenRoomServerAddresses([&](const std::vector<std::uint32_t>& list) { handed.push_back(list); });
    // The second callback ran within the call, with no events processed in between.
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(askedOffTheLoop);
}

TEST_F(HallWindowTest, TheGiftCataloguesAreCompleteOnceTheHallHasWaitedForThem) {
    // The file must lie there before the hall is made, which starts the loading.
    std::filesystem::create_directories(folder_ / "GiftItem");
    std::ofstream(folder_ / "GiftItem/gift.xml")
        << R"(<?xml version="1.0" encoding="utf-8"?><gifts><c id="1"><g id="1" value="3"/><g id="2" value="4"/></c></gifts>)";
    TManualHost host;
    TfrmHall::TSettings settings = Settings();
    settings.Host = &host;
    // The hall goes before its host: its workers post through it.
    std::unique_ptr<TfrmHall> hall(new TfrmHall(nullptr, settings));
    // The catalogues are read by workers; without this wait the counts below could be taken too
    // early.
    hall->WaitForCatalogues();
    // The two g entries of the file. The other catalogue stays empty, since no file was written
    // for it here.
    EXPECT_EQ(gGiftInfoManager->Gifts().Count(), 2);
    EXPECT_EQ(gWorldGiftInfoManager->Gifts().Count(), 0);
}

TEST_F(HallWindowTest, TheDebugRoomEntryShowsOnlyWithItsFile) {
    // The fixture's hall was made without the file, so the three controls stay hidden and the
    // address is empty.
    for (TControl* c : {static_cast<TControl*>(hall_->edtRoomID), static_cast<TControl*>(hall_->btnInRoom),
                        static_cast<TControl*>(hall_->btnDebug)})
        EXPECT_FALSE(c->Visible());
    EXPECT_EQ(hall_->DebugRoomAddress(), "");
    std::ofstream(folder_ / "loginRoomIP.ini") << "[Room]\nIP=10.1.2.3\nRoomID=1234\n";
    // The file is looked at when a hall is made, so the existing one would not notice it.
    TfrmHall* debug = MakeHall();
    for (TControl* c : {static_cast<TControl*>(debug->edtRoomID), static_cast<TControl*>(debug->btnInRoom),
                        static_cast<TControl*>(debug->btnDebug)})
        EXPECT_TRUE(c->Visible());
    EXPECT_EQ(debug->edtRoomID->Text(), "1234");
    EXPECT_EQ(debug->DebugRoomAddress(), "10.1.2.3");
}

TEST(HallWindowRoutines, OnlySmallScreensMaximiseTheHallOthersCentreIt) {
    // 1024 is the last width that still counts as small; 1025 is already centred.
    const struct {
        int width;
        bool maximised;
    } cases[] = {{800, true}, {1024, true}, {1025, false}, {1920, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmHall::MaximisedOn(c.width), c.maximised) << c.width;
    // Centred: (1280 - 1013) / 2 = 133, rounded down, and (994 - 700) / 2 = 147. Width and height
    // are then added for the right and bottom edges.
    EXPECT_EQ(TfrmHall::Placement(TRect(0, 0, 1280, 994), 1013, 700), TRect(133, 147, 1146, 847));
    // An area of 1000 x 600 is smaller than the window. The window then starts at the area's own
    // corner and keeps its size, so it runs over the right and bottom edges but its top stays
    // reachable.
    EXPECT_EQ(TfrmHall::Placement(TRect(10, 20, 1010, 620), 1013, 700), TRect(10, 20, 1023, 720));
}

TEST(HallWindowRoutines, TheVersionTextGivesOneNumberOrNone) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> number;
    } cases[] = {{"4.0.0.2", 67108866u},      {"1.2.3.4", 0x01020304u},    {"255.255.255.255", 0xFFFFFFFFu},
                 {"4.0.0", std::nullopt},     {"4.0.0.2.1", std::nullopt}, {"4.0.x.2", std::nullopt},
                 {"256.0.0.0", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmHall::VersionNumber(c.text), c.number) << c.text;
}

TEST(HallWindowRoutines, PercentEncodingKeepsOnlyUnreservedBytes) {
    // Letters, digits and - _ . ~ stay as they are; each other byte becomes % and two capital hex
    // digits. A % in the text is encoded too, so "%20" turns into "%2520" and is not read as a
    // space.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {{"abc-1_2.3~", "abc-1_2.3~"},
                 {"a b", "a%20b"},
                 {"%20&?=#/+", "%2520%26%3F%3D%23%2F%2B"},
                 {"房", "%E6%88%BF"}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmHall::PercentEncode(c.text), c.encoded) << c.text;
}

}  // namespace
