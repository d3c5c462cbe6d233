// The real program in a room of the demo community, in an X server with a
// window manager: the demo account logs in with real input, clicks a room
// link of the hall page and the room window shows entered; then a second
// member (the room probe, on the engine library as the program uses it)
// enters the same room and says a red line. The program's room window lists
// the second member and shows the line: its chat trace (the program's debug
// console) has it, and the chat view has it in red on screen. Then the
// room's emotion button opens the emotion picker, whose emotions show on
// that first opening, and a click on one closes it.

#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

const std::string kRedText = "爱丽丝的红字";
// The chat tool bar's emotion button in the room window, and the first cell
// of the picker's grid below its tab strip.
constexpr TPoint kEmotionButton{kLeftW + 226, kRoomH - 104};
constexpr TPoint kFirstEmotion{20, 46};

bool Red(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

int CountPixels(const QImage& screen, const TArea& area, const std::function<bool(QRgb)>& take) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (screen.valid(x, y) && take(screen.pixel(x, y)))
                ++count;
    return count;
}

// Pixels of an area that are not its most common colour: text, icons, lines.
int Ink(const QImage& screen, const TArea& area) {
    std::map<QRgb, int> colours;
    CountPixels(screen, area, [&](QRgb pixel) { return ++colours[pixel] < 0; });
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : colours)
        if (count > most) {
            most = count;
            background = colour;
        }
    return CountPixels(screen, area, [&](QRgb pixel) { return pixel != background; });
}

bool WaitForText(const std::string& path, const std::string& text) {
    return WaitUntil([&] { return FileText(path).find(text) != std::string::npos; });
}

using ClientRoomXvfbTest = ClientXvfbFixture;

TEST_F(ClientRoomXvfbTest, ARoomLinkOpensTheRoomEnteredAndASecondMembersEntryAndLineShow) {
    ASSERT_TRUE(StartCommunity());
    const std::string program = ProgramFolder();
    // The debug console traces every chat line while its marker exists.
    std::ofstream(program + "/Debug.txt").put('\n');
    const std::string trace = Folder() / "client-trace.txt";
    StartClient(program, trace);
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";
    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
    ASSERT_TRUE(hall) << "the hall did not show";

    // The hall page's first room link, found on screen once the page shows it, and clicked.
    std::optional<TPoint> link;
    EXPECT_TRUE(WaitUntil([&] {
        link = FirstLink(Screenshot("client-room-hall"), {hall->x, hall->y, hall->w, hall->h});
        return link.has_value();
    }));
    ASSERT_TRUE(link) << "no room link on the hall page";
    const QImage hallShot = Screenshot("client-room-hall");
    ASSERT_TRUE(ClickAt(*link));

    std::string title;
    const std::optional<TXWindow> room = WaitForWindowMatching("^[0-9]+房间\\(演示用户\\)$", &title);
    ASSERT_TRUE(room) << "the room window did not show entered";
    const int roomId = std::stoi(title);
    ASSERT_GE(roomId, kFirstRoomId);
    ASSERT_LT(static_cast<std::size_t>(roomId - kFirstRoomId), RoomPorts().size());
    const TRoomClient origin = RoomClient(*room);
    const TArea userList = origin.Area({kRoomW - kRightW, kTopH, kRightW, kUserListH});
    const TArea chat = origin.Area({kLeftW, kTopH, kRoomW - kLeftW - kRightW, kRoomH - kTopH});
    // The window is mapped before it paints: until then the screen shows
    // the hall there.
    EXPECT_TRUE(WaitChanged("client-room", userList, Part(hallShot, userList), 500))
        << "the room did not paint";
    QImage alone;
    EXPECT_TRUE(WaitUntil([&] {
        alone = Screenshot("client-room");
        return Ink(alone, userList) > 0;
    })) << "the own user is not listed";
    const int aloneInk = Ink(alone, userList);
    const int redBefore = CountPixels(alone, chat, Red);

    // The room lists whoever is in when it is entered: the second member comes
    // in once the room has told of the user's own entry, so hers is a line.
    ASSERT_TRUE(WaitForLineWith(trace, "演示用户(10001)", "进入房间")) << FileText(trace);
    ASSERT_TRUE(StartProbe(RoomPorts()[roomId - kFirstRoomId], roomId, 10002, "alice123"));
    ProbeSays("SendChat 0 \"\" 0 0 \"<FONT STYLE=\\\"font:24pt 宋体; color:#FF0000\\\">■■■■■■■■ " + kRedText +
              "</FONT>\"");
    EXPECT_TRUE(WaitForText(trace, kRedText)) << "the line did not reach the room window:\n"
                                              << FileText(trace) << "\nthe probe:\n"
                                              << ProbeOutput();
    EXPECT_TRUE(HasLineWith(FileText(trace), "爱丽丝", "进入房间")) << "no entry line of the second member";
    QImage together;
    WaitUntil([&] {
        together = Screenshot("client-room-second-member");
        return Ink(together, userList) > aloneInk + 50 && CountPixels(together, chat, Red) > redBefore + 200;
    });
    EXPECT_GT(Ink(together, userList), aloneInk + 50) << "the second member is not listed";
    EXPECT_GT(CountPixels(together, chat, Red), redBefore + 200) << "the red line is not in the chat view";

    // The picker's pictures are not loaded until it is first opened: they
    // show after that first click.
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(ClickAt(At(origin, kEmotionButton)));
    const std::optional<TXWindow> picker = WaitForWindow("选择表情");
    ASSERT_TRUE(picker) << "the emotion picker did not show";
    EXPECT_TRUE(WaitForEmotions(*picker, "client-room-emotions")) << "the emotion picker showed no emotions";
    SteadyPart("client-room-emotions", AreaOf(*picker));
    ASSERT_TRUE(ClickAt(At(picker->ClientOrigin(kPickerW, kPickerH), kFirstEmotion)));
    EXPECT_TRUE(WaitUntil([] { return !WindowShown("选择表情"); }))
        << "picking an emotion did not close the picker";
}

}  // namespace
}  // namespace corvane::test
