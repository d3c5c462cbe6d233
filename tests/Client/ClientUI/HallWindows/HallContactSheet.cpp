// The contact sheet of the hall's windows drawn with the shipped first skin:
// the hall with sample top-bar values and a page, the personal bank, the
// update window part-way through a download, the sign-up window and the
// login window, in one PNG for a person to look at.
//
//   HallContactSheet <program folder> <output png>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Client/ClientUI/HallWindows/frmDownload.h"
#include "Client/ClientUI/HallWindows/frmHall.h"
#include "Client/ClientUI/HallWindows/frmPersonBank.h"
#include "Client/ClientUI/HallWindows/frmWbRegist.h"
#include "Client/ClientUI/Login/frmLogin.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Testing/QueuedEvents.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinOfficeListBox.h"
#include "tests/support/ProgramDataModule.h"

using namespace corvane;

namespace {

// The margin separates the pictures from each other and from the sheet's edge; the label height is
// the strip above a picture that holds its name.
constexpr int kMargin = 10, kLabelH = 24;

// Accepts a download and never reports on it; DownloadShot sends the messages itself. The id 1
// returned here must match the one in those messages.
class TSheetService : public TInterfacedObject<IDownLoadService> {
public:
    std::int32_t PrepareService() override { return 0; }
    std::uint32_t AddDownload(TDownloadTask) override { return 1; }
    void CancelDownload(std::uint32_t) override {}
};

// Lets the login window be built without a server: a login goes nowhere, and locking an account
// succeeds.
class TSheetLoginHall : public ILoginHall {
public:
    void ConnectLoginServer(const std::string&, const std::string&) override {}
    bool LockAccount(const std::string&) override { return true; }
    void ReleaseAccountMutex() override {}
};

// Stops the sheet when what it waits for never comes.
void Require(bool arrived, const char* what) {
    // Ends the whole program with status 1, so an incomplete sheet is never written.
    if (!arrived) {
        std::fprintf(stderr, "HallContactSheet: %s never came\n", what);
        std::exit(1);
    }
}

// The order matters: the form is shown, then the events this queued are delivered, and only then
// is it drawn. Drawn earlier, it could lack whatever those events still change.
QImage Shot(TGuiHarness& gui, TCustomForm& form) {
    form.Show();
    Require(DeliverQueuedEvents(gui), "the shown window's queued events");
    return gui.RenderWindow(&form);
}

// Waits for `browser` to have shown its page.
void WaitPage(TGuiHarness& gui, TWebBrowser& browser) {
    // Both conditions are needed: before the first page there is no document, and while a page
    // loads the browser is busy. Gives up after ten seconds.
    Require(gui.ProcessEventsUntil([&] { return browser.Document() != nullptr && !browser.Busy(); }, 10000),
            "the page");
}

QImage HallShot(TGuiHarness& gui) {
    TfrmHall::TSettings settings;
    settings.SiteUrl = [](int) { return std::string("about:blank"); };
    // Does nothing, so no outside browser can be opened from here.
    settings.OpenUrl = [](const std::string&) {};
    TfrmHall hall(nullptr, settings);
    hall.SetCaption("大厅(演示用户)");
    hall.lbName->SetCaption("演示用户(10001)");
    hall.lbGoldScore->SetCaption("100000");
    hall.lbGiftScore->SetCaption("1000");
    hall.lbLevel->SetCaption("普通会员");
    hall.lbCount->SetCaption("8");
    for (const char* area : {"演示大厅1", "演示大厅2"}) {
        TskSkinOfficeItem* item = hall.lstNavigate->Items().Add();
        item->SetTitle(area);
        item->SetCaption("当前在线人数:4");
        // The item is already in the list, so Count() - 1 is its own index: picture 0 for the
        // first area, 1 for the second.
        item->SetImageIndex(hall.lstNavigate->Items().Count() - 1);
    }
    // The blank page only provides a document to write into; without the wait, Document() could
    // still be null below.
    hall.wbHall->Navigate("about:blank");
    WaitPage(gui, *hall.wbHall);
    hall.wbHall->Document()->Write(
        "<html><body><h2>大厅</h2><table><tr><td><a href=\"room:1001,0,10086,0\">演示房间</a></td>"
        "<td>1001</td><td>当前在线：3</td></tr><tr><td><a href=\"room:1003,0,10088,0\">音乐厅</a></td>"
        "<td>1003</td><td>当前在线：5</td></tr></table></body></html>");
    // The hall maximises itself on activation; the sheet shows its own size.
    hall.OnActivate = nullptr;
    return Shot(gui, hall);
}

QImage BankShot(TGuiHarness& gui) {
    // The empty interface means no bank connection, so the window is drawn as it looks without
    // one.
    TfrmPersonBank bank(nullptr, [] { return TInterfacePtr<ITarnwick>(); });
    return Shot(gui, bank);
}

QImage DownloadShot(TGuiHarness& gui) {
    TfrmDownload::TSettings settings;
    settings.CreateService = [] { return TInterfacePtr<IDownLoadService>(new TSheetService); };
    settings.SiteUrl = [](int) { return std::string("http://127.0.0.1/update.exe"); };
    TfrmDownload window(nullptr, settings);
    // Show starts the download and gives the window its job id, so it has to come before the
    // messages.
    window.Show();
    window.Perform(WM_DOWNLOAD_BEGIN, 1, 2500000);
    // 1250000 of 2500000 bytes puts the gauge at 50.
    window.Perform(WM_DOWNLOAD_PROGRESS, 1, 1250000);
    QImage shot = Shot(gui, window);
    // Sent after the picture is taken, so it leaves no trace on the sheet. It ends the download
    // before the local window goes, and its message box is answered by the responder set in main.
    window.Perform(WM_DOWNLOAD_ERROR, 1, 0);
    return shot;
}

// The sign-up window showing `page`.
QImage SignUpShot(TGuiHarness& gui, const char* page) {
    TfrmWbRegist::TSettings settings;
    settings.SiteUrl = [](int) { return std::string("about:blank"); };
    auto* window = new TfrmWbRegist(nullptr, settings);
    window->Show();
    // The page from the site address has to be there first, because Write needs its document.
    WaitPage(gui, *window->wbRgst);
    window->wbRgst->Document()->Write(page);
    QImage shot = Shot(gui, *window);
    // The picture is a value of its own and outlives the window.
    delete window;
    return shot;
}

// The account the site made, as its result page shows it.
constexpr const char* kSignedUpPage =
    "<html><body><h3>用户注册</h3><p>注册成功！</p><p>帐号：<span id=\"Account\">10006</span></p>"
    "<p>密码：<span id=\"LogonPassword\">secret1</span></p></body></html>";

// The sign-up page's form as the site serves it, drawn with the skin.
constexpr const char* kSignUpFormPage =
    "<html><body><h2>注册新帐号</h2><form method=\"post\" action=\"register.html\">"
    "<input type=\"hidden\" name=\"mode\" value=\"0\">"
    "<p>帐号：<input name=\"name\" maxlength=\"31\" value=\"newbie\"></p>"
    "<p>昵称：<input name=\"nickname\" maxlength=\"31\"></p>"
    "<p>密码：<input name=\"password\" type=\"password\" maxlength=\"32\" value=\"secret\"></p>"
    "<p>地区：<select name=\"area\"><option>电信</option><option>网通</option></select> "
    "<input type=\"checkbox\" name=\"agree\" checked> 同意条款</p>"
    "<p><input type=\"submit\" value=\"注册\"></p></form></body></html>";

QImage LoginShot(TGuiHarness& gui, const std::string& folder) {
    // Declared before the login window, which keeps using it, and so destroyed after it.
    TSheetLoginHall hall;
    // The skin stays the property of gKestrine, so the program's data module must be alive here.
    TfrmLogin login(nullptr, hall, folder, gKestrine->skinData1.get());
    return Shot(gui, login);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: HallContactSheet <program folder> <output png>\n");
        // 2 means wrong usage, 1 a page that never came or a sheet that could not be saved.
        return 2;
    }
    TGuiHarness gui;
    // Answers each dialog at once, since nobody is there to press a button and the program would
    // otherwise hang.
    SetDialogResponder([](const TDialogRequest&) { return TDialogAnswer{IDYES}; });
    // Made before the first window, because the windows take their skin from the program data it
    // loads.
    auto module = std::make_unique<test_support::TProgramDataModule>(argv[1]);

    // A braced list is evaluated from left to right, so the windows are shown one after another.
    // The hall must stay first: the layout below gives entry 0 a row of its own.
    const std::pair<const char*, QImage> shots[] = {{"TfrmHall", HallShot(gui)},
                                                    {"TfrmPersonBank", BankShot(gui)},
                                                    {"TfrmDownload", DownloadShot(gui)},
                                                    {"TfrmWbRegist", SignUpShot(gui, kSignedUpPage)},
                                                    {"TfrmWbRegist form", SignUpShot(gui, kSignUpFormPage)},
                                                    {"TfrmLogin", LoginShot(gui, argv[1])}};
    const QImage& hall = shots[0].second;
    // The other windows share one row: their widths add up, each with a margin after it, and the
    // tallest sets the row's height.
    int smallWidth = 0, smallHeight = 0;
    for (std::size_t i = 1; i < std::size(shots); ++i) {
        smallWidth += shots[i].second.width() + kMargin;
        smallHeight = std::max(smallHeight, shots[i].second.height());
    }
    // Example: a hall of 1000 x 700 above a row 900 wide and 200 high gives 1000 + 20 = 1020 by
    // 700 + 200 + 48 + 30 = 978.
    QImage sheet(std::max(hall.width(), smallWidth) + 2 * kMargin,
                 hall.height() + smallHeight + 2 * kLabelH + 3 * kMargin, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    // drawText takes the baseline, so 16 puts the name inside the 24-pixel strip above the
    // picture.
    p.drawText(kMargin, 16, shots[0].first);
    p.drawImage(kMargin, kLabelH, hall);
    int x = kMargin;
    // Top of the second row. For a hall 700 high it is 24 + 700 + 10 = 734, with the names at 750
    // and the pictures from 758.
    const int y = kLabelH + hall.height() + kMargin;
    for (std::size_t i = 1; i < std::size(shots); ++i) {
        p.drawText(x, y + 16, shots[i].first);
        p.drawImage(x, y + kLabelH, shots[i].second);
        x += shots[i].second.width() + kMargin;
    }
    // The painter has to let go of the image before the image is saved.
    p.end();
    SetDialogResponder(nullptr);
    // Released by hand while the harness still exists and after the last window is gone.
    module.reset();
    const QString out = QString::fromLocal8Bit(argv[2]);
    // Saving does not create folders, so the target folder is made first; if that fails, save
    // fails too and the exit code tells.
    QDir().mkpath(QFileInfo(out).absolutePath());
    return sheet.save(out) ? 0 : 1;
}
