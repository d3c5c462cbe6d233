// Two real programs in one room of the demo community, in an X server with a
// window manager: each logs in with real input and opens the room from its
// hall page; each sees the other come in; a line typed into one program's
// chat editor reaches the other's public view; the first picks the second
// in its user list and whispers a line with an emotion to it; the second program finds the
// first in its user list by the pinyin initials of its nickname; a gift a
// third member (the room probe) gives shows in both. Each program's debug
// console writes its chat lines to a trace file of its own; the user list is
// read from the screen.

#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// In the room window: the user list's search bar along its bottom, the chat
// editor along the chat frame's bottom left of the send button.
constexpr int kSearchBarH = 26;
constexpr TPoint kSearchBox{kRoomW - kRightW + 157, kTopH + kUserListH - 21};
constexpr TPoint kChatEditor{kLeftW + 150, kRoomH - 30};
// The "悄悄话" check box on the chat tool bar above the editor, and the
// user list's first two rows.
constexpr TPoint kWhisperBox{kLeftW + 137, kRoomH - 83};
constexpr TPoint kEmotionButton{kLeftW + 228, kRoomH - 83};
// The emotion picker's client size and its first cell below the tab strip.
constexpr int kPickerW = 460, kPickerH = 244;
constexpr TPoint kFirstEmotion{20, 26 + 20};
constexpr TPoint kUserRows[] = {{kRoomW - kRightW + 100, kTopH + 60}, {kRoomW - kRightW + 100, kTopH + 83}};

QImage Part(const QImage& screen, const TArea& area) {
    return screen.copy(area.x, area.y, area.w, area.h);
}

// Pixels that are not the image's most common colour: text, icons, lines.
int Ink(const QImage& image) {
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : colours)
        most = std::max(most, count);
    return image.width() * image.height() - most;
}

int DifferentPixels(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                ++count;
    return count;
}

// One running program: its process, its trace and its windows.
struct TProgram {
    std::string account, password, nickname;
    std::string trace;
    qint64 pid = 0;
    std::optional<TXWindow> hall, room;
    int roomId = 0;

    TPoint Origin() const { return room->ClientOrigin(kRoomW, kRoomH); }
    TArea UserList() const {
        const TPoint origin = Origin();
        return {origin.X + kRoomW - kRightW, origin.Y + kTopH, kRightW, kUserListH - kSearchBarH};
    }
};

class ClientTwoProgramsXvfbTest : public ClientXvfbFixture {
protected:
    // Starts a program in a folder of its own with its debug console on and
    // logs it in with real input; false when its hall did not show.
    bool StartAndLogIn(TProgram& program, const std::string& name) {
        const std::string folder = ProgramFolder(name);
        // The debug console traces every chat line while its marker exists.
        std::ofstream(folder + "/Debug.txt").put('\n');
        program.trace = Folder() / (name + "-trace.txt");
        program.pid = StartClient(folder, program.trace).processId();
        if (!LogIn(program.account, program.password, program.pid))
            return false;
        program.hall = WaitForWindow("大厅(" + program.nickname + ")", program.pid);
        return program.hall.has_value();
    }

    // Clicks the first room link of the program's hall page, once the page
    // shows it; false when no room window shows entered.
    static bool OpenRoomFromHall(TProgram& program) {
        if (!Activate(*program.hall))
            return false;
        const TArea hall{program.hall->x, program.hall->y, program.hall->w, program.hall->h};
        std::optional<TPoint> link;
        if (!WaitUntil([&] { return (link = FirstLink(Screenshot("client-two-hall"), hall)).has_value(); }))
            return false;
        if (!ClickAt(*link))
            return false;
        std::string title;
        program.room = WaitForWindowMatching(
            "^[0-9]+房间\\(" +
                QRegularExpression::escape(QString::fromStdString(program.nickname)).toStdString() + "\\)$",
            &title, program.pid);
        if (!program.room)
            return false;
        program.roomId = std::stoi(title);
        return true;
    }

    // Leaves the room the way a user closes a window (the window manager's
    // Alt+F4) and waits until the window is gone.
    static bool CloseRoom(TProgram& program) {
        if (!Activate(*program.room) || !PressKeys({"alt+F4"}))
            return false;
        const std::string id = program.room->id;
        return WaitUntil([&] {
            return CommandOutput("xdotool", {"search", "--onlyvisible", "--all", "--pid",
                                             QString::number(program.pid), "--name", "房间"})
                       .find(id) == std::string::npos;
        });
    }

    // The program's user list as shown after `text` is typed into its empty
    // search box, once the list has changed (or after the wait).
    static QImage SearchUserList(const TProgram& program, const std::string& text) {
        EXPECT_TRUE(Activate(*program.room));
        EXPECT_TRUE(ClickAt(At(program.Origin(), kSearchBox)));
        const QImage before = Part(Screenshot("client-two-search"), program.UserList());
        EXPECT_TRUE(TRealInput::Type(text));
        WaitUntil([&] {
            return DifferentPixels(before, Part(Screenshot("client-two-search"), program.UserList())) > 100;
        });
        QThread::msleep(500);
        const QImage shown = Part(Screenshot("client-two-search-" + text), program.UserList());
        EXPECT_TRUE(PressKeys(QStringList(static_cast<int>(text.size()), "BackSpace")));
        return shown;
    }

    // The first is a room owner of a VIP level: the engine lets registered
    // users and guests whisper to nobody, and the picker's emotions are for VIPs.
    TProgram a_{"10005", "owner123", "室主"};
    TProgram b_{"10002", "alice123", "爱丽丝"};
};

TEST_F(ClientTwoProgramsXvfbTest, TwoProgramsInOneRoomSeeEachOtherChatAndFindEachOther) {
    ASSERT_TRUE(StartCommunity());
    ASSERT_TRUE(StartAndLogIn(a_, "program-a")) << "the first program's hall did not show";
    ASSERT_TRUE(OpenRoomFromHall(a_)) << "the first program's room did not show entered";
    ASSERT_TRUE(StartAndLogIn(b_, "program-b")) << "the second program's hall did not show";
    ASSERT_TRUE(OpenRoomFromHall(b_)) << "the second program's room did not show entered";
    ASSERT_EQ(a_.roomId, b_.roomId) << "the first room link of both hall pages is the same room";

    // The first program sees the second come in; the second lists the first
    // but greets only who comes in after it: the first leaves and comes back.
    EXPECT_TRUE(WaitForLineWith(a_.trace, b_.nickname + "(" + b_.account + ")", "进入房间"))
        << "no entry line of the second program in the first:\n"
        << FileText(a_.trace);
    Screenshot("client-two-entered-second");
    ASSERT_TRUE(CloseRoom(a_)) << "the first program's room window did not close";
    ASSERT_TRUE(OpenRoomFromHall(a_)) << "the first program did not come back into the room";
    EXPECT_TRUE(WaitForLineWith(b_.trace, a_.nickname + "(" + a_.account + ")", "进入房间"))
        << "no entry line of the first program in the second:\n"
        << FileText(b_.trace);
    ASSERT_TRUE(Activate(*a_.room));
    Screenshot("client-two-a-room");
    ASSERT_TRUE(Activate(*b_.room));
    Screenshot("client-two-b-room");

    // A public line typed into the first program's chat editor and sent with
    // Enter reaches the second's public view.
    const std::string said = "hello-from-demo-4711";
    ASSERT_TRUE(Activate(*a_.room));
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kChatEditor)));
    QThread::msleep(200);
    ASSERT_TRUE(TRealInput::Type(said));
    QThread::msleep(300);
    Screenshot("client-two-typed");
    // A guest may speak ten seconds after coming in: the program refuses
    // earlier lines and keeps them in the editor, and the user tries again.
    bool arrived = false;
    for (int tries = 0; tries < 15 && !arrived; ++tries) {
        ASSERT_TRUE(PressKeys({"Return"}));
        for (int waited = 0; waited < 2000 && !arrived; waited += 100) {
            QThread::msleep(100);
            arrived = HasLineWith(FileText(b_.trace), said, a_.nickname);
        }
    }
    EXPECT_TRUE(arrived) << "the line did not reach the second program:\n" << FileText(b_.trace);
    ASSERT_TRUE(Activate(*b_.room));
    QThread::msleep(500);
    Screenshot("client-two-public");

    // The first program picks the second in its user list (a click on its own
    // row picks nobody) and whispers to it: the line reaches the second's
    // private view.
    const std::string whispered = "whisper-to-alice-4712";
    ASSERT_TRUE(Activate(*a_.room));
    for (const TPoint row : kUserRows) {
        ASSERT_TRUE(ClickAt(At(a_.Origin(), row)));
        QThread::msleep(300);
    }
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kWhisperBox)));
    QThread::msleep(300);
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kChatEditor)));
    ASSERT_TRUE(TRealInput::Type(whispered));
    // An emotion picked from the picker goes into the editor after the text.
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kEmotionButton)));
    const std::optional<TXWindow> picker = WaitForWindow("选择表情", a_.pid);
    ASSERT_TRUE(picker) << "the emotion picker did not show";
    QThread::msleep(1000);
    Screenshot("client-two-emotions");
    ASSERT_TRUE(ClickAt(At(picker->ClientOrigin(kPickerW, kPickerH), kFirstEmotion)));
    QThread::msleep(300);
    Screenshot("client-two-whisper-typed");
    bool whisperArrived = false;
    for (int tries = 0; tries < 5 && !whisperArrived; ++tries) {
        ASSERT_TRUE(PressKeys({"Return"}));
        for (int waited = 0; waited < 2000 && !whisperArrived; waited += 100) {
            QThread::msleep(100);
            whisperArrived = HasLineWith(FileText(b_.trace), whispered, "emotions/");
        }
    }
    EXPECT_TRUE(whisperArrived) << "the whisper did not reach the second program:\n" << FileText(b_.trace);
    Screenshot("client-two-whisper-a");
    ASSERT_TRUE(Activate(*b_.room));
    QThread::msleep(500);
    Screenshot("client-two-whisper");

    // The second program's user list searched by real typing: the first's
    // initials keep one row, not the row its own initials keep; a text that
    // matches nobody keeps none.
    ASSERT_TRUE(Activate(*b_.room));
    const QImage all = Part(Screenshot("client-two-users"), b_.UserList());
    const QImage first = SearchUserList(b_, "sz");
    const QImage second = SearchUserList(b_, "als");
    const QImage nobody = SearchUserList(b_, "qqqq");
    EXPECT_GT(Ink(first), Ink(nobody) + 50) << "the first program's row is not shown";
    EXPECT_GT(Ink(second), Ink(nobody) + 50) << "the second program's own row is not shown";
    EXPECT_LT(Ink(first), Ink(all) - 50) << "the search kept both rows";
    EXPECT_GT(DifferentPixels(first, second), 200) << "the initials of both nicknames kept the same row";

    // A third member (the room probe) gives the second a rose: the gift line
    // shows in both programs' public views.
    ASSERT_LT(static_cast<std::size_t>(a_.roomId - kFirstRoomId), RoomPorts().size());
    ASSERT_TRUE(StartProbe(RoomPorts()[a_.roomId - kFirstRoomId], a_.roomId, 10003, "bob123"));
    // The engine refuses a gift within 200 ms of the last one, and of its
    // clock's start: the probe tries again while it is told so.
    for (int tries = 0; tries < 10; ++tries) {
        ProbeSays("SendGift " + b_.account + " 1 1 \"\" 0");
        QThread::msleep(500);
        if (ProbeOutput().find("送礼的速度太快") == std::string::npos)
            break;
    }
    const std::string giver = "鲍勃(10003)</a>赠送给", taker = "id:" + b_.account + ":" + b_.nickname;
    EXPECT_TRUE(WaitForLineWith(b_.trace, giver, taker)) << "no gift line in the second program:\n"
                                                         << FileText(b_.trace) << "\nthe probe:\n"
                                                         << ProbeOutput();
    EXPECT_TRUE(WaitForLineWith(a_.trace, giver, taker)) << "no gift line in the first program:\n"
                                                         << FileText(a_.trace);
    ASSERT_TRUE(Activate(*a_.room));
    QThread::msleep(500);
    Screenshot("client-two-gift-a");
    ASSERT_TRUE(Activate(*b_.room));
    QThread::msleep(500);
    Screenshot("client-two-gift");
}

}  // namespace
}  // namespace corvane::test
