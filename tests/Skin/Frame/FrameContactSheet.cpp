// The contact sheet of the skinned frame: a form carrying the frame,
// skinned and plain, active and inactive, at two sizes, and the skinned form
// with its close button hot and glowing, in one PNG for a person to look at.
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
#include <cstring>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Window/SkLayerManager.h"
#include "Skin/Engine/Window/SkLayerWindow.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane {
namespace {

constexpr int kCellW = 340, kCellH = 250, kHeaderH = 30;

// A form's window and, when its close button was made hot, the glow window
// beside it (its picture at its constant alpha) at `glowAt` in window
// coordinates of the form.
struct TShot {
    QImage window;
    QImage glow;
    QPoint glowAt;
};

QImage GlowImage(const TskLayerManager& layer) {
    const skin::TskBitmap* image = layer.Image();
    if (!image)
        return {};
    QImage out(image->Width(), image->Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y)
        std::memcpy(out.scanLine(y), image->ScanLine(y), static_cast<std::size_t>(out.width()) * 4);
    QImage faded(out.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(layer.CurrentAlpha() / 255.0);
    p.drawImage(0, 0, out);
    return faded;
}

TShot Shot(TGuiHarness& gui, TskSkinData* skin, bool active, TSize size, bool hotClose = false) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(20, 20, size.cx, size.cy);
    form->SetCaption("Room 房间 - a long caption that ends in an ellipsis");
    auto* frame = new TskSkinFrame(form);
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp);
    frame->SetSkinData(skin);
    form->Show();
    gui.ProcessMessages();
    form->Perform(WM_NCACTIVATE, active ? 1 : 0, 0);
    TShot shot;
    if (const TskActiveSkinObject* close = frame->FindObject("closebutton"); hotClose && close) {
        const TRect r = close->ObjectRect;
        gui.MouseMoveAt(form, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        gui.Advance(500);  // the hover tick, the morph and the glow's fade
        const TskLayerManager& layer = frame->GlowLayers().Layer(0);
        if (layer.Showing() && layer.Window()) {
            shot.glow = GlowImage(layer);
            shot.glowAt = {layer.Window()->Left() - form->Left(), layer.Window()->Top() - form->Top()};
        }
    }
    shot.window = gui.RenderWindow(form);
    delete form;
    return shot;
}

bool WriteSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path) {
    const TSize sizes[] = {{220, 150}, {320, 230}};
    QImage sheet(5 * kCellW + 20, kHeaderH + 2 * (kCellH + 20), QImage::Format_RGB32);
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
                p.drawImage(x, kHeaderH + row * (kCellH + 20), Shot(gui, data, active, sizes[row]).window);
            ++column;
        }
    }
    // The glow is a light halo: it shows against a dark desktop.
    const int x = column * kCellW + 10;
    p.fillRect(column * kCellW, kHeaderH - 8, kCellW, sheet.height() - kHeaderH + 8, QColor(48, 48, 56));
    p.drawText(x, 20, QString::fromStdString("skinned: " + title + ", close button hot, its glow"));
    for (int row = 0; row < 2; ++row) {
        const TShot shot = Shot(gui, skin, true, sizes[row], true);
        const int y = kHeaderH + row * (kCellH + 20);
        p.drawImage(x, y, shot.window);
        if (!shot.glow.isNull())
            p.drawImage(x + shot.glowAt.x(), y + shot.glowAt.y(), shot.glow);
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
