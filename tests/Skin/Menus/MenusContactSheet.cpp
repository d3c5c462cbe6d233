// The contact sheet of the menus: pop-up menu levels, the images grid, the
// hint and the menu buttons, skinned and plain, in one PNG for a person to
// look at.
//
//   MenusContactSheet <output folder> [program skin.skn ...]
//
// Writes menus-testskin.png, and menus-<skin>.png for each program skin.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinHintWindow.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinImagesMenuPopupWindow.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuButton.h"
#include "Skin/Menus/SkinMenuSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "tests/Skin/Menus/MenuTestSkin.h"

namespace corvane {
namespace {

// One labelled picture of a row; WriteSheet draws the name just above the image.
struct TShot {
    std::string name;
    QImage image;
};

void AddItem(TMenuItem* parent, const std::string& caption, bool checked = false, bool radio = false) {
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(caption);
    item->SetChecked(checked);
    item->SetRadioItem(radio);
    parent->Add(item);
}

// A level with every kind of item: plain text, check, radio, shortcut,
// separator, disabled, header, sub-menu.
QImage MenuLevel(TGuiHarness& gui, TForm* form, TskSkinData* skin) {
    TMenuItem root(nullptr);
    AddItem(&root, "Open");
    AddItem(&root, "Checked 选中", true);
    AddItem(&root, "Radio", true, true);
    AddItem(&root, "Save");
    // Items are reached by their place in the order added, separators included: 3 is Save, 5
    // Disabled, 6 -Header- and 7 More. An item put in earlier shifts these indexes.
    root.Items(3)->SetShortCut(scCtrl | 'S');
    AddItem(&root, "-");
    AddItem(&root, "Disabled");
    root.Items(5)->SetEnabled(false);
    AddItem(&root, "-Header-");
    root.Items(6)->SetEnabled(false);
    AddItem(&root, "More");
    AddItem(root.Items(7), "Deeper");
    // Declared after root, so it is destroyed first, while the items it shows still exist.
    TskSkinMenu engine(nullptr, form);
    engine.Popup(nullptr, skin, 0, Rect(50, 50, 50, 50), &root, false);
    QImage shot = gui.Render(engine.Levels(0));
    engine.CloseLevels(0);
    return shot;
}

QImage Grid(TGuiHarness& gui, TForm* form, TskSkinData* skin) {
    TCustomImageList images(nullptr);
    images.SetSize(16, 16);
    // One bitmap of four 16 x 16 cells side by side, matching the size set on the list. Each
    // square leaves a margin of 2 pixels: for i = 1 the cell runs from x 16 to 32 and the square
    // from 18 to 30.
    TBitmap strip(64, 16, pf32bit);
    const TColor colours[] = {0x2020C0, 0x20A020, 0xC02020, 0x20A0C0};
    for (int i = 0; i < 4; ++i) {
        strip.Canvas().Brush().SetColor(colours[i]);
        strip.Canvas().FillRect(Rect(i * 16 + 2, 2, i * 16 + 14, 14));
    }
    images.Add(strip, nullptr);
    // The menu holds a pointer to the image list, so the list is declared before it and outlives
    // it.
    TskSkinImagesMenu menu(form);
    menu.SetImages(&images);
    menu.SetColumnsCount(4);
    menu.SkinData = skin;
    // Ten items over four images, so the indexes run 0 to 3, again 0 to 3, then 0 and 1. In four
    // columns the last row is part filled.
    for (int i = 0; i < 10; ++i)
        menu.ImagesItems().Add()->ImageIndex = i % 4;
    TskImagesMenuItem* button = menu.ImagesItems().Add();
    button->Button = true;
    button->Caption = "More colours";
    menu.ItemIndex = 2;
    menu.PopupFromRect(Rect(50, 50, 90, 70));
    QImage shot = gui.Render(menu.GridWindow());
    menu.GridWindow()->Hide(false);
    return shot;
}

QImage Hint(TGuiHarness& gui, TForm* form, TskSkinData* skin) {
    TskSkinHint hint(form);
    hint.SetSkinData(skin);
    // The window is activated directly, so the picture needs no pointer resting on a control.
    hint.OwnHintWindow()->ActivateHint(Rect(50, 50, 50, 50), "A hint@on two lines 两行");
    QImage shot = gui.Render(hint.OwnHintWindow());
    hint.OwnHintWindow()->ShowWindow(false, false);
    return shot;
}

// How a menu button is set up for its picture.
struct TButtonLook {
    // Null gives the plain picture.
    TskSkinData* skin = nullptr;
    // Also makes the button taller and moves the point that is pressed.
    bool newStyle = false;
    // Presses the mouse on the button before the picture is taken.
    bool open = false;
};

// Does nothing, but must exist: Button compiles its SetNewStyle call for both button classes, even
// where newStyle is false at run time.
void SetNewStyle(TskSkinMenuButton*) {}
void SetNewStyle(TskSkinMenuSpeedButton* button) {
    button->SetNewStyle(true);
    button->SetTrackPosition(sktpBottom);
}

// Puts a button of class T on the shared form, takes its picture and removes it again, so that the
// next picture starts from an empty form.
template <class T>
QImage Button(TGuiHarness& gui, TForm* form, const TButtonLook& look) {
    TskSkinPopupMenu menu(form);
    AddItem(menu.Items(), "Item");
    auto* button = new T(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 100, look.newStyle ? 40 : 26);
    button->SetCaption("Menu");
    button->SetSkinPopupMenu(&menu);
    button->SetTrackButtonMode(true);
    if (look.newStyle)
        SetNewStyle(button);
    button->SetSkinData(look.skin);
    // In form coordinates. The old style button covers x 10 to 110 and y 10 to 36, so (100, 20) is
    // near its right edge; the new style one reaches down to y 50, so (60, 45) is in the strip
    // that SetTrackPosition puts at the bottom.
    const TPoint strip = look.newStyle ? Point(60, 45) : Point(100, 20);
    if (look.open)
        gui.MouseDown(form, strip);
    // Taken between press and release, to show the open state. The cut leaves 5 pixels around the
    // button: 10 + 100 + 5 = 115 is the right end, and 5 + 36 = 41 or 5 + 50 = 55 the lower one.
    QImage shot = gui.Render(form).copy(5, 5, 110, look.newStyle ? 50 : 36);
    gui.MouseUp(form, strip);
    // The menu is a local of this function, so the button lets go of it and is deleted before the
    // menu is destroyed.
    button->SetSkinPopupMenu(nullptr);
    button->SetSkinData(nullptr);
    delete button;
    return shot;
}

bool WriteSheet(TGuiHarness& gui, TskSkinData* skin, const QString& path) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    gui.ProcessMessages();
    std::vector<std::pair<std::string, std::vector<TShot>>> rows;
    rows.push_back(
        {"menu level", {{"skinned", MenuLevel(gui, form, skin)}, {"plain", MenuLevel(gui, form, nullptr)}}});
    rows.push_back(
        {"images menu", {{"skinned", Grid(gui, form, skin)}, {"plain", Grid(gui, form, nullptr)}}});
    rows.push_back({"hint", {{"skinned", Hint(gui, form, skin)}, {"plain", Hint(gui, form, nullptr)}}});
    // The braces give skin, newStyle and open in that order; empty ones mean plain, old style and
    // idle.
    rows.push_back({"menu button",
                    {{"idle", Button<TskSkinMenuButton>(gui, form, {})},
                     {"menu open", Button<TskSkinMenuButton>(gui, form, {nullptr, false, true})},
                     {"skinned open", Button<TskSkinMenuButton>(gui, form, {skin, false, true})}}});
    rows.push_back({"menu speed button",
                    {{"idle", Button<TskSkinMenuSpeedButton>(gui, form, {})},
                     {"menu open", Button<TskSkinMenuSpeedButton>(gui, form, {nullptr, false, true})},
                     {"skinned open", Button<TskSkinMenuSpeedButton>(gui, form, {skin, false, true})}}});
    rows.push_back({"new style",
                    {{"idle", Button<TskSkinMenuSpeedButton>(gui, form, {nullptr, true, false})},
                     {"menu open", Button<TskSkinMenuSpeedButton>(gui, form, {nullptr, true, true})},
                     {"skinned idle", Button<TskSkinMenuSpeedButton>(gui, form, {skin, true, false})},
                     {"skinned open", Button<TskSkinMenuSpeedButton>(gui, form, {skin, true, true})}}});
    // The image needs its height before anything is drawn. Each row takes its tallest picture plus
    // 30, the same step as y makes below, so a row of buttons 36 high adds 66. Change both
    // together.
    int height = 10;
    for (const auto& row : rows) {
        int tallest = 0;
        for (const TShot& s : row.second)
            tallest = std::max(tallest, s.image.height());
        height += tallest + 30;
    }
    // The width is fixed and what passes it is cut off. The widest button row has four pictures of
    // 110 from x 140 in steps of 140, so it ends at 670.
    QImage sheet(760, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 10;
    for (const auto& row : rows) {
        p.drawText(4, y + 12, QString::fromStdString(row.first));
        int x = 140;
        int tallest = 0;
        for (const TShot& s : row.second) {
            p.drawText(x, y + 12, QString::fromStdString(s.name));
            p.drawImage(x, y + 18, s.image);
            // A picture narrower than 100 still takes 130, which keeps room for its name.
            x += std::max(s.image.width(), 100) + 30;
            tallest = std::max(tallest, s.image.height());
        }
        y += tallest + 30;
    }
    // Painting has to end before the image is saved.
    p.end();
    delete form;
    return sheet.save(path);
}

}  // namespace
}  // namespace corvane

// Returns 0 when all sheets are written, 1 at the first skin that does not load or sheet that is
// not saved, and 2 without an output folder.
int main(int argc, char** argv) {
    using namespace corvane;
    if (argc < 2) {
        std::fprintf(stderr, "usage: MenusContactSheet <output folder> [program skin.skn ...]\n");
        return 2;
    }
    // Comes before the skins and forms, which need the running application, and is destroyed after
    // them.
    TGuiHarness gui;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    TskSkinData skin;
    test::MenuTestSkin(true).LoadInto(skin);
    if (!WriteSheet(gui, &skin, out + "/menus-testskin.png")) {
        std::fprintf(stderr, "cannot write the sheet in %s\n", argv[1]);
        return 1;
    }
    // The program's skins: a skin that does not load is a fault of the build.
    for (int i = 2; i < argc; ++i) {
        TskCompressedStoredSkin stored;
        if (!stored.LoadFromCompressedFile(argv[i]).Ok()) {
            std::fprintf(stderr, "cannot load the skin %s\n", argv[i]);
            return 1;
        }
        TskSkinData programSkin;
        programSkin.LoadCompressedStoredSkin(stored);
        // Drops the folder and the last suffix only: skins/blue.v2.skn gives menus-blue.v2.png.
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
        if (!WriteSheet(gui, &programSkin, out + "/menus-" + name + ".png"))
            return 1;
    }
    return 0;
}
