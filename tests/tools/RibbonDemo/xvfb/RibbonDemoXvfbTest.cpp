// The ribbon demonstration under a window manager with real input, on both
// program skins and in the plain look: tabs chosen by clicks, the Home page scrolled by its arrows,
// the application menu used by keys and by the mouse and closed by Escape,
// the form sized from the menu's grip, and a quick-access button. Each step
// leaves a screenshot; the last test puts them on one contact sheet.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CorvaneTestPaths.h"
#include "RealInput.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Ribbon/AppButton.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/RibbonPage.h"
#include "Skin/Ribbon/RibbonTab.h"
#include "Skin/Ribbon/SkinAppMenu.h"
#include "Skin/Ribbon/SkinRibbon.h"
#include "WindowManagerState.h"
#include "XvfbFixture.h"
#include "tools/RibbonDemo/RibbonDemoForm.h"

namespace corvane {
namespace {

struct TShot {
    std::string label;
    QImage image;
};
std::vector<TShot>& Shots() {
    static std::vector<TShot> shots;
    return shots;
}

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

class RibbonDemoXvfbTest : public XvfbTest {
protected:
    void Run(const std::string& skinName) {
        Open(skinName);
        RunSteps(skinName);
    }

    // The demonstration on the skin ("plain": no skin at all, every part in
    // its plain look), shown and active.
    void Open(const std::string& skinName) {
        TskSkinData* used = nullptr;
        if (skinName != "plain") {
            TskCompressedStoredSkin stored;
            const std::string file =
                std::string(CORVANE_PROGRAM_DIR) + "/SkinRes/Default/" + skinName + ".skn";
            ASSERT_TRUE(stored.LoadFromCompressedFile(file).Ok()) << file;
            skin.LoadCompressedStoredSkin(stored);
            used = &skin;
        }
        form = new TRibbonDemoForm(&gui.App(), used);
        gui.App().SetMainForm(form);
        form->AfterConstruction();
        ribbon = form->Ribbon();
        menu = form->AppMenu();
        EXPECT_EQ(ribbon->SkinDescription() != nullptr, used != nullptr);
        EXPECT_EQ(menu->SkinDescription() != nullptr, used != nullptr);
        ASSERT_TRUE(ShowAndWait(form));
        const auto window = static_cast<std::uint32_t>(form->Widget()->window()->winId());
        ASSERT_TRUE(WaitFor([&] { return TWindowManagerState::ActiveWindow() == window; }));
    }

    void RunSteps(const std::string& skinName) {
        // Tabs by the mouse.
        ribbon->LayoutStrip();
        ASSERT_TRUE(Click(ribbon->ClientToScreen(Centre(ribbon->Tabs().Items(1)->ItemRect))));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 1; }));
        Shot(skinName, "insert-tab");
        ASSERT_TRUE(Click(ribbon->ClientToScreen(Centre(ribbon->Tabs().Items(0)->ItemRect))));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 0 && form->HomePage()->Visible(); }));

        // The Home page's content is wider than the page: its end arrow
        // scrolls one page width per click, its start arrow back.
        TskRibbonPage* home = form->HomePage();
        ASSERT_TRUE(home->ArrowsShown());
        const int mid = home->ClientHeight() / 2;
        const TPoint endArrow = home->ClientToScreen({home->ClientWidth() + 6, mid});
        const TPoint startArrow = home->ClientToScreen({-6, mid});
        ASSERT_TRUE(Click(endArrow));
        ASSERT_TRUE(WaitFor([&] { return home->Position() > 0 && home->ScrollDirection() == 0; }));
        const int first = home->Position();
        EXPECT_EQ(first, std::min(home->ClientWidth(), home->Extent() - home->ClientAtCheck() + 1));
        Shot(skinName, "scrolled");
        ASSERT_TRUE(Click(startArrow));
        ASSERT_TRUE(WaitFor([&] { return home->Position() == 0; }));

        // The application menu by the keyboard: Down on the focused button
        // opens it on the active page's item; Up, Up, Return runs "Open".
        ribbon->AppButton()->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return ribbon->AppButton()->Focused(); }));
        ASSERT_TRUE(TRealInput::Key({"Down"}));
        ASSERT_TRUE(WaitFor([&] { return ribbon->AppMenuShown(); }));
        EXPECT_EQ(menu->ItemIndex(), 3);
        ASSERT_TRUE(TRealInput::Key({"Up"}));
        ASSERT_TRUE(WaitFor([&] { return menu->ActivePage() == form->RecentPage(); }));
        Shot(skinName, "menu-keys");
        ASSERT_TRUE(TRealInput::Key({"Up", "Return"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown() && form->LastCommand() == "Open"; }));

        // By the mouse: the button opens it, a click on "New" runs it.
        ASSERT_TRUE(Click(ribbon->AppButton()->ClientToScreen({10, 10})));
        ASSERT_TRUE(WaitFor([&] { return ribbon->AppMenuShown(); }));
        menu->LayoutItems();
        ASSERT_TRUE(Click(menu->ClientToScreen(Centre(menu->Items().Items(0)->ItemRect))));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown() && form->LastCommand() == "New"; }));

        // Escape closes it without a command.
        const int commands = form->CommandCount();
        ASSERT_TRUE(Click(ribbon->AppButton()->ClientToScreen({10, 10})));
        ASSERT_TRUE(WaitFor([&] { return ribbon->AppMenuShown(); }));
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown(); }));
        EXPECT_EQ(form->CommandCount(), commands);

        // The menu's grip sizes the form.
        ASSERT_TRUE(Click(ribbon->AppButton()->ClientToScreen({10, 10})));
        ASSERT_TRUE(WaitFor([&] { return ribbon->AppMenuShown(); }));
        ASSERT_TRUE(menu->GripShown());
        const int width = form->Width(), height = form->Height();
        const TPoint grip = menu->ClientToScreen({menu->Width() - 3, menu->Height() - 3});
        ASSERT_TRUE(Drag(grip, {grip.X + 80, grip.Y + 50}));
        ASSERT_TRUE(WaitFor([&] { return form->Width() > width + 40 && form->Height() > height + 20; }));
        ASSERT_TRUE(WaitFor([&] { return menu->Width() == form->ClientWidth(); }));
        Shot(skinName, "sized");
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown(); }));

        // A quick-access button.
        ribbon->LayoutStrip();
        ASSERT_TRUE(Click(ribbon->ClientToScreen(Centre(ribbon->Buttons().Items(0)->ItemRect))));
        ASSERT_TRUE(WaitFor([&] { return form->LastCommand() == "Save"; }));
        Shot(skinName, "quick-access");
    }

    bool OpenMenuByClick() {
        return Click(ribbon->AppButton()->ClientToScreen({10, 10})) &&
               WaitFor([&] { return ribbon->AppMenuShown(); });
    }

    // After the application menu closed, its keys run nothing: they go to
    // the ribbon, whose tabs they move.
    void KeysAfterMenuClosed(const std::string& skinName) {
        Open(skinName);
        ASSERT_TRUE(OpenMenuByClick());
        ASSERT_TRUE(TRealInput::Key({"Up", "Up", "Return"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown() && form->LastCommand() == "Open"; }));
        const int commands = form->CommandCount();
        ASSERT_TRUE(TRealInput::Key({"Down"}));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 1; }));
        ASSERT_TRUE(TRealInput::Key({"Return", "Left"}));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 0; }));
        EXPECT_EQ(form->CommandCount(), commands);
        EXPECT_FALSE(ribbon->AppMenuShown());
        EXPECT_FALSE(menu->Focused());

        // Closed by Escape: Down four times and Return would reach "Exit".
        ASSERT_TRUE(OpenMenuByClick());
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown(); }));
        ASSERT_TRUE(TRealInput::Key({"Down", "Down", "Down", "Down", "Return"}));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 2; }));
        ASSERT_TRUE(TRealInput::Key({"Left"}));
        ASSERT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 1; }));
        EXPECT_EQ(form->CommandCount(), commands);
        EXPECT_TRUE(form->Visible());
        Shot(skinName, "keys after the menu closed");
    }

    // The right edge of the page's content, in its client coordinates.
    static int ContentRight(const TskRibbonPage* page) {
        int right = 0;
        for (int i = 0; i < page->ControlCount(); ++i)
            if (const TControl* c = page->Controls(i); c->Visible())
                right = std::max(right, c->Left() + c->Width());
        return right;
    }

    // Sizes the form by `dx` from the application menu's grip.
    void SizeBy(int dx) {
        ASSERT_TRUE(OpenMenuByClick());
        const int width = form->Width();
        const TPoint grip = menu->ClientToScreen({menu->Width() - 3, menu->Height() - 3});
        ASSERT_TRUE(Drag(grip, {grip.X + dx, grip.Y}));
        ASSERT_TRUE(WaitFor([&] { return std::abs(form->Width() - (width + dx)) < 10; }));
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown(); }));
        const TRect page = ribbon->GetPageRect();
        ASSERT_TRUE(WaitFor([&] { return form->HomePage()->Width() == page.Width(); }));
    }

    // A page narrowed through its form scrolls to its last button; widened
    // again, it shows no blank at its right.
    void PagesFollowResizing(const std::string& skinName) {
        Open(skinName);
        TskRibbonPage* home = form->HomePage();
        ASSERT_TRUE(home->ArrowsShown());
        SizeBy(-200);
        // The end arrow until the page moves no more.
        for (int i = 0; i < 20; ++i) {
            const int before = home->Position();
            const TPoint endArrow = home->ClientToScreen({home->ClientWidth() + 6, home->ClientHeight() / 2});
            ASSERT_TRUE(Click(endArrow));
            ASSERT_TRUE(WaitFor([&] { return home->ScrollDirection() == 0; }));
            gui.ProcessMessages();
            if (home->Position() == before)
                break;
        }
        EXPECT_GT(home->Position(), 0);
        EXPECT_EQ(ContentRight(home), home->ClientWidth());
        Shot(skinName, "narrowed to the end");

        SizeBy(240);
        EXPECT_TRUE(home->ArrowsShown());
        EXPECT_GT(home->Position(), 0);
        EXPECT_EQ(ContentRight(home), home->ClientWidth());
        Shot(skinName, "widened");
    }

    // A form with a ribbon and no menu bar: Alt and F10 close the
    // application menu and focus the ribbon.
    void SystemMenuKey(const std::string& skinName) {
        Open(skinName);
        const int commands = form->CommandCount();
        ASSERT_TRUE(OpenMenuByClick());
        ASSERT_TRUE(TRealInput::Key({"alt"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown() && ribbon->Focused(); }));
        ASSERT_TRUE(OpenMenuByClick());
        ASSERT_TRUE(TRealInput::Key({"F10"}));
        ASSERT_TRUE(WaitFor([&] { return !ribbon->AppMenuShown() && ribbon->Focused(); }));
        EXPECT_EQ(form->CommandCount(), commands);
        Shot(skinName, "closed by Alt");
    }

    // The pointer from a tab straight onto a child window of the ribbon
    // (the application button, the page below): the tab is drawn normal as
    // soon as the pointer leaves it.
    void HotTabLeftForAChild(const std::string& skinName) {
        Open(skinName);
        ribbon->LayoutStrip();
        const TskRibbonTab* insert = ribbon->Tabs().Items(1);
        const TPoint onTab = ribbon->ClientToScreen(Centre(insert->ItemRect));
        const TPoint onButton = ribbon->AppButton()->ClientToScreen({10, 10});
        const TRect page = ribbon->GetPageRect();
        const TPoint onPage = ribbon->ClientToScreen({Centre(insert->ItemRect).X, page.Top + 8});
        // At rest: the pointer in the client below the ribbon.
        ASSERT_TRUE(MovePointer(ScreenPoint(form, {form->Width() / 2, form->Height() - 30})));
        ASSERT_TRUE(RunQueued());
        const QImage atRest = Screenshot("ribbondemo-" + skinName + "-tab at rest");
        const TPoint tabOrigin = ribbon->ClientToScreen(insert->ItemRect.TopLeft());
        const QRect tabArea(tabOrigin.X, tabOrigin.Y, insert->ItemRect.Width(), insert->ItemRect.Height());
        for (const TPoint& to : {onButton, onPage}) {
            ASSERT_TRUE(MovePointer(onTab));
            ASSERT_TRUE(WaitFor([&] { return insert->MouseIn && ribbon->HotTab() == 1; }));
            Shot(skinName, "hot tab");
            ASSERT_TRUE(MovePointer(to));
            EXPECT_TRUE(WaitFor([&] { return !insert->MouseIn && ribbon->HotTab() == -1; }, 2000))
                << "the tab stayed hot";
            ASSERT_TRUE(RunQueued());
            const QImage shot = Screenshot("ribbondemo-" + skinName + "-tab left for " +
                                           (to == onButton ? "the button" : "the page"));
            EXPECT_EQ(shot.copy(tabArea), atRest.copy(tabArea)) << "the tab is not drawn at rest";
        }
        Shot(skinName, "tab left for the page");
    }

    // A press in the form closes its open menu and then does what it does:
    // the system menu goes on a press in the page, and on a press on a tab,
    // which then selects the tab. (The form has no menu bar; the application
    // menu, laid over the client below the strip, stays open until Escape,
    // its button or a command closes it.)
    void PressElsewhereClosesMenus(const std::string& skinName) {
        Open(skinName);
        TskSkinMenu* engine = form->Frame()->SkinMenu();
        const TRect page = ribbon->GetPageRect();
        const int captionY = (form->Height() - form->ClientHeight()) / 4;
        const TPoint caption = ScreenPoint(form, {form->Width() / 2, captionY});
        ribbon->LayoutStrip();
        const TPoint presses[] = {ribbon->ClientToScreen({page.Right - 20, page.Bottom - 10}),
                                  ribbon->ClientToScreen(Centre(ribbon->Tabs().Items(2)->ItemRect))};
        for (const TPoint& at : presses) {
            ASSERT_TRUE(Click(caption, 3));
            ASSERT_TRUE(WaitFor([&] { return engine->MenuVisible(); }));
            Shot(skinName, "system menu open");
            ASSERT_TRUE(Click(at));
            EXPECT_TRUE(WaitFor([&] { return !engine->MenuVisible(); }, 2000))
                << "the system menu stayed open";
        }
        EXPECT_TRUE(WaitFor([&] { return ribbon->TabIndex() == 2; })) << "the press on the tab did nothing";
        Shot(skinName, "system menu closed by a press on a tab");
    }

    void Shot(const std::string& skinName, const std::string& step) {
        ASSERT_TRUE(RunQueued());
        const QImage screen = Screenshot("ribbondemo-" + skinName + "-" + step);
        const TPoint origin = ScreenPoint(form, {0, 0});
        Shots().push_back(
            {skinName + ": " + step, screen.copy(origin.X, origin.Y, form->Width(), form->Height())});
    }

    TskSkinData skin;
    TRibbonDemoForm* form = nullptr;
    TskRibbon* ribbon = nullptr;
    TskAppMenu* menu = nullptr;
};

TEST_F(RibbonDemoXvfbTest, Skin1) {
    Run("skin1");
}

TEST_F(RibbonDemoXvfbTest, Skin2) {
    Run("skin2");
}

TEST_F(RibbonDemoXvfbTest, Plain) {
    Run("plain");
}

#define RIBBON_DEMO_BOTH_SKINS(Name)          \
    TEST_F(RibbonDemoXvfbTest, Name##Skin1) { \
        Name("skin1");                        \
    }                                         \
    TEST_F(RibbonDemoXvfbTest, Name##Skin2) { \
        Name("skin2");                        \
    }

RIBBON_DEMO_BOTH_SKINS(KeysAfterMenuClosed)
RIBBON_DEMO_BOTH_SKINS(PagesFollowResizing)
RIBBON_DEMO_BOTH_SKINS(SystemMenuKey)
RIBBON_DEMO_BOTH_SKINS(HotTabLeftForAChild)
RIBBON_DEMO_BOTH_SKINS(PressElsewhereClosesMenus)

// Last: every step of every run on one sheet, a column each: skin1, skin2,
// then the plain look.
TEST_F(RibbonDemoXvfbTest, ContactSheet) {
    const std::vector<TShot>& shots = Shots();
    ASSERT_FALSE(shots.empty());
    int cellW = 0, cellH = 0;
    for (const TShot& s : shots) {
        cellW = std::max(cellW, s.image.width() / 2);
        cellH = std::max(cellH, s.image.height() / 2 + 20);
    }
    constexpr int kRuns = 3;
    std::vector<int> rowOf(shots.size()), columnOf(shots.size());
    int rowsUsed[kRuns] = {0, 0, 0};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string& label = shots[i].label;
        columnOf[i] = label.rfind("skin1", 0) == 0 ? 0 : label.rfind("skin2", 0) == 0 ? 1 : 2;
        rowOf[i] = rowsUsed[columnOf[i]]++;
    }
    const int rows = std::max({rowsUsed[0], rowsUsed[1], rowsUsed[2]});
    QImage sheet(kRuns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int column = columnOf[i], row = rowOf[i];
        const QRect cell(column * cellW, row * cellH, cellW, cellH);
        p.drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(shots[i].label));
        const QImage& img = shots[i].image;
        p.drawImage(QRect(cell.left(), cell.top() + 20, img.width() / 2, img.height() / 2), img);
    }
    p.end();
    if (const char* dir = std::getenv("CORVANE_ARTIFACTS"); dir && *dir) {
        QDir().mkpath(QString::fromUtf8(dir));
        EXPECT_TRUE(sheet.save(QDir(QString::fromUtf8(dir)).filePath("ribbondemo-contact-sheet.png")));
    }
}

}  // namespace
}  // namespace corvane
