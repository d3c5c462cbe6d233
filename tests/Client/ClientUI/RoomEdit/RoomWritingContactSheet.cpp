// The contact sheet of the room's writing dialogs as the program shows them:
// the reply editor and its input, the three composers and the pages of the
// room settings, on the shipped skin and editor page, one PNG for a person
// to look at.
//
//   RoomWritingContactSheet <output folder> <program folder>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmReplyEdit.h"
#include "Client/ClientUI/RoomEdit/frmReplyInput.h"
#include "Client/ClientUI/RoomEdit/frmRoomInfo.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

using TShot = std::pair<std::string, QImage>;

// Runs the queue twenty times, as handling one message can post another, then moves the clock by
// ShowDelayMs for work that waits on it and handles what that work posts.
void Settle(TGuiHarness& gui) {
    for (int turn = 0; turn < 20; ++turn)
        gui.ProcessMessages();
    gui.Advance(TfrmReplyInput::ShowDelayMs);
    gui.ProcessMessages();
}

// Shows the form and lets it settle before rendering, so the picture holds what is drawn late. The
// form stays shown and still belongs to the caller.
QImage Shot(TGuiHarness& gui, TForm* form) {
    form->Show();
    Settle(gui);
    QImage shot = gui.RenderWindow(form);
    return shot;
}

// Works in two passes over rows of three: the first finds the sheet's size, the second draws. Both
// must count gaps, titles and row heights alike, or pictures fall outside the sheet.
QImage Sheet(const std::vector<TShot>& shots) {
    constexpr int kGap = 16;
    constexpr int kTitle = 20;
    constexpr int kPerRow = 3;
    int width = 0;
    int height = kGap;
    for (std::size_t row = 0; row < shots.size(); row += kPerRow) {
        int rowWidth = kGap;
        int rowHeight = 0;
        for (std::size_t i = row; i < std::min(shots.size(), row + kPerRow); ++i) {
            // Two shots 300 and 200 wide give 16 + 316 + 216 = 548, which leaves a gap at both
            // edges; the widest row sets the sheet's width.
            rowWidth += shots[i].second.width() + kGap;
            rowHeight = std::max(rowHeight, shots[i].second.height());
        }
        width = std::max(width, rowWidth);
        // One row whose tallest shot is 150 high gives 16 + 150 + 20 + 16 = 202.
        height += rowHeight + kTitle + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    painter.setFont(QFont("WenQuanYi Micro Hei", 10));
    int y = kGap;
    for (std::size_t row = 0; row < shots.size(); row += kPerRow) {
        int x = kGap;
        int rowHeight = 0;
        for (std::size_t i = row; i < std::min(shots.size(), row + kPerRow); ++i) {
            // drawText takes the baseline, so 12 puts the title inside the 20 pixels kept free
            // above its picture.
            painter.drawText(x, y + 12, QString::fromStdString(shots[i].first));
            painter.drawImage(x, y + kTitle, shots[i].second);
            x += shots[i].second.width() + kGap;
            rowHeight = std::max(rowHeight, shots[i].second.height());
        }
        y += rowHeight + kTitle + kGap;
    }
    return sheet;
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when the PNG cannot be written, and 0 on success with
// the path on standard output.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: RoomWritingContactSheet <output folder> <program folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string program = argv[2];
    TGuiHarness gui;
    TgKestrine module(nullptr);
    gKestrine = &module;
    module.DataModuleCreate(program);
    std::vector<TShot> shots;

    const std::string replies = out + "/contact-sheet-Reply.dat";
    // QFile does not create folders, so the output folder has to exist before the reply file is
    // opened in it.
    QDir().mkpath(QString::fromStdString(out));
    {
        // A few replies of the kind members keep.
        QFile file(QString::fromStdString(replies));
        file.open(QIODevice::WriteOnly);
        file.write("[ShortCut]\n1=hello\n2=back soon\n3=see you\n");
    }
    // Built after the block above has closed the file, so its text is on disk to be read. The
    // editor gets a pointer to this object, which must therefore outlive it.
    TReply reply(0, replies);
    {
        auto* list = new TfrmReplyEdit(nullptr);
        list->SetReply(&reply);
        shots.emplace_back("TfrmReplyEdit", Shot(gui, list));
        auto* input = new TfrmReplyInput(nullptr);
        // Settled once before the text is set, to give the editor page its turns to load; Shot
        // settles again afterwards.
        Settle(gui);
        input->SetReplyText("马上回来，请稍等\\e112");
        shots.emplace_back("TfrmReplyInput", Shot(gui, input));
        delete input;
        delete list;
    }
    {
        auto* horn = new TfrmLaba(nullptr);
        Settle(gui);
        horn->htmlchtdt->SetText("今晚八点，大厅见！");
        shots.emplace_back("TfrmLaba", Shot(gui, horn));
        auto* notice = new TfrmRoomNotice(nullptr);
        Settle(gui);
        notice->htmlchtdt->SetText("本房间今晚举行歌会");
        shots.emplace_back("TfrmRoomNotice", Shot(gui, notice));
        auto* system = new TfrmSystemNotice(nullptr);
        Settle(gui);
        system->htmlchtdt->SetText("服务器将于零点维护");
        shots.emplace_back("TfrmSystemNotice", Shot(gui, system));
        delete system;
        delete notice;
        delete horn;
    }
    {
        auto* settings = new TfrmRoomInfo(nullptr);
        TRoomInfo room;
        room.RoomId = 88;
        room.RoomName = "演示房间";
        room.OwnerId = 10005;
        room.ViceOwnerIds = {10002, 0, 0, 0};
        room.HasPassword = 1;
        room.RoomPassword = "secret";
        room.GiftIntervalMs = 100;
        room.AllowDice = 1;
        room.PublicChatOn = 1;
        room.PrivateChatOn = 1;
        room.ShowEnterLeave = 1;
        TRoomNotices notices;
        notices.Notices = {"欢迎光临<br>请遵守房间规则{style}font:bold 12pt 宋体;color:#FF0000",
                           "<b>公告一</b>", "公告二", ""};
        settings->ShowSettings(room, notices, 30, 100);
        shots.emplace_back("TfrmRoomInfo 功能设置 (role 30)", Shot(gui, settings));
        // The same form is rendered once per page; the shot before this one shows the page that
        // was active after ShowSettings.
        settings->pcRoomManage->SetActivePage(settings->tsWelcome);
        shots.emplace_back("TfrmRoomInfo 迎宾设置", Shot(gui, settings));
        settings->pcRoomManage->SetActivePage(settings->tsNotice);
        shots.emplace_back("TfrmRoomInfo 公告管理", Shot(gui, settings));
        delete settings;
    }
    // The reply file only fed the editor and does not stay beside the picture.
    QFile::remove(QString::fromStdString(replies));
    const QString path = QString::fromStdString(out + "/room-writing-dialogs.png");
    if (!Sheet(shots).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        return 1;
    }
    std::printf("%s\n", path.toUtf8().constData());
    return 0;
}
