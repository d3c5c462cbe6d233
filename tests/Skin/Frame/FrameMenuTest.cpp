// A skinned pop-up menu shows through its form's frame: keys reach the open
// level through the frame's message hook, a move of the form closes it, and
// a frame freed with a menu open leaves no hook behind.

#include <string>
#include <vector>

#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

class FrameMenuTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        menu = new TskSkinPopupMenu(form);
        for (const char* caption : {"Open", "Save"}) {
            auto* item = new TMenuItem(nullptr);
            item->SetCaption(caption);
            item->OnClick = [this, caption](TObject*) { clicks.emplace_back(caption); };
            menu->Items()->Add(item);
        }
        ShowForm();
    }

    TskSkinMenu& Engine() { return *frame->SkinMenu(); }

    TskSkinPopupMenu* menu = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FrameMenuTest, KeysReachTheOpenLevelThroughTheFrame) {
    ASSERT_NE(frame->SkinMenu(), nullptr);
    menu->Popup(150, 150);
    ASSERT_TRUE(Engine().MenuVisible());
    EXPECT_TRUE(frame->MenuActive());
    // The first item is selected as the level opens.
    gui.Key(form, Qt::Key_Down);
    gui.Key(form, Qt::Key_Return);
    gui.ProcessMessages();
    EXPECT_EQ(clicks, std::vector<std::string>{"Save"});
    EXPECT_FALSE(Engine().MenuVisible());
    EXPECT_FALSE(frame->MenuActive());
}

TEST_F(FrameMenuTest, TheWheelStaysInsideAnOpenMenu) {
    int wheels = 0;
    form->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& handled) {
        ++wheels;
        handled = true;
    };
    menu->Popup(150, 150);
    ASSERT_TRUE(Engine().MenuVisible());
    gui.WheelAt(form, Point(50, 50), -120);
    EXPECT_EQ(wheels, 0);
    EXPECT_TRUE(Engine().MenuVisible());
    Engine().CloseMenu();
    gui.WheelAt(form, Point(50, 50), -120);
    EXPECT_EQ(wheels, 1) << "the hook is gone with the menu";
}

TEST_F(FrameMenuTest, MovingTheFormClosesTheMenu) {
    menu->Popup(150, 150);
    ASSERT_TRUE(Engine().MenuVisible());
    form->SetBounds(120, 120, 200, 150);
    gui.ProcessMessages();
    EXPECT_FALSE(Engine().MenuVisible());
    EXPECT_FALSE(frame->MenuActive());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FrameMenuTest, AFrameFreedWithItsMenuOpenLeavesNoHook) {
    menu->Popup(150, 150);
    ASSERT_TRUE(Engine().MenuVisible());
    delete frame;
    frame = nullptr;
    // Keys go to the form as usual again, and nothing touches the freed frame.
    gui.Key(form, Qt::Key_Down);
    gui.ProcessMessages();
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace corvane::test
