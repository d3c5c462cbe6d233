#pragma once
// The real program against the demo community in an X server with a window
// manager: the community on ports the system chooses (the site on the port
// the program's addresses name), each program in a folder of its own, windows
// found by their titles (and the process that owns them when several programs
// run), real input and screenshots to the artifacts.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Gui/Types.h"
#include "tests/support/TempFolder.h"

namespace corvane::test {

// A top-level window as the X server has it, frame included.
struct TXWindow {
    std::string id;
    int x = 0, y = 0, w = 0, h = 0;

    // The screen origin of a skinned form's client area of `clientW` x
    // `clientH`: the frame's borders are even left, right and below.
    TPoint ClientOrigin(int clientW, int clientH) const;
    // The top-left corner of the window, frame included. A menu opens with
    // it at the pointer, or moved up or left where the screen ends first.
    TPoint Origin() const { return {x, y}; }
};

// A screen area.
struct TArea {
    int x, y, w, h;
};

// A window's client area on the screen: inside the frame of the program's
// skinned windows (the room, the hall), whatever size or state they have.
TArea ClientArea(const TXWindow& window);

// The room window's client area at the size the window has: on a screen of
// 1024 pixels or less it fills the work area. A point laid out at the design
// size (kRoomW x kRoomH) lands where a window of at least that size has it
// now: the right column keeps to the right edge, the lower half of the
// window to the bottom but for the left column, which keeps to the top.
struct TRoomClient {
    TArea client;

    TPoint Point(TPoint designed) const;
    // The area whose top-left corner is designed there, of the same size.
    TArea Area(const TArea& designed) const;
};
TRoomClient RoomClient(const TXWindow& room);

// A demo community account as its user logs in with it.
struct TDemoUser {
    std::string account, password, nickname;
};
inline const TDemoUser kOwner{"10005", "owner123", "室主"};
inline const TDemoUser kBob{"10003", "bob123", "鲍勃"};

// A program with its debug console on, logged in.
struct TTracedProgram {
    qint64 pid = 0;
    // Where its console writes what the program shows (its chat lines).
    std::string trace;
    // Empty when it did not show.
    std::optional<TXWindow> hall;
};

// How long a test waits for what the programs should show.
inline constexpr int kWaitMs = 20000;
// The room window's client area: the top bar, the chat frame between the
// left column and the right one, the user list at the top of the right one.
inline constexpr int kRoomW = 1008, kRoomH = 720;
inline constexpr int kTopH = 49, kLeftW = 244, kRightW = 250, kUserListH = 720 - 49 - 170 - 120;
// The first room of the demo community, the one its hall page lists first.
inline constexpr int kFirstRoomId = 1001;
// The exit dialog's client size and its exit button.
inline constexpr int kExitW = 300, kExitH = 110;
inline constexpr TPoint kExitButton{160 + 58, 36 + 18};

// True once `done` holds, polled every 100 ms for up to `ms` (kWaitMs unless given).
bool WaitUntil(const std::function<bool()>& done, int ms = kWaitMs);
// `point` of an area whose top-left is `origin`.
TPoint At(TPoint origin, TPoint point);
// A point of the room laid out at its design size, where the window has it.
TPoint At(const TRoomClient& room, TPoint designed);

// The standard output of a short command.
std::string CommandOutput(const QString& program, const QStringList& args);
// The window whose title is `title`, once it is mapped; of process `pid`
// only when that is given.
std::optional<TXWindow> WaitForWindow(const std::string& title, qint64 pid = 0);
// The first window whose title matches the regular expression, once it is
// mapped (waiting up to `ms`), and its title.
std::optional<TXWindow> WaitForWindowMatching(const std::string& pattern, std::string* title = nullptr,
                                              qint64 pid = 0, int ms = kWaitMs);
bool WindowShown(const std::string& title);
// Raises the window and gives it the input focus, through the window manager.
bool Activate(const TXWindow& window);
// Presses and releases keys by their X names ("Return", "BackSpace").
bool PressKeys(const QStringList& keys);
// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::string& path);
// Whether one line of the text has both parts.
bool HasLineWith(const std::string& text, const std::string& one, const std::string& other);
// Waits until one line of the file has both parts.
bool WaitForLineWith(const std::string& path, const std::string& one, const std::string& other);
// The screen as it is; saved to the artifacts as `name`.png when they are kept.
QImage Screenshot(const std::string& name);
// The first link of a page area of the screen: Qt draws links in pure blue.
std::optional<TPoint> FirstLink(const QImage& screen, const TArea& area);
// The part of a screenshot an area covers.
QImage Part(const QImage& screen, const TArea& area);
// How many pixels two pictures differ in, over the size they share.
int DifferentPixels(const QImage& one, const QImage& other);
// How many distinct colours a picture has (every other pixel, each way): a
// background picture has a few, a camera picture many.
int Colours(const QImage& image);
// The emotion picker's client size.
inline constexpr int kPickerW = 460, kPickerH = 244;
// Waits until the emotion picker `picker` shows emotions in its grid's
// first row (until its pictures are in it shows its loading text); the
// shots are saved as `name`.
bool WaitForEmotions(const TXWindow& picker, const std::string& name);
// The part of the screen an area covers once it has stopped changing (two
// shots in a row agree), the shots saved as `name`; the last one when it
// never settles.
QImage SteadyPart(const std::string& name, const TArea& area);
// Clicks the first room link of a hall page; the room window of process
// `pid` once it shows `nickname` entered, its title to `title` when given.
// The hall's shots are saved as `name`.
std::optional<TXWindow> OpenFirstRoom(const TXWindow& hall, const std::string& nickname, qint64 pid,
                                      const std::string& name, std::string* title = nullptr);
// Closes the program of process `pid` as its user does, one step: its hall
// through the exit dialog's exit button (a dialog over the hall is closed
// with Escape instead), or its login window.
void CloseProgram(qint64 pid);
// A left click with real input at a screen point.
bool ClickAt(TPoint screen);
// A right click with real input at a screen point.
bool RightClickAt(TPoint screen);
// The screen area a window covers, frame included.
TArea AreaOf(const TXWindow& window);
// Waits until an area of the screen shows more than one colour and two
// shots in a row agree (but for a hundredth of it: a marquee, a caret): what
// a window there painted has stopped changing.
// The shots are saved as `name`; the last one goes to `shot` when given.
bool WaitPainted(const std::string& name, const TArea& area, QImage* shot = nullptr);
// Waits until an area of the screen differs from `before` in more than
// `pixels` pixels, then until it has stopped changing.
bool WaitChanged(const std::string& name, const TArea& area, const QImage& before, int pixels = 0);
// Whether the window manager holds the window maximised (on a small screen a
// window may fill it at its normal size already).
bool Maximised(const TXWindow& window);
// Whether the window covers the screen's work area, but for the layered
// border the skinned frame keeps round a window it maximised itself.
bool FillsWorkArea(const TXWindow& window);
// The ids of the windows of process `pid` that are shown now.
std::vector<std::string> ShownWindows(qint64 pid);
// Waits until a window of process `pid` shows that `before` did not have (a
// menu, a popup), and that `accept` takes when given, and has painted; that
// window.
std::optional<TXWindow> WaitForNewWindow(qint64 pid, const std::vector<std::string>& before,
                                         const std::string& name,
                                         const std::function<bool(const TXWindow&)>& accept = {});
// A right click at a screen point and the menu it opens in process `pid`,
// once painted (its shots saved as `name`): the new window with a corner at
// the point, not a hint the resting pointer brings up below it.
std::optional<TXWindow> OpenMenuAt(TPoint at, qint64 pid, const std::string& name);

class ClientXvfbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the community; false when it did not come up.
    bool StartCommunity();
    // Ends the running community: a clean stop, or killed (SIGKILL) as a
    // crash would end it; true once it has ended.
    bool StopCommunity(bool kill);
    // Starts the community again on the ports it had (its login server and
    // every room's server), with the same data.
    bool RestartCommunity();
    std::uint16_t LoginPort() const { return loginPort_; }
    // The room servers' ports, the first room's first.
    const std::vector<std::uint16_t>& RoomPorts() const { return roomPorts_; }
    // A program folder of its own, named `name`, whose login server is the
    // community's.
    std::string ProgramFolder(const std::string& name = "program") const;
    // Starts the program of `folder` with its own settings; what it writes
    // to its standard output goes to `stdoutFile` when that is given. Every
    // call starts one more program; `wrapper`, when given, runs it (a
    // memory checker and its options).
    QProcess& StartClient(const std::string& folder, const std::string& stdoutFile = {},
                          const QStringList& wrapper = {});
    // Ends the program as its user does (CloseProgram, a few times when
    // dialogs are in the way); true once it ended by itself with status 0.
    // Waits up to `ms` for it to end.
    bool ExitClient(QProcess& client, int ms = kWaitMs);
    // Types the account and password into the login window (of process `pid`
    // when that is given) and clicks the login button; false when the login
    // window did not show.
    bool LogIn(const std::string& account, const std::string& password, qint64 pid = 0);
    // Starts the program of a folder `name` of its own with its debug console
    // writing to <name>-trace.txt, logs `user` in and waits for the hall.
    TTracedProgram StartTracedInHall(const std::string& name, const TDemoUser& user);
    // The same for a test's own record of a program: its account, password
    // and nickname read from it, its pid, trace and hall set; false when the
    // hall did not show.
    template <class TRecord>
    bool StartInHall(TRecord& program, const std::string& name) {
        const TTracedProgram started =
            StartTracedInHall(name, {program.account, program.password, program.nickname});
        program.pid = started.pid;
        program.trace = started.trace;
        program.hall = started.hall;
        return program.hall.has_value();
    }

    // The room probe in room `roomId` on `port` as `userId` with `password`;
    // true once it is in. It reads engine calls from ProbeSays.
    bool StartProbe(std::uint16_t port, int roomId, int userId, const std::string& password);
    void ProbeSays(const std::string& line);
    std::string ProbeOutput();

    std::filesystem::path Folder() const { return folder_.Path(); }
    QProcess& Client() { return *clients_.front(); }

private:
    // On the given ports ("0": chosen by the system; `roomPorts` as the
    // community's --room-port takes them); a failure says what it printed.
    bool StartCommunity(std::uint16_t loginPort, const QString& roomPorts);

    TTempFolder folder_;
    std::unique_ptr<QGuiApplication> app_;
    QProcess community_;
    std::vector<std::unique_ptr<QProcess>> clients_;
    QProcess probe_;
    std::uint16_t loginPort_ = 0;
    std::vector<std::uint16_t> roomPorts_;
};

}  // namespace corvane::test
