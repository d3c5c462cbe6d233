/*
 * Drives the client program, the demo community and a room probe as separate processes, and learns
 * what they do from screenshots, xdotool window searches and their output. Waiting is done by
 * polling: WaitUntil repeats a check, and the helpers for windows, painting and trace lines build
 * on it. The fixture reads the ports the community prints, and ProgramFolder writes the login port
 * into each client's own folder, so the community has to be up before a client is started. Input
 * goes to whichever window is active, so callers activate a window before they click or type.
 * TearDown ends the clients through their own windows while the community still runs, then stops
 * what is left.
 */
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "CorvaneTestPaths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace fs = std::filesystem;

namespace corvane::test {
namespace {

// Tests share this folder and run the community straight from it; a client runs from the copy that
// ProgramFolder makes, so that what it writes stays out of here.
const fs::path kProgram = CORVANE_PROGRAM_DIR;
// The program's site addresses are built in: its pages come from the demo
// site on its own port.
const QString kSitePort = "18080";
// Client points of the login window's account and password boxes and login button.
constexpr int kLoginW = 412, kLoginH = 283;
constexpr TPoint kAccountBox{205, 90 + 26};
constexpr TPoint kPasswordBox{205, 90 + 58};
constexpr TPoint kLoginButton{90, 90 + 159};

// What running the program or the community leaves in a program folder:
// each test's folder has its own.
bool WrittenByARun(const std::string& name) {
    // Whole names are compared, case included. ProgramFolder leaves these entries out: a link to
    // one would let a test read an earlier run's state, or write into the shared folder.
    return name == "loginsl.dat" || name == "Users" || name == "lastlogin.dat" || name == "community-data" ||
           name == "Log" || name == "Debug.txt" || name == "Cache";
}

}  // namespace

// Polls `done` until it holds or `ms` have passed. The check runs before the deadline is looked
// at, so it runs at least once even with 0 ms, and a check that comes true late still counts.
bool WaitUntil(const std::function<bool()>& done, int ms) {
    // The deadline counts the checks' own time too: a loaded machine
    // stretches nothing.
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // The pause keeps the polling from loading the machine, and means a state that lasts less
        // than 100 ms can be missed.
        QThread::msleep(100);
    }
    return true;
}

QImage Part(const QImage& screen, const TArea& area) {
    // QImage::copy gives an image of the full area size even where the area reaches past the
    // screen; the pixels out there are 0.
    return screen.copy(area.x, area.y, area.w, area.h);
}

// Returns the area once two shots in a row are identical to the pixel. If that does not happen in
// time, the latest shot is returned all the same, so the result alone does not tell that the area
// came to rest.
QImage SteadyPart(const std::string& name, const TArea& area) {
    QImage last = Part(Screenshot(name), area);
    WaitUntil([&] {
        QImage next = Part(Screenshot(name), area);
        const bool same = next == last;
        last = std::move(next);
        return same;
    });
    return last;
}

// Compares only the part both images have: with 100 x 50 against 80 x 60, the first 80 x 50 pixels
// count. A null image therefore differs from nothing, which WaitPainted has to allow for.
int DifferentPixels(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                ++count;
    return count;
}

// Counts distinct colours on every second pixel of every second row, a quarter of the image, which
// is enough to tell a picture from plain lines and cheaper to repeat.
int Colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

bool WaitForEmotions(const TXWindow& picker, const std::string& name) {
    // The first row of cells below the tab strip, clear of the loading text:
    // the grid's lines alone give a couple of colours, thumbnails many.
    const TPoint origin = picker.ClientOrigin(kPickerW, kPickerH);
    // Sampled by Colours, this strip gives 220 x 11 = 2420 pixels, and more than 20 different
    // colours among them count as thumbnails.
    const TArea firstRow{origin.X + 4, origin.Y + 34, 440, 22};
    return WaitUntil([&] { return Colours(Part(Screenshot(name), firstRow)) > 20; });
}

TPoint At(TPoint origin, TPoint point) {
    return {origin.X + point.X, origin.Y + point.Y};
}

namespace {

// The frame of the program's skinned windows (the room's and the hall's), as
// the X server has the room window at its design size: 1010 x 760 for its
// client area. A one-pixel border left and right, the caption above and a
// border of eight pixels below.
constexpr int kFrameSide = (1010 - kRoomW) / 2, kFrameTop = 32, kFrameBottom = 760 - kRoomH - kFrameTop;

}  // namespace

// Takes the frame off a skinned window. At the design size of 1010 x 760 this leaves 1008 x 720,
// starting 1 pixel right of and 32 below the window's corner. The frame keeps its thickness at
// other sizes, so the client area takes up the whole change.
TArea ClientArea(const TXWindow& window) {
    return {window.x + kFrameSide, window.y + kFrameTop, window.w - 2 * kFrameSide,
            window.h - kFrameTop - kFrameBottom};
}

TRoomClient RoomClient(const TXWindow& room) {
    return {ClientArea(room)};
}

// Maps a point of the design-size room to the screen for the window's present size. Points in the
// right column move with the right edge, and points in the lower half outside the left column move
// with the bottom edge. If the client area is 200 narrower and 280 lower than designed, a right
// column point near the bottom moves 200 left and 280 up, while one near the top moves only left.
TPoint TRoomClient::Point(TPoint designed) const {
    const int x = designed.X >= kRoomW - kRightW ? designed.X + client.w - kRoomW : designed.X;
    // The left column keeps its video windows' height in a taller window:
    // all of it stays where it is from the top.
    const bool fromBottom = designed.Y >= kRoomH / 2 && designed.X >= kLeftW;
    const int y = fromBottom ? designed.Y + client.h - kRoomH : designed.Y;
    return {client.x + x, client.y + y};
}

// Only the corner is mapped; the size stays as designed. It fits parts that move with an edge, not
// parts that stretch with the window.
TArea TRoomClient::Area(const TArea& designed) const {
    const TPoint corner = Point({designed.x, designed.y});
    return {corner.X, corner.Y, designed.w, designed.h};
}

TPoint At(const TRoomClient& room, TPoint designed) {
    return room.Point(designed);
}

// Works out the frame from the window's size: equal borders left, right and below, and the caption
// takes what remains on top. A window of 420 x 320 around a client area of 412 x 283 has borders
// of 4, so the client area starts 4 right and 320 - 4 - 283 = 33 down.
TPoint TXWindow::ClientOrigin(int clientW, int clientH) const {
    const int border = (w - clientW) / 2;
    return {x + border, y + h - border - clientH};
}

// Returns what the command printed within five seconds. The exit code is not reported: a command
// that cannot start gives an empty string, just as a search without a match does.
std::string CommandOutput(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(5000);
    return process.readAllStandardOutput().toStdString();
}

// Looks once, without waiting, for a visible window of any process with exactly this title. The
// title is escaped and anchored, so its brackets are literal and a longer title does not match.
bool WindowShown(const std::string& title) {
    return !CommandOutput("xdotool", {"search", "--onlyvisible", "--name",
                                      "^" + QRegularExpression::escape(QString::fromStdString(title)) + "$"})
                .empty();
}

namespace {

// The window `id` where the X server has it, frame included.
TXWindow WindowOf(const std::string& id) {
    TXWindow window;
    window.id = id;
    const QString shell = QString::fromStdString(
        CommandOutput("xdotool", {"getwindowgeometry", "--shell", QString::fromStdString(id)}));
    // Picks a number out of the KEY=value lines that xdotool prints. A missing key gives 0, so a
    // window that went away between the search and this call comes back with no size.
    const auto value = [&](const char* key) {
        const QRegularExpression re(QString(key) + "=(\\d+)");
        return re.match(shell).captured(1).toInt();
    };
    window.x = value("X");
    window.y = value("Y");
    window.w = value("WIDTH");
    window.h = value("HEIGHT");
    return window;
}

// Splits on line ends and drops empty lines, so output without a match gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

}  // namespace

std::optional<TXWindow> WaitForWindowMatching(const std::string& pattern, std::string* title, qint64 pid,
                                              int ms) {
    // xdotool joins its search conditions with "or" unless told --all. With a pid given, --all
    // makes both pid and name count; otherwise a second client's window with a matching title
    // could be taken.
    QStringList search{"search", "--onlyvisible"};
    if (pid != 0)
        search << "--all"
               << "--pid" << QString::number(pid);
    search << "--name" << QString::fromStdString(pattern);
    std::string ids;
    // Keeps the ids of the latest search, so the window used below is the one that ended the wait.
    const auto found = [&] { return !(ids = CommandOutput("xdotool", search)).empty(); };
    if (!found() && !WaitUntil(found, ms))
        return std::nullopt;
    // One id is printed per line; when several windows match, the first is taken.
    TXWindow window = WindowOf(ids.substr(0, ids.find('\n')));
    if (title) {
        *title = CommandOutput("xdotool", {"getwindowname", QString::fromStdString(window.id)});
        // xdotool ends the name with a line break, which would get in the way of comparing the
        // title.
        while (!title->empty() && title->back() == '\n')
            title->pop_back();
    }
    return window;
}

// Both directions have to be set: a window stretched only in height or only in width does not
// count as maximised.
bool Maximised(const TXWindow& window) {
    const std::string state =
        CommandOutput("xprop", {"-id", QString::fromStdString(window.id), "_NET_WM_STATE"});
    return state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos &&
           state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos;
}

// Tells by geometry alone that a window covers the work area, for one that the window manager does
// not mark as maximised. Each edge may fall short by the border. QRect::right() is the last pixel
// inside, hence the + 1: in a work area 1280 wide from 0, right() is 1279 and the window has to
// reach at least 1276.
bool FillsWorkArea(const TXWindow& window) {
    constexpr int kLayeredBorder = 4;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return window.x <= area.left() + kLayeredBorder && window.y <= area.top() + kLayeredBorder &&
           window.x + window.w >= area.right() + 1 - kLayeredBorder &&
           window.y + window.h >= area.bottom() + 1 - kLayeredBorder;
}

std::vector<std::string> ShownWindows(qint64 pid) {
    return Lines(CommandOutput("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}));
}

// Waits for a window of the process that is not in `before`, then for it to be painted. The caller
// has to take `before` ahead of the action that opens the window, or the new window would already
// be on the list. Without `accept`, any new window will do.
std::optional<TXWindow> WaitForNewWindow(qint64 pid, const std::vector<std::string>& before,
                                         const std::string& name,
                                         const std::function<bool(const TXWindow&)>& accept) {
    std::optional<TXWindow> found;
    const bool shown = WaitUntil([&] {
        for (const std::string& now : ShownWindows(pid))
            if (std::find(before.begin(), before.end(), now) == before.end() &&
                (!accept || accept(WindowOf(now)))) {
                found = WindowOf(now);
                return true;
            }
        return false;
    });
    if (!shown)
        return std::nullopt;
    const TXWindow window = *found;
    if (!WaitPainted(name, AreaOf(window)))
        return std::nullopt;
    return window;
}

std::optional<TXWindow> OpenMenuAt(TPoint at, qint64 pid, const std::string& name) {
    // Taken before the click, so that the menu cannot be among the windows already known.
    const std::vector<std::string> before = ShownWindows(pid);
    if (!RightClickAt(at))
        return std::nullopt;
    // A menu opens with a corner at the pointer (to its left or above it at
    // the screen's edge).
    const auto cornerAtPointer = [at](const TXWindow& window) {
        constexpr int kSlack = 3;
        // Holds for a pointer anywhere within the window's rectangle, widened by 3 pixels. This
        // covers a menu opened to any side of the pointer and leaves out a new window that shows
        // up elsewhere.
        return at.X >= window.x - kSlack && at.X <= window.x + window.w + kSlack &&
               at.Y >= window.y - kSlack && at.Y <= window.y + window.h + kSlack;
    };
    return WaitForNewWindow(pid, before, name, cornerAtPointer);
}

TArea AreaOf(const TXWindow& window) {
    return {window.x, window.y, window.w, window.h};
}

// Painted means that two shots in a row differ in at most one pixel in a hundred and that the area
// is not one flat colour. An area of 1000 x 700 may thus change by 7000 pixels between shots.
// `shot` receives the last picture even when the wait fails.
bool WaitPainted(const std::string& name, const TArea& area, QImage* shot) {
    QImage last;
    const bool painted = WaitUntil([&] {
        QImage next = Part(Screenshot(name), area);
        // A marquee or a blinking caret may go on changing a few pixels.
        const bool same = !last.isNull() && DifferentPixels(next, last) <= area.w * area.h / 100;
        // Stored before the result is judged, so each shot is compared with the one just before it
        // and not with the first.
        last = std::move(next);
        if (!same)
            return false;
        // A window that is mapped but not yet drawn is often a still, flat area, so holding still
        // is not enough: one pixel unlike the first is asked for too.
        const QRgb first = last.pixel(0, 0);
        for (int y = 0; y < last.height(); ++y)
            for (int x = 0; x < last.width(); ++x)
                if (last.pixel(x, y) != first)
                    return true;
        return false;
    });
    if (shot)
        *shot = last;
    return painted;
}

// First waits for more than `pixels` to differ from `before`, then for the picture to rest, so
// that the caller does not go on in the middle of a repaint. `before` has to show the same area.
bool WaitChanged(const std::string& name, const TArea& area, const QImage& before, int pixels) {
    return WaitUntil([&] { return DifferentPixels(Part(Screenshot(name), area), before) > pixels; }) &&
           !SteadyPart(name, area).isNull();
}

std::optional<TXWindow> WaitForWindow(const std::string& title, qint64 pid) {
    return WaitForWindowMatching(
        ("^" + QRegularExpression::escape(QString::fromStdString(title)) + "$").toStdString(), nullptr, pid);
}

// Asks the window manager to activate the window and waits until it reports it as active, since
// the request returns before it is carried out. A failure is recorded in the test as well as
// returned.
bool Activate(const TXWindow& window) {
    const QString id = QString::fromStdString(window.id);
    CommandOutput("xdotool", {"windowactivate", id});
    if (WaitUntil([&] {
            return QString::fromStdString(CommandOutput("xdotool", {"getactivewindow"}))
                       .trimmed()
                       .toULongLong() == id.toULongLong();
        }))
        return true;
    ADD_FAILURE() << "window " << window.id << " did not become active; the active one is "
                  << CommandOutput("xdotool", {"getactivewindow"});
    return false;
}

bool PressKeys(const QStringList& keys) {
    QProcess process;
    // One xdotool call sends all the keys, which keeps their order. No window is named, so they go
    // to the one with the focus. The whole list has to go through within the five seconds below,
    // at 50 ms a key.
    process.start("xdotool", QStringList{"key", "--delay", "50"} + keys);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// Reads the file afresh on each call, so a file still being written can be polled. A file that
// does not exist yet reads as empty text.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both texts have to be on the same line, in either order. An empty `other` is found in every line
// and so leaves `one` as the only condition.
bool HasLineWith(const std::string& text, const std::string& one, const std::string& other) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(one) != std::string::npos && line.find(other) != std::string::npos)
            return true;
    return false;
}

bool WaitForLineWith(const std::string& path, const std::string& one, const std::string& other) {
    return WaitUntil([&] { return HasLineWith(FileText(path), one, other); });
}

// Takes the whole primary screen, so windows lying on top are in the picture. With
// CORVANE_ARTIFACTS set it also saves the picture under `name`; a later shot of the same name
// overwrites it, so a polling loop leaves only its last one.
QImage Screenshot(const std::string& name) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const char* dir = std::getenv("CORVANE_ARTIFACTS");
    if (dir && *dir) {
        QDir().mkpath(QString::fromUtf8(dir));
        screen.save(QDir(QString::fromUtf8(dir)).filePath(QString::fromStdString(name) + ".png"));
    }
    return screen;
}

// Finds the first strongly blue pixel, going row by row from the top and from left to right in
// each row. The point returned is 4 pixels further in both ways, to click within the link's text
// and not on its outer edge.
std::optional<TPoint> FirstLink(const QImage& screen, const TArea& area) {
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (screen.valid(x, y) && qBlue(screen.pixel(x, y)) > 200 && qRed(screen.pixel(x, y)) < 60 &&
                qGreen(screen.pixel(x, y)) < 60)
                return TPoint{x + 4, y + 4};
    return std::nullopt;
}

// Each step runs only if the one before it worked, so the button is not pressed at a place the
// pointer did not reach.
bool ClickAt(TPoint screen) {
    return TRealInput::MoveTo(screen) && TRealInput::Press() && TRealInput::Release();
}

bool RightClickAt(TPoint screen) {
    return TRealInput::MoveTo(screen) && TRealInput::Press(3) && TRealInput::Release(3);
}

void ClientXvfbFixture::SetUp() {
    int argc = 1;
    static char name[] = "ClientXvfbTests";
    static char* argv[] = {name, nullptr};
    // A process can have only one application object, so one that already exists is used and app_
    // stays empty.
    if (!QGuiApplication::instance())
        app_ = std::make_unique<QGuiApplication>(argc, argv);
}

void ClientXvfbFixture::TearDown() {
    // Every program ends as its user ends it, with status 0.
    for (const auto& client : clients_)
        EXPECT_TRUE(ExitClient(*client)) << "the program did not end with status 0: "
                                         << (client->exitStatus() == QProcess::CrashExit ? "crashed, " : "")
                                         << "status " << client->exitCode();
    // The end of its input comes before the terminate below, which gives the probe a chance to
    // finish by itself.
    probe_.closeWriteChannel();
    // The order matters: the community comes last, so that it outlives the programs connected to
    // it.
    std::vector<QProcess*> processes{&probe_};
    for (const auto& client : clients_)
        processes.push_back(client.get());
    processes.push_back(&community_);
    for (QProcess* process : processes) {
        // Asks politely first, and kills only what is still running after three seconds. The wait
        // after that collects the ended process.
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        process->waitForFinished(3000);
    }
}

// Starts the probe as the given user and returns once it reports being in the room; a reported
// refusal ends the wait early. The password is handed over as the hex text of its MD5 digest.
bool ClientXvfbFixture::StartProbe(std::uint16_t port, int roomId, int userId, const std::string& password) {
    const QString digest =
        QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Md5).toHex();
    probe_.start(QString::fromStdString((fs::path(CORVANE_TOOLS_DIR) / "RoomProbe").string()),
                 {"--servers", "127.0.0.1", "--port", QString::number(port), "--room",
                  QString::number(roomId), "--user", QString::number(userId), "--digest", digest});
    std::string out;
    for (int waited = 0; waited < kWaitMs; waited += 50) {
        probe_.waitForReadyRead(50);
        // The output is collected over all reads, because a word may arrive in two pieces. What is
        // read here is used up and does not show in ProbeOutput later.
        out += probe_.readAllStandardOutput().toStdString();
        if (out.find("OnRoomEntered") != std::string::npos)
            return true;
        if (out.find("OnEnterFailed") != std::string::npos)
            return false;
    }
    return false;
}

void ClientXvfbFixture::ProbeSays(const std::string& line) {
    probe_.write(QByteArray::fromStdString(line + "\n"));
    // No event loop runs here, so the wait is what gets the buffered line written to the probe.
    probe_.waitForBytesWritten(kWaitMs);
}

// Gives only what came since the last read, so a caller looking for a text over several calls has
// to join the pieces. Standard error follows standard output, whatever the order in time.
std::string ClientXvfbFixture::ProbeOutput() {
    probe_.waitForReadyRead(100);
    return probe_.readAllStandardOutput().toStdString() + probe_.readAllStandardError().toStdString();
}

// kill() gives the community no chance to clean up, while terminate() asks it to end. Waiting for
// the end is also what allows the same QProcess to be started again. A community that is not
// running gives false.
bool ClientXvfbFixture::StopCommunity(bool kill) {
    if (kill)
        community_.kill();
    else
        community_.terminate();
    return community_.waitForFinished(kWaitMs);
}

// Brings the community back on the ports it had, because clients already running, and their
// loginsl.dat files, know only those. It needs an earlier successful start and a community that
// has been stopped.
bool ClientXvfbFixture::RestartCommunity() {
    if (roomPorts_.empty())
        return false;
    // Every room where it was: the ports after the first room's, which the
    // system chose too, may be any program's by now.
    const std::uint16_t login = loginPort_;
    // Copied because the list is cleared below: StartCommunity appends to it, and the old ports
    // would otherwise stand in it twice.
    const std::vector<std::uint16_t> rooms = roomPorts_;
    QStringList ports;
    for (const std::uint16_t port : rooms)
        ports << QString::number(port);
    loginPort_ = 0;
    roomPorts_.clear();
    // Coming up is not enough: the login port and the room ports, in the same order, have to be
    // the ones from before.
    return StartCommunity(login, ports.join(',')) && loginPort_ == login && roomPorts_ == rooms;
}

bool ClientXvfbFixture::StartCommunity() {
    // Port 0 leaves the choice to the system, so tests running side by side do not collide on
    // these ports.
    return StartCommunity(0, "0");
}

// Starts the community and learns its ports from what it prints. The data folder belongs to the
// test and is the same on each start, so a restart is given the data of the run before.
bool ClientXvfbFixture::StartCommunity(std::uint16_t loginPort, const QString& roomPorts) {
    community_.start(QString::fromStdString((kProgram / "community").string()),
                     {"--data", QString::fromStdString(folder_ / "data"), "--program",
                      QString::fromStdString(kProgram.string()), "--login-port", QString::number(loginPort),
                      "--site-port", kSitePort, "--room-port", roomPorts});
    std::string out;
    for (int waited = 0; waited < kWaitMs && out.find("ready") == std::string::npos; waited += 50) {
        community_.waitForReadyRead(50);
        out += community_.readAllStandardOutput().toStdString();
    }
    // The ports are parsed once "ready" was seen or the time is up. A login line that is missing
    // leaves port 0, which counts as a failed start, as does having no room port.
    const QString text = QString::fromStdString(out);
    loginPort_ = static_cast<std::uint16_t>(
        QRegularExpression("login server on 127\\.0\\.0\\.1:(\\d+)").match(text).captured(1).toUInt());
    for (auto it = QRegularExpression("room server on 127\\.0\\.0\\.1:(\\d+)").globalMatch(text);
         it.hasNext();)
        roomPorts_.push_back(static_cast<std::uint16_t>(it.next().captured(1).toUInt()));
    if (loginPort_ != 0 && !roomPorts_.empty())
        return true;
    ADD_FAILURE() << "the community did not come up: " << out
                  << community_.readAllStandardError().toStdString();
    return false;
}

// The executable is copied (its folder is the program folder), everything
// else linked.
std::string ClientXvfbFixture::ProgramFolder(const std::string& name) const {
    const fs::path folder = fs::path(folder_.Path()) / name;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kProgram)) {
        // Copying or linking onto an existing name throws, so each program of a test needs a
        // folder name of its own.
        const fs::path target = folder / entry.path().filename();
        if (entry.path().filename() == "Client")
            fs::copy_file(entry.path(), target);
        else if (!WrittenByARun(entry.path().filename().string()))
            fs::create_symlink(entry.path(), target);
    }
    // Points the client at this test's community, so loginPort_ has to be known by now. The loop
    // above did not link this file; writing through a link would have changed the shared one. The
    // temporary stream closes at the end of the statement, so the file is complete before a client
    // starts.
    std::ofstream(folder / "loginsl.dat")
        << "[server]\r\nServerCount=1\r\nServerPort=" << loginPort_ << "\r\nServer1=127.0.0.1\r\n";
    return folder.string();
}

std::optional<TXWindow> OpenFirstRoom(const TXWindow& hall, const std::string& nickname, qint64 pid,
                                      const std::string& name, std::string* title) {
    // The link is looked for on the screen and clicked there, so the hall has to lie on top first.
    if (!Activate(hall))
        return std::nullopt;
    std::optional<TPoint> link;
    if (!WaitUntil([&] { return (link = FirstLink(Screenshot(name), AreaOf(hall))).has_value(); }) ||
        !ClickAt(*link))
        return std::nullopt;
    const QString entered = QRegularExpression::escape(QString::fromStdString(nickname));
    // The anchors accept only the plain title with the room number in front, not one with a note
    // added after the nickname. The number at the start is what a caller can read from `title`.
    return WaitForWindowMatching(("^[0-9]+房间\\(" + entered + "\\)$").toStdString(), title, pid);
}

// Makes one attempt at closing, by whichever window is showing; ExitClient checks the result and
// calls again. The searches with 0 ms only look at the present state, so a program without a hall
// is not waited for.
void CloseProgram(qint64 pid) {
    if (const std::optional<TXWindow> hall = WaitForWindowMatching("^大厅", nullptr, pid, 0)) {
        // Used in place of Activate, which would record a test failure when the window does not
        // become active; here the next attempt makes up for it.
        CommandOutput("xdotool", {"windowactivate", QString::fromStdString(hall->id)});
        PressKeys({"alt+F4"});
        if (const std::optional<TXWindow> exit = WaitForWindowMatching("^系统提示$", nullptr, pid, 5000)) {
            CommandOutput("xdotool", {"windowactivate", QString::fromStdString(exit->id)});
            // Closing the hall brings up a prompt, and the program goes on running until its exit
            // button is clicked.
            ClickAt(At(exit->ClientOrigin(kExitW, kExitH), kExitButton));
        } else {
            // A dialog over the hall keeps it from closing.
            PressKeys({"Escape"});
        }
    } else if (const std::optional<TXWindow> login = WaitForWindowMatching("^用户登录$", nullptr, pid, 0)) {
        CommandOutput("xdotool", {"windowactivate", QString::fromStdString(login->id)});
        PressKeys({"alt+F4"});
    } else {
        // With neither window showing, Escape goes to the window with the focus, to clear a dialog
        // before the next attempt.
        PressKeys({"Escape"});
    }
}

// Makes up to four attempts, the first with `ms` to finish and the later ones with a quarter of
// kWaitMs. A client that has already ended skips the loop and is judged by how it ended: a crash
// or a status other than 0 gives false.
bool ClientXvfbFixture::ExitClient(QProcess& client, int ms) {
    for (int tries = 0; tries < 4 && client.state() != QProcess::NotRunning; ++tries) {
        CloseProgram(client.processId());
        client.waitForFinished(tries == 0 ? ms : kWaitMs / 4);
    }
    return client.state() == QProcess::NotRunning && client.exitStatus() == QProcess::NormalExit &&
           client.exitCode() == 0;
}

// Each program keeps its settings beside its folder: two programs share none.
QProcess& ClientXvfbFixture::StartClient(const std::string& folder, const std::string& stdoutFile,
                                         const QStringList& wrapper) {
    // The fixture owns the process. The list holds pointers, so the reference returned stays valid
    // when more clients are added.
    QProcess& client = *clients_.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The name comes from the folder's last part: a client in "program-a" gets "config-program-a".
    // Like the output file below, it has to be set before the start.
    environment.insert("XDG_CONFIG_HOME",
                       QString::fromStdString(folder_ / ("config-" + fs::path(folder).filename().string())));
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(QString::fromStdString(folder));
    if (!stdoutFile.empty())
        client.setStandardOutputFile(QString::fromStdString(stdoutFile));
    // With a wrapper, its first entry is the command that is run, and the client's path goes after
    // the wrapper's own arguments.
    const QString program = QString::fromStdString(folder + "/Client");
    if (wrapper.isEmpty())
        client.start(program, {});
    else
        client.start(wrapper.front(), wrapper.mid(1) << program);
    return client;
}

// Fills in the login window and clicks the button. True means only that the window was found and
// the input sent; whether the login worked shows when the hall appears, which the caller has to
// wait for.
bool ClientXvfbFixture::LogIn(const std::string& account, const std::string& password, qint64 pid) {
    const std::optional<TXWindow> login = WaitForWindow("用户登录", pid);
    if (!login)
        return false;
    const TPoint client = login->ClientOrigin(kLoginW, kLoginH);
    EXPECT_TRUE(WaitPainted("client-login", AreaOf(*login))) << "the login window did not paint";
    // Another program's windows may lie over this one.
    EXPECT_TRUE(Activate(*login));
    // Taken after Activate: with another window still on top, its going away would pass for typed
    // text.
    const QImage empty = Part(Screenshot("client-login"), AreaOf(*login));
    // Ctrl+A first: a remembered account or password is typed over. The
    // keys reach the program after the click, in the order sent.
    EXPECT_TRUE(ClickAt(At(client, kAccountBox)));
    EXPECT_TRUE(PressKeys({"ctrl+a"}));
    EXPECT_TRUE(TRealInput::Type(account));
    EXPECT_TRUE(ClickAt(At(client, kPasswordBox)));
    EXPECT_TRUE(PressKeys({"ctrl+a"}));
    EXPECT_TRUE(TRealInput::Type(password));
    // The password's stars show, or the account typed over a remembered one.
    EXPECT_TRUE(WaitChanged("client-login-typed", AreaOf(*login), empty)) << "nothing typed showed";
    EXPECT_TRUE(ClickAt(At(client, kLoginButton)));
    return true;
}

// Starts a client with its output going to a trace file and logs it in. `hall` stays empty if the
// login window or the hall does not show, while `trace` and `pid` are set in any case, so the
// caller can still look into what happened.
TTracedProgram ClientXvfbFixture::StartTracedInHall(const std::string& name, const TDemoUser& user) {
    const std::string folder = ProgramFolder(name);
    // Written before the client starts. ProgramFolder does not link Debug.txt, so this makes a
    // file in the test's own folder.
    std::ofstream(folder + "/Debug.txt").put('\n');
    TTracedProgram program;
    program.trace = Folder() / (name + "-trace.txt");
    program.pid = StartClient(folder, program.trace).processId();
    if (LogIn(user.account, user.password, program.pid))
        program.hall = WaitForWindow("大厅(" + user.nickname + ")", program.pid);
    return program;
}

}  // namespace corvane::test
