// The room window of the real program as a registered member (the demo
// account bob) meets it, in an X server with a window manager and real input:
// the font bar's name box reads the font the program stores and sends (宋体,
// drawn here by whatever face stands in for it), and disabled controls (the
// "悄悄话" box, the volume buttons without a sound server) tell why they are
// disabled when the pointer rests on them.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

// The chat tool bar's first row: the "悄悄话" check box and the font button
// (the first tool button after it).
constexpr int kToolsY = kRoomH - 104;
constexpr TPoint kWhisperCheck{kLeftW + 140, kToolsY};
constexpr TPoint kFontTool{kLeftW + 4 + 16 + 104 + 66 + 11, kToolsY};
// The chat column between the left and the right column.
constexpr TArea kChatPart{kLeftW, kTopH, kRoomW - kLeftW - kRightW, kRoomH - kTopH};
// The font bar (26 high) and, from its top-left, the text of its name box
// (the box is 130 wide at 100; its drop button takes the right end).
constexpr int kFontBarH = 26;
constexpr TArea kNameText{100 + 3, 2 + 3, 130 - 6 - 18, 22 - 6};
// The send mute button of the microphone frame below the three video
// windows (206 high each).
constexpr TPoint kSendMute{5 + 9, kTopH + 3 * 206 + 36 + 9};

// The programs started while it lives find no sound server (PULSE_SERVER
// names a socket nobody listens on).
class TNoSoundServer {
public:
    explicit TNoSoundServer(const std::filesystem::path& socket) : old_(qgetenv("PULSE_SERVER")) {
        had_ = qEnvironmentVariableIsSet("PULSE_SERVER");
        qputenv("PULSE_SERVER", QByteArray::fromStdString("unix:" + socket.string()));
    }
    ~TNoSoundServer() {
        if (had_)
            qputenv("PULSE_SERVER", old_);
        else
            qunsetenv("PULSE_SERVER");
    }
    TNoSoundServer(const TNoSoundServer&) = delete;
    TNoSoundServer& operator=(const TNoSoundServer&) = delete;

private:
    QByteArray old_;
    bool had_ = false;
};

// The columns of an area that hold dark pixels (text on a light box): the
// first and the last, nothing when none does.
std::optional<std::pair<int, int>> InkColumns(const QImage& image) {
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 110) {
                columns = columns ? std::pair{columns->first, x} : std::pair{x, x};
                break;
            }
    return columns;
}

// The bounding box of the pixels where two pictures of an area differ, in the
// area's coordinates; nothing when they agree.
std::optional<TArea> ChangedBox(const QImage& before, const QImage& after) {
    int left = after.width(), top = after.height(), right = -1, bottom = -1;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    return TArea{left, top, right - left + 1, bottom - top + 1};
}

class ClientRoomLookXvfbTest : public ClientXvfbFixture {
protected:
    // The member bob in the hall, then in the first room.
    void EnterRoom() {
        program_ = StartTracedInHall("program-bob", kBob);
        ASSERT_TRUE(program_.hall) << "the hall did not show";
        room_ = OpenFirstRoom(*program_.hall, kBob.nickname, program_.pid, "client-look-hall");
        ASSERT_TRUE(room_) << "the room did not show entered";
        ASSERT_TRUE(Activate(*room_));
        ASSERT_TRUE(WaitPainted("client-look-room", AreaOf(*room_)));
    }
    TPoint In(TPoint designed) const { return At(RoomClient(*room_), designed); }
    TArea In(const TArea& designed) const { return RoomClient(*room_).Area(designed); }

    TTracedProgram program_;
    std::optional<TXWindow> room_;
};

// The name box of the font bar reads 宋体, the stored font, not the name of
// the face that draws it on this machine ("WenQuanYi Micro Hei", which fills
// the box): two characters' width of text.
TEST_F(ClientRoomLookXvfbTest, TheFontBoxReadsTheStoredFontsName) {
    ASSERT_TRUE(StartCommunity());
    EnterRoom();
    const TArea chat = In(kChatPart);
    const QImage before = SteadyPart("client-look-font-closed", chat);
    ASSERT_TRUE(ClickAt(In(kFontTool)));
    ASSERT_TRUE(WaitChanged("client-look-font-open", chat, before, 200)) << "the font bar did not show";
    const QImage open = SteadyPart("client-look-font-bar", chat);
    const std::optional<TArea> changed = ChangedBox(before, open);
    ASSERT_TRUE(changed) << "the font bar did not show";
    // The bar spans the column at the top of the private view: its top-left
    // is the changed area's.
    const TArea bar{chat.x + changed->x, chat.y + changed->y, changed->w, kFontBarH};
    const QImage name = Part(Screenshot("client-look-font-box"),
                             {bar.x + kNameText.x, bar.y + kNameText.y, kNameText.w, kNameText.h});
    const std::optional<std::pair<int, int>> ink = InkColumns(name);
    ASSERT_TRUE(ink) << "the name box is empty";
    const int width = ink->second - ink->first + 1;
    EXPECT_GE(width, 16) << "less than two characters in the name box";
    EXPECT_LE(width, 30) << "the name box does not read 宋体 (" << width << " pixels of text)";
}

// A registered member may not whisper: "悄悄话" is disabled from the start,
// and the pointer resting on it brings up the hint that says why, below the
// pointer. So does the microphone frame's send mute button (windowless),
// disabled with its reason where the program reaches no sound server. A hint
// that would leave the screen's bottom goes above the pointer instead (the
// mute button lies at the bottom of a small screen).
TEST_F(ClientRoomLookXvfbTest, DisabledControlsTellWhyOnHover) {
    const TNoSoundServer noSound(Folder() / "no-sound-server");
    ASSERT_TRUE(StartCommunity());
    EnterRoom();
    const TPoint away = In(TPoint{kLeftW + 200, kTopH + 150});
    for (const auto& [designed, name] : {std::pair{kWhisperCheck, "client-look-whisper-hint"},
                                         std::pair{kSendMute, "client-look-mute-hint"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Activate(*room_));
        ASSERT_TRUE(TRealInput::MoveTo(away));
        const std::vector<std::string> before = ShownWindows(program_.pid);
        // The microphone strip keeps to the bottom of the left column.
        const TArea client = RoomClient(*room_).client;
        const TPoint at = designed.X == kSendMute.X && designed.Y == kSendMute.Y
                              ? TPoint{client.x + kSendMute.X, client.y + client.h - (kRoomH - kSendMute.Y)}
                              : In(designed);
        ASSERT_TRUE(TRealInput::MoveTo({at.X - 3, at.Y}));
        ASSERT_TRUE(TRealInput::MoveTo(at));
        const std::optional<TXWindow> hint =
            WaitForNewWindow(program_.pid, before, name, [&](const TXWindow& w) {
                const bool below = w.y > at.Y && w.y < at.Y + 60;
                const bool above = w.y + w.h <= at.Y && w.y + w.h > at.Y - 60;
                return (below || above) && std::abs(w.x - at.X) < 40;
            });
        Screenshot(std::string(name) + "-shown");
        ASSERT_TRUE(hint) << "no hint beside the pointer";
        // A line of text: wider than tall, and not empty.
        EXPECT_GT(hint->w, 3 * hint->h);
        EXPECT_GT(Colours(Part(Screenshot(name), AreaOf(*hint))), 2);
        // The pointer moving on takes it away.
        ASSERT_TRUE(TRealInput::MoveTo(away));
        EXPECT_TRUE(WaitUntil([&] {
            const std::vector<std::string> shown = ShownWindows(program_.pid);
            return std::find(shown.begin(), shown.end(), hint->id) == shown.end();
        })) << "the hint stayed after the pointer left";
    }
}

}  // namespace
}  // namespace corvane::test
