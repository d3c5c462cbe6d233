// A picture of a room window with live microphones, drawn with the shipped
// skins, pack and real parts on a scripted room engine and scripted media
// engines: two public microphones playing (one the user's own), one empty,
// and a private microphone window over the room.
//
//   RoomMicrophonesSheet <program folder> <output png>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Testing/QueuedEvents.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/Media/FakeAVEngine.h"
#include "tests/support/ProgramDataModule.h"

using namespace corvane;
using namespace roomtest;
using corvane::media::TAVPicture;
using corvane::media::test::FakeAVEngine;
using corvane::media::test::FakeAVEngines;

namespace {

// A picture of soft colour bands that differ per holder.
TAVPicture Picture(int seed) {
    TAVPicture p;
    p.Width = 320;
    p.Height = 240;
    p.Bgra.resize(static_cast<std::size_t>(p.Width) * p.Height * 4);
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            std::uint8_t* px = &p.Bgra[(static_cast<std::size_t>(y) * p.Width + x) * 4];
            const double r = std::hypot(x - 160.0 - seed * 20, y - 110.0);
            const bool face = r < 60;
            px[0] = static_cast<std::uint8_t>(face ? 150 : 90 + seed * 40);
            px[1] = static_cast<std::uint8_t>(face ? 190 : 60 + y / 3);
            px[2] = static_cast<std::uint8_t>(face ? 230 : 40 + x / 4);
            px[3] = 255;
        }
    return p;
}

void Play(FakeAVEngine* engine, int seed) {
    engine->RaiseVideoOut();
    engine->RaisePicture(Picture(seed));
    std::vector<std::int16_t> fft;
    for (int j = 0; j < 8; ++j) {
        fft.push_back(static_cast<std::int16_t>(80 + ((j * 37 + seed * 50) % 170)));
        fft.push_back(0);
    }
    engine->RaiseFFT(fft);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: RoomMicrophonesSheet <program folder> <output png>\n");
        return 2;
    }
    TGuiHarness gui;
    // The chat input's caret shows steadily: the shot does not depend on
    // how long the loop took to get there.
    QApplication::setCursorFlashTime(0);
    auto module = std::make_unique<test_support::TProgramDataModule>(argv[1]);
    AppPath = std::string(argv[1]) + "/";

    QImage shot;
    {
        FakeLoaderState engines;
        engines.myself.UserId = 5001;
        engines.myself.Nickname = "演示用户";
        engines.myself.Role = 1;
        FakeAVEngines av;
        auto* hall = gui.App().CreateForm<TForm>();
        TfrmRoom::TParts parts{std::make_unique<FakeLoader>(engines), nullptr, nullptr,
                               &TRoomPartViews::Make};
        parts.AVEngines = av.Factory();
        TfrmRoom* room = TfrmRoom::Create(hall, std::move(parts));
        if (room == nullptr)
            return 1;
        room->EnterRoom({1001, 5001, "", "digest", 10086, 0});
        auto report = [&](const std::function<void(IClientViewSink&)>& r) { engines.Current()->Report(r); };
        report([](IClientViewSink& s) { s.OnRoomEntered("演示房间", "", 1001, 300, 40, 1, 100); });
        if (!DeliverQueuedEvents(gui))
            return 1;
        struct Holder {
            bool mine;
            int id;
            const char* nick;
            int role, level, kind, index;
        } holders[] = {{false, 10002, "公麦主持", 50, 1020, 1, 0},
                       {true, 5001, "演示用户", 1, 100, 1, 1},
                       {false, 10005, "私麦用户", 1, 2010, 2, -1}};
        int seed = 0;
        for (const Holder& h : holders) {
            report([&](IClientViewSink& s) {
                s.OnUserEnter(h.id, h.nick, 1, h.role, h.level, 2016, h.kind, 1, 0, 0, 0);
                s.OnMicOpened(h.mine ? 1 : 0, h.id, h.nick, h.role, h.level, h.kind, h.index, 0x0100007F, 0,
                              7000);
            });
            gui.ProcessMessages();
            Play(av.Last(), seed++);
        }
        if (!DeliverQueuedEvents(gui))
            return 1;
        shot = gui.RenderWindow(room);
        room->Free();
    }
    module.reset();
    const QString path = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return shot.save(path) ? 0 : 1;
}
