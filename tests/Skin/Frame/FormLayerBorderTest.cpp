#include "Platform/Gui/LayeredWindows.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

constexpr TTestColor kActiveEdge = 0x2040C0, kInactiveEdge = 0x606060;

// The frame test skin with a 40 x 30 layer picture (client part 6, 8, 34, 22),
// an inactive one, and a mask giving every pixel alpha 0x80.
class FormLayerBorderTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TTestSkinBuilder b = FrameTestSkin();
        const int active = b.AddPicture(40, 30, kActiveEdge);
        const int inactive = b.AddPicture(40, 30, kInactiveEdge);
        const int mask = b.AddPicture(40, 30, 0x808080);
        b.SetLayerFrame({{"pictureindex", std::to_string(active)},
                         {"maskpictureindex", std::to_string(mask)},
                         {"inactivepictureindex", std::to_string(inactive)},
                         {"inactivemaskpictureindex", std::to_string(mask)},
                         {"lefttoppoint", Pt(10, 8)},
                         {"righttoppoint", Pt(30, 8)},
                         {"leftbottompoint", Pt(10, 22)},
                         {"rightbottompoint", Pt(30, 22)},
                         {"clientrect", Rc(6, 8, 34, 22)},
                         {"alphablendvalue", "200"},
                         {"inactivealphablendvalue", "100"}});
        b.LoadInto(skin);
        border = frame->LayerBorder();
    }

    void TearDown() override { SetLayeredWindowsAvailable(std::nullopt); }

    TskFormLayerBorder* border = nullptr;
};

TEST_F(FormLayerBorderTest, FourStripsSurroundTheFormWithThePicturesAlpha) {
    ASSERT_TRUE(border->SetSkinData(&skin));
    ShowForm();
    border->Show();
    ASSERT_TRUE(border->Showing());
    // Form (100, 100, 200 x 150); picture 12 wider and 16 taller than its client part.
    EXPECT_EQ(border->BorderBounds(), Rect(94, 92, 306, 258));
    const auto* top = border->Window(TskFormLayerWindow::sdTop);
    const auto* left = border->Window(TskFormLayerWindow::sdLeft);
    const auto* right = border->Window(TskFormLayerWindow::sdRight);
    const auto* bottom = border->Window(TskFormLayerWindow::sdBottom);
    EXPECT_EQ(top->BoundsRect(), Rect(94, 92, 306, 100));
    EXPECT_EQ(bottom->BoundsRect(), Rect(94, 250, 306, 258));
    EXPECT_EQ(left->BoundsRect(), Rect(94, 100, 100, 250));
    EXPECT_EQ(right->BoundsRect(), Rect(300, 100, 306, 250));
    EXPECT_TRUE(top->Layered());
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) >> 24, 0x80u) << "alpha from the mask";
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kActiveEdge);
    EXPECT_EQ(border->CurrentAlpha(), 200);

    border->SetActive(false, true);
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kInactiveEdge);
    EXPECT_EQ(border->CurrentAlpha(), 100);

    border->SetAlpha(128, true);
    EXPECT_EQ(border->AlphaValue(), 100) << "200 x 128 / 255";
    EXPECT_EQ(border->InActiveAlphaValue(), 50);

    form->SetBounds(150, 120, 210, 150);
    border->PlaceAtForm();
    EXPECT_EQ(top->BoundsRect().TopLeft(), (TPoint{144, 112}));
    border->Hide();
    EXPECT_EQ(border->Window(TskFormLayerWindow::sdTop), nullptr);
}

TEST_F(FormLayerBorderTest, AShortFormHasNoSideWindows) {
    border->SetSkinData(&skin);
    form->SetBounds(100, 100, 200, 0);
    border->Show();
    // Border height 16 - 2 x 8: top and bottom meet, the sides have no room.
    EXPECT_FALSE(border->Window(TskFormLayerWindow::sdLeft)->Visible());
    EXPECT_FALSE(border->Window(TskFormLayerWindow::sdRight)->Visible());
    EXPECT_TRUE(border->Window(TskFormLayerWindow::sdTop)->Visible());
}

TEST_F(FormLayerBorderTest, WithoutCompositionOrLayerPictureNothingIsShown) {
    SetLayeredWindowsAvailable(false);
    border->SetSkinData(&skin);
    border->Show();
    EXPECT_FALSE(border->Showing());
    SetLayeredWindowsAvailable(true);
    TskSkinData plain;
    FrameTestSkin().LoadInto(plain);
    EXPECT_FALSE(border->SetSkinData(&plain));
    border->Show();
    EXPECT_FALSE(border->Showing());
}

}  // namespace
}  // namespace corvane::test
