// What the program's windows cost at rest on a real X server: the login
// window, the hall, a room window before it enters ("room") and one inside a
// demo room on loopback ("inroom": a VIP user whose rank icon moves, the
// castle page with its marquee and clock in the note; "inroom-min": the same
// minimised, when nothing of it should move), each shown alone in a process of
// its own (the program's start-up with its hidden windows, the login window
// hidden for the other two), left alone for a while, beside an empty plain
// Qt window of the same size measured the same way in the same run. Prints
// CPU time and wake-ups (context switches) per second of each, and ratios.
// Each window is measured twice: as it shows itself ("shown": the login
// window focuses its account edit, so its caret blinks), and with the first
// edit of the window focused ("edit"), beside a plain window with one line
// edit focused.
//
// The empty plain window does nothing at rest, while the room inside a room
// moves things: "inroom" is also measured beside a plain window doing the
// same visible work by plain Qt means (TEqualWorkWindow), its "equal ratio".
//
// "rest" is the program as a user leaves it in a room of his own: the hall
// and the room window, entered by an ordinary member (level 100, whose rank
// icon glints) alone in the room, the chat editor focused, the pointer away.
// Its yardsticks are the plain Qt hall and room (bench/PlainHallRoomWindows.h)
// shown the same way ("plain": their editor's caret blinks), and the same
// windows whose user row's rank icon glints as ours does, from the same
// pictures ("equal").
//
//   IdleWindowsBench [seconds] [window...]   (default 30 s, every window;
//                                             needs DISPLAY, e.g. xvfb-run -a)
//   (it starts itself with --measure <window> <seconds> [edit|shown],
//    --plain <width> <height> <seconds>, --equal <width> <height>
//    <seconds> and --plain-rest <seconds> [glint] for the measured runs)

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomParts/MarqueeScroller.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Client/Program/ClientStartup.h"
#include "Client/Program/ProgramHall.h"
#include "Client/Program/ProgramParts.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/CustomEdit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Host/QtHost.h"
#include "bench/PlainHallRoomWindows.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomInfo.h"
#include "tools/RoomServer/DemoRoomServer.h"

extern char** environ;

namespace {

// Time for the window to settle (first paints, pages, fonts) before the
// measured span starts.
constexpr int kSettleMs = 2000;
// How long the room window may take to enter the demo room.
constexpr int kEnterMs = 10000;
constexpr std::int32_t kRoomId = 77;
constexpr std::int32_t kVipUser = 1003;  // level 1010: a moving rank icon
constexpr std::int32_t kMember = 1004;   // level 100: the demo community's own user
constexpr int kMemberLevel = 100;
constexpr std::uint32_t kLoopback = 0x0100007F;  // 127.0.0.1, network byte order

std::string gSelf;

struct TUsage {
    double cpuSeconds = 0;
    long switches = 0;
};

TUsage Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    TUsage u;
    u.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    u.switches = usage.ru_nvcsw + usage.ru_nivcsw;
    return u;
}

// After the settle time, measures `seconds` of rest and prints
// "width height cpu-ms-per-s wakeups-per-s" on one line, then ends.
void MeasureThenExit(int width, int height, int seconds) {
    // The pointer away from every window: nothing hovered.
    QCursor::setPos(0, 0);
    QTimer::singleShot(kSettleMs, [=] {
        auto start = std::make_shared<TUsage>(Now());
        QTimer::singleShot(seconds * 1000, [=] {
            const TUsage end = Now();
            std::printf("%d %d %.3f %.2f\n", width, height,
                        (end.cpuSeconds - start->cpuSeconds) * 1000.0 / seconds,
                        static_cast<double>(end.switches - start->switches) / seconds);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
}

// The first edit of the form, to give the focus to.
corvane::TWinControl* FirstEdit(corvane::TWinControl& parent) {
    for (int n = 0; n < parent.ControlCount(); ++n) {
        auto* control = dynamic_cast<corvane::TWinControl*>(parent.Controls(n));
        if (!control || !control->Visible())
            continue;
        if (dynamic_cast<corvane::TCustomEdit*>(control))
            return control;
        if (auto* found = FirstEdit(*control))
            return found;
    }
    return nullptr;
}

void Measure(corvane::TCustomForm& form, bool focus, int seconds) {
    if (focus) {
        corvane::TWinControl* edit = FirstEdit(form);
        if (!edit) {
            std::printf("no-edit\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        edit->SetFocus();
    }
    MeasureThenExit(form.Width(), form.Height(), seconds);
}

// The Qt host with the build's program folder, where the engine finds the
// socket library.
class TProgramFolderHost final : public corvane::IHostApplication {
public:
    explicit TProgramFolderHost(corvane::TQtHost& qt) : qt_(qt) {}
    std::string ProgramFolder() const override { return CORVANE_PROGRAM_DIR "/"; }
    const corvane::IClock& Clock() const override { return qt_.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t ms, std::function<void()> tick) override {
        return qt_.StartTimer(ms, std::move(tick));
    }
    void StopTimer(corvane::TimerId id) override { qt_.StopTimer(id); }
    void Post(std::function<void()> call) override { qt_.Post(std::move(call)); }
    bool PostMessage(corvane::WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
        return qt_.PostMessage(w, m, wp, lp);
    }
    void HandleException(std::string_view what) override { qt_.HandleException(what); }
    void PlaySoundFile(const std::string& path) override { qt_.PlaySoundFile(path); }

private:
    corvane::TQtHost& qt_;
};

// The demo room the "inroom" window enters, in this process on loopback.
struct TBenchRoom {
    TDemoRoomServer server;
    std::unique_ptr<TDemoRoom> room;

    bool Start() {
        if (!server.Listen(0))
            return false;
        room = std::make_unique<TDemoRoom>(server, DemoRoomInfo(kRoomId, "休息室"));
        room->AddAccount({kVipUser, "小刚", 1, 1010, 50000, 5000});
        room->AddAccount({kMember, "演示用户", 1, kMemberLevel, 100000, 1000});
        room->SetNotice(0, "欢迎来到休息室");
        return true;
    }
};

// Calls `then` once `done` holds, looking every 50 ms; gives up after `ms`.
void WhenReady(std::function<bool()> done, int ms, std::function<void()> then) {
    if (done()) {
        then();
        return;
    }
    if (ms <= 0) {
        std::printf("not-ready\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    QTimer::singleShot(50, [done = std::move(done), ms, then = std::move(then)]() mutable {
        WhenReady(std::move(done), ms - 50, std::move(then));
    });
}

int RunWindow(int argc, char** argv, const std::string& window, int seconds, bool focus) {
    QApplication qt(argc, argv);
    corvane::TApplication application;
    corvane::TQtHost host;
    corvane::ConnectHost(host);
    SetApplication(&host);
    TProgramParts parts(CORVANE_PROGRAM_DIR "/", &host);
    TClientStartup::TParts steps = parts.Steps();
    TfrmRoom* room = nullptr;
    TClientStartup* startup = nullptr;
    TBenchRoom benchRoom;
    TProgramFolderHost programHost(host);
    steps.CreateLogin = [&, create = steps.CreateLogin](ILoginHall& hall) {
        std::unique_ptr<corvane::TCustomForm> login = create(hall);
        corvane::TCustomForm* shownLogin = login.get();
        login->OnShow = [&, shownLogin, shown = login->OnShow](corvane::TObject* sender) {
            if (shown)
                shown(sender);
            // After the show has finished: the other windows replace the login window.
            QTimer::singleShot(0, [&, shownLogin] {
                if (window == "login") {
                    Measure(*shownLogin, focus, seconds);
                    return;
                }
                shownLogin->Hide();
                // The hall and what it made (the emotion picker, the quick-gift pop-up) exist.
                IStartupHall* hall = startup->BuildHall();
                if (window == "hall") {
                    corvane::TCustomForm& form = hall->Form();
                    form.Show();
                    Measure(form, focus, seconds);
                    return;
                }
                // The hall stays open beside a room the user entered.
                if (window == "rest")
                    hall->Form().Show();
                TfrmRoom::TParts roomParts;
                roomParts.EngineLoader = std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR);
                roomParts.MakeViews = &TRoomPartViews::Make;
                // The engine is made with the window, on the host installed then.
                if (window != "room")
                    SetApplication(&programHost);
                room = TfrmRoom::Create(nullptr, std::move(roomParts));
                if (!room) {
                    std::printf("no-room\n");
                    std::fflush(stdout);
                    std::_Exit(0);
                }
                if (window == "room") {
                    room->Show();
                    Measure(*room, focus, seconds);
                    return;
                }
                if (!benchRoom.Start()) {
                    std::printf("no-server\n");
                    std::fflush(stdout);
                    std::_Exit(0);
                }
                room->AddServerAddress(static_cast<std::int32_t>(kLoopback));
                const std::int32_t user = window == "rest" ? kMember : kVipUser;
                room->EnterRoom(
                    {kRoomId, user, "", "0123456789abcdef0123456789abcdef", benchRoom.server.Port(), 0});
                auto* views = dynamic_cast<TRoomPartViews*>(&room->Views());
                WhenReady(
                    [&, views, user] {
                        return room->Visible() && views && views->UserList().FindUser(user) != nullptr;
                    },
                    kEnterMs,
                    [&] {
                        if (window == "rest") {
                            // As the room shows itself: its chat editor focused.
                            MeasureThenExit(room->Width(), room->Height(), seconds);
                            return;
                        }
                        TCastleRecord castle;
                        castle.KingId = kVipUser;
                        castle.KingNick = "小刚";
                        castle.SinceTime = TDateTime(TDateTime::Now().Days() - 1.5);
                        benchRoom.room->SetCastle(castle);
                        if (window == "inroom-min")
                            room->SetWindowState(corvane::wsMinimized);
                        Measure(*room, focus, seconds);
                    });
            });
        };
        return login;
    };
    TClientStartup started(application, std::move(steps));
    startup = &started;
    started.Run();
    return 1;  // the login window never showed
}

// What the "inroom" window visibly does at rest, done by plain Qt means:
// the castle line scrolling in the note's strip by its marquee's step and
// delay, the castle clock's text changing once a second, and a list row
// whose rank icon moves at the user list's pace.
class TEqualWorkWindow : public QWidget {
public:
    // The castle page's marquee: "scrollAmount=2 scrollDelay=2", the delay
    // clamped as the note clamps it.
    static constexpr int MarqueeStep = 2;
    static constexpr int MarqueeDelayMs = TMarqueeScroller::MinDelay;
    static constexpr int ClockMs = 1000;
    static constexpr int IconMs = 250;  // the user list's animation
    static constexpr int IconCells = 4;
    static constexpr int IconSize = 16;

    TEqualWorkWindow(int width, int height) {
        resize(width, height);
        const corvane::TRect note = TfrmRoom::NoteBounds;
        marquee_ = new TMarquee(this);
        marquee_->setGeometry(note.Left, note.Top, note.Width(), note.Height());
        clock_ = new QLabel(this);
        clock_->setTextFormat(Qt::RichText);
        clock_->setGeometry(note.Left, note.Bottom + 4, note.Width(), note.Height());
        list_ = new QListWidget(this);
        list_->setGeometry(width - 220, 120, 200, 300);
        list_->setIconSize(QSize(IconSize, IconSize));
        for (int n = 0; n < IconCells; ++n) {
            QPixmap cell(IconSize, IconSize);
            cell.fill(QColor::fromHsv(n * 90, 200, 220));
            icons_.emplace_back(cell);
        }
        row_ = new QListWidgetItem(icons_[0], QString::fromUtf8("小刚"), list_);
        started_ = QDateTime::currentDateTime().addSecs(-36 * 3600);
        ShowClock();
        connect(&clockTimer_, &QTimer::timeout, this, [this] { ShowClock(); });
        clockTimer_.start(ClockMs);
        connect(&iconTimer_, &QTimer::timeout, this, [this] {
            cell_ = (cell_ + 1) % IconCells;
            row_->setIcon(icons_[static_cast<std::size_t>(cell_)]);
        });
        iconTimer_.start(IconMs);
    }

private:
    // One line of rich text laid out once, moved in from the right edge and
    // out at the left; each step scrolls what shows and paints the strip
    // that comes in.
    class TMarquee : public QWidget {
    public:
        explicit TMarquee(QWidget* parent) : QWidget(parent) {
            setAttribute(Qt::WA_OpaquePaintEvent);
            text_.setDocumentMargin(0);
            text_.setHtml(QString::fromUtf8(
                "<span style=\"color:#0182db; font-size:11pt\">小刚(1003) 用<b style=\"color:#e95d00\">"
                "0个骑兵</b>攻下了主城送给 (0) ,他们成为了岚莓社区城主城后。<span style=\"color:#808080; "
                "font-size:12px\">(成功守城:<span style=\"color:#f90881; font-weight:bold\">1天12小时0分0秒"
                "</span>)</span></span>"));
            text_.setTextWidth(-1);
            connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
            timer_.start(MarqueeDelayMs);
        }

    protected:
        void paintEvent(QPaintEvent* event) override {
            QPainter painter(this);
            painter.fillRect(event->rect(), QColor(0xFE, 0xE9, 0xBC));
            const qreal top = (height() - text_.size().height()) / 2;
            painter.translate(width() - offset_, top);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(event->rect()).translated(offset_ - width(), -top);
            text_.documentLayout()->draw(&painter, context);
        }

    private:
        void Step() {
            offset_ += MarqueeStep;
            if (offset_ > width() + static_cast<int>(text_.size().width())) {
                offset_ = 0;
                update();
                return;
            }
            scroll(-MarqueeStep, 0);
        }

        QTextDocument text_;
        QTimer timer_;
        int offset_ = 0;
    };

    void ShowClock() {
        const qint64 held = started_.secsTo(QDateTime::currentDateTime());
        clock_->setText(
            QString::fromUtf8("<span style=\"color:#f90881; font-weight:bold\">%1天%2小时%3分%4秒</span>")
                .arg(held / 86400)
                .arg(held % 86400 / 3600)
                .arg(held % 3600 / 60)
                .arg(held % 60));
    }

    TMarquee* marquee_;
    QLabel* clock_;
    QListWidget* list_;
    QListWidgetItem* row_;
    std::vector<QIcon> icons_;
    int cell_ = 0;
    QDateTime started_;
    QTimer clockTimer_;
    QTimer iconTimer_;
};

// The cells of the rank icon of a level-100 user as the program's resource
// pack has them (the first four of its "UserOrder" strip), with their key
// colour (each cell's bottom-left pixel) clear.
std::vector<QImage> RankCells() {
    QResource::registerResource(QStringLiteral(CORVANE_PROGRAM_DIR "/Kestrine.rcc"));
    const QImage strip = QImage(QStringLiteral(":/BMP/UserOrder")).convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> cells;
    for (int n = 0; n < 4 && strip.width() >= (n + 1) * 16; ++n) {
        QImage cell = strip.copy(n * 16, 0, 16, 16);
        const QRgb key = cell.pixel(0, 15);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (cell.pixel(x, y) == key)
                    cell.setPixel(x, y, 0);
        cells.push_back(cell);
    }
    return cells;
}

// The plain Qt hall and room at rest, shown as the program shows its own:
// the room last, its chat editor focused; with `glint`, the user row's rank
// icon steps through its cells every 250 ms as the program's user list does,
// set again only when the next cell looks different.
int RunPlainRest(int argc, char** argv, int seconds, bool glint) {
    QApplication qt(argc, argv);
    std::unique_ptr<QWidget> hall = bench::PlainHall();
    bench::TPlainRoom room = bench::PlainRoom();
    const std::vector<QImage> cells = glint ? RankCells() : std::vector<QImage>{};
    QListWidgetItem* row = room.users->item(0);
    QTimer tick;
    std::size_t shown = 0;
    std::size_t phase = 0;
    if (!cells.empty()) {
        row->setIcon(QIcon(QPixmap::fromImage(cells[0])));
        QObject::connect(&tick, &QTimer::timeout, [&] {
            phase = (phase + 1) % cells.size();
            if (cells[phase] == cells[shown])
                return;
            shown = phase;
            row->setIcon(QIcon(QPixmap::fromImage(cells[shown])));
        });
        tick.start(250);
    }
    hall->show();
    room.window->show();
    room.window->activateWindow();
    room.editor->setFocus();
    MeasureThenExit(room.window->width(), room.window->height(), seconds);
    return qt.exec();
}

// A plain Qt window made by `make` (after the application), shown and
// measured; with the focus: one line edit in it, so its caret blinks as
// ours do.
int RunQtWindow(int argc, char** argv, int width, int height, int seconds, bool focus,
                const std::function<std::unique_ptr<QWidget>()>& make) {
    QApplication qt(argc, argv);
    std::unique_ptr<QWidget> window = make();
    std::unique_ptr<QLineEdit> edit;
    if (focus) {
        edit = std::make_unique<QLineEdit>(window.get());
        edit->setGeometry(20, 20, 160, 22);
    }
    window->show();
    if (edit) {
        window->activateWindow();
        edit->setFocus();
    }
    MeasureThenExit(width, height, seconds);
    return qt.exec();
}

int RunEqualWork(int argc, char** argv, int width, int height, int seconds, bool focus) {
    return RunQtWindow(argc, argv, width, height, seconds, focus,
                       [&] { return std::make_unique<TEqualWorkWindow>(width, height); });
}

int RunPlain(int argc, char** argv, int width, int height, int seconds, bool focus) {
    return RunQtWindow(argc, argv, width, height, seconds, focus, [&] {
        auto window = std::make_unique<QWidget>();
        window->resize(width, height);
        return window;
    });
}

// Starts this program with `args`; its one line of output, empty on failure.
std::string Spawn(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{gSelf.data()};
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, gSelf.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[256];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    // The program's own output may precede the figures: keep the last line.
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    const auto lastLine = out.rfind('\n');
    return lastLine == std::string::npos ? out : out.substr(lastLine + 1);
}

struct TFigures {
    int width = 0;
    int height = 0;
    double cpuMsPerSecond = 0;
    double wakeupsPerSecond = 0;
};

bool Parse(const std::string& line, TFigures& figures) {
    return std::sscanf(line.c_str(), "%d %d %lf %lf", &figures.width, &figures.height,
                       &figures.cpuMsPerSecond, &figures.wakeupsPerSecond) == 4;
}

double Ratio(double ours, double plain) {
    // A plain window at rest may take no measurable CPU at all.
    return plain > 0 ? ours / plain : (ours > 0 ? 99.0 : 1.0);
}

bool Wanted(const std::vector<std::string>& windows, const char* window) {
    return windows.empty() || std::find(windows.begin(), windows.end(), window) != windows.end();
}

int Report(int seconds, const std::vector<std::string>& windows) {
    std::printf("%-10s %-5s %9s | %14s %11s | %14s %11s | %9s %9s | %14s %11s | %11s %9s\n", "window",
                "focus", "size", "ours cpu ms/s", "wakeups/s", "plain cpu ms/s", "wakeups/s", "cpu ratio",
                "wake ratio", "equal cpu ms/s", "equal ratio", "equal wake/s", "wake ratio");
    const std::string duration = std::to_string(seconds);
    for (const char* window : {"login", "hall", "room", "inroom", "inroom-min", "rest"}) {
        if (!Wanted(windows, window))
            continue;
        const bool rest = std::strcmp(window, "rest") == 0;
        for (const char* focus : {"shown", "edit"}) {
            // The room at rest shows itself with its editor focused: one way.
            if (rest && std::strcmp(focus, "edit") == 0)
                continue;
            TFigures ours;
            const std::string line = Spawn({"--measure", window, duration, focus});
            if (!Parse(line, ours)) {
                std::printf("%-10s %-5s not measured (%s)\n", window, focus, line.c_str());
                continue;
            }
            const std::string width = std::to_string(ours.width);
            const std::string height = std::to_string(ours.height);
            TFigures plain;
            const std::vector<std::string> plainArgs =
                rest ? std::vector<std::string>{"--plain-rest", duration}
                     : std::vector<std::string>{"--plain", width, height, duration, focus};
            if (!Parse(Spawn(plainArgs), plain)) {
                std::printf("%-10s %-5s the plain window was not measured\n", window, focus);
                continue;
            }
            // Equal work only where the window moves things at rest.
            TFigures equal;
            const bool measureEqual = std::strcmp(window, "inroom") == 0 || rest;
            const std::vector<std::string> equalArgs =
                rest ? std::vector<std::string>{"--plain-rest", duration, "glint"}
                     : std::vector<std::string>{"--equal", width, height, duration, focus};
            if (measureEqual && !Parse(Spawn(equalArgs), equal)) {
                std::printf("%-10s %-5s the equal-work window was not measured\n", window, focus);
                continue;
            }
            std::printf("%-10s %-5s %4dx%-4d | %14.3f %11.2f | %14.3f %11.2f | %9.2f %9.2f", window, focus,
                        ours.width, ours.height, ours.cpuMsPerSecond, ours.wakeupsPerSecond,
                        plain.cpuMsPerSecond, plain.wakeupsPerSecond,
                        Ratio(ours.cpuMsPerSecond, plain.cpuMsPerSecond),
                        Ratio(ours.wakeupsPerSecond, plain.wakeupsPerSecond));
            if (measureEqual)
                std::printf(" | %14.3f %11.2f | %11.2f %9.2f\n", equal.cpuMsPerSecond,
                            Ratio(ours.cpuMsPerSecond, equal.cpuMsPerSecond), equal.wakeupsPerSecond,
                            Ratio(ours.wakeupsPerSecond, equal.wakeupsPerSecond));
            else
                std::printf(" | %14s %11s | %11s %9s\n", "-", "-", "-", "-");
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    gSelf = argv[0];
    if (argc >= 5 && std::strcmp(argv[1], "--measure") == 0)
        return RunWindow(1, argv, argv[2], std::atoi(argv[3]), std::strcmp(argv[4], "edit") == 0);
    if (argc >= 6 && std::strcmp(argv[1], "--plain") == 0)
        return RunPlain(1, argv, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::strcmp(argv[5], "edit") == 0);
    if (argc >= 3 && std::strcmp(argv[1], "--plain-rest") == 0)
        return RunPlainRest(1, argv, std::atoi(argv[2]), argc >= 4 && std::strcmp(argv[3], "glint") == 0);
    if (argc >= 6 && std::strcmp(argv[1], "--equal") == 0)
        return RunEqualWork(1, argv, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                            std::strcmp(argv[5], "edit") == 0);
    if (!std::getenv("DISPLAY")) {
        std::printf("IdleWindowsBench needs an X display (run it in xvfb-run -a)\n");
        return 1;
    }
    const int seconds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 30;
    return Report(seconds, std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
}
