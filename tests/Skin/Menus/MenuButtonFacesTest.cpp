// How the menu buttons look: the menu speed button's new style on the skin's
// resize elements and its plain look, a transparent button at rest, and the
// images menu's choice on the face of both buttons.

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

// Colours for the strip's own track element, kept apart from the main element's colours so that a
// pixel in the strip tells which of the two elements painted it.
constexpr TColor kTrackActive = 0x60C060;
constexpr TColor kTrackDown = 0xC06060;

// System colours such as clBtnFace are codes and not RGB values, so they must be resolved before
// they can equal a rendered pixel. A plain value such as 0x60C060 comes through unchanged.
TColor Rgb(TColor c) {
    return static_cast<TColor>(ColorToRGB(c));
}

// A nine-part button element (30 x 20, corners 3) whose states are flat
// colours side by side: normal, active, down.
void AddResizeElement(TTestSkinBuilder& b, const std::string& name, TColor normal, TColor active,
                      TColor down) {
    const int picture = b.AddPicture(90, 20, normal);
    b.Fill(picture, 30, 0, 60, 20, active);
    b.Fill(picture, 60, 0, 90, 20, down);
    // The corner points are measured within one 30 x 20 state and not within the whole picture:
    // right 30 - 3 = 27, bottom 20 - 3 = 17. The client rectangle is what remains between the
    // corners.
    b.AddControl(name, "button",
                 {{"pictureindex", std::to_string(picture)},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"activeskinrect", Rc(30, 0, 60, 20)},
                  {"downskinrect", Rc(60, 0, 90, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)}});
}

// The fixture puts one menu speed button with a one-item popup menu on the form. Tests choose a
// style, a strip position and perhaps a skin, bring the button into a state with Hover or
// OpenFromStrip, and compare pixels of the rendered form with expected colours. The button starts
// without a skin, so a test that sets none sees the plain look.
class MenuButtonFacesTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = new TskSkinPopupMenu(form);
        AddItem(menu->Items(), "First");
        speed = new TskSkinMenuSpeedButton(form);
        speed->SetParent(form);
        // SpeedAt adds the same 150 and 20 to its coordinates, and the tests count on the 100 x 40
        // size, so these bounds cannot change alone.
        speed->SetBounds(150, 20, 100, 40);
        speed->SetSkinPopupMenu(menu);
        gui.ProcessMessages();
    }
    void TearDown() override {
        speed->SetSkinData(nullptr);  // the skin goes before the form
        MenusTest::TearDown();
    }
    // A pixel of the speed button, in its own coordinates, as the form shows it.
    TColor SpeedAt(int x, int y) { return TGuiHarness::PixelAt(gui.Render(form), 150 + x, 20 + y); }
    void Hover() { gui.MouseMove(speed, Point(10, 10)); }
    // The point (95, 35) lies in a strip at the right and in a strip at the bottom alike, so one
    // helper serves both positions. The mouse button is not released, and the menu stays open
    // until the test closes it.
    void OpenFromStrip() { gui.MouseDown(speed, Point(speed->Width() - 5, speed->Height() - 5)); }

    TskSkinPopupMenu* menu = nullptr;
    TskSkinMenuSpeedButton* speed = nullptr;
    // A member and not a local, so the skin is still there when TearDown takes it off the button.
    TskSkinData data;
};

// One state of the button in the new style with the two colours expected there. Without track mode
// the strip is no part of its own, so main and strip are then the same colour.
struct TNewStyleCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    bool trackMode;
    TskTrackPosition position;
    bool trackElement;  // the skin has the strip's own track element
    bool open;          // hovered, or pressed in the strip (menu open)
    TColor main;        // the main part, away from the strip
    TColor strip;       // the strip, away from its marker
};

class NewStyleFaces : public MenuButtonFacesTest, public ::testing::WithParamInterface<TNewStyleCase> {};

// Hot in track mode the strip is a part of its own; the open menu shows only
// on the strip, never on the main part.
TEST_P(NewStyleFaces, MainPartAndStripFollowTheState) {
    const TNewStyleCase& c = GetParam();
    TTestSkinBuilder b;
    AddResizeElement(b, "resizetoolbutton", tskin::Normal, tskin::Active, tskin::Down);
    // The strip's element depends on where the strip lies: htracktoolbutton at the bottom,
    // vtracktoolbutton at the right. Left out of the skin, the strip is drawn from
    // resizetoolbutton like the rest of the button.
    if (c.trackElement)
        AddResizeElement(b, c.position == sktpBottom ? "htracktoolbutton" : "vtracktoolbutton", tskin::Normal,
                         kTrackActive, kTrackDown);
    b.LoadInto(data);
    speed->SetNewStyle(true);
    speed->SetTrackButtonMode(c.trackMode);
    speed->SetTrackPosition(c.position);
    speed->SetSkinData(&data);
    // Checked before any mouse input, so the colours below are known to come from the hover or the
    // press.
    EXPECT_EQ(Rgb(tskin::Normal), SpeedAt(5, 5)) << "at rest";
    if (c.open)
        OpenFromStrip();
    else
        Hover();
    const bool bottom = c.position == sktpBottom;
    EXPECT_EQ(Rgb(c.main), SpeedAt(5, 5));
    // The bottom strip is read at (5, 36) and the right one at (96, 5): near an end of the strip,
    // where the marker is not in the way.
    EXPECT_EQ(Rgb(c.strip), bottom ? SpeedAt(5, 40 - 4) : SpeedAt(100 - 4, 5));
    // Closes the menu that the press left open, so that tear-down does not begin with a menu still
    // showing.
    if (c.open)
        Level(0)->MenuKeyDown(VK_ESCAPE);
}

// The rows pair hot with open and vary one condition at a time. Open without track mode turns both
// parts to the down colour; open in track mode keeps the main part at Active while the strip alone
// goes to Down, or to kTrackDown when the skin has a track element.
INSTANTIATE_TEST_SUITE_P(
    Menus, NewStyleFaces,
    ::testing::Values(
        TNewStyleCase{"HotWholeButton", false, sktpRight, false, false, tskin::Active, tskin::Active},
        TNewStyleCase{"OpenWithoutTrackMode", false, sktpRight, false, true, tskin::Down, tskin::Down},
        TNewStyleCase{"HotTrackMode", true, sktpRight, false, false, tskin::Active, tskin::Active},
        TNewStyleCase{"OpenTrackModeStripDown", true, sktpRight, false, true, tskin::Active, tskin::Down},
        TNewStyleCase{"OpenTrackModeBottomStrip", true, sktpBottom, false, true, tskin::Active, tskin::Down},
        TNewStyleCase{"HotStripFromTrackElement", true, sktpRight, true, false, tskin::Active, kTrackActive},
        TNewStyleCase{"OpenStripFromTrackElement", true, sktpRight, true, true, tskin::Active, kTrackDown},
        TNewStyleCase{"OpenBottomStripFromTrackElement", true, sktpBottom, true, true, tskin::Active,
                      kTrackDown}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuButtonFacesTest, NewStyleTakesTheResizeButtonWhenTheSkinHasNoResizeToolButton) {
    TTestSkinBuilder b;
    // The normal state is painted with the Disabled colour merely as a distinct mark. Finding it
    // at rest shows that resizebutton was used, and not that the button is disabled.
    AddResizeElement(b, "resizebutton", tskin::Disabled, tskin::Active, tskin::Down);
    b.LoadInto(data);
    speed->SetNewStyle(true);
    speed->SetSkinData(&data);
    EXPECT_EQ(Rgb(tskin::Disabled), SpeedAt(5, 5));
    Hover();
    EXPECT_EQ(Rgb(tskin::Active), SpeedAt(5, 5));
}

TEST_F(MenuButtonFacesTest, NewStyleInASkinWithoutResizeElementsDrawsNoFace) {
    TTestSkinBuilder b;
    AddResizeElement(b, "button", tskin::Normal, tskin::Active, tskin::Down);
    b.LoadInto(data);
    // Taken from the form at (145, 15), five pixels outside the button's corner, as the colour to
    // expect wherever the button draws nothing.
    const TColor background = TGuiHarness::PixelAt(gui.Render(form), 145, 15);
    speed->SetSkinData(&data);
    // The same skin does draw in the plain look. Without this check the background found below
    // could also mean that the button was never painted.
    ASSERT_NE(background, SpeedAt(0, 0)) << "the plain look frames the button";
    speed->SetNewStyle(true);
    speed->SetSkinData(&data);
    // The corner stands for the frame and (50, 20), the middle of the button, for the face; both
    // must let the form through.
    EXPECT_EQ(background, SpeedAt(0, 0));
    EXPECT_EQ(background, SpeedAt(50, 20));
}

// A state of the button without a skin. Both looks share the same two fills, so only the place of
// the strip differs between the styles.
struct TPlainCase {
    const char* name;
    bool newStyle;
    bool open;     // pressed in the strip (menu open), else hovered
    TColor main;   // fill of the main part
    TColor strip;  // fill of the strip
};

class PlainFaces : public MenuButtonFacesTest, public ::testing::WithParamInterface<TPlainCase> {};

TEST_P(PlainFaces, MainPartAndStripInTrackMode) {
    const TPlainCase& c = GetParam();
    speed->SetNewStyle(c.newStyle);
    speed->SetTrackButtonMode(true);
    // Set for both styles, although only the new style follows it. The classic rows thus also show
    // that the position has no effect there.
    speed->SetTrackPosition(sktpBottom);
    if (c.open)
        OpenFromStrip();
    else
        Hover();
    EXPECT_EQ(Rgb(c.main), SpeedAt(5, 5));
    // The new style's strip lies at the bottom, the others' at the right.
    EXPECT_EQ(Rgb(c.strip), c.newStyle ? SpeedAt(5, 40 - 3) : SpeedAt(100 - 3, 5));
    if (c.open)
        Level(0)->MenuKeyDown(VK_ESCAPE);
}

// 0xD2BDB6 is the hot fill and 0xB59385 the pressed one. With the menu open only the strip is
// pressed and the main part keeps the hot fill, in either style.
INSTANTIATE_TEST_SUITE_P(Menus, PlainFaces,
                         ::testing::Values(TPlainCase{"NewStyleHot", true, false, 0xD2BDB6, 0xD2BDB6},
                                           TPlainCase{"NewStyleOpen", true, true, 0xD2BDB6, 0xB59385},
                                           TPlainCase{"ClassicHot", false, false, 0xD2BDB6, 0xD2BDB6},
                                           TPlainCase{"ClassicOpen", false, true, 0xD2BDB6, 0xB59385}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuButtonFacesTest, PlainNewStyleAtRestIsOneFaceWithTheArrowInTheBottomStrip) {
    speed->SetNewStyle(true);
    speed->SetTrackButtonMode(true);
    speed->SetTrackPosition(sktpBottom);
    const QImage shot = gui.Render(form);
    EXPECT_EQ(Rgb(clBtnShadow), TGuiHarness::PixelAt(shot, 150, 20));
    // No frame between the main part and the strip.
    EXPECT_EQ(Rgb(clBtnFace), TGuiHarness::PixelAt(shot, 150 + 5, 20 + 40 - 15));
    EXPECT_TRUE(HasColour(shot, Rect(150, 20 + 40 - 15, 150 + 100, 20 + 40), Rgb(clBtnText)));
}

TEST_F(MenuButtonFacesTest, TransparentButtonAtRestShowsItsMarkerWithoutAFace) {
    speed->SetFlat(true);
    speed->SetTransparent(true);
    const QImage shot = gui.Render(form);
    const TColor background = TGuiHarness::PixelAt(shot, 150 + 5, 20 + 5);
    // The corner, where a frame would be, matches a point inside the button, so neither frame nor
    // fill is drawn. The marker still has to be found in the 15 pixels at the right.
    EXPECT_EQ(background, TGuiHarness::PixelAt(shot, 150, 20));
    EXPECT_TRUE(HasColour(shot, Rect(150 + 100 - 15, 20, 150 + 100, 20 + 40), Rgb(clBtnText)));
}

// Four images of 16 x 16 in flat colours, and a grid of four cells.
class ImagesFaceTest : public MenuButtonFacesTest {
protected:
    void SetUp() override {
        MenuButtonFacesTest::SetUp();
        images = new TCustomImageList(form);
        images->SetSize(16, 16);
        TBitmap strip(16 * 4, 16, pf32bit);
        const TColor colours[] = {clRed, clLime, clBlue, clYellow};
        // Image i covers x from 16 * i to 16 * i + 16, so image 2 is the blue block from 32 to 48.
        // With one flat colour for each image, a test can tell from a rendered face which image is
        // on it.
        for (int i = 0; i < 4; ++i) {
            strip.Canvas().Brush().SetColor(colours[i]);
            strip.Canvas().FillRect(Rect(16 * i, 0, 16 * i + 16, 16));
        }
        images->Add(strip, nullptr);
        grid = new TskSkinImagesMenu(form);
        grid->SetImages(images);
        grid->SetColumnsCount(4);
        for (int i = 0; i < 4; ++i) {
            TskImagesMenuItem* item = grid->ImagesItems().Add();
            item->ImageIndex = i;
            item->Caption = "Cell " + std::to_string(i);
        }
    }
    TCustomImageList* images = nullptr;
    TskSkinImagesMenu* grid = nullptr;
};

// Exposes what the face shows.
class TFaceProbe : public TskSkinMenuButton {
public:
    using TskSkinMenuButton::ButtonContent;
    using TskSkinMenuButton::TskSkinMenuButton;
};

// Says which parts of the chosen item the button is asked to show, the index chosen, and what the
// face should then hold.
struct TContentCase {
    const char* name;
    bool useImage;
    bool useCaption;
    int itemIndex;
    int expectedIndex;  // -1: the button's own image list and index
    const char* expectedCaption;
};

class ImagesFaceContent : public ImagesFaceTest, public ::testing::WithParamInterface<TContentCase> {};

TEST_P(ImagesFaceContent, FaceShowsTheChosenItemOnlyWhenAsked) {
    const TContentCase& c = GetParam();
    // The probe gets an owner but no parent: its content is asked for directly and nothing has to
    // be drawn.
    auto* probe = new TFaceProbe(form);
    probe->SetCaption("Own");
    probe->SetSkinImagesMenu(grid);
    probe->SetUseImagesMenuImage(c.useImage);
    probe->SetUseImagesMenuCaption(c.useCaption);
    // Set after the flags, straight on the menu. The button is not told separately; its content
    // follows the menu's current index.
    grid->ItemIndex = c.itemIndex;
    const TskButtonContent content = probe->ButtonContent();
    EXPECT_EQ(c.expectedCaption, content.Caption);
    if (c.expectedIndex < 0) {
        // The probe was given no image list of its own, so falling back to the button's own
        // content means null here.
        EXPECT_EQ(nullptr, content.ImageList);
    } else {
        EXPECT_EQ(images, content.ImageList);
        EXPECT_EQ(c.expectedIndex, content.ImageIndex);
    }
}

// The first row asks for the caption but not the image and still gets the button's own text, so
// the caption flag counts only together with the image flag. Index 9 lies past the four items and
// is treated like no choice at all.
INSTANTIATE_TEST_SUITE_P(Menus, ImagesFaceContent,
                         ::testing::Values(TContentCase{"NotAsked", false, true, 2, -1, "Own"},
                                           TContentCase{"NothingChosen", true, true, -1, -1, "Own"},
                                           TContentCase{"IndexPastTheItems", true, true, 9, -1, "Own"},
                                           TContentCase{"ImageOnly", true, false, 2, 2, "Own"},
                                           TContentCase{"ImageAndCaption", true, true, 1, 1, "Cell 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button drops the grid; the cell clicked becomes the image on its face.
TEST_F(ImagesFaceTest, MenuButtonShowsTheImageChosenFromItsGrid) {
    auto* button = new TskSkinMenuButton(form);
    button->SetParent(form);
    button->SetBounds(20, 20, 100, 26);
    button->SetSkinImagesMenu(grid);
    button->SetUseImagesMenuImage(true);
    // The 15 pixel strip at the right is left out, so that only the part holding caption and image
    // is searched.
    const TRect face = Rect(0, 0, 100 - 15, 26);
    EXPECT_FALSE(HasColour(gui.Render(button), face, Rgb(clBlue)));
    // Track mode is off, so a press on the main part is enough to open the grid.
    gui.MouseDown(button, Point(10, 10));
    ASSERT_NE(nullptr, grid->GridWindow());
    EXPECT_TRUE(button->Down());
    const TRect cell = grid->ImagesItems().Items(2)->CellRect;
    gui.Click(grid->GridWindow(), Point(cell.Left + 3, cell.Top + 3));
    EXPECT_EQ(2, grid->ItemIndex);
    EXPECT_EQ(nullptr, grid->GridWindow());
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(HasColour(gui.Render(button), face, Rgb(clBlue)));
    button->SetUseImagesMenuImage(false);
    EXPECT_FALSE(HasColour(gui.Render(button), face, Rgb(clBlue)));
}

TEST_F(ImagesFaceTest, SpeedButtonShowsTheChosenImageWithoutItsOwnGlyph) {
    TBitmap glyph(16, 16, pf32bit);
    glyph.Canvas().Brush().SetColor(clFuchsia);
    // Fuchsia fills the whole glyph and aqua then covers all but the right column and the bottom
    // row. The test searches for aqua only.
    glyph.Canvas().FillRect(Rect(0, 0, 16, 16));
    glyph.Canvas().Brush().SetColor(clAqua);
    glyph.Canvas().FillRect(Rect(0, 0, 15, 15));
    speed->SetGlyph(glyph);
    // The base fixture gave this button a popup menu; it is taken away so that the images menu is
    // the only one attached.
    speed->SetSkinPopupMenu(nullptr);
    speed->SetSkinImagesMenu(grid);
    speed->SetUseImagesMenuImage(true);
    const TRect face = Rect(150, 20, 150 + 100 - 15, 20 + 40);
    // Nothing has been chosen in the grid yet, so the button's own glyph shows. After the choice
    // of item 3 its yellow image takes the glyph's place and does not join it.
    EXPECT_TRUE(HasColour(gui.Render(form), face, Rgb(clAqua)));
    grid->ItemIndex = 3;
    const QImage shot = gui.Render(form);
    EXPECT_TRUE(HasColour(shot, face, Rgb(clYellow)));
    EXPECT_FALSE(HasColour(shot, face, Rgb(clAqua)));
}

}  // namespace
}  // namespace corvane::test
