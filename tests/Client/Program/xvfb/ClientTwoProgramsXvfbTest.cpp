// Two real programs in one room of the demo community, in an X server with a
// window manager: each logs in with real input and opens the room from its
// hall page; each sees the other come in; lines typed into each program's
// chat editor reach the other's public view; the first (a VIP member) picks
// the second in its user list and whispers a line with an emotion to it;
// the second (a registered user) cannot tick "悄悄话" and its line goes out
// openly; it sends an emotion of the default tab, the one the picker opens
// on; it finds the first in its user list by the pinyin initials of the
// nickname; a third member (the room probe, as the room's owner) stamps a
// seal on the second, which shows in both user lists, and gives a world
// gift, whose marquee runs in both tip strips. The room window
// is shot at its smallest, default and maximised sizes. Then the community is
// killed and started again, and later stopped cleanly and started again:
// both rooms show the loss in their captions and chat views, refuse lines
// while out, and come back in on their reconnect timers. Each program's
// debug console writes its chat lines to a trace file of its own; the user
// lists and strips are read from the screen.

#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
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
// The chat tool bar's first row (the default window's chat column gives it
// two): the "悄悄话" check box and the emotion button.
constexpr int kToolRowY = kRoomH - 104;
constexpr TPoint kWhisperBox{kLeftW + 140, kToolRowY};
constexpr TPoint kEmotionButton{kLeftW + 226, kToolRowY};
// The emotion picker's "会员" tab (the first; it opens on "默认", the
// second) and the first cell of a tab's grid below the tab strip.
constexpr TPoint kMembersTab{12, 12};
constexpr TPoint kFirstEmotion{20, 26 + 20};
// The user list's first two rows, and its nickname column over three rows
// (the rank icons beside it move).
constexpr TPoint kUserRows[] = {{kRoomW - kRightW + 100, kTopH + 60}, {kRoomW - kRightW + 100, kTopH + 83}};
constexpr TArea kNickColumn{kRoomW - kRightW + 72, kTopH + 50, 100, 3 * 22 + 4};
// The room window's smallest size, and its caption's maximise button from
// the window's right edge.
constexpr int kMinW = 800, kMinH = 480;
constexpr int kMaxButtonFromRight = 46, kCaptionButtonY = 14;

// The close button at the right end of a window's caption.
TArea CloseButtonOf(const TXWindow& window) {
    return {window.x + window.w - 30, window.y + 6, 24, 16};
}

// Waits until the program has painted its window at the size and place the
// window manager gave it (until then the screen keeps what was there): its
// close button shows at the caption's right end as `closeButton` showed it,
// and the window has settled.
bool RepaintedAt(const std::string& name, const QImage& closeButton, const TXWindow& window) {
    const TArea close = CloseButtonOf(window);
    return WaitUntil([&] {
               return DifferentPixels(Part(Screenshot(name), close), closeButton) <= close.w * close.h / 10;
           }) &&
           WaitPainted(name, AreaOf(window));
}
constexpr const char* kLinkLost = " - 连接已断开，正在重连...";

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

// One running program: its process, its trace and its windows.
struct TProgram {
    std::string account, password, nickname;
    std::string trace;
    qint64 pid = 0;
    std::optional<TXWindow> hall, room;
    int roomId = 0;

    TRoomClient Origin() const { return RoomClient(*room); }
    TArea UserList() const {
        return Origin().Area({kRoomW - kRightW, kTopH, kRightW, kUserListH - kSearchBarH});
    }
    TArea NickColumn() const { return Origin().Area(kNickColumn); }
    // The room window's title once in the room: "<room>房间(<nickname>)".
    std::string InTitle() const {
        return "^[0-9]+房间\\(" + QRegularExpression::escape(QString::fromStdString(nickname)).toStdString() +
               "\\)$";
    }
};

class ClientTwoProgramsXvfbTest : public ClientXvfbFixture {
protected:
    // Clicks the first room link of the program's hall page, once the page
    // shows it; false when no room window shows entered.
    static bool OpenRoomFromHall(TProgram& program) {
        std::string title;
        program.room = OpenFirstRoom(*program.hall, program.nickname, program.pid, "client-two-hall", &title);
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
        const QImage shown = SteadyPart("client-two-search-" + text, program.UserList());
        EXPECT_TRUE(PressKeys(QStringList(static_cast<int>(text.size()), "BackSpace")));
        return shown;
    }

    // Types `text` into the program's chat editor and presses Enter until
    // `arrived` holds (a registered user may speak ten seconds after coming
    // in: earlier lines are refused and stay in the editor).
    static bool SayUntil(const TProgram& program, const std::string& text,
                         const std::function<bool()>& arrived, int tries = 15) {
        EXPECT_TRUE(Activate(*program.room));
        // The keys reach the editor after the click, in the order sent.
        EXPECT_TRUE(ClickAt(At(program.Origin(), kChatEditor)));
        if (!text.empty()) {
            EXPECT_TRUE(TRealInput::Type(text));
        }
        for (int t = 0; t < tries; ++t) {
            EXPECT_TRUE(PressKeys({"Return"}));
            if (WaitUntil(arrived, 2000))
                return true;
        }
        return false;
    }

    // Picks the other member in the program's user list (a click on the own
    // row picks nobody).
    static void PickTheOther(const TProgram& program) {
        ASSERT_TRUE(Activate(*program.room));
        for (const TPoint row : kUserRows) {
            ASSERT_TRUE(ClickAt(At(program.Origin(), row)));
            SteadyPart("client-two-pick", program.UserList());
        }
    }

    // Opens the program's emotion picker and picks the first emotion of a
    // tab (the tab it opens on when `tab` is null).
    static void PickEmotion(const TProgram& program, const TPoint* tab, const std::string& shot) {
        ASSERT_TRUE(ClickAt(At(program.Origin(), kEmotionButton)));
        const std::optional<TXWindow> picker = WaitForWindow("选择表情", program.pid);
        ASSERT_TRUE(picker) << "the emotion picker did not show";
        // Its emotions load in batches after it first shows.
        ASSERT_TRUE(WaitForEmotions(*picker, shot)) << "the emotion picker showed no emotions";
        QImage page;
        ASSERT_TRUE(WaitPainted(shot, AreaOf(*picker), &page));
        const TPoint origin = picker->ClientOrigin(kPickerW, kPickerH);
        if (tab != nullptr) {
            ASSERT_TRUE(ClickAt(At(origin, *tab)));
            ASSERT_TRUE(WaitChanged(shot, AreaOf(*picker), page, 100)) << "the tab did not turn";
        }
        ASSERT_TRUE(ClickAt(At(origin, kFirstEmotion)));
        // Picking closes it.
        ASSERT_TRUE(WaitUntil([] { return !WindowShown("选择表情"); })) << "the emotion picker stayed";
    }

    // Both rooms show the lost link in their captions, refuse a line while
    // out, and come back in once the community is up again.
    void LoseTheLinkAndComeBack(bool kill, const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StopCommunity(kill));
        for (TProgram* program : {&a_, &b_}) {
            std::string title;
            EXPECT_TRUE(WaitForWindowMatching(
                ("^[0-9]+房间\\(" + program->nickname + "\\)" + kLinkLost + "$"), &title, program->pid))
                << program->nickname << ": the caption does not show the lost link";
            EXPECT_TRUE(WaitForLineWith(program->trace, "与服务器连接已断开", ""))
                << FileText(program->trace);
        }
        Screenshot("client-two-" + name + "-lost");
        const std::string waiting = "while-out-" + name;
        SayUntil(
            b_, waiting, [&] { return HasLineWith(FileText(b_.trace), "请稍后再发言", ""); }, 1);
        EXPECT_TRUE(WaitForLineWith(b_.trace, "与房间服务器的连接已断开，正在重连，请稍后再发言。", ""))
            << FileText(b_.trace);
        ASSERT_TRUE(RestartCommunity()) << "the community did not come up on its ports again";
        for (TProgram* program : {&a_, &b_}) {
            EXPECT_TRUE(WaitForWindowMatching(program->InTitle(), nullptr, program->pid))
                << program->nickname << ": not back in the room";
            EXPECT_TRUE(WaitForLineWith(program->trace, "正在重连服务器....", ""));
        }
        // The line that waited in the editor goes once the room is back.
        EXPECT_TRUE(SayUntil(
            b_, "", [&] { return HasLineWith(FileText(a_.trace), waiting, b_.nickname); }, 10))
            << "the line kept while out did not go once back:\n"
            << FileText(a_.trace);
        ASSERT_TRUE(Activate(*a_.room));
        EXPECT_TRUE(WaitPainted("client-two-" + name + "-back", AreaOf(*a_.room)));
    }

    // The room window of `program` shot at `name` once it has been resized.
    static void ShootSized(const TProgram& program, int width, int height, const std::string& name) {
        const auto now = [&] { return WaitForWindowMatching(program.InTitle(), nullptr, program.pid); };
        const std::optional<TXWindow> before = now();
        ASSERT_TRUE(before);
        const QImage closeButton = Part(Screenshot(name), CloseButtonOf(*before));
        CommandOutput("xdotool", {"windowsize", QString::fromStdString(program.room->id),
                                  QString::number(width), QString::number(height)});
        // The window manager keeps the window's minimum: the size changes, not always to the one asked.
        std::optional<TXWindow> sized;
        ASSERT_TRUE(WaitUntil([&] {
            return (sized = now()) && (sized->w != before->w || sized->h != before->h);
        })) << name
            << ": the size did not change";
        EXPECT_TRUE(RepaintedAt(name, closeButton, *sized)) << name << ": not painted at its new size";
    }

    // The first is a VIP member (role 10): it may whisper and use the
    // members' emotions. The second is a registered user (role 1): the
    // room refuses his whispers and the members' emotions, but not the
    // default ones. The probe is the room's owner.
    TProgram a_{"10002", "alice123", "爱丽丝"};
    TProgram b_{"10003", "bob123", "鲍勃"};
};

TEST_F(ClientTwoProgramsXvfbTest, TwoProgramsInOneRoomChatWhisperSealAndComeBackAfterTheCommunityRestarts) {
    ASSERT_TRUE(StartCommunity());
    ASSERT_TRUE(StartInHall(a_, "program-a")) << "the first program's hall did not show";
    ASSERT_TRUE(OpenRoomFromHall(a_)) << "the first program's room did not show entered";
    ASSERT_TRUE(StartInHall(b_, "program-b")) << "the second program's hall did not show";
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

    // Public lines both ways, typed into the chat editors and sent with Enter.
    const std::string fromA = "hello-from-demo-4711", fromB = "hello-back-4715";
    EXPECT_TRUE(SayUntil(a_, fromA, [&] { return HasLineWith(FileText(b_.trace), fromA, a_.nickname); }))
        << "the line did not reach the second program:\n"
        << FileText(b_.trace);
    EXPECT_TRUE(SayUntil(b_, fromB, [&] { return HasLineWith(FileText(a_.trace), fromB, b_.nickname); }))
        << "the line did not reach the first program:\n"
        << FileText(a_.trace);
    ASSERT_TRUE(Activate(*b_.room));
    EXPECT_TRUE(WaitPainted("client-two-public", AreaOf(*b_.room)));

    // The VIP member picks the second in its user list and whispers a line
    // with one of the members' emotions: it reaches the second as a whisper.
    const std::string whispered = "whisper-to-bob-4712";
    PickTheOther(a_);
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kWhisperBox)));
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kChatEditor)));
    ASSERT_TRUE(TRealInput::Type(whispered));
    PickEmotion(a_, &kMembersTab, "client-two-emotions");
    Screenshot("client-two-whisper-typed");
    EXPECT_TRUE(SayUntil(
        a_, "", [&] { return HasLineWith(FileText(b_.trace), whispered, "悄悄说"); }, 5))
        << "the whisper did not reach the second program:\n"
        << FileText(b_.trace);
    EXPECT_TRUE(HasLineWith(FileText(b_.trace), whispered, "emotions/")) << "the emotion went with it";
    ASSERT_TRUE(Activate(*b_.room));
    EXPECT_TRUE(WaitPainted("client-two-whisper", AreaOf(*b_.room)));

    // The registered user may not whisper: "悄悄话" stays disabled, a click
    // on it ticks nothing and the line goes out openly.
    const std::string open = "whisper-refused-4713";
    PickTheOther(b_);
    ASSERT_TRUE(ClickAt(At(b_.Origin(), kWhisperBox)));
    EXPECT_TRUE(WaitPainted("client-two-whisper-disabled", AreaOf(*b_.room)));
    EXPECT_TRUE(SayUntil(
        b_, open, [&] { return HasLineWith(FileText(a_.trace), open, b_.nickname); }, 3))
        << "the line did not go out openly:\n"
        << FileText(a_.trace);
    EXPECT_FALSE(HasLineWith(FileText(a_.trace), open, "悄悄说"));
    EXPECT_FALSE(HasLineWith(FileText(b_.trace), "注册用户和游客不能使用私聊功能", ""));

    // The registered user sends an emotion of the default tab.
    const std::string withEmotion = "default-emotion-4714";
    ASSERT_TRUE(ClickAt(At(b_.Origin(), kChatEditor)));
    ASSERT_TRUE(TRealInput::Type(withEmotion));
    // The picker opens on the default tab.
    PickEmotion(b_, nullptr, "client-two-default-emotions");
    EXPECT_TRUE(SayUntil(
        b_, "", [&] { return HasLineWith(FileText(a_.trace), withEmotion, "emotions/"); }, 5))
        << "the default emotion did not reach the first program:\n"
        << FileText(a_.trace) << "\nthe second:\n"
        << FileText(b_.trace);
    EXPECT_FALSE(HasLineWith(FileText(b_.trace), "您还不能发送会员表情", ""));

    // The second program's user list searched by real typing: the first's
    // initials keep one row, not the row its own initials keep; a text that
    // matches nobody keeps none.
    ASSERT_TRUE(Activate(*b_.room));
    const QImage all = Part(Screenshot("client-two-users"), b_.UserList());
    const QImage first = SearchUserList(b_, "als");
    const QImage second = SearchUserList(b_, "bb");
    const QImage nobody = SearchUserList(b_, "qqqq");
    EXPECT_GT(Ink(first), Ink(nobody) + 50) << "the first program's row is not shown";
    EXPECT_GT(Ink(second), Ink(nobody) + 50) << "the second program's own row is not shown";
    EXPECT_LT(Ink(first), Ink(all) - 50) << "the search kept both rows";
    EXPECT_GT(DifferentPixels(first, second), 200) << "the initials of both nicknames kept the same row";

    // The room's owner (the room probe) comes in, stamps a seal on the second
    // and gives it a world gift: the seal shows in both user lists, the gift
    // line in both public views and its marquee in both tip strips.
    ASSERT_LT(static_cast<std::size_t>(a_.roomId - kFirstRoomId), RoomPorts().size());
    ASSERT_TRUE(StartProbe(RoomPorts()[a_.roomId - kFirstRoomId], a_.roomId, 10005, "owner123"));
    ASSERT_TRUE(WaitForLineWith(a_.trace, "室主(10005)", "进入房间"));
    QImage before[2];
    for (int i = 0; i < 2; ++i) {
        TProgram& program = i == 0 ? a_ : b_;
        ASSERT_TRUE(Activate(*program.room));
        before[i] = SteadyPart("client-two-before-seal", program.NickColumn());
    }
    ProbeSays("SealUser " + b_.account + " 1101 " + b_.nickname);
    for (int i = 0; i < 2; ++i) {
        TProgram& program = i == 0 ? a_ : b_;
        ASSERT_TRUE(Activate(*program.room));
        EXPECT_TRUE(WaitUntil([&] {
            return DifferentPixels(before[i], Part(Screenshot("client-two-seal"), program.NickColumn())) >
                   150;
        })) << program.nickname
            << ": no seal in the user list";
        Screenshot(i == 0 ? "client-two-seal-a" : "client-two-seal-b");
    }
    // The engine refuses a gift within 200 ms of the last one, and of its
    // clock's start: the probe tries again while it is told so.
    const std::string giver = "室主(10005)</a>赠送给", taker = "id:" + b_.account + ":" + b_.nickname;
    for (int tries = 0; tries < 40; ++tries) {
        ProbeSays("SendGift " + b_.account + " 1 1 \"\" 1");
        // Refused at once, or the gift line comes.
        std::string said;
        bool refused = false;
        WaitUntil([&] {
            said += ProbeOutput();
            refused = said.find("送礼的速度太快") != std::string::npos;
            return refused || HasLineWith(FileText(b_.trace), giver, taker);
        });
        if (!refused)
            break;
    }
    EXPECT_TRUE(WaitForLineWith(b_.trace, giver, taker)) << "no gift line in the second program:\n"
                                                         << FileText(b_.trace) << "\nthe probe:\n"
                                                         << ProbeOutput();
    EXPECT_TRUE(WaitForLineWith(a_.trace, giver, taker)) << "no gift line in the first program:\n"
                                                         << FileText(a_.trace);
    ASSERT_TRUE(Activate(*b_.room));
    EXPECT_TRUE(WaitPainted("client-two-gift", AreaOf(*b_.room)));

    // The first room window at its default, smallest and maximised sizes,
    // with its members, the castle note and the gift marquee running.
    ASSERT_TRUE(Activate(*a_.room));
    EXPECT_TRUE(WaitPainted("client-two-room-default", AreaOf(*a_.room)));
    const int defaultW = a_.room->w, defaultH = a_.room->h;
    ShootSized(a_, kMinW, kMinH, "client-two-room-minimum");
    // Maximised from there with the caption's maximise button, and back: it
    // grows on any screen (on a small one its default size fills the work
    // area already). Each click once the window is painted where its
    // buttons now are.
    a_.room = WaitForWindowMatching(a_.InTitle(), nullptr, a_.pid);
    ASSERT_TRUE(a_.room);
    ASSERT_TRUE(Activate(*a_.room));
    const QImage closeButton = Part(Screenshot("client-two-room-minimum"), CloseButtonOf(*a_.room));
    ASSERT_TRUE(ClickAt({a_.room->x + a_.room->w - kMaxButtonFromRight, a_.room->y + kCaptionButtonY}));
    // The window manager holds it maximised, or the program sized it to the
    // work area itself.
    std::optional<TXWindow> maximised;
    EXPECT_TRUE(WaitUntil([&] {
        maximised = WaitForWindowMatching(a_.InTitle(), nullptr, a_.pid);
        return maximised && (Maximised(*maximised) || FillsWorkArea(*maximised));
    })) << "the window did not maximise";
    ASSERT_TRUE(maximised);
    ASSERT_TRUE(RepaintedAt("client-two-room-maximised", closeButton, *maximised)) << "not painted maximised";
    ASSERT_TRUE(ClickAt({maximised->x + maximised->w - kMaxButtonFromRight, maximised->y + kCaptionButtonY}));
    EXPECT_TRUE(WaitUntil([&] {
        a_.room = WaitForWindowMatching(a_.InTitle(), nullptr, a_.pid);
        return a_.room && !Maximised(*a_.room) && !FillsWorkArea(*a_.room);
    })) << "the window did not come back from maximised";
    ASSERT_TRUE(a_.room);
    EXPECT_TRUE(RepaintedAt("client-two-room-back", closeButton, *a_.room)) << "not painted restored";
    ShootSized(a_, defaultW, defaultH, "client-two-room-restored");
    a_.room = WaitForWindowMatching(a_.InTitle(), nullptr, a_.pid);
    ASSERT_TRUE(a_.room);

    // The community ends as a crash would end it, and later cleanly.
    LoseTheLinkAndComeBack(true, "killed");
    LoseTheLinkAndComeBack(false, "stopped");
}

}  // namespace
}  // namespace corvane::test
