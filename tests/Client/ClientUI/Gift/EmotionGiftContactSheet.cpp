// The contact sheet of the emotion picker and the gift dialogs as the
// program shows them: the shipped skin, catalogues and pictures, one PNG
// for a person to look at.
//
//   EmotionGiftContactSheet <output folder> <program folder>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/Emotion/EmotionGrid.h"
#include "Client/ClientUI/Emotion/FrameEmotion.h"
#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/Gift/frmGiftAttachMessage.h"
#include "Client/ClientUI/Gift/frmSimpleGift.h"
#include "Client/ClientUI/Gift/frmWorldGiftProp.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinListView.h"
#include "tests/Client/ClientUI/Gift/ShotRow.h"

using namespace corvane;

namespace {

using gift_test::ShotRow;
using gift_test::TShot;

// Lets the picker load by pumping messages until it reports Loaded. The limit of 1000 turns keeps
// a picker that never finishes from hanging the program; the shot is then taken as it stands.
QImage PickerShot(TGuiHarness& gui) {
    auto* picker = new TfrmEmotion(nullptr, *gEmotionManager, AppPath + "emotions/");
    for (int turn = 0; turn < 1000 && !picker->Loaded(); ++turn)
        gui.ProcessMessages();
    picker->PopupAt({40, 40});
    gui.ProcessMessages();
    // The pointer is moved into a cell before rendering, so the shot includes whatever the picker
    // shows on hover. Without frames there is no cell to point at, and the step is skipped.
    if (picker->FrameCount() > 0) {
        TframeEmotion* frame = picker->Frame(0);
        const TRect cell = TEmotionGrid::CellRect(16);
        gui.MouseMove(frame->pbImgs, {cell.Left + 15, cell.Top + 15});
        gui.ProcessMessages();
    }
    QImage shot = gui.RenderWindow(picker);
    delete picker;
    return shot;
}

// T must take an owner, a catalogue and a picture folder, and offer SetTarget, edtMessage and
// lvGift. The message is set after SetTarget, which clears the box in the gift-with-message
// dialog. The list gets the focus once the dialog is shown, so the chosen gift is drawn as
// focused.
template <class T>
QImage DialogShot(TGuiHarness& gui, const TGiftInfoManager& catalogue) {
    auto* dialog = new T(nullptr, catalogue, AppPath + "GiftItem/");
    dialog->SetTarget(10086, "小明");
    dialog->edtMessage->SetText("生日快乐");
    dialog->Show();
    dialog->lvGift->SetFocus();
    gui.ProcessMessages();
    QImage shot = gui.RenderWindow(dialog);
    delete dialog;
    return shot;
}

QImage QuickGiftShot(TGuiHarness& gui) {
    auto* popup = new TfrmSimpleGift(nullptr, *gGiftInfoManager, AppPath + "GiftItem/");
    popup->Show();
    gui.ProcessMessages();
    QImage shot = gui.RenderWindow(popup);
    delete popup;
    return shot;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the picture cannot be written and 0 after printing
// its path.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: EmotionGiftContactSheet <output folder> <program folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string program = argv[2];
    // The harness comes first so that it exists before any window and is destroyed after the data
    // module.
    TGuiHarness gui;
    TgKestrine module(nullptr);
    gKestrine = &module;
    module.DataModuleCreate(program);
    // The catalogues are loaded after DataModuleCreate has received the program folder and before
    // the first shot, since the dialogs take their gifts from them.
    gEmotionManager->LoadFromFolder(AppPath + "emotions/");
    gGiftInfoManager->LoadFromFile(AppPath + "GiftItem/gift.xml");
    gWorldGiftInfoManager->LoadFromFile(AppPath + "GiftItem/WorldGift.xml");

    std::vector<TShot> shots;
    shots.emplace_back("TfrmEmotion", PickerShot(gui));
    shots.emplace_back("TfrmGiftAttachMessage", DialogShot<TfrmGiftAttachMessage>(gui, *gGiftInfoManager));
    shots.emplace_back("TfrmWorldGiftProp", DialogShot<TfrmWorldGiftProp>(gui, *gWorldGiftInfoManager));
    shots.emplace_back("TfrmSimpleGift", QuickGiftShot(gui));
    // The result of mkpath is not checked here; a folder that could not be made shows up as a
    // failed save below.
    QDir().mkpath(QString::fromStdString(out));
    const QString path = QString::fromStdString(out + "/emotion-gift-dialogs.png");
    if (!ShotRow(shots).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        return 1;
    }
    std::printf("%s\n", path.toUtf8().constData());
    return 0;
}
