// The contact sheet of the skinned frame: a form carrying the frame,
// skinned and plain, active and inactive, at two sizes, in one PNG for a
// person to look at.
//
//   FrameContactSheet <output folder> [program skin.skn ...]
//
// Writes frame-testskin.png (the in-memory frame test skin, inactive forms
// drawn through its grey effect) and frame-<name>.png for every program
// skin file that exists.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane {
namespace {

constexpr int kCellW = 340, kCellH = 250, kHeaderH = 30;

QImage Shot(TGuiHarness& gui, TskSkinData* skin, bool active, TSize size) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(20, 20, size.cx, size.cy);
    form->SetCaption("Room 房间 - a long caption that ends in an ellipsis");
    auto* frame = new TskSkinFrame(form);
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp);
    frame->SetSkinData(skin);
    form->Show();
    gui.ProcessMessages();
    form->Perform(WM_NCACTIVATE, active ? 1 : 0, 0);
    QImage shot = gui.RenderWindow(form);
    delete form;
    return shot;
}

bool WriteSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path) {
    const TSize sizes[] = {{220, 150}, {320, 230}};
    QImage sheet(4 * kCellW + 20, kHeaderH + 2 * (kCellH + 20), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    int column = 0;
    for (TskSkinData* data : {skin, static_cast<TskSkinData*>(nullptr)}) {
        for (bool active : {true, false}) {
            const int x = column * kCellW + 10;
            const std::string label =
                std::string(data ? "skinned: " + title : "plain look") + (active ? ", active" : ", inactive");
            p.drawText(x, 20, QString::fromStdString(label));
            for (int row = 0; row < 2; ++row)
                p.drawImage(x, kHeaderH + row * (kCellH + 20), Shot(gui, data, active, sizes[row]));
            ++column;
        }
    }
    p.end();
    return sheet.save(path);
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    using namespace corvane;
    if (argc < 2) {
        std::fprintf(stderr, "usage: FrameContactSheet <output folder> [program skin.skn ...]\n");
        return 2;
    }
    TGuiHarness gui;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    TskSkinData testSkin;
    test::FrameTestSkinWithInactiveEffect("iegrayscale").LoadInto(testSkin);
    if (!WriteSheet(gui, &testSkin, "test skin", out + "/frame-testskin.png")) {
        std::fprintf(stderr, "cannot write the sheet in %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QFileInfo file(QString::fromLocal8Bit(argv[i]));
        if (!file.exists())
            continue;
        TskCompressedStoredSkin stored;
        if (!stored.LoadFromCompressedFile(argv[i]).Ok())
            continue;
        TskSkinData programSkin;
        programSkin.LoadCompressedStoredSkin(stored);
        const std::string name = file.completeBaseName().toStdString();
        if (!WriteSheet(gui, &programSkin, name, out + "/frame-" + file.completeBaseName() + ".png"))
            return 1;
    }
    return 0;
}
