// The six caption buttons of the plain look (a frame without a skin): their
// faces in the system colours and the command each carries.
#include <functional>

#include "Platform/Gui/Windows.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

using PlainCaptionButtonsTest = FrameTest;

// Follows one close button through rest, hover, press and leaving with the button held. The corner
// pixel belongs to the button's frame and the pixel one in from it to its face, so two samples
// tell both colours.
TEST_F(PlainCaptionButtonsTest, FaceIsButtonFaceHotLightAndPressedDarkInANavyFrame) {
    ShowForm();
    const TskActiveSkinObject& close = Object("closebutton");
    const TPoint corner = close.ObjectRect.TopLeft();
    const TPoint inside{corner.X + 1, corner.Y + 1};
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(ColorToRGB(clBtnFace)));
    gui.MouseMoveAt(form, Centre(close));
    gui.Advance(50);
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(0xD2BDB6));
    // Blue is the high byte of a TColor, so 0x800000 is navy.
    EXPECT_EQ(WindowPixel(corner.X, corner.Y), TColor(0x800000));
    gui.MouseDownAt(form, Centre(close));
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(0xB59385));
    EXPECT_EQ(WindowPixel(corner.X, corner.Y), TColor(0x800000));
    // The mouse button is still held: the face must return to normal because the pointer is off
    // it.
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(50);
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(ColorToRGB(clBtnFace))) << "left: not pressed-looking";
    // The press began on the close button, but a release elsewhere must not carry out its command.
    gui.MouseUpAt(form, {100, 80});
    EXPECT_TRUE(form->Visible()) << "released off the button";
}

TEST_F(PlainCaptionButtonsTest, EachButtonCarriesItsCommand) {
    const struct {
        const char* button;
        // Tells whether the command has taken effect. Maximising and rolling up are asked of the
        // frame, minimising and closing of the form.
        std::function<bool(TForm*, TskSkinFrame*)> done;
    } cases[] = {
        {"closebutton", [](TForm* f, TskSkinFrame*) { return !f->Visible(); }},
        {"maxbutton", [](TForm*, TskSkinFrame* fr) { return fr->WindowState() == wsMaximized; }},
        {"minbutton", [](TForm* f, TskSkinFrame*) { return f->WindowState() == wsMinimized; }},
        {"rollupbutton", [](TForm*, TskSkinFrame* fr) { return fr->RolledUp(); }},
    };
    // Every button gets a form of its own, since its command hides, resizes or rolls up the form
    // and would spoil the next case.
    for (const auto& c : cases) {
        auto* f = gui.App().CreateForm<TForm>();
        f->SetBounds(100, 100, 240, 160);
        auto* fr = new TskSkinFrame(f);
        f->Show();
        SetActiveWindow(f->Handle());
        gui.ProcessMessages();
        const TskActiveSkinObject* o = fr->FindObject(c.button);
        ASSERT_NE(o, nullptr) << c.button;
        ASSERT_TRUE(o->Visible && o->Enabled) << c.button;
        const TPoint p = Centre(*o);
        gui.MouseMoveAt(f, p);
        // Gives the frame time to see the pointer over the button before the press.
        gui.Advance(50);
        gui.MouseDownAt(f, p);
        // The same predicate must be false after the press and true after the release, which pins
        // the command to the release.
        EXPECT_FALSE(c.done(f, fr)) << c.button << ": not on the press";
        gui.MouseUpAt(f, p);
        EXPECT_TRUE(c.done(f, fr)) << c.button;
        delete f;
    }
}

TEST_F(PlainCaptionButtonsTest, TrayButtonOnlyWithItsIcon) {
    ShowForm();
    // The object is looked up again for each check, so the second one sees the state after the
    // border icons change.
    EXPECT_FALSE(Object("traybutton").Visible);
    frame->SetBorderIcons(frame->BorderIcons() | biMinimizeToTray);
    EXPECT_TRUE(Object("traybutton").Visible);
}

// A flat icon of `colour` whose top-left corner (one small-icon pixel) is see-through.
TPixelImage FlatIcon(TColor colour, int size) {
    TPixelImage icon(size, size, 32);
    // One sixteenth of the side: 1 pixel for a 16-pixel icon, 2 for a 32-pixel one, which becomes
    // 1 when the icon is drawn at 16.
    const int corner = size / 16;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.SetPixel(x, y, x < corner && y < corner ? 0u : 0xFF000000u | colour);
    return icon;
}

TEST_F(PlainCaptionButtonsTest, ShowIconDrawsTheFormsIconElseTheApplicationsElseTheBlankMark) {
    const TColor red = 0x0000FF, blue = 0xFF0000;
    const struct {
        const char* name;
        TColor formIcon;  // clNone: none
        TColor appIcon;
        TColor centre;
    } cases[] = {
        {"neither", clNone, clNone, TColor(ColorToRGB(clBtnShadow))},
        {"the application's", clNone, red, red},
        {"the form's own", blue, red, blue},
    };
    // The application's icon is global and outlives the test's forms, so it is kept here and put
    // back at the end.
    const TPixelImage before = Application->Icon();
    for (const auto& c : cases) {
        // An empty image stands for no icon. It is set before the form exists, so the form's first
        // drawing already uses it.
        Application->SetIcon(c.appIcon == clNone ? TPixelImage() : FlatIcon(c.appIcon, 32));
        auto* f = gui.App().CreateForm<TForm>();
        f->SetBounds(100, 100, 240, 160);
        auto* fr = new TskSkinFrame(f);
        fr->ShowIcon = true;
        if (c.formIcon != clNone)
            f->SetIcon(FlatIcon(c.formIcon, 16));
        // The form's own icon, if the case has one, is set before this first show.
        f->Show();
        gui.ProcessMessages();
        const TskActiveSkinObject* o = fr->FindObject("sysmenubutton");
        ASSERT_NE(o, nullptr);
        const TPoint centre = Centre(*o);
        // One rendering serves both samples, so centre and corner come from the same drawing.
        const QImage window = gui.RenderWindow(f);
        EXPECT_EQ(TGuiHarness::PixelAt(window, centre.X, centre.Y), c.centre) << c.name;
        // The blank mark is not made by FlatIcon and has no see-through corner to check.
        if (c.formIcon != clNone || c.appIcon != clNone) {
            // The see-through corner shows the caption under it.
            const TPoint corner = o->ObjectRect.TopLeft();
            EXPECT_NE(TGuiHarness::PixelAt(window, corner.X, corner.Y), c.centre) << c.name;
        }
        delete f;
    }
    Application->SetIcon(before);
}

TEST_F(PlainCaptionButtonsTest, ANewIconRedrawsTheCaption) {
    frame->ShowIcon = true;
    ShowForm();
    // The centre is worked out once, as a new icon changes the drawing and not the button's place.
    const TPoint centre = Centre(Object("sysmenubutton"));
    // Nothing is invalidated here: setting the icon must itself lead to the new drawing. The
    // second icon shows that replacing one works as well as setting the first.
    form->SetIcon(FlatIcon(0x00FF00, 16));
    gui.ProcessMessages();
    EXPECT_EQ(WindowPixel(centre.X, centre.Y), TColor(0x00FF00));
    form->SetIcon(FlatIcon(0x00FFFF, 16));
    gui.ProcessMessages();
    EXPECT_EQ(WindowPixel(centre.X, centre.Y), TColor(0x00FFFF));
}

}  // namespace
}  // namespace corvane::test
