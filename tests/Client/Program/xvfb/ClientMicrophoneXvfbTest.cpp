// Two real programs in one room of the demo community, in an X server with a
// window manager, with the media engine and the room servers' media relay:
// the first takes a public microphone through its microphone button; the
// second's first video window shows the first's pictures, whose frame
// counters (the synthetic camera's, read back from a grab) increase; the first
// leaves the microphone and the second's window goes back to its background.
// Screenshots of the room with the live microphone go to the artifacts.
//
// A private microphone that needs its holder's consent: the first takes it
// through the same menu; the second asks to watch it from its user list's
// menu (right click); the first agrees through the link of the request line
// in its chat, sees the second among its viewers ("私麦管理"), and the
// second's private video window shows the first's camera until the first
// leaves the microphone, which closes the windows on both sides.
//
// A private microphone for VIP members only: a member below VIP asks to
// watch it from his user list's menu; the holder's program turns him down by
// itself, and his private chat tells him so instead of leaving him waiting.
//
// A holder who goes silent (his microphone muted with the room's send mute
// button, through the mixer of a sound server of the test's own): the
// viewer's spectrum keeps its last bars, and the picture under them keeps
// following the moving video for as long as the silence lasts.
//
// The programs run with the synthetic camera and tone
// (CORVANE_MEDIA_SOURCE=synthetic, set by the test's environment).

#include <QThread>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "Platform/Media/Engine/TestPattern.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tests/support/PulseServer.h"

namespace corvane::test {
namespace {

// The first public video window's picture (above its 20-pixel name bar) in
// the left column, and the microphone button of the frame below the three
// windows with the first item ("公麦") of the menu it opens (at the pointer,
// or above it at the screen's bottom), from the menu's top-left.
constexpr int kVideoH = 206, kNameBarH = 20;
constexpr TArea kFirstVideo{2, kTopH + 2, kLeftW - 4, kVideoH - kNameBarH - 4};
constexpr TPoint kMicButton{kLeftW / 3, kTopH + 3 * kVideoH + 17};
constexpr TPoint kPublicMicItem{30, 12};
constexpr TPoint kReleaseMicItem{30, 12 + 4 * 22};
// "私麦(VIP可连)", the third item.
constexpr TPoint kVipMicItem{30, 12 + 2 * 22};
// "私麦(需我同意可连)", the fourth item; the frame's "私麦管理" button.
constexpr TPoint kConsentMicItem{30, 12 + 3 * 22};
constexpr TPoint kViewersButton{154 + 38, kTopH + 3 * kVideoH + 4 + 11};
// The first private video window's picture: private windows are laid out
// over the room (the first one's picture inside its border here), as large
// as the public ones.
constexpr TArea kFirstPrivateVideo{247, 104, kLeftW - 6, kVideoH - kNameBarH - 6};
// The send mute button of the microphone frame (below its microphone button).
constexpr TPoint kSendMuteButton{5 + 9, kTopH + 3 * kVideoH + 36 + 9};
// The spectrum over the first public video window (70 x 20, 2 pixels in from
// the picture's left and bottom edges), and as much of the picture beside it.
constexpr int kSpectrumW = 70, kSpectrumH = 20;
constexpr TArea kSpectrum{kFirstVideo.x + 1, kFirstVideo.y + kFirstVideo.h - kSpectrumH - 1, kSpectrumW,
                          kSpectrumH};
constexpr TArea kBesideSpectrum{kSpectrum.x + kSpectrumW + 10, kSpectrum.y, kSpectrumW, kSpectrumH};
// The silent stretch watched, and how often.
constexpr int kSilentMs = 12000, kSampleMs = 250;
// The rows of the user list, and "私麦视频连接" of the menu a right click
// opens on one, for a member who manages nothing: five items of 24
// pixels above it (the managers' items and their divider are not shown).
constexpr TPoint kUserRows[] = {{kRoomW - kRightW + 100, kTopH + 60}, {kRoomW - kRightW + 100, kTopH + 83}};
constexpr TPoint kReqMicItem{40, 17 + 5 * 24};
// The chat column, where request lines show.
constexpr TArea kChatColumn{kLeftW + 2, kTopH, kRoomW - kLeftW - kRightW - 4, kRoomH - kTopH - 120};
// The list of the viewers' dialog ("我的私麦"), in its client area.
constexpr int kViewersW = 364, kViewersH = 301;
// How long a user-list row is given to bring a request line: the own
// row's item is disabled and brings none.
constexpr int kRowTryMs = 4000;
constexpr TArea kViewerList{10, 30, kViewersW - 20, kViewersH - 76};

struct TProgram {
    std::string account, password, nickname;
    std::string trace;
    qint64 pid = 0;
    std::optional<TXWindow> hall, room;

    TRoomClient Origin() const { return RoomClient(*room); }
    TArea Video() const { return In(kFirstVideo); }
    TArea PrivateVideo() const { return In(kFirstPrivateVideo); }
    TArea In(const TArea& a) const { return Origin().Area(a); }
};

// The spectrum bars over a video window are the only green in it (the
// synthetic camera's picture is grey, black and white): where they are.
QImage GreenMask(const QImage& image) {
    QImage mask(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            mask.setPixel(x, y, qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60 ? 1 : 0);
        }
    return mask;
}

// How many pixels are the spectrum's.
int GreenPixels(const QImage& image) {
    const QImage mask = GreenMask(image);
    int count = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            count += mask.pixelIndex(x, y);
    return count;
}

// The share of a picture's pixels whose grey level lies in [low, high].
double Share(const QImage& image, int low, int high) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) >= low && qGray(image.pixel(x, y)) <= high ? 1 : 0;
    return image.isNull() ? 0 : static_cast<double>(count) / (image.width() * image.height());
}

// The synthetic camera's frame counter in a grab of a video window, nothing
// when the picture carries none.
std::optional<std::uint16_t> Counter(const QImage& grab) {
    const QImage argb = grab.convertToFormat(QImage::Format_ARGB32);
    media::TAVPicture picture;
    picture.Width = argb.width();
    picture.Height = argb.height();
    picture.Bgra.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 4);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            std::uint8_t* out = &picture.Bgra[(static_cast<std::size_t>(y) * picture.Width + x) * 4];
            out[0] = static_cast<std::uint8_t>(qBlue(pixel));
            out[1] = static_cast<std::uint8_t>(qGreen(pixel));
            out[2] = static_cast<std::uint8_t>(qRed(pixel));
            out[3] = 255;
        }
    return media::TTestPattern::ReadCounter(picture);
}

// The agree link of the lowest request line in an area: links are pure
// blue, "同意" is the first of its line.
std::optional<TPoint> LowestLink(const QImage& screen, const TArea& area) {
    auto blue = [&](int x, int y) {
        const QRgb p = screen.pixel(x, y);
        return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
    };
    for (int y = area.y + area.h - 1; y >= area.y; --y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (screen.valid(x, y) && blue(x, y)) {
                // The leftmost blue of the few rows above, the same line.
                int left = x;
                for (int row = y; row > y - 8; --row)
                    for (int col = area.x; col < left; ++col)
                        if (screen.valid(col, row) && blue(col, row))
                            left = col;
                return TPoint{left + 3, y - 4};
            }
    return std::nullopt;
}

class ClientMicrophoneXvfbTest : public ClientXvfbFixture {
protected:
    static bool OpenRoomFromHall(TProgram& program) {
        program.room = OpenFirstRoom(*program.hall, program.nickname, program.pid, "client-mic-hall");
        return program.room.has_value();
    }
    // Brings the program's room to the front and waits until the screen
    // shows it painted: a window newly mapped shows what stood there (the
    // hall, or another program's room at the same place) until it paints.
    // Its first video window dark and empty, its top lines light and, when
    // `other` is given, not the other room's (the account and nickname
    // differ), two shots in a row alike. Its top lines; null when it never
    // painted.
    static QImage ShowPainted(const TProgram& program, const QImage& other, const std::string& name) {
        if (!Activate(*program.room))
            return {};
        const TArea topLines = program.In({0, 0, 2 * kLeftW, kTopH});
        QImage top, video;
        const bool painted = WaitUntil([&] {
            const QImage shot = Screenshot(name);
            QImage nextTop = Part(shot, topLines), nextVideo = Part(shot, program.Video());
            const bool steady = nextTop == top && nextVideo == video;
            top = std::move(nextTop);
            video = std::move(nextVideo);
            return steady && Share(video, 0, 100) > 0.9 && Share(top, 200, 255) > 0.7 &&
                   (other.isNull() || DifferentPixels(top, other) > 30);
        });
        return painted ? top : QImage();
    }
    // The community up, and both programs in its first room, each room
    // painted (the second's is what its windows go back to); the shots are
    // named after `shots`.
    void EnterBoth(const std::string& shots) {
        ASSERT_TRUE(StartCommunity());
        ASSERT_TRUE(StartInHall(a_, "program-a")) << "the first program's hall did not show";
        ASSERT_TRUE(OpenRoomFromHall(a_)) << "the first program's room did not show entered";
        const QImage firstTop = ShowPainted(a_, {}, shots + "-a-room");
        ASSERT_FALSE(firstTop.isNull()) << "the first program's room did not paint";
        ASSERT_TRUE(StartInHall(b_, "program-b")) << "the second program's hall did not show";
        ASSERT_TRUE(OpenRoomFromHall(b_)) << "the second program's room did not show entered";
        ASSERT_FALSE(ShowPainted(b_, firstTop, shots + "-b-room").isNull())
            << "the second program's room did not paint";
    }
    // Chooses an item of the microphone button's menu with real input.
    static bool ChooseMicItem(const TProgram& program, TPoint item) {
        const TPoint button = At(program.Origin(), kMicButton);
        if (!Activate(*program.room))
            return false;
        const std::vector<std::string> before = ShownWindows(program.pid);
        if (!ClickAt(button))
            return false;
        const std::optional<TXWindow> menu = WaitForNewWindow(program.pid, before, "client-mic-menu");
        return menu && ClickAt(At(menu->Origin(), item));
    }

    TProgram a_{"10005", "owner123", "室主"};
    TProgram b_{"10002", "alice123", "爱丽丝"};
    TProgram c_{"10003", "bob123", "鲍勃"};
};

TEST_F(ClientMicrophoneXvfbTest, ASecondProgramSeesThePublicMicrophoneOfTheFirst) {
    ASSERT_NO_FATAL_FAILURE(EnterBoth("client-mic"));
    const QImage empty = Part(Screenshot("client-mic-b-empty"), b_.Video());
    ASSERT_TRUE(ChooseMicItem(a_, kPublicMicItem)) << "the first program's microphone menu";

    // The second program's first window shows the first's camera, moving.
    ASSERT_TRUE(Activate(*b_.room));
    QImage first;
    EXPECT_TRUE(WaitUntil([&] {
        first = Part(Screenshot("client-mic-b-live"), b_.Video());
        return Colours(first) > 2 * Colours(empty) &&
               DifferentPixels(first, empty) > first.width() * first.height() / 2;
    })) << "no pictures in the second program's first video window";
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-mic-b-moving"), b_.Video()), first) > 100;
    })) << "the pictures do not move";
    // They are the first's camera: its frame counter, read back, goes up.
    std::optional<std::uint16_t> counter;
    EXPECT_TRUE(WaitUntil([&] {
        return (counter = Counter(Part(Screenshot("client-mic-b-counter"), b_.Video()))).has_value();
    })) << "no frame counter in the second program's video window";
    if (counter) {
        std::optional<std::uint16_t> later;
        EXPECT_TRUE(WaitUntil([&] {
            later = Counter(Part(Screenshot("client-mic-b-counter"), b_.Video()));
            return later && *later > *counter;
        })) << "the frame counter does not increase from "
            << *counter;
    }
    // The first's tone is heard: the spectrum of the sound played rises over the picture.
    EXPECT_EQ(GreenPixels(empty), 0);
    EXPECT_TRUE(WaitUntil([&] {
        return GreenPixels(Part(Screenshot("client-mic-b-sound"), b_.Video())) > 20;
    })) << "no spectrum over the second program's video window";
    Screenshot("client-room-live-microphone");

    // Leaving the microphone closes both sides.
    ASSERT_TRUE(ChooseMicItem(a_, kReleaseMicItem)) << "the first program's microphone menu";
    ASSERT_TRUE(Activate(*b_.room));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-mic-b-closed"), b_.Video()), empty) < 50;
    })) << "the second program's window did not go back to its background";
}

// The programs' mixers are those of a sound server of the test's own (it
// comes before them), so that the room's send mute button mutes.
class ClientSilentMicrophoneXvfbTest : public ClientMicrophoneXvfbTest {
protected:
    TPulseServer pulse_;
};

TEST_F(ClientSilentMicrophoneXvfbTest, TheSpectrumFollowsTheVideoWhileTheHolderIsSilent) {
    if (!pulse_.Started())
        GTEST_SKIP() << "no sound server of the test's own: " << pulse_.Why();
    ASSERT_NO_FATAL_FAILURE(EnterBoth("client-silent"));
    ASSERT_TRUE(ChooseMicItem(a_, kPublicMicItem)) << "the first program's microphone menu";

    // The holder's tone shows as bars over the second's window.
    ASSERT_TRUE(Activate(*b_.room));
    ASSERT_TRUE(WaitUntil([&] {
        return GreenPixels(Part(Screenshot("client-silent-b-sound"), b_.In(kSpectrum))) > 20;
    })) << "no spectrum over the second program's video window";

    // The holder mutes his microphone: the bars stand still (the same for two
    // seconds in a row).
    ASSERT_TRUE(Activate(*a_.room));
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kSendMuteButton)));
    Screenshot("client-silent-a-muted");
    ASSERT_TRUE(Activate(*b_.room));
    QImage bars;
    int still = 0;
    ASSERT_TRUE(WaitUntil([&] {
        const QImage now = GreenMask(Part(Screenshot("client-silent-b-quiet"), b_.In(kSpectrum)));
        still = now == bars ? still + 1 : 0;
        bars = now;
        return still >= 20;
    })) << "the bars never stood still: the holder is not silent";

    // A silent stretch: every time the video beside the spectrum moved on,
    // the picture under the bars moved on with it, while the bars stood.
    int moved = 0;
    std::vector<int> stale;
    QImage panel, beside;
    for (int waited = 0; waited < kSilentMs; waited += kSampleMs) {
        const QImage shot = Screenshot("client-silent-b-stretch");
        QImage nextPanel = Part(shot, b_.In(kSpectrum)), nextBeside = Part(shot, b_.In(kBesideSpectrum));
        EXPECT_TRUE(GreenMask(nextPanel) == bars) << "the bars moved at " << waited << " ms";
        if (!beside.isNull() && DifferentPixels(nextBeside, beside) > 50) {
            ++moved;
            if (DifferentPixels(nextPanel, panel) < 10)
                stale.push_back(waited);
        }
        panel = std::move(nextPanel);
        beside = std::move(nextBeside);
        QThread::msleep(kSampleMs);
    }
    Screenshot("client-room-silent-microphone");
    EXPECT_GE(moved, kSilentMs / kSampleMs / 2) << "the video did not move";
    EXPECT_LE(static_cast<int>(stale.size()), moved / 10)
        << "the picture under the bars stood still " << stale.size() << " times of " << moved
        << " while the video moved (first at " << (stale.empty() ? 0 : stale.front()) << " ms)";
}

TEST_F(ClientMicrophoneXvfbTest, APrivateMicrophoneIsWatchedWithItsHoldersConsent) {
    ASSERT_NO_FATAL_FAILURE(EnterBoth("client-pmic"));
    const QImage emptyB = Part(Screenshot("client-pmic-b-empty"), b_.PrivateVideo());
    ASSERT_TRUE(ChooseMicItem(a_, kConsentMicItem)) << "the first program's microphone menu";
    // The holder's own window shows its camera over its room.
    ASSERT_TRUE(Activate(*a_.room));
    EXPECT_TRUE(WaitUntil([&] {
        return Counter(Part(Screenshot("client-pmic-a-own"), a_.PrivateVideo())).has_value();
    })) << "the holder's own private window shows no camera";

    // The viewers' dialog, empty for now.
    ASSERT_TRUE(ClickAt(At(a_.Origin(), kViewersButton)));
    const std::optional<TXWindow> viewers = WaitForWindow("我的私麦", a_.pid);
    ASSERT_TRUE(viewers) << "the viewers' dialog did not show";
    const TPoint listOrigin = viewers->ClientOrigin(kViewersW, kViewersH);
    const TArea list{listOrigin.X + kViewerList.x, listOrigin.Y + kViewerList.y, kViewerList.w,
                     kViewerList.h};
    const QImage emptyList = SteadyPart("client-pmic-a-viewers-empty", list);

    // The second asks from its user list's menu, on the first's row (the
    // own row's item is disabled).
    std::optional<TPoint> agree;
    for (const TPoint row : kUserRows) {
        ASSERT_TRUE(Activate(*b_.room));
        const TPoint at = At(b_.Origin(), row);
        ASSERT_TRUE(ClickAt(at));
        const std::optional<TXWindow> menu = OpenMenuAt(at, b_.pid, "client-pmic-b-menu");
        ASSERT_TRUE(menu) << "no user menu";
        ASSERT_TRUE(ClickAt(At(menu->Origin(), kReqMicItem)));
        // The own row's item is disabled: its menu stays until Escape.
        PressKeys({"Escape"});
        ASSERT_TRUE(Activate(*a_.room));
        if (WaitUntil(
                [&] {
                    return (agree = LowestLink(Screenshot("client-pmic-a-request"), a_.In(kChatColumn)))
                        .has_value();
                },
                kRowTryMs))
            break;
    }
    ASSERT_TRUE(agree) << "no request line in the holder's chat";
    Screenshot("client-pmic-a-request-line");
    ASSERT_TRUE(ClickAt(*agree));

    // The second's private window shows the first's camera, counting up.
    ASSERT_TRUE(Activate(*b_.room));
    std::optional<std::uint16_t> counter;
    EXPECT_TRUE(WaitUntil([&] {
        return (counter = Counter(Part(Screenshot("client-pmic-b-live"), b_.PrivateVideo()))).has_value();
    })) << "no pictures in the second program's private window";
    if (counter) {
        std::optional<std::uint16_t> later;
        EXPECT_TRUE(WaitUntil([&] {
            later = Counter(Part(Screenshot("client-pmic-b-counter"), b_.PrivateVideo()));
            return later && *later > *counter;
        })) << "the frame counter does not increase from "
            << *counter;
    }
    Screenshot("client-room-private-microphone");

    // The viewer is listed in the holder's dialog.
    ASSERT_TRUE(Activate(*viewers));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-pmic-a-viewers"), list), emptyList) > 50;
    })) << "the viewer is not listed";
    Screenshot("client-pmic-a-viewer-listed");

    // Leaving the microphone closes both sides.
    ASSERT_TRUE(ChooseMicItem(a_, kReleaseMicItem)) << "the first program's microphone menu";
    EXPECT_TRUE(WaitUntil([&] {
        return !Counter(Part(Screenshot("client-pmic-a-closed"), a_.PrivateVideo())).has_value();
    })) << "the holder's own window stayed";
    // The chat under the window shows again (its lower half: new lines come
    // in above).
    ASSERT_TRUE(Activate(*b_.room));
    const TArea window = b_.PrivateVideo();
    const TArea lowerHalf{window.x, window.y + window.h / 2, window.w, window.h / 2};
    const QImage emptyLower = emptyB.copy(0, window.h / 2, window.w, window.h / 2);
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-pmic-b-closed"), lowerHalf), emptyLower) < 50;
    })) << "the second program's private window stayed";
}

TEST_F(ClientMicrophoneXvfbTest, AMemberTurnedDownByAVipMicrophoneIsToldSo) {
    ASSERT_TRUE(StartCommunity());
    ASSERT_TRUE(StartInHall(a_, "program-a")) << "the first program's hall did not show";
    ASSERT_TRUE(OpenRoomFromHall(a_)) << "the first program's room did not show entered";
    ASSERT_TRUE(StartInHall(c_, "program-c")) << "the member's hall did not show";
    ASSERT_TRUE(OpenRoomFromHall(c_)) << "the member's room did not show entered";
    ASSERT_TRUE(ChooseMicItem(a_, kVipMicItem)) << "the first program's microphone menu";
    ASSERT_TRUE(Activate(*a_.room));
    EXPECT_TRUE(WaitUntil([&] {
        return Counter(Part(Screenshot("client-vipmic-a-own"), a_.PrivateVideo())).has_value();
    })) << "the holder's own private window shows no camera";

    // The member asks from his user list's menu, on the holder's row (the
    // own row's item is disabled and brings nothing).
    const std::string refused = a_.nickname + "(" + a_.account + ") 拒绝了您连接视频的请求！";
    bool told = false;
    for (const TPoint row : kUserRows) {
        ASSERT_TRUE(Activate(*c_.room));
        const TPoint at = At(c_.Origin(), row);
        ASSERT_TRUE(ClickAt(at));
        const std::optional<TXWindow> menu = OpenMenuAt(at, c_.pid, "client-vipmic-c-menu");
        ASSERT_TRUE(menu) << "no user menu";
        ASSERT_TRUE(ClickAt(At(menu->Origin(), kReqMicItem)));
        // The own row's item is disabled: its menu stays until Escape.
        PressKeys({"Escape"});
        if ((told = WaitUntil([&] { return HasLineWith(FileText(c_.trace), refused, ""); }, kRowTryMs)))
            break;
    }
    EXPECT_TRUE(told) << "the member was not told he is turned down:\n" << FileText(c_.trace);
    ASSERT_TRUE(Activate(*c_.room));
    Screenshot("client-vipmic-c-refused");
    // No window waits for the stream over his room.
    const QImage over = Part(Screenshot("client-vipmic-c-no-window"), c_.PrivateVideo());
    EXPECT_FALSE(Counter(over).has_value());
}

}  // namespace
}  // namespace corvane::test
