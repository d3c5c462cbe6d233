// The contact sheet of the video windows drawn with the shipped first skin
// and resource pack on a scripted media engine: empty, waiting for the first
// picture with the tool strip, playing with the spectrum, the video switched
// off, a private window, and the viewer dialog, in one PNG for a person to
// look at.
//
//   AVContactSheet <program folder> <output png>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/PersonMicManage.h"
#include "Client/ClientUI/AV/frmPersonMic.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Testing/QueuedEvents.h"
#include "tests/support/Media/FakeAVEngine.h"
#include "tests/support/ProgramDataModule.h"

using namespace corvane;
using corvane::media::TAVPicture;
using corvane::media::test::FakeAVEngines;

namespace {

// Gap around and between the pictures, and the strip above each one that holds its title.
constexpr int kMargin = 10, kLabelH = 24;

// A camera-like test picture: colour bars over a gradient, a moving square.
TAVPicture TestPicture(int frame) {
    TAVPicture p;
    p.Width = 320;
    p.Height = 240;
    p.Bgra.resize(static_cast<std::size_t>(p.Width) * p.Height * 4);
    const std::uint8_t bars[7][3] = {{192, 192, 192}, {0, 192, 192}, {192, 192, 0}, {0, 192, 0},
                                     {192, 0, 192},   {0, 0, 192},   {192, 0, 0}};
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            std::uint8_t* px = &p.Bgra[(static_cast<std::size_t>(y) * p.Width + x) * 4];
            if (y < 160) {
                // Maps 320 columns onto seven bars without running past the table: x = 45 gives
                // 315 / 320 = 0, x = 46 gives bar 1 and x = 319 gives bar 6.
                const auto* bar = bars[x * 7 / p.Width];
                px[0] = bar[0], px[1] = bar[1], px[2] = bar[2];
            } else {
                const auto g = static_cast<std::uint8_t>(x * 255 / p.Width);
                px[0] = g, px[1] = g, px[2] = g;
            }
            // Frame 1 puts the square at columns 52 to 91, frame 5 at 100 to 139; its rows, 90 to
            // 129, stay inside the bars.
            const int sx = 40 + frame * 12;
            if (x >= sx && x < sx + 40 && y >= 90 && y < 130)
                px[0] = 20, px[1] = 20, px[2] = 230;
            px[3] = 255;
        }
    return p;
}

// Eight pairs, the second value of each being 0. The squared sine keeps the first between 60 and
// 250, so no bar is empty; j = 0 gives 88.
std::vector<std::int16_t> Spectrum() {
    std::vector<std::int16_t> v;
    for (int j = 0; j < 8; ++j) {
        v.push_back(static_cast<std::int16_t>(60 + 190 * std::sin(j * 0.7 + 0.4) * std::sin(j * 0.7 + 0.4)));
        v.push_back(0);
    }
    return v;
}

struct TShot {
    std::string title;
    QImage image;
};

class TSheet {
public:
    TSheet(TGuiHarness& gui, FakeAVEngines& engines) : gui_(gui), engines_(engines) {
        host_ = gui.App().CreateForm<TForm>();
        host_->SetBounds(0, 0, 1000, 300);
        host_->Show();
    }

    // Each call places its window 250 to the right of the one before, which leaves a gap of 8. The
    // fake factory is set here, before a caller can reach OpenAV.
    TframeAVShow* Window(bool movable) {
        auto* w = new TframeAVShow(host_);
        w->SetParent(host_);
        w->SetBounds(left_, 10, 242, 206);
        left_ += 250;
        w->SetEngineFactory(engines_.Factory(), {10001, 1, 1});
        if (movable)
            w->MakeMovable();
        return w;
    }
    // The point is taken inside the window and turned into screen coordinates, since that is what
    // the pointer is moved in; the advance gives the tool strip time to appear.
    void Hover(TframeAVShow* w) {
        const TPoint origin = w->ClientToScreen(TPoint{0, 0});
        gui_.MovePointer({origin.X + 60, origin.Y + 60});
        gui_.Advance(500);
    }
    // Works on whatever engine Last() returns, so call it straight after the OpenAV of the window
    // meant and before another one is opened. Messages run between the two events, so that the
    // window has handled the video output before its picture arrives.
    void Playing(int frame) {
        engines_.Last()->RaiseVideoOut();
        gui_.ProcessMessages();
        engines_.Last()->RaisePicture(TestPicture(frame));
        engines_.Last()->RaiseFFT(Spectrum());
    }
    QImage Shot(TControl* c) {
        Settle();
        return gui_.Render(c);
    }
    // What the window queued (its paints included) has run.
    void Settle() {
        if (!DeliverQueuedEvents(gui_)) {
            // Ends the whole program, so a sheet with half-drawn windows is never saved.
            std::fprintf(stderr, "AVContactSheet: the queued events never ran\n");
            std::exit(1);
        }
    }

    std::vector<TShot> Take() {
        std::vector<TShot> shots;
        TframeAVShow* empty = Window(false);
        shots.push_back({"空窗口", Shot(empty)});

        TframeAVShow* waiting = Window(false);
        waiting->OpenAV(false, 10002, "等待中的主持", 1, 1020, 1, "127.0.0.1", 7000, 100, 0);
        Hover(waiting);
        shots.push_back({"等待首帧 + 工具条", Shot(waiting)});

        TframeAVShow* playing = Window(false);
        playing->OpenAV(false, 10003, "公麦主持", 50, 1020, 1, "127.0.0.1", 7000, 100, 0);
        Playing(1);
        // The pointer still rests where Hover left it; it is moved off so that this shot shows no
        // hover effects.
        gui_.MovePointer({-100, -100});
        gui_.Advance(500);
        shots.push_back({"播放 + 频谱", Shot(playing)});

        TframeAVShow* off = Window(false);
        off->OpenAV(false, 10004, "视频已关", 1, 100, 1, "127.0.0.1", 7000, 100, 0);
        Playing(3);
        // Switched off only after a picture has played, so the shot shows the window leaving a
        // running video.
        off->btnVideoSwitchClick();
        shots.push_back({"视频关闭", Shot(off)});
        gui_.MovePointer({-100, -100});

        TframeAVShow* priv = Window(true);
        priv->OpenAV(false, 10005, "私麦用户", 1, 2010, 2, "127.0.0.1", 7000, 100, 0);
        Playing(5);
        Hover(priv);
        shots.push_back({"私麦 (可拖动, 关闭按钮)", Shot(priv)});

        // Declared before the dialog, which is given its address, so that it is destroyed after
        // it.
        TPersonMicManage viewers;
        viewers.Add({10006, "观众甲", 1020, 1, TDateTime::Now()});
        viewers.Add({10007, "观众乙", 100, 1, TDateTime::Now()});
        viewers.Add({10008, "观众丙", 2010, 1, TDateTime::Now()});
        TfrmPersonMic dialog(nullptr, gKestrine->skinData1.get());
        dialog.SetManage(&viewers);
        dialog.Show();
        Settle();
        shots.push_back({"我的私麦", gui_.RenderWindow(&dialog)});
        return shots;
    }

private:
    TGuiHarness& gui_;
    FakeAVEngines& engines_;
    TForm* host_ = nullptr;
    int left_ = 10;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: AVContactSheet <program folder> <output png>\n");
        return 2;
    }
    TGuiHarness gui;
    auto module = std::make_unique<test_support::TProgramDataModule>(argv[1]);
    AppPath = std::string(argv[1]) + "/";

    // Kept outside the block: the images outlive the windows and engines they were taken from,
    // which are gone before the module is reset.
    std::vector<TShot> shots;
    {
        FakeAVEngines engines;
        TSheet sheet(gui, engines);
        shots = sheet.Take();
    }
    // Two images 242 wide give 10 + 252 + 252 = 514; the height follows the tallest image.
    int width = kMargin, height = 0;
    for (const TShot& s : shots) {
        width += s.image.width() + kMargin;
        height = std::max(height, s.image.height());
    }
    QImage out(width, height + kLabelH + 2 * kMargin, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setPen(Qt::black);
    int x = kMargin;
    for (const TShot& s : shots) {
        p.drawText(x, 16, QString::fromStdString(s.title));
        p.drawImage(x, kLabelH, s.image);
        x += s.image.width() + kMargin;
    }
    // Painting has to be finished before the image is saved.
    p.end();
    module.reset();
    const QString path = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Exit code 1 means the PNG could not be written; 2 is kept for missing arguments.
    return out.save(path) ? 0 : 1;
}
