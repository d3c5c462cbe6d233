// The six caption buttons of the plain look (a frame without a skin): their
// faces in the system colours and the command each carries.
#include <functional>

#include "Platform/Gui/Windows.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

using PlainCaptionButtonsTest = FrameTest;

TEST_F(PlainCaptionButtonsTest, FaceIsButtonFaceHotLightAndPressedDarkInANavyFrame) {
    ShowForm();
    const TskActiveSkinObject& close = Object("closebutton");
    const TPoint corner = close.ObjectRect.TopLeft();
    const TPoint inside{corner.X + 1, corner.Y + 1};
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(ColorToRGB(clBtnFace)));
    gui.MouseMoveAt(form, Centre(close));
    gui.Advance(50);
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(0xD2BDB6));
    EXPECT_EQ(WindowPixel(corner.X, corner.Y), TColor(0x800000));
    gui.MouseDownAt(form, Centre(close));
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(0xB59385));
    EXPECT_EQ(WindowPixel(corner.X, corner.Y), TColor(0x800000));
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(50);
    EXPECT_EQ(WindowPixel(inside.X, inside.Y), TColor(ColorToRGB(clBtnFace))) << "left: not pressed-looking";
    gui.MouseUpAt(form, {100, 80});
    EXPECT_TRUE(form->Visible()) << "released off the button";
}

TEST_F(PlainCaptionButtonsTest, EachButtonCarriesItsCommand) {
    const struct {
        const char* button;
        std::function<bool(TForm*, TskSkinFrame*)> done;
    } cases[] = {
        {"closebutton", [](TForm* f, TskSkinFrame*) { return !f->Visible(); }},
        {"maxbutton", [](TForm*, TskSkinFrame* fr) { return fr->WindowState() == wsMaximized; }},
        {"minbutton", [](TForm* f, TskSkinFrame*) { return f->WindowState() == wsMinimized; }},
        {"rollupbutton", [](TForm*, TskSkinFrame* fr) { return fr->RolledUp(); }},
    };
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
        gui.Advance(50);
        gui.MouseDownAt(f, p);
        EXPECT_FALSE(c.done(f, fr)) << c.button << ": not on the press";
        gui.MouseUpAt(f, p);
        EXPECT_TRUE(c.done(f, fr)) << c.button;
        delete f;
    }
}

TEST_F(PlainCaptionButtonsTest, TrayButtonOnlyWithItsIcon) {
    ShowForm();
    EXPECT_FALSE(Object("traybutton").Visible);
    frame->SetBorderIcons(frame->BorderIcons() | biMinimizeToTray);
    EXPECT_TRUE(Object("traybutton").Visible);
}

}  // namespace
}  // namespace corvane::test
