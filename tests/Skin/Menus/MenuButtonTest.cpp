// The menu button and the menu speed button: where a press drops the menu,
// staying down until the menu reports itself closed, and their strip.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinImagesMenuPopupWindow.h"
#include "Skin/Menus/SkinMenuButton.h"
#include "Skin/Menus/SkinMenuSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Menus/MenusFixture.h"

namespace corvane::test {
namespace {

// The fixture puts a menu button and a menu speed button side by side, both without a menu, so
// that each test attaches its own. Clicks and the show and hide events go to the shared log,
// together with the entries the base fixture makes for the menu. A typical test presses a button,
// looks at Down and the engine's DropControl while the menu is open, then closes the menu by a key
// to Level(0) and checks that the button has come up.
class MenuButtonTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = new TskSkinPopupMenu(form);
        AddItem(menu->Items(), "First");
        AddItem(menu->Items(), "Second");
        button = new TskSkinMenuButton(form);
        button->SetParent(form);
        button->SetBounds(20, 20, 100, 26);
        button->OnClick = [this](TObject*) { log.push_back("button click"); };
        button->OnShowTrackMenu = [this](TObject*) { log.push_back("show"); };
        button->OnHideTrackMenu = [this](TObject*) { log.push_back("hide"); };
        speed = new TskSkinMenuSpeedButton(form);
        speed->SetParent(form);
        speed->SetBounds(150, 20, 100, 26);
        speed->OnClick = [this](TObject*) { log.push_back("speed click"); };
        // The speed button has no show handler here, so opening its menu leaves no show entry in
        // the log.
        speed->OnHideTrackMenu = [this](TObject*) { log.push_back("speed hide"); };
        gui.ProcessMessages();
    }
    TskSkinPopupMenu* menu = nullptr;
    TskSkinMenuButton* button = nullptr;
    TskSkinMenuSpeedButton* speed = nullptr;
};

TEST_F(MenuButtonTest, WithoutMenusTheButtonsAreOrdinaryButtons) {
    EXPECT_FALSE(button->PointInTrackArea(95, 10));
    EXPECT_FALSE(speed->PointInTrackArea(95, 10));
    // x = 95 would be in the strip if a menu were attached. Without one there is no strip, and the
    // press and release make an ordinary click.
    gui.Click(button, Point(95, 10));
    gui.Click(speed, Point(95, 10));
    EXPECT_EQ((TLog{"button click", "speed click"}), log);
    EXPECT_FALSE(engine->MenuVisible());
}

TEST_F(MenuButtonTest, PressAnywhereDropsTheMenuAndTheButtonStaysDownUntilItCloses) {
    button->SetSkinPopupMenu(menu);
    // Outside track mode the whole button drops the menu, so a press at (10, 10), far from the
    // strip, is enough.
    gui.MouseDown(button, Point(10, 10));
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(button->TrackActive());
    gui.MouseUp(button, Point(10, 10));
    // Releasing the mouse does not raise the button. Its state is tied to the menu, and the engine
    // remembers it as the drop control in order to tell it of the close.
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button, engine->DropControl());
    // Placed below the button.
    EXPECT_EQ(button->ClientToScreen(Point(0, 26)), Point(Level(0)->Left(), Level(0)->Top()));
    log.clear();
    Level(0)->MenuKeyDown(VK_RETURN);
    // The hide event comes first: the button hears of the close before the chosen item's click
    // runs, so an item handler already finds the button up.
    EXPECT_EQ((TLog{"hide", "form 1228", "click First"}), log);
    EXPECT_FALSE(button->Down());
    EXPECT_FALSE(button->TrackActive());
}

TEST_F(MenuButtonTest, InTrackModeOnlyTheStripDropsTheMenu) {
    button->SetSkinPopupMenu(menu);
    button->SetTrackButtonMode(true);
    // The strip is 15 pixels wide, so on a 100 pixel button it begins at 100 - 15 = 85, and 84
    // still belongs to the main part.
    EXPECT_TRUE(button->PointInTrackArea(85, 10));
    EXPECT_FALSE(button->PointInTrackArea(84, 10));
    gui.Click(button, Point(40, 10));
    EXPECT_EQ((TLog{"button click"}), log);
    EXPECT_FALSE(engine->MenuVisible());
    log.clear();
    gui.MouseDown(button, Point(90, 10));
    EXPECT_TRUE(engine->MenuVisible());
    // The button's show event comes before the menu's own entry, so a handler can still prepare
    // the menu before it opens. No click is logged for a press in the strip.
    EXPECT_EQ((TLog{"show", "open"}), log);
}

TEST_F(MenuButtonTest, ClosingWithThePointerAwayLeavesTheButtonUpAndNotHot) {
    button->SetSkinPopupMenu(menu);
    gui.MouseDown(button, Point(10, 10));
    gui.MouseUp(button, Point(10, 10));
    // The pointer leaves while the menu is open. The close has to look at where the pointer is
    // now, or the button would stay hot from the press.
    gui.MovePointer(Point(900, 700));
    Level(0)->MenuKeyDown(VK_ESCAPE);
    EXPECT_FALSE(button->Down());
    EXPECT_FALSE(button->Hot());
}

TEST_F(MenuButtonTest, PlainFaceShowsTheStripPressedWhileTheMenuIsOpen) {
    button->SetSkinPopupMenu(menu);
    button->SetTrackButtonMode(true);
    // (93, 3) is inside the strip but near its top, clear of the marker in the middle, so the
    // sample is pure fill.
    const TColor idle = TGuiHarness::PixelAt(gui.Render(button), 93, 3);
    gui.MouseDown(button, Point(90, 10));
    const TColor open = TGuiHarness::PixelAt(gui.Render(button), 93, 3);
    EXPECT_EQ(static_cast<TColor>(0xB59385), open);
    EXPECT_NE(idle, open);
    // The main part is hot, not pressed: only the strip drops the menu.
    EXPECT_EQ(static_cast<TColor>(0xD2BDB6), TGuiHarness::PixelAt(gui.Render(button), 5, 5));
}

TEST_F(MenuButtonTest, PlainFaceWithoutTrackModeIsPressedAsAWholeWhileTheMenuIsOpen) {
    button->SetSkinPopupMenu(menu);
    gui.MouseDown(button, Point(10, 10));
    const QImage shot = gui.Render(button);
    EXPECT_EQ(static_cast<TColor>(0xB59385), TGuiHarness::PixelAt(shot, 5, 5));
    EXPECT_EQ(static_cast<TColor>(0xB59385), TGuiHarness::PixelAt(shot, 93, 3));
    // No frame between the two parts.
    EXPECT_EQ(static_cast<TColor>(0xB59385), TGuiHarness::PixelAt(shot, 100 - 15, 3));
}

TEST_F(MenuButtonTest, SpeedButtonStaysDownUntilTheMenuCloses) {
    speed->SetSkinPopupMenu(menu);
    speed->SetTrackButtonMode(true);
    // The strip's edges belong to it.
    EXPECT_TRUE(speed->PointInTrackArea(85, 0));
    // The far edges count as inside: (100, 26) is one past the last pixel of a 100 x 26 button and
    // is still accepted.
    EXPECT_TRUE(speed->PointInTrackArea(100, 26));
    EXPECT_FALSE(speed->PointInTrackArea(84, 10));
    gui.Click(speed, Point(40, 10));
    EXPECT_EQ((TLog{"speed click"}), log);
    gui.MouseDown(speed, Point(90, 10));
    gui.MouseUp(speed, Point(90, 10));
    EXPECT_TRUE(speed->Down());
    EXPECT_TRUE(speed->TrackMenuOpen());
    EXPECT_EQ(speed, engine->DropControl());
    log.clear();
    Level(0)->MenuKeyDown(VK_ESCAPE);
    // Escape chooses nothing, so the hide event is the only entry after the log was cleared.
    EXPECT_EQ((TLog{"speed hide"}), log);
    EXPECT_FALSE(speed->Down());
    EXPECT_FALSE(speed->TrackMenuOpen());
}

TEST_F(MenuButtonTest, NewStyleBottomStripIsAtTheBottom) {
    speed->SetSkinPopupMenu(menu);
    speed->SetTrackButtonMode(true);
    speed->SetNewStyle(true);
    speed->SetTrackPosition(sktpBottom);
    // The style itself changes the element name the button looks up; no test code sets it.
    EXPECT_EQ("resizetoolbutton", speed->SkinDataName());
    // The bottom strip has the same depth of 15, so on a button 26 high it begins at row 26 - 15 =
    // 11.
    EXPECT_TRUE(speed->PointInTrackArea(10, 11));
    EXPECT_FALSE(speed->PointInTrackArea(10, 10));
}

// A horizontal three-part menu-button element whose track rectangle is the
// last 12 of its 40 pixels: at any width the area follows the right end.
void LoadTrackSkin(TskSkinData& data) {
    // The three states are stacked here, each 40 x 20, where the other test skins place theirs
    // side by side. The track rectangle is given for one state only and starts at 40 - 12 = 28.
    TTestSkinBuilder b;
    const int picture = b.AddPicture(40, 60, tskin::Normal);
    b.Fill(picture, 0, 20, 40, 40, tskin::Active);
    b.Fill(picture, 0, 40, 40, 60, tskin::Down);
    b.AddControl("toolmenubutton", "menubutton",
                 {{"pictureindex", std::to_string(picture)},
                  {"skinrect", Rc(0, 0, 40, 20)},
                  {"activeskinrect", Rc(0, 20, 40, 40)},
                  {"downskinrect", Rc(0, 40, 40, 60)},
                  {"lefttoppoint", Pt(4, 0)},
                  {"righttoppoint", Pt(36, 0)},
                  {"clientrect", Rc(4, 2, 36, 18)},
                  {"trackbuttonrect", Rc(28, 0, 40, 20)}});
    b.LoadInto(data);
}

TEST_F(MenuButtonTest, SkinTrackRectangleFollowsTheRightEndOfTheElement) {
    TskSkinData data;
    LoadTrackSkin(data);
    button->SetSkinData(&data);
    button->SetSkinPopupMenu(menu);
    button->SetTrackButtonMode(true);
    // The height equals the element's own 20, since a horizontal three-part element stretches in
    // width only. The 12 pixel track part then starts at 100 - 12 = 88.
    button->SetBounds(20, 20, 100, 20);
    ASSERT_EQ(ekHorzThreePart, button->ElementKind());
    EXPECT_TRUE(button->PointInTrackArea(88, 5));
    EXPECT_FALSE(button->PointInTrackArea(87, 5));
    // While its menu is open the track part shows the down picture.
    gui.MouseDown(button, Point(95, 10));
    ASSERT_TRUE(button->TrackActive());
    QImage shot = gui.Render(button);
    EXPECT_EQ(static_cast<TColor>(tskin::Down), TGuiHarness::PixelAt(shot, 95, 10));
    // The middle of the button shows the active picture, so the press has changed only the track
    // part.
    EXPECT_EQ(static_cast<TColor>(tskin::Active), TGuiHarness::PixelAt(shot, 40, 10));
    button->SetSkinData(nullptr);  // the skin goes before the form
}

TEST_F(MenuButtonTest, SkinnedSpeedButtonShowsItsTrackPartDownWhileTheMenuIsOpen) {
    TskSkinData data;
    LoadTrackSkin(data);
    speed->SetSkinData(&data);
    speed->SetSkinPopupMenu(menu);
    speed->SetTrackButtonMode(true);
    speed->SetBounds(150, 20, 100, 20);
    EXPECT_TRUE(speed->PointInTrackArea(88, 5));
    EXPECT_FALSE(speed->PointInTrackArea(87, 5));
    gui.MouseDown(speed, Point(95, 10));
    ASSERT_TRUE(speed->TrackMenuOpen());
    // The speed button is read from a rendering of the form, so its own position of (150, 20) is
    // added to each point.
    QImage shot = gui.Render(form);
    EXPECT_EQ(static_cast<TColor>(tskin::Down), TGuiHarness::PixelAt(shot, 150 + 95, 20 + 10));
    EXPECT_EQ(static_cast<TColor>(tskin::Active), TGuiHarness::PixelAt(shot, 150 + 40, 20 + 10));
    // The skin data is a local that ends with this test, while the button lives on until
    // tear-down.
    speed->SetSkinData(nullptr);
}

struct TToolCase {
    const char* name;
    const char* element;
};

// Each row runs the same steps with another skin element, and within a row both kinds of button
// are tried.
class ToolFaces : public MenuButtonTest, public ::testing::WithParamInterface<TToolCase> {};

// The tool family draws the main part hot and the strip pressed while the menu is open.
TEST_P(ToolFaces, MainPartHotAndStripDownWhileTheMenuIsOpen) {
    TTestSkinBuilder b = StandardTestSkin();
    TskSkinData data;
    b.LoadInto(data);
    const std::string element = GetParam().element;
    // The skin and menu setters are not part of TControl, so the cast finds the right class for
    // each. What follows the cast needs only the common base.
    for (auto* c : std::initializer_list<TControl*>{button, speed}) {
        if (auto* mb = dynamic_cast<TskSkinMenuButton*>(c)) {
            mb->SetSkinDataName(element);
            mb->SetSkinData(&data);
            mb->SetSkinPopupMenu(menu);
            mb->SetTrackButtonMode(true);
        } else if (auto* sb = dynamic_cast<TskSkinMenuSpeedButton*>(c)) {
            sb->SetSkinDataName(element);
            sb->SetSkinData(&data);
            sb->SetSkinPopupMenu(menu);
            sb->SetTrackButtonMode(true);
        }
        // Left is kept, so the two buttons stay apart at 20 and 150, while the size is the same
        // for both and the sample points hold for either.
        c->SetBounds(c->Left(), 20, 100, 26);
        gui.MouseDown(c, Point(93, 13));
        gui.MouseUp(c, Point(93, 13));
        QImage shot = gui.Render(form);
        EXPECT_EQ(static_cast<TColor>(tskin::Active), TGuiHarness::PixelAt(shot, c->Left() + 5, 20 + 5))
            << c->Name();
        // 100 - 15 + 4 = 89 is four pixels into the strip, past any edge between the two parts.
        EXPECT_EQ(static_cast<TColor>(tskin::Down),
                  TGuiHarness::PixelAt(shot, c->Left() + 100 - 15 + 4, 20 + 5));
        // The menu must be closed before the loop goes on, because both buttons share it. The new
        // picture then shows that the strip has left its down state.
        Level(0)->MenuKeyDown(VK_ESCAPE);
        shot = gui.Render(form);
        EXPECT_NE(static_cast<TColor>(tskin::Down),
                  TGuiHarness::PixelAt(shot, c->Left() + 100 - 15 + 4, 20 + 5));
    }
    button->SetSkinData(nullptr);
    speed->SetSkinData(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Menus, ToolFaces,
                         ::testing::Values(TToolCase{"Stretched", "toolbutton"},
                                           TToolCase{"NinePart", "resizetoolbutton"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuButtonTest, ButtonFreedWhileItsMenuIsOpenIsForgotten) {
    button->SetSkinPopupMenu(menu);
    gui.MouseDown(button, Point(10, 10));
    gui.MouseUp(button, Point(10, 10));
    ASSERT_EQ(button, engine->DropControl());
    button->Free();
    // The engine holds a pointer to the button that dropped the menu. Freeing the button must
    // clear it, or the close below would reach a dead object.
    EXPECT_EQ(nullptr, engine->DropControl());
    log.clear();
    Level(0)->MenuKeyDown(VK_RETURN);
    // The menu itself outlives the button and the item still clicks. What is gone is the hide
    // entry, as nobody is left to be told.
    EXPECT_EQ((TLog{"form 1228", "click First"}), log);
}

TEST_F(MenuButtonTest, SpaceDropsTheMenuAndItsReleaseIsSwallowed) {
    button->SetSkinPopupMenu(menu);
    button->SetFocus();
    log.clear();
    gui.Key(button, Qt::Key_Space, " ");
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(button->TrackActive());
    // The key helper sends a press and a release. The press has dropped the menu, so the release
    // must not add a click, and the log holds no click entry.
    EXPECT_EQ((TLog{"show", "open"}), log);
    Level(0)->MenuKeyDown(VK_ESCAPE);
    EXPECT_FALSE(button->Down());
}

TEST_F(MenuButtonTest, InTrackModeSpaceAndEnterClickWithoutTheMenu) {
    button->SetSkinPopupMenu(menu);
    button->SetTrackButtonMode(true);
    button->SetFocus();
    log.clear();
    gui.Key(button, Qt::Key_Space, " ");
    gui.Key(button, Qt::Key_Return, "\r");
    // In track mode the menu belongs to the strip, which the keyboard does not press, so each key
    // gives one plain click.
    EXPECT_EQ((TLog{"button click", "button click"}), log);
    EXPECT_FALSE(engine->MenuVisible());
    EXPECT_FALSE(button->Down());
}

TEST_F(MenuButtonTest, EnterClicksEvenInPlainMode) {
    button->SetSkinPopupMenu(menu);
    button->SetFocus();
    log.clear();
    gui.Key(button, Qt::Key_Return, "\r");
    // Enter differs from Space here: even where a mouse press would drop the menu, it only clicks.
    EXPECT_EQ((TLog{"button click"}), log);
    EXPECT_FALSE(engine->MenuVisible());
}

TEST_F(MenuButtonTest, AcceleratorFocusesTheButtonAndDropsTheMenu) {
    button->SetSkinPopupMenu(menu);
    button->SetCaption("&Tools");
    log.clear();
    // The letter after the ampersand is the accelerator, so 't' matches \"&Tools\". The result 1
    // says that the button took the character.
    EXPECT_EQ(1, button->Perform(CM_DIALOGCHAR, 't', 0));
    EXPECT_TRUE(button->Focused());
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_EQ((TLog{"show", "open"}), log);
    Level(0)->MenuKeyDown(VK_ESCAPE);
    // In track mode the accelerator is the button's own: a click.
    button->SetTrackButtonMode(true);
    log.clear();
    EXPECT_EQ(1, button->Perform(CM_DIALOGCHAR, 't', 0));
    EXPECT_EQ((TLog{"button click"}), log);
    EXPECT_FALSE(engine->MenuVisible());
}

TEST_F(MenuButtonTest, ClosingWithThePointerAwayHidesTheGlow) {
    TTestSkinBuilder s = StandardTestSkin();
    // The glow is a picture of its own, added to the standard skin before the element names it by
    // index.
    const int glow = s.AddPicture(40, 30, 0x00FF00);
    s.AddControl("gbutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"glowlayerpictureindex", std::to_string(glow)}});
    TskSkinData data;
    s.LoadInto(data);
    button->SetSkinDataName("gbutton");
    button->SetSkinData(&data);
    button->SetAlwaysShowLayeredFrame(true);
    button->SetSkinPopupMenu(menu);
    gui.MouseMove(button, Point(10, 10));
    gui.ProcessMessages();
    // The glow has to be seen first; otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(button->GlowShown());
    gui.MouseDown(button, Point(10, 10));
    gui.MouseUp(button, Point(10, 10));
    gui.MovePointer(Point(900, 700));
    Level(0)->MenuKeyDown(VK_ESCAPE);
    gui.ProcessMessages();
    EXPECT_FALSE(button->Hot());
    EXPECT_FALSE(button->GlowShown());
    button->SetSkinData(nullptr);
}

TEST_F(MenuButtonTest, ImagesMenuClosesThroughItsHook) {
    auto* images = new TCustomImageList(form);
    images->SetSize(16, 16);
    // A 32 x 16 bitmap gives two 16 x 16 images, one for each of the two items added below.
    images->Add(TBitmap(32, 16, pf32bit), nullptr);
    auto* grid = new TskSkinImagesMenu(form);
    grid->SetImages(images);
    grid->ImagesItems().Add()->ImageIndex = 0;
    grid->ImagesItems().Add()->ImageIndex = 1;
    button->SetSkinImagesMenu(grid);
    gui.MouseDown(button, Point(10, 10));
    ASSERT_NE(nullptr, grid->GridWindow());
    EXPECT_TRUE(button->Down());
    // The key goes to the grid window and not to the button. The button comes up only because the
    // images menu reports its close, as a popup menu does.
    grid->GridWindow()->MenuKeyDown(VK_ESCAPE);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ("hide", log.back());
}

// Both menu buttons end a hover animation at a press alike, whether the
// press drops the menu or is an ordinary one: no frame runs on under the menu.
TEST_F(MenuButtonTest, APressEndsTheHoverAnimationOnBothButtons) {
    TTestSkinBuilder b;
    // The animation rectangle is 60 wide with two frames, so each frame is 30 x 26, the size of
    // the button. The frame number is 1 after the hover and has to be 0 again after the press.
    const int picture = b.AddPicture(90, 26, 0x808080);
    b.AddControl("toolmenubutton", "button",
                 {{"pictureindex", std::to_string(picture)},
                  {"skinrect", Rc(0, 0, 30, 26)},
                  {"activeskinrect", Rc(30, 0, 60, 26)},
                  {"animateskinrect", Rc(30, 0, 90, 26)},
                  {"framecount", "2"},
                  {"animateinterval", "1000"}});
    TskSkinData data;
    b.LoadInto(data);
    // The lambda is generic because it calls setters on two different button classes. It owns the
    // button it is given and deletes it at the end.
    auto press = [&](auto* target, bool withMenu) {
        target->SetParent(form);
        target->SetBounds(20, 80, 30, 26);
        target->SetSkinData(&data);
        target->SetSkinPopupMenu(withMenu ? menu : nullptr);
        gui.MouseMove(target, Point(10, 10));
        EXPECT_EQ(target->AnimateFrame(), 1);
        gui.MouseDown(target, Point(10, 10));
        EXPECT_EQ(target->Down(), true);
        EXPECT_EQ(engine->MenuVisible(), withMenu);
        EXPECT_EQ(target->AnimateFrame(), 0);
        gui.MouseUp(target, Point(10, 10));
        // Closes the menu in the pass that opened one, so that the next button starts without it.
        engine->CloseMenu();
        gui.ProcessMessages();
        // Each button goes before the next is placed on the same spot, and before the local skin
        // data ends, so the skin need not be taken off.
        delete target;
        // Takes the pointer off the shared spot, so that moving onto the next button is a new
        // hover and starts its animation.
        gui.MouseMove(form, Point(300, 250));
    };
    for (const bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "dropping the menu" : "an ordinary press");
        press(new TskSkinMenuButton(form), withMenu);
        press(new TskSkinMenuSpeedButton(form), withMenu);
    }
}

}  // namespace
}  // namespace corvane::test
