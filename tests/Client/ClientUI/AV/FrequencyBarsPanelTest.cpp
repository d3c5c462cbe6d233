#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "Client/ClientUI/AV/FrequencyBarsPanel.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"
#include "tests/support/Skin/TestSkinBuilder.h"

using namespace corvane;
using corvane::test::TTestSkinBuilder;

namespace {

constexpr TColor kBehind = 0x402010;
constexpr TColor kBarTop = 0x10E0E0;     // upper half of the bar picture
constexpr TColor kBarBottom = 0x20C020;  // lower half
constexpr int kBarWidth = 7;
constexpr int kBarHeight = 10;

// A bar picture of 7 x 10 whose upper and lower halves differ, so a pixel
// tells which rows of it were drawn.
void LoadSpectrumSkin(TskSkinData& data) {
    TTestSkinBuilder b;
    const int picture = b.AddPicture(40, 20, 0x000000);
    b.Fill(picture, 0, 0, kBarWidth, kBarHeight / 2, kBarTop);
    b.Fill(picture, 0, kBarHeight / 2, kBarWidth, kBarHeight, kBarBottom);
    b.AddControl("gauge_spectrum", "gauge",
                 {{"pictureindex", std::to_string(picture)}, {"skinrect", "0,0,7,10"}});
    b.LoadInto(data);
}

class SpectrumPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadSpectrumSkin(skin);
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(0, 0, 200, 120);
        form->SetColor(kBehind);
        panel = new TSpectrumPanel(form);
        panel->SetParent(form);
        panel->SetSkinDataName("gauge_spectrum");
        panel->SetSkinData(&skin);
        panel->SetBounds(10, 10, 70, 20);
        form->Show();
        gui.ProcessMessages();
    }
    void Feed(const std::vector<std::int16_t>& values) {
        panel->SetFFTData(values.data(), static_cast<std::uint16_t>(values.size()));
    }
    // One bar's value as a pair (value, 0).
    void FeedBar(int bar, int value) {
        std::vector<std::int16_t> values(static_cast<std::size_t>(2 * (bar + 1)), 0);
        for (int i = 0; i < bar; ++i)
            values[static_cast<std::size_t>(2 * i)] = static_cast<std::int16_t>(panel->Bar(i));
        values[static_cast<std::size_t>(2 * bar)] = static_cast<std::int16_t>(value);
        Feed(values);
    }
    TColor At(int x, int y) { return TGuiHarness::PixelAt(gui.Render(panel), x, y); }

    TGuiHarness gui;
    TskSkinData skin;
    TForm* form = nullptr;
    TSpectrumPanel* panel = nullptr;
};

TEST(SpectrumPairTest, MagnitudeOfEachPair) {
    struct Case {
        std::int16_t re, im;
        int value;
    } cases[] = {
        {3, 4, 5},
        {-3, -4, 5},
        {0, 0, 0},
        {255, 0, 255},
        {-32768, -32768, 0},  // the square sum leaves the signed 32-bit range
        {32767, 32767, 46339},
        {-32768, 0, 32768},
        {1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSpectrumPanel::PairValue(c.re, c.im), c.value) << c.re << "," << c.im;
}

TEST_F(SpectrumPanelTest, PairsSetTheFirstEightBarsAndLaterPairsAreIgnored) {
    std::vector<std::int16_t> values;
    for (int j = 0; j < 10; ++j) {
        values.push_back(static_cast<std::int16_t>(10 * (j + 1)));
        values.push_back(0);
    }
    Feed(values);
    for (int i = 0; i < TSpectrumPanel::BarCount; ++i)
        EXPECT_EQ(panel->Bar(i), 10 * (i + 1)) << i;

    // Three pairs (and a lone value) set bars 0 to 2; the others keep theirs.
    Feed({3, 4, 0, 0, 6, 8, 99});
    EXPECT_EQ(panel->Bar(0), 5);
    EXPECT_EQ(panel->Bar(1), 0);
    EXPECT_EQ(panel->Bar(2), 10);
    EXPECT_EQ(panel->Bar(3), 40);
    EXPECT_EQ(panel->Bar(7), 80);
}

TEST_F(SpectrumPanelTest, BarsStandSideBySideFromTheSpacing) {
    // Bar 2 of a 7-pixel bar picture with Spacing 1 covers x 15 to 21.
    FeedBar(2, TSpectrumPanel::MaxValue);
    const int bottom = panel->Height() - 1;
    EXPECT_EQ(At(14, bottom), kBehind);
    EXPECT_EQ(At(15, bottom), kBarBottom);
    EXPECT_EQ(At(21, bottom), kBarBottom);
    EXPECT_EQ(At(22, bottom), kBehind);
    // A full bar shows the whole picture, its top rows at the top.
    EXPECT_EQ(At(18, panel->Height() - kBarHeight), kBarTop);
    EXPECT_EQ(At(18, panel->Height() - kBarHeight - 1), kBehind);
}

TEST_F(SpectrumPanelTest, ABarShowsTheBottomRowsOfItsShare) {
    struct Case {
        int value;
        int rows;  // bar picture rows drawn
    } cases[] = {{0, 0}, {25, 0}, {26, 1}, {128, 5}, {255, 10}, {1000, 10}};
    for (const Case& c : cases) {
        FeedBar(0, c.value);
        const int h = panel->Height();
        for (int y = h - kBarHeight; y < h; ++y) {
            const int row = y - (h - c.rows);  // row of the drawn part, from its top
            TColor expected = kBehind;
            if (row >= 0)
                expected = (kBarHeight - c.rows + row) < kBarHeight / 2 ? kBarTop : kBarBottom;
            EXPECT_EQ(At(3, y), expected) << "value " << c.value << " y " << y;
        }
    }
}

TEST_F(SpectrumPanelTest, SpacingMovesEveryBar) {
    panel->SetSpacing(4);
    FeedBar(0, TSpectrumPanel::MaxValue);
    EXPECT_EQ(At(3, panel->Height() - 1), kBehind);
    EXPECT_EQ(At(4, panel->Height() - 1), kBarBottom);
    EXPECT_EQ(At(10, panel->Height() - 1), kBarBottom);
    EXPECT_EQ(At(11, panel->Height() - 1), kBehind);
}

TEST_F(SpectrumPanelTest, DataBeforeTheFirstPaintMakesTheBackground) {
    auto* fresh = new TSpectrumPanel(form);
    fresh->SetSkinDataName("gauge_spectrum");
    fresh->SetSkinData(&skin);
    fresh->SetBounds(100, 10, 70, 20);
    fresh->SetParent(form);
    EXPECT_FALSE(fresh->HasBackground());
    const std::vector<std::int16_t> values{255, 0};
    fresh->SetFFTData(values.data(), 2);
    EXPECT_TRUE(fresh->HasBackground());
    const QImage shot = gui.Render(fresh);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 3, fresh->Height() - 1), kBarBottom);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 3, 0), kBehind);
}

TEST_F(SpectrumPanelTest, WithoutItsElementNothingIsDrawnOverTheBehind) {
    TskSkinData other;
    TTestSkinBuilder b;
    b.AddPicture(10, 10, 0);
    b.LoadInto(other);
    panel->SetSkinData(&other);
    FeedBar(0, TSpectrumPanel::MaxValue);
    EXPECT_EQ(panel->Bar(0), TSpectrumPanel::MaxValue);
    EXPECT_NE(At(3, panel->Height() - 1), kBarBottom);
}

// A feed repaints the columns of the bars whose drawn height changed, from
// the taller of their old and new tops down; what reaches the screen is what
// a whole repaint would show.
struct TRepaintCase {
    const char* name;
    std::array<int, TSpectrumPanel::BarCount> before;
    std::array<int, TSpectrumPanel::BarCount> after;
    std::optional<TRect> painted;  // the one rectangle repainted, or none
};

class SpectrumRepaintTest : public SpectrumPanelTest, public ::testing::WithParamInterface<TRepaintCase> {
protected:
    void FeedAll(const std::array<int, TSpectrumPanel::BarCount>& bars) {
        std::vector<std::int16_t> values;
        for (const int bar : bars) {
            values.push_back(static_cast<std::int16_t>(bar));
            values.push_back(0);
        }
        Feed(values);
    }
    // Records the rectangle of each paint of the panel's window.
    void RecordPaints() {
        TWndMethod old = panel->WindowProc;
        panel->WindowProc = [this, old](TMessage& m) {
            if (m.Msg == WM_PAINT && m.WParam == 0) {
                TPaintStruct ps;
                BeginPaint(panel->Handle(), ps);
                painted.push_back(ps.rcPaint);
            }
            old(m);
        };
    }
    // The panel as the window system shows it now, not as a new paint would.
    QImage OnScreen() const {
        QWidget* client = panel->ClientWidget();
        const QPoint at = client->mapTo(client->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(client->window()->winId(), at.x(), at.y(), panel->Width(), panel->Height())
            .toImage();
    }

    std::vector<TRect> painted;
};

TEST_P(SpectrumRepaintTest, AFeedRepaintsOnlyWhatChanged) {
    const TRepaintCase& c = GetParam();
    FeedAll(c.before);
    gui.ProcessMessages();
    RecordPaints();
    FeedAll(c.after);
    gui.ProcessMessages();
    if (c.painted) {
        ASSERT_EQ(painted.size(), 1u);
        EXPECT_EQ(painted[0], *c.painted);
    } else {
        EXPECT_TRUE(painted.empty());
    }
    const auto diff = TGuiHarness::Compare(OnScreen(), gui.Render(panel), 0);
    EXPECT_EQ(diff.differingPixels, 0);
}

// Bars of the 7 x 10 picture with Spacing 1 on the 70 x 20 panel: bar i
// covers x from 7i + 1 to 7i + 8, a full one y from 10 to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumRepaintTest,
    ::testing::Values(
        TRepaintCase{"ARisingBarUpToItsNewTop", {}, {0, 0, 255, 0, 0, 0, 0, 0}, TRect{15, 10, 22, 20}},
        TRepaintCase{"AFallingBarUpToItsOldTop", {255}, {128}, TRect{1, 10, 8, 20}},
        TRepaintCase{"ABarGoneUpToItsOldTop", {0, 0, 0, 0, 0, 0, 0, 128}, {}, TRect{50, 15, 57, 20}},
        TRepaintCase{"TwoBarsTheirCommonRectangle", {}, {128, 0, 0, 255}, TRect{1, 10, 29, 20}},
        TRepaintCase{"ANewValueOfTheSameHeightNothing", {0, 26}, {0, 30}, std::nullopt},
        TRepaintCase{"TheSameValuesNothing", {100, 200}, {100, 200}, std::nullopt}),
    [](const ::testing::TestParamInfo<TRepaintCase>& info) { return std::string(info.param.name); });

}  // namespace
