#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/SystemTrayIcon.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

// Stands for the desktop's notification area.
class FakeTray : public ISystemTrayIcon {
public:
    void Add(const TPixelImage& icon, const std::string& tip) override {
        shown = true;
        ++adds;
        // Adding passes through Modify, so tip and pixel are recorded the same way whether the
        // icon is new or changed.
        Modify(icon, tip);
    }
    void Modify(const TPixelImage& icon, const std::string& tip) override {
        this->tip = tip;
        // An empty icon has no pixel (0, 0) to read and is recorded as 0.
        iconPixel = icon.Empty() ? 0 : icon.Pixel(0, 0);
    }
    void Delete() override { shown = false; }

    bool shown = false;
    int adds = 0;
    std::string tip;
    std::uint32_t iconPixel = 0;
};

class TrayIconTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        auto fake = std::make_unique<FakeTray>();
        // The plain pointer is taken before ownership moves to the tray icon; it stays usable only
        // as long as that icon keeps its area.
        area = fake.get();
        tray = new TskTrayIcon(form, std::move(fake));
        // A fixed time of 400 ms lets the tests place their events before or after the limit.
        tray->SetDoubleClickTime(400);
        tray->OnClick = [this](TObject*) { events.push_back("click"); };
        tray->OnDblClick = [this](TObject*) { events.push_back("dblclick"); };
        tray->OnMouseDown = [this](TObject*, TMouseButton b) {
            events.push_back(b == mbLeft ? "ldown" : "rdown");
        };
        tray->OnMouseUp = [this](TObject*, TMouseButton b) { events.push_back(b == mbLeft ? "lup" : "rup"); };
    }

    void Send(UINT message) { area->OnNotify(message); }

    FakeTray* area = nullptr;
    TskTrayIcon* tray = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TrayIconTest, QuickClickReportsTheClickWhenTheDoubleClickTimeIsOver) {
    Send(WM_LBUTTONDOWN);
    gui.Advance(100);
    Send(WM_LBUTTONUP);
    EXPECT_EQ(events, (Events{"ldown", "lup"}));
    // The wait runs from the press, not the release: 100 ms held plus 300 ms now make 400, and the
    // click is reported.
    gui.Advance(300);
    EXPECT_EQ(events, (Events{"ldown", "lup", "click"}));
    gui.Advance(1000);
    EXPECT_EQ(events.size(), 3u) << "once";
}

TEST_F(TrayIconTest, SlowReleaseReportsTheClickAtTheRelease) {
    Send(WM_LBUTTONDOWN);
    // 600 ms is past the limit, but the button is still down, so the click is held back. At the
    // release nothing is left to wait for, and it comes just before the button-up event.
    gui.Advance(600);
    EXPECT_EQ(events, (Events{"ldown"}));
    Send(WM_LBUTTONUP);
    EXPECT_EQ(events, (Events{"ldown", "click", "lup"}));
}

TEST_F(TrayIconTest, DoubleClickNeverClicksAndClicksTheMenusDefaultItem) {
    TskSkinPopupMenu menu(form);
    std::vector<std::string> clicked;
    for (const char* name : {"Open", "Restore", "Exit"}) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(name);
        item->OnClick = [&clicked, name](TObject*) { clicked.push_back(name); };
        menu.Items()->Add(item);
    }
    menu.Items()->Items(1)->SetDefault(true);
    menu.Items()->Items(2)->SetDefault(true);
    tray->PopupMenu = &menu;
    Send(WM_LBUTTONDOWN);
    Send(WM_LBUTTONUP);
    Send(WM_LBUTTONDBLCLK);
    // The second release is reported as a button-up but starts no new wait, so no click follows
    // even after a full second.
    Send(WM_LBUTTONUP);
    gui.Advance(1000);
    EXPECT_EQ(events, (Events{"ldown", "lup", "dblclick", "lup"}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Restore"})) << "the first default item only";

    clicked.clear();
    tray->PopupByLeftButton = true;
    Send(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(clicked.empty()) << "a left-button menu has no default action";
    // The menu is a local, so the tray icon must not keep pointing to it after the test.
    tray->PopupMenu = nullptr;
}

// A right click on the icon opens the frame's tray menu (Restore, Close) at
// the pointer; without automatic pop-up nothing opens.
TEST_F(TrayIconTest, ARightClickShowsTheFramesTrayMenuAtThePointer) {
    frame->SetSkinData(&skin);
    frame->SetTrayIcon(tray);
    ShowForm();
    ASSERT_EQ(tray->PopupMenu, frame->TrayMenu());
    gui.MovePointer({400, 300});
    // This list hides the fixture's list of the same name. The fixture's handler still records the
    // button press there, so this one holds nothing but menu openings.
    std::vector<std::string> events;
    frame->OnSkinMenuOpen = [&](TObject*) { events.emplace_back("open"); };
    frame->TrayMenu()->SetAutoPopup(false);
    // The press alone decides: with automatic pop-up off it does nothing, and the same message
    // opens the menu once it is on, without any button-up.
    Send(WM_RBUTTONDOWN);
    EXPECT_TRUE(events.empty());
    frame->TrayMenu()->SetAutoPopup(true);
    Send(WM_RBUTTONDOWN);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    ASSERT_TRUE(frame->SkinMenu()->MenuVisible());
    EXPECT_EQ(frame->TrayMenu()->SkinPopupPoint, Point(400, 300));
    frame->SkinMenu()->CloseMenu();
}

TEST_F(TrayIconTest, DisabledIconIgnoresTheMouse) {
    tray->Enabled = false;
    Send(WM_LBUTTONDOWN);
    Send(WM_RBUTTONDOWN);
    gui.Advance(1000);
    EXPECT_TRUE(events.empty());
}

TEST_F(TrayIconTest, CyclingReportsTheNextIndexAndShowsEachIconInTurn) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    // Each icon has one colour of its own, so a single pixel tells which one is showing.
    const TColor colours[] = {0x0000F0, 0x00F000, 0xF00000};
    for (TColor c : colours) {
        TBitmap cell(4, 4);
        cell.Canvas().Brush().SetColor(c);
        cell.Canvas().FillRect(Rect(0, 0, 4, 4));
        list.Add(cell, nullptr);
    }
    std::vector<int> next;
    std::vector<std::uint32_t> shown;
    tray->OnCycle = [&](TObject*, int n) {
        next.push_back(n);
        // The handler runs before the icon changes. On the first tick it is told index 1 while the
        // tray still shows icon 0, so the two lists are one step apart.
        shown.push_back(tray->Icon().Pixel(0, 0) & 0xFFFFFF);
    };
    tray->SetIconList(&list);
    tray->SetAnimateTimerInterval(100);
    tray->SetCycleIcons(true);
    for (int i = 0; i < 5; ++i)
        gui.Advance(100);
    // Five ticks over three icons pass the end once: after index 2 comes 0. The last index
    // reported is 2, so the area must end up with the third colour.
    EXPECT_EQ(next, (std::vector<int>{1, 2, 0, 1, 2}));
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{0x0000F0, 0x00F000, 0xF00000, 0x0000F0, 0x00F000}));
    EXPECT_EQ(area->iconPixel & 0xFFFFFF, 0xF00000u) << "the area shows the icon the index now names";
    tray->SetIconList(nullptr);
}

TEST_F(TrayIconTest, LongTipIsCutAtWholeCharacters) {
    std::string hint;
    // The limit counts characters, not bytes. These 100 take 300 bytes and fit; the doubled text
    // of 200 is cut to 127 characters, which is 381 bytes. A cut at 127 bytes would fall inside
    // the 43rd character.
    for (int i = 0; i < 100; ++i)
        hint += "\xE6\x96\x87";  // a three-byte character
    tray->SetHint(hint);
    EXPECT_EQ(area->tip, hint) << "100 characters fit";
    hint += hint;
    tray->SetHint(hint);
    EXPECT_EQ(area->tip, hint.substr(0, 127 * 3)) << "127 whole characters";
    tray->SetShowHint(false);
    EXPECT_EQ(area->tip, "");
}

TEST_F(TrayIconTest, IconReturnsWhenTheAreaIsRecreatedOnlyWhileVisible) {
    tray->SetIconVisible(true);
    // The count is taken after the icon is shown, so the one further Add can only come from the
    // recreated area. A hidden icon must not reappear that way.
    const int adds = area->adds;
    area->OnAreaRecreated();
    EXPECT_EQ(area->adds, adds + 1);
    tray->SetIconVisible(false);
    area->OnAreaRecreated();
    EXPECT_EQ(area->adds, adds + 1);
    EXPECT_FALSE(area->shown);
}

TEST_F(TrayIconTest, FrameMinimisesToTheTrayAndRestoresFromIt) {
    gui.App().SetMainForm(form);
    frame->SetSkinData(&skin);
    ShowForm();
    // The fixture has assigned a handler, which has to go before SetTrayIcon, or the frame would
    // leave it in place and the double click would not restore the form.
    tray->OnDblClick = nullptr;  // the frame fills an unassigned double-click in
    frame->SetTrayIcon(tray);
    EXPECT_FALSE(area->shown) << "hidden until the form goes to the tray";
    int minimised = 0, restored = 0;
    frame->OnMinimizeToTray = [&](TObject*) { ++minimised; };
    frame->OnRestoreFromTray = [&](TObject*) { ++restored; };

    frame->MinimizeToTray();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(area->shown);
    // The tag marks the form as hidden in the tray. It outlasts the restore itself and is cleared
    // only when the queued message is handled.
    EXPECT_EQ(form->Tag(), kTrayHiddenTag);
    EXPECT_EQ(minimised, 1);

    Send(WM_LBUTTONDBLCLK);  // the frame's default double-click restores
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(area->shown);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(form->Tag(), kTrayHiddenTag) << "until the frame has seen the restore message";
    gui.ProcessMessages();
    EXPECT_EQ(form->Tag(), 0);

    // A tag that is not the frame's marker belongs to the program, so the restore message must
    // leave it alone.
    form->SetTag(5);
    form->Perform(WM_TRAY_RESTORED, 0, 0);
    EXPECT_EQ(form->Tag(), 5) << "a stray restore message changes nothing";
}

TEST_F(TrayIconTest, WithoutATrayIconTheFrameStays) {
    ShowForm();
    // With no icon to bring the form back, hiding it would leave the user no way to reach it, so
    // the call has no effect.
    frame->MinimizeToTray();
    EXPECT_TRUE(form->Visible());
    // Set before the icon is attached. The icon must then survive the restore, which in the test
    // above hides it.
    frame->AlwaysShowInTray = true;
    frame->SetTrayIcon(tray);
    frame->MinimizeToTray();
    frame->RestoreFromTray();
    EXPECT_TRUE(area->shown) << "always shown";
}

}  // namespace
}  // namespace corvane::test
