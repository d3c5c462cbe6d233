/*
 * Drives the video window TframeAVShow against a fake engine and checks what the user and the room
 * would notice. The fixture puts one window on a shown host form and hands it an engine factory; a
 * test then opens a stream, clicks controls or raises engine events through engines.Last().
 * Results are read in three places: the controls' state, the engine's recorded call log, and the
 * text lines that Raised makes from the window's callbacks. Some reactions are posted rather than
 * done at once, so gui.ProcessMessages() has to run before they can be checked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/AVZoomView.h"
#include "Client/ClientUI/AV/FrequencyBarsPanel.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/Media/FakeAVEngine.h"
#include "tests/support/Skin/TestSkinBuilder.h"
#include "tests/support/TempFolder.h"

using namespace corvane;
using corvane::media::test::FakeAVEngines;
using corvane::test::TTestSkinBuilder;
using Calls = std::vector<std::string>;

namespace {

// Turns the window's callbacks into text lines, so that one comparison covers which events came,
// in what order and with which arguments. The callbacks capture this object's address, so it must
// stay in place as long as a wired window can raise them.
struct Raised {
    std::vector<std::string> lines;
    void Wire(TframeAVShow& f) {
        f.OnCloseVideo = [this](int id) { lines.push_back("close " + std::to_string(id)); };
        f.OnCaptureVideo = [this](const std::string& p) { lines.push_back("capture " + p); };
        f.OnSelectUserToChat = [this](int id, const std::string& n) { Add("chat", id, n); };
        f.OnSelectUserToGift = [this](int id, const std::string& n) { Add("gift", id, n); };
        f.OnFindUserInUserList = [this](int id, const std::string& n) { Add("find", id, n); };
        f.OnCancelMic = [this](int id, const std::string& n) { Add("cancel", id, n); };
        f.OnGiveGift = [this](int id) { lines.push_back("give " + std::to_string(id)); };
        f.OnSelectGift = [this](TPoint& p) {
            lines.push_back("select gift " + std::to_string(p.X) + "," + std::to_string(p.Y));
        };
        f.OnVideoRefused = [this](int id, const std::string& n) { Add("refused", id, n); };
    }
    void Add(const char* what, int id, const std::string& n) {
        lines.push_back(std::string(what) + " " + std::to_string(id) + " " + n);
    }
};

// AppPath and UserId are globals that decide where snapshots go, so they are swapped for each test
// and put back in TearDown; otherwise a later test would work with this test's temporary folder.
class AVShowFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedAppPath_ = AppPath;
        savedUserId_ = UserId;
        // The trailing slash matters because snapshot paths are built beneath this value: with
        // user 8888 the pictures land in Users/8888/capture under the temporary folder.
        AppPath = folder.Path() + "/";
        UserId = "8888";
        host = gui.App().CreateForm<TForm>();
        host->SetBounds(100, 100, 600, 400);
        frame = NewFrame();
        host->Show();
        gui.ProcessMessages();
    }
    void TearDown() override {
        AppPath = savedAppPath_;
        UserId = savedUserId_;
    }
    // Windows made here share the one Raised log and the one set of fake engines, so a test with a
    // second window must clear the logs before it compares them. In the identity, 77 is the user
    // and 5 the session, as a later test reads them back.
    TframeAVShow* NewFrame() {
        auto* f = new TframeAVShow(host);
        f->SetParent(host);
        f->SetEngineFactory(engines.Factory(), {77, 5, 6});
        raised.Wire(*f);
        return f;
    }
    void Open(bool mine = false, int micKind = 1, int userId = 123) {
        frame->OpenAV(mine, userId, "小红", 1, 100, static_cast<std::uint16_t>(micKind), "10.0.0.2", 7000,
                      100, mine ? 1 : 0);
    }
    // The state shared by a new window, a closed one and one whose opening failed: user 0, mic
    // kind -1, background picture instead of waiting picture, tools hidden or disabled. NickName
    // is left out on purpose of the check: it outlives a close, as the lines "chat 0 小红" show
    // further down.
    void ExpectEmpty(const TframeAVShow& f) {
        EXPECT_EQ(f.UserID(), 0);
        EXPECT_EQ(f.MicKind(), -1);
        EXPECT_FALSE(f.btnZoomIn->Visible());
        EXPECT_FALSE(f.btnVideoSwitch->Visible());
        EXPECT_FALSE(f.btnAudioSwitch->Visible());
        EXPECT_FALSE(f.btnCaptureVideo->Visible());
        EXPECT_FALSE(f.btnGift1->Enabled());
        EXPECT_FALSE(f.btnGift2->Enabled());
        EXPECT_TRUE(f.imgVideoBack->Visible());
        EXPECT_FALSE(f.imgFlash->Visible());
        EXPECT_FALSE(f.pnlSpectrum->Visible());
        EXPECT_FALSE(f.pnlVideoTop->Visible());
        EXPECT_EQ(f.lblName->Caption(), "");
    }
    // Returned by reference, so calls().clear() empties the log the engines write to, not a copy.
    Calls& calls() { return engines.Calls(); }

    TTempFolder folder;
    TGuiHarness gui;
    FakeAVEngines engines;
    Raised raised;
    TForm* host = nullptr;
    TframeAVShow* frame = nullptr;

private:
    std::string savedAppPath_;
    std::string savedUserId_;
};

TEST_F(AVShowFrameTest, ANewWindowIsEmpty) {
    ExpectEmpty(*frame);
    EXPECT_EQ(frame->SnapshotCount(), 0);
    EXPECT_FALSE(frame->btnCloseVideo->Visible());
    EXPECT_FALSE(frame->pnlVideoTop->Visible());
    EXPECT_EQ(frame->pnlSpectrum->SkinDataName(), "gauge_spectrum");
    EXPECT_EQ(frame->Width(), 242);
    EXPECT_EQ(frame->Height(), 206);
    // Nothing made an engine yet: the first stream does.
    EXPECT_EQ(engines.record->made, 0);
}

// The empty window's background is there from the start; the waiting
// picture's frames are decoded when a video is first opened, and kept.
TEST_F(AVShowFrameTest, TheWaitingPictureIsLoadedWhenAVideoIsFirstOpened) {
    // The pictures come from the real resource library. gResDll has to point to it before the
    // window is made, because the background is expected right after creation.
    TResDLL pack(std::string(CORVANE_PROGRAM_DIR) + "/Kestrine.DLL");
    ASSERT_TRUE(pack.Loaded());
    TResDLL* const saved = gResDll;
    gResDll = &pack;
    TframeAVShow* f = NewFrame();
    // The rows run in order on one window and build on each other. After closing, the waiting
    // picture is hidden but still loaded, which is why the two flags are kept apart.
    struct Step {
        const char* after;
        std::function<void()> act;
        bool waitingLoaded;
        bool waitingShown;
    } steps[] = {
        {"creation", [] {}, false, false},
        {"opening", [&] { f->OpenAV(false, 123, "小红", 1, 100, 1, "10.0.0.2", 7000, 100, 0); }, true, true},
        {"closing", [&] { f->CloseAV(); }, true, false},
        {"opening again", [&] { f->OpenAV(false, 124, "小明", 1, 100, 1, "10.0.0.2", 7000, 100, 0); }, true,
         true},
    };
    // Holds the graphic seen at the first opening. Finding the same object in the later steps
    // shows that neither closing nor a second opening replaced it.
    const TGraphic* first = nullptr;
    for (const Step& step : steps) {
        step.act();
        EXPECT_FALSE(f->imgVideoBack->Picture().Empty()) << step.after;
        EXPECT_EQ(!f->imgFlash->Picture().Empty(), step.waitingLoaded) << step.after;
        EXPECT_EQ(f->imgFlash->Visible(), step.waitingShown) << step.after;
        if (step.waitingLoaded) {
            auto* gif = dynamic_cast<const TGifImage*>(f->imgFlash->Picture().Graphic());
            ASSERT_NE(gif, nullptr) << step.after;
            EXPECT_GT(gif->FrameCount(), 1) << step.after << ": the waiting picture animates";
            if (!first)
                first = gif;
            EXPECT_EQ(gif, first) << step.after << ": decoded once";
        }
    }
    // The window goes first, while the library it took its pictures from is still loaded and still
    // the current one; pack itself is released at the end of the test.
    delete f;
    gResDll = saved;
}

TEST_F(AVShowFrameTest, OpeningTheOwnMicrophoneIsSilentAndAnotherUsersAudible) {
    // The whole call list is compared, so the order counts: both presets before Open, the sound
    // setting after it. A Close between the two holders would also fail the second case. The audio
    // button is down when the sound is off, hence the opposite flags.
    struct Case {
        bool mine;
        Calls expected;
        bool audioOn;
        bool audioButtonDown;
    } cases[] = {
        {true, {"PresetA 2500", "PresetB 2500", "Open 10.0.0.2 7000 100 1", "EnableAudio 0"}, false, true},
        {false, {"PresetA 2500", "PresetB 2500", "Open 10.0.0.2 7000 100 0", "EnableAudio 1"}, true, false},
    };
    for (const Case& c : cases) {
        calls().clear();
        // Puts the button in the wrong position first, so that a window which left the button
        // alone when opening would fail.
        frame->btnAudioSwitch->SetDown(!c.audioButtonDown);
        Open(c.mine);
        EXPECT_EQ(calls(), c.expected) << c.mine;
        EXPECT_EQ(frame->AudioOn(), c.audioOn);
        EXPECT_TRUE(frame->VideoOn());
        EXPECT_EQ(frame->btnAudioSwitch->Down(), c.audioButtonDown);
        EXPECT_EQ(frame->UserID(), 123);
        EXPECT_EQ(frame->NickName(), "小红");
        EXPECT_EQ(frame->lblName->Caption(), "小红");
        EXPECT_TRUE(frame->imgFlash->Visible());
        EXPECT_FALSE(frame->imgVideoBack->Visible());
        EXPECT_TRUE(frame->btnZoomIn->Visible());
        EXPECT_TRUE(frame->btnCaptureVideo->Visible());
        EXPECT_TRUE(frame->btnGift1->Enabled());
        EXPECT_TRUE(frame->btnGift2->Enabled());
        EXPECT_FALSE(frame->pnlVideoTop->Visible()) << "the pointer is elsewhere";
    }
    // The window switched holders without a close in between, on one engine
    // made with the room's identity.
    EXPECT_EQ(engines.record->made, 1);
    EXPECT_EQ(engines.record->identities.at(0).UserId, 77u);
    EXPECT_EQ(engines.record->identities.at(0).Session, 5u);
}

TEST_F(AVShowFrameTest, ANewSessionGetsANewEngineAndTheOldOneGoes) {
    Open();
    EXPECT_EQ(engines.record->alive, 1);
    // The identity differs from the first one in its session, 9 instead of 5, so the next opening
    // must make a second engine. One engine alive afterwards means that the old one was released,
    // not just forgotten.
    frame->SetEngineFactory(engines.Factory(), {77, 9, 10});
    frame->CloseAV();
    Open();
    EXPECT_EQ(engines.record->made, 2);
    EXPECT_EQ(engines.record->alive, 1);
    EXPECT_EQ(engines.Last()->Identity().Session, 9u);
    // The new engine must be connected to the window again; without that its pictures and sound
    // data would reach nobody.
    EXPECT_TRUE(engines.Last()->HasEvents());
    // The same session keeps its engine.
    frame->SetEngineFactory(engines.Factory(), {77, 9, 10});
    Open();
    EXPECT_EQ(engines.record->made, 2);
}

TEST_F(AVShowFrameTest, CloseEmptiesTheWindowAndIsHarmlessTwice) {
    Open();
    calls().clear();
    frame->CloseAV();
    EXPECT_EQ(calls(), Calls{"Close"});
    ExpectEmpty(*frame);
    frame->CloseAV();
    ExpectEmpty(*frame);
}

TEST_F(AVShowFrameTest, AFailedEngineCallLeavesTheWindowEmpty) {
    // The failures hit the start, the middle and the end of the opening sequence. In each case the
    // window must undo what was done so far, with Close as the last engine call, and must be
    // usable again once the engine works.
    for (const char* failing : {"PresetA", "Open", "EnableAudio"}) {
        engines.record->failing = {failing};
        calls().clear();
        Open();
        ExpectEmpty(*frame);
        // Stops the test before back() is called on an empty list, which is undefined.
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls().back(), "Close") << failing;
        engines.record->failing.clear();
        Open();
        EXPECT_EQ(frame->UserID(), 123) << failing;
        frame->CloseAV();
    }
    Open();
    // A failing Close must not keep the user on the window: the controls are emptied whatever the
    // engine answers.
    engines.record->failing = {"Close"};
    frame->CloseAV();
    ExpectEmpty(*frame);
}

// Having no engine is not treated like a failing one: the window keeps the user and shows the
// waiting picture, where a failed engine call would empty it. The button clicks must cope with the
// absent engine.
TEST_F(AVShowFrameTest, WithoutAFactoryTheWindowWaitsWithItsPictures) {
    auto* bare = new TframeAVShow(host);
    bare->SetParent(host);
    bare->OpenAV(false, 9, "无引擎", 1, 100, 1, "10.0.0.9", 7000, 100, 0);
    EXPECT_FALSE(bare->avngn->HasEngine());
    EXPECT_EQ(bare->UserID(), 9);
    EXPECT_TRUE(bare->imgFlash->Visible());
    bare->btnAudioSwitchClick();
    bare->btnZoomInClick();
    bare->CloseAV();
    ExpectEmpty(*bare);
}

TEST_F(AVShowFrameTest, TheFirstPictureHidesThePicturesOnceTheEventHasReturned) {
    Open();
    engines.Last()->RaiseVideoOut();
    EXPECT_TRUE(frame->imgFlash->Visible());  // posted, not handled in the event
    gui.ProcessMessages();
    EXPECT_FALSE(frame->imgFlash->Visible());
    EXPECT_FALSE(frame->imgVideoBack->Visible());
    // The spectrum now lies on the video itself, in its lower left corner with a margin of 2
    // pixels. Left and Top therefore count from the video control, not from the frame.
    EXPECT_EQ(frame->pnlSpectrum->Parent(), frame->avngn);
    EXPECT_EQ(frame->pnlSpectrum->Left(), 2);
    EXPECT_EQ(frame->pnlSpectrum->Top(), frame->avngn->Height() - frame->pnlSpectrum->Height() - 2);
}

// A refused stream stops the waiting: the background picture shows, the user
// and his tools stay, and the room hears of it unless the stream is the
// user's own; a later first picture still takes over. An empty window
// ignores a late refusal.
TEST_F(AVShowFrameTest, ARefusedStreamStopsWaitingAndIsReported) {
    struct Case {
        bool mine;
        Calls raised;
    } cases[] = {{false, {"refused 123 小红"}}, {true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine ? "own stream" : "another user's");
        raised.lines.clear();
        Open(c.mine);
        ASSERT_TRUE(frame->imgFlash->Visible());
        engines.Last()->RaiseRefused();
        EXPECT_FALSE(frame->imgFlash->Visible());
        EXPECT_TRUE(frame->imgVideoBack->Visible());
        EXPECT_EQ(frame->UserID(), 123);
        EXPECT_TRUE(frame->btnZoomIn->Visible());
        EXPECT_TRUE(frame->btnGift1->Enabled());
        EXPECT_EQ(raised.lines, c.raised);
        // A refusal does not detach the window from the stream, so a picture that arrives later
        // must clear the background as usual.
        engines.Last()->RaiseVideoOut();
        gui.ProcessMessages();
        EXPECT_FALSE(frame->imgVideoBack->Visible());
        EXPECT_FALSE(frame->imgFlash->Visible());
        frame->CloseAV();
    }
    raised.lines.clear();
    // CloseAV keeps the engine object, so it can still raise events for a stream that has ended.
    // With no user on the window such an event must neither change the controls nor reach the
    // room.
    engines.Last()->RaiseRefused();
    ExpectEmpty(*frame);
    EXPECT_TRUE(raised.lines.empty());
}

TEST_F(AVShowFrameTest, SoundDataShowsTheSpectrumAndSilenceChangesNothing) {
    Open();
    engines.Last()->RaiseFFT({0, 0, 0, 0});
    EXPECT_FALSE(frame->pnlSpectrum->Visible());
    // The values are pairs and a bar is the magnitude of its pair: (0, 0) gives bar 0 the value 0,
    // and (3, 4) gives bar 1 the root of 9 + 16, which is 5. One nonzero pair is enough to show
    // the panel.
    engines.Last()->RaiseFFT({0, 0, 3, 4});
    EXPECT_TRUE(frame->pnlSpectrum->Visible());
    EXPECT_EQ(frame->pnlSpectrum->Bar(1), 5);
    // Data of zeros alone is dropped before it reaches the bars, so bar 1 keeps its 5 instead of
    // falling to 0.
    engines.Last()->RaiseFFT({0, 0, 0, 0});
    EXPECT_TRUE(frame->pnlSpectrum->Visible());
    EXPECT_EQ(frame->pnlSpectrum->Bar(1), 5);
    // The audio switch hides it.
    frame->btnAudioSwitchClick();
    EXPECT_FALSE(frame->pnlSpectrum->Visible());
}

TEST_F(AVShowFrameTest, TheNewestPictureIsPainted) {
    Open();
    engines.Last()->RaiseVideoOut();
    gui.ProcessMessages();
    engines.Last()->RaisePicture(32, 24, 0x2040C0);
    ASSERT_NE(frame->avngn->Picture(), nullptr);
    QImage shot = gui.Render(frame->avngn);
    // Sampled in the upper middle, away from the lower left corner where the spectrum lies.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() / 2, shot.height() / 4), TColor(0x2040C0));
    engines.Last()->RaisePicture(32, 24, 0x10A010);
    shot = gui.Render(frame->avngn);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() / 2, shot.height() / 4), TColor(0x10A010));
    frame->CloseAV();
    // The picture is dropped on closing, so the next user's window does not start with the last
    // picture of the previous one.
    EXPECT_EQ(frame->avngn->Picture(), nullptr);
}

// Each window's paints, by name, while counting.
class PaintCounter {
public:
    void Count(const char* name, TWinControl& control) {
        TWndMethod old = control.WindowProc;
        control.WindowProc = [this, name, old](TMessage& m) {
            // By Windows custom a device context in WParam asks for drawing into that context.
            // Such paints are left out; what counts is a window's own update.
            if (m.Msg == WM_PAINT && m.WParam == 0)
                ++paints_[name];
            old(m);
        };
    }
    // A control that was not painted has no entry. Looking it up with find gives 0 for it without
    // adding one, which operator[] would do and a const method could not.
    int Of(const std::string& name) const {
        const auto found = paints_.find(name);
        return found == paints_.end() ? 0 : found->second;
    }
    void Clear() { paints_.clear(); }

private:
    std::map<std::string, int> paints_;
};

TEST_F(AVShowFrameTest, APictureIsDrawnOnceAndSoundRepaintsOnlyTheSpectrum) {
    // Bars of 7 x 10 for the spectrum to draw.
    TskSkinData skin;
    TTestSkinBuilder b;
    const int bars = b.AddPicture(20, 10, 0x20C020);
    b.AddControl("gauge_spectrum", "gauge",
                 {{"pictureindex", std::to_string(bars)}, {"skinrect", "0,0,7,10"}});
    b.LoadInto(skin);
    // With a skin the bars have a drawn height, and a change of that height is what makes the
    // spectrum repaint.
    frame->pnlSpectrum->SetSkinData(&skin);
    Open();
    engines.Last()->RaiseVideoOut();
    engines.Last()->RaiseFFT({100, 0, 200, 0});
    engines.Last()->RaisePicture(32, 24, 0x2040C0);
    // Lets the first picture, the spectrum's appearance and their paints settle before counting
    // starts; otherwise they would be added to the numbers below.
    gui.ProcessMessages();
    PaintCounter counter;
    counter.Count("video", *frame->avngn);
    counter.Count("spectrum", *frame->pnlSpectrum);
    counter.Count("client", *frame->pnlVideoClient);
    counter.Count("name bar", *frame->pnlVideoBottom);

    // Pictures that come faster than the window paints are drawn once, the
    // newest.
    engines.Last()->RaisePicture(32, 24, 0x10A010);
    engines.Last()->RaisePicture(32, 24, 0x2040C0);
    engines.Last()->RaisePicture(32, 24, 0x10A010);
    gui.ProcessMessages();
    EXPECT_EQ(counter.Of("video"), 1);
    EXPECT_EQ(counter.Of("client"), 0);
    EXPECT_EQ(counter.Of("name bar"), 0);

    // Sound repaints the spectrum alone, once per change.
    counter.Clear();
    // The bars were 100 and 200, which is 3 and 7 of the 10 picture rows (100 * 10 / 255 and 200 *
    // 10 / 255, rounded down), and now swap. The second feed brings the same values and must not
    // cost another paint.
    engines.Last()->RaiseFFT({200, 0, 100, 0});
    engines.Last()->RaiseFFT({200, 0, 100, 0});
    gui.ProcessMessages();
    EXPECT_EQ(counter.Of("spectrum"), 1);
    EXPECT_EQ(counter.Of("video"), 0);
    EXPECT_EQ(counter.Of("client"), 0);
    EXPECT_EQ(counter.Of("name bar"), 0);
    const QImage shot = gui.Render(frame->avngn);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() / 2, shot.height() / 4), TColor(0x10A010));
    // The skin is local to this test while the window lives on until the fixture goes, so the
    // panel has to let go of it here.
    frame->pnlSpectrum->SetSkinData(nullptr);
}

TEST_F(AVShowFrameTest, TheSwitchesTurnSoundAndPictureOffAndOn) {
    Open();
    calls().clear();
    frame->btnAudioSwitchClick();
    frame->btnAudioSwitchClick();
    frame->btnVideoSwitchClick();
    EXPECT_TRUE(frame->imgVideoBack->Visible());
    EXPECT_FALSE(frame->VideoOn());
    frame->btnVideoSwitchClick();
    EXPECT_FALSE(frame->imgVideoBack->Visible());
    // The list starts after the opening calls were cleared, so it shows that a click passes one
    // call to the engine, with 0 for off and 1 for on.
    EXPECT_EQ(calls(), (Calls{"EnableAudio 0", "EnableAudio 1", "EnableVideo 0", "EnableVideo 1"}));
    // An empty window ignores them.
    frame->CloseAV();
    calls().clear();
    frame->btnAudioSwitchClick();
    frame->btnVideoSwitchClick();
    EXPECT_TRUE(calls().empty());
}

TEST_F(AVShowFrameTest, ZoomOpensALargerViewOfThePictures) {
    Open();
    engines.Last()->RaisePicture(40, 30, 0x3060A0);
    calls().clear();
    frame->btnZoomInClick();
    EXPECT_EQ(calls(), Calls{"Zoom"});
    TAVZoomView* view = frame->avngn->ZoomView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Visible());
    // The view opens at twice the picture's size: 40 x 30 becomes 80 x 60.
    EXPECT_EQ(view->ClientWidth(), 80);
    EXPECT_EQ(view->ClientHeight(), 60);
    // A picture that arrives after the zoom was opened must reach the larger view too, so the
    // colour looked for is the new one, not the one shown at opening.
    engines.Last()->RaisePicture(40, 30, 0x60A030);
    const QImage shot = gui.Render(view);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() / 2, shot.height() / 2), TColor(0x60A030));
}

TEST_F(AVShowFrameTest, SnapshotsTakeTheNextFreeNumberAndTheCounterNeverResets) {
    const std::string capture = folder / "Users/8888/capture";
    std::filesystem::create_directories(capture);
    // A file name is the user's number followed by the counter in at least three digits. 123001 is
    // taken, so the first click skips to 002 and the second uses 003. The skipped number counts as
    // well, which is why SnapshotCount() is 3 after two pictures.
    folder.AddFile("Users/8888/capture/123001.bmp");
    Open();
    frame->btnCaptureVideoClick();
    frame->btnCaptureVideoClick();
    EXPECT_EQ(engines.record->snapshots, (Calls{capture + "/123002.bmp", capture + "/123003.bmp"}));
    EXPECT_EQ(raised.lines,
              (Calls{"capture " + capture + "/123002.bmp", "capture " + capture + "/123003.bmp"}));
    EXPECT_EQ(frame->SnapshotCount(), 3);

    // A picture the engine did not save raises nothing; the counter stays raised.
    engines.record->snapshotResult = 0;
    raised.lines.clear();
    frame->btnCaptureVideoClick();
    EXPECT_TRUE(raised.lines.empty());
    EXPECT_EQ(frame->SnapshotCount(), 4);

    // Another user on the same window goes on counting; four digits from 1000 on.
    engines.record->snapshotResult = 1;
    frame->CloseAV();
    Open(false, 1, 45);
    // The counter stands at 4 here. The loop brings it to 998, the next two clicks give 999 and
    // 1000, and the name grows from 45999 to 451000 instead of being cut to three digits.
    while (frame->SnapshotCount() < 998)
        frame->btnCaptureVideoClick();
    frame->btnCaptureVideoClick();
    frame->btnCaptureVideoClick();
    EXPECT_EQ(engines.record->snapshots.back(), capture + "/451000.bmp");
}

TEST_F(AVShowFrameTest, TheSnapshotFolderIsMadeWhenMissing) {
    // One level only: the account's folder exists, its capture folder not.
    std::filesystem::create_directories(folder / "Users/8888");
    Open();
    frame->btnCaptureVideoClick();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Users/8888/capture"));
}

TEST_F(AVShowFrameTest, GiftButtonsReportTheUserAndTheButtonsCorner) {
    Open();
    frame->btnGift1Click();
    frame->btnGift2Click();
    // The point is the button's lower right corner in screen coordinates. ClientToScreen is needed
    // because the button's own position counts from its parent.
    const TPoint corner =
        frame->btnGift2->ClientToScreen(TPoint{frame->btnGift2->Width(), frame->btnGift2->Height()});
    EXPECT_EQ(raised.lines, (Calls{"give 123", "select gift " + std::to_string(corner.X) + "," +
                                                   std::to_string(corner.Y)}));
}

TEST_F(AVShowFrameTest, MenuItemsRaiseTheirEvents) {
    Open();
    struct Case {
        TMenuItem* item;
        const char* line;
    } cases[] = {{frame->N1, "chat 123 小红"},
                 {frame->N2, "gift 123 小红"},
                 {frame->N3, "find 123 小红"},
                 {frame->N4, "cancel 123 小红"}};
    for (const Case& c : cases) {
        raised.lines.clear();
        c.item->Click();
        EXPECT_EQ(raised.lines, Calls{c.line});
    }
    // Four commands and one separator, which stands at index 3.
    EXPECT_EQ(frame->popMenu->Items()->Count(), 5);
    EXPECT_TRUE(frame->popMenu->Items()->Items(3)->IsLine());
}

TEST_F(AVShowFrameTest, TheCancelItemIsHiddenForGoodOnAPrivateWindow) {
    // A public window keeps it.
    Open(false, 1);
    frame->btnVideoRecvMenuClick();
    EXPECT_TRUE(frame->N4->Visible());

    auto* priv = NewFrame();
    priv->MakeMovable();
    priv->btnVideoRecvMenuClick();  // empty: no menu
    EXPECT_TRUE(priv->N4->Visible());
    priv->OpenAV(false, 5, "私麦", 1, 100, 2, "10.0.0.5", 7000, 100, 0);
    priv->btnVideoRecvMenuClick();
    EXPECT_FALSE(priv->N4->Visible());
    priv->CloseAV();
    // The window now holds a mic of kind 1, for which the fixture's window kept the item. It stays
    // hidden here because nothing shows it again once a kind 2 mic has hidden it.
    priv->OpenAV(false, 6, "公麦", 1, 100, 1, "10.0.0.5", 7000, 100, 0);
    priv->btnVideoRecvMenuClick();
    EXPECT_FALSE(priv->N4->Visible());
}

TEST_F(AVShowFrameTest, AClickOnTheNameOrTheVideoChoosesTheUserThreeWays) {
    Open();
    // The click is sent to the panel that holds the label, at a point 5 pixels inside the label's
    // corner.
    gui.Click(frame->pnlVideoBottom, {frame->lblName->Left() + 5, frame->lblName->Top() + 5});
    const Calls three{"chat 123 小红", "gift 123 小红", "find 123 小红"};
    EXPECT_EQ(raised.lines, three);
    raised.lines.clear();
    gui.Click(frame->avngn, {40, 40});
    EXPECT_EQ(raised.lines, three);
    // Also on an empty window.
    frame->CloseAV();
    raised.lines.clear();
    frame->NameClick();
    // Closing sets the user to 0 but leaves the nickname, so the three events still come, with the
    // old name.
    EXPECT_EQ(raised.lines, (Calls{"chat 0 小红", "gift 0 小红", "find 0 小红"}));
}

// What Qt tells the window when the pointer crosses its edge (moves between
// its parts cross no edge of the window's own).
void PointerCrosses(TWinControl* control, bool enters) {
    QWidget* widget = control->Widget();
    if (enters) {
        QEnterEvent enter(QPointF(50, 50), QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

TEST_F(AVShowFrameTest, TheToolStripShowsWhileThePointerIsOverAShownUser) {
    // Each step: who is shown, where the pointer goes, whether the strip shows.
    struct Step {
        const char* what;
        bool open;
        int pointer;  // 1 enters, -1 leaves, 0 stays
        bool strip;
    } steps[] = {
        {"nobody shown, pointer over", false, 1, false},
        {"a user comes under the pointer", true, 0, true},
        {"the pointer leaves", true, -1, false},
        {"the pointer comes back", true, 1, true},
        {"the user goes", false, 0, false},
        {"nobody shown, pointer leaves", false, -1, false},
        {"a user comes, pointer elsewhere", true, 0, false},
        {"the pointer enters", true, 1, true},
    };
    for (const Step& step : steps) {
        // Opens or closes just when the state has to change; a row that keeps its user must not
        // start the stream again.
        if (step.open && frame->UserID() == 0)
            Open();
        if (!step.open && frame->UserID() != 0)
            frame->CloseAV();
        if (step.pointer != 0)
            PointerCrosses(frame, step.pointer > 0);
        gui.ProcessMessages();
        EXPECT_EQ(frame->pnlVideoTop->Visible(), step.strip) << step.what;
        if (step.strip) {
            EXPECT_EQ(frame->pnlVideoTop->Left(), frame->avngn->Left()) << step.what;
            EXPECT_EQ(frame->pnlVideoTop->Top(), frame->avngn->Top()) << step.what;
            EXPECT_EQ(frame->pnlVideoTop->Width(), frame->avngn->Width()) << step.what;
        }
    }
    // The strip follows the video's width while it shows.
    frame->SetBounds(0, 0, 320, 260);
    gui.ProcessMessages();
    EXPECT_EQ(frame->pnlVideoTop->Width(), frame->avngn->Width());
    EXPECT_GT(frame->pnlVideoTop->Width(), 300);
}

TEST_F(AVShowFrameTest, NothingWatchesThePointerOnItsOwn) {
    // No timer of the window's: a shown user and no pointer crossing leave
    // the strip as it is, however long nothing happens.
    Open();
    std::vector<TComponent*> timers;
    for (int n = 0; n < frame->ComponentCount(); ++n)
        if (dynamic_cast<TTimer*>(frame->Components(n)))
            timers.push_back(frame->Components(n));
    EXPECT_TRUE(timers.empty());
    // Places the pointer over the window without the enter event. Anything that polled its
    // position would find it there during the 5000 that follow and show the strip.
    gui.MovePointer(frame->ClientToScreen(TPoint{50, 50}));
    gui.Advance(5000);
    EXPECT_FALSE(frame->pnlVideoTop->Visible());
}

// The button's handler is still running while the room reacts, so the window may not be destroyed
// inside OnCloseVideo. It must be hidden and emptied at once and freed when messages are next
// handled, whether the room's handler disposes of it or leaves that to the window.
TEST_F(AVShowFrameTest, ThePrivateCloseButtonFreesTheWindowAfterItsEvent) {
    struct Case {
        const char* name;
        bool handlerCloses;  // the room's handler takes the window out
    } cases[] = {{"room closes it", true}, {"handler leaves it", false}};
    for (const Case& c : cases) {
        auto* priv = NewFrame();
        priv->MakeMovable();
        EXPECT_TRUE(priv->btnCloseVideo->Visible());
        priv->OpenAV(false, 5, "私麦", 1, 100, 2, "10.0.0.5", 7000, 100, 0);
        test_support::TFreeWatch watch;
        watch.Watch(priv);
        // Starts at -1 because 0 is the id of an empty window. The expected 5 shows that the id is
        // passed on before the window is emptied.
        int raisedWith = -1;
        priv->OnCloseVideo = [&](int id) {
            raisedWith = id;
            if (c.handlerCloses) {
                priv->CloseAV();
                priv->FreeDeferred();
            }
        };
        calls().clear();
        priv->btnCloseVideoClick();
        EXPECT_EQ(raisedWith, 5) << c.name;
        EXPECT_FALSE(watch.freed) << c.name;
        EXPECT_FALSE(priv->Visible()) << c.name;
        EXPECT_EQ(priv->UserID(), 0) << c.name;
        // One Close in both cases: if the handler has already closed the stream, the window must
        // not close it a second time.
        EXPECT_EQ(calls(), Calls{"Close"}) << c.name;
        gui.ProcessMessages();
        EXPECT_TRUE(watch.freed) << c.name;
    }
    // The window's engine went with it.
    EXPECT_EQ(engines.record->alive, 0);
}

TEST_F(AVShowFrameTest, APlainLeftPressOnTheNameBarDragsAPrivateWindow) {
    auto* priv = NewFrame();
    priv->SetBounds(300, 20, 242, 206);
    priv->MakeMovable();
    priv->OpenAV(false, 5, "私麦", 1, 100, 2, "10.0.0.5", 7000, 100, 0);
    struct Case {
        const char* name;
        Qt::KeyboardModifiers mods;
        TPoint at;
        bool moves;
    } cases[] = {{"plain press", {}, {22, 10}, true},
                 {"with Shift", Qt::ShiftModifier, {22, 10}, false},
                 {"at the edge", {}, {0, 10}, false}};
    for (const Case& c : cases) {
        // Read again for each case, because the first one has moved the window.
        const TPoint before{priv->Left(), priv->Top()};
        const TPoint start = priv->pnlVideoBottom->ClientToScreen(c.at);
        gui.MouseDown(priv->pnlVideoBottom, c.at, mbLeft, c.mods);
        // Moves are given in screen coordinates. The window follows the pointer, so a point
        // relative to it would shift during the drag.
        gui.MouseMoveOnScreen({start.X + 30, start.Y + 15});
        gui.MouseUpOnScreen({start.X + 30, start.Y + 15});
        const TPoint after{priv->Left(), priv->Top()};
        if (c.moves)
            EXPECT_EQ(after, (TPoint{before.X + 30, before.Y + 15})) << c.name;
        else
            EXPECT_EQ(after, before) << c.name;
    }
}

TEST_F(AVShowFrameTest, APressOnTheVideoDragsOnlyPrivateWindows) {
    Open(false, 1);
    const TPoint before{frame->Left(), frame->Top()};
    const TPoint start = frame->avngn->ClientToScreen({40, 40});
    gui.MouseDown(frame->avngn, {40, 40});
    gui.MouseMoveOnScreen({start.X + 20, start.Y + 20});
    gui.MouseUpOnScreen({start.X + 20, start.Y + 20});
    EXPECT_EQ((TPoint{frame->Left(), frame->Top()}), before);

    auto* priv = NewFrame();
    priv->SetBounds(300, 20, 242, 206);
    priv->MakeMovable();
    priv->OpenAV(false, 5, "私麦", 1, 100, 3, "10.0.0.5", 7000, 100, 0);
    const TPoint from = priv->avngn->ClientToScreen({40, 40});
    gui.MouseDown(priv->avngn, {40, 40});
    gui.MouseMoveOnScreen({from.X + 20, from.Y + 10});
    gui.MouseUpOnScreen({from.X + 20, from.Y + 10});
    // The window started at (300, 20) and follows the pointer's way of (20, 10) to (320, 30).
    EXPECT_EQ((TPoint{priv->Left(), priv->Top()}), (TPoint{320, 30}));
}

TEST(RankPictureTest, RolePicturesForPrivilegedRolesElseLevelPictures) {
    // The role is looked at first: at level 1020, role 100 gets 100.gif but role 30 gets 1020.gif.
    // For the lower roles a level that is not accepted falls back to the role's number, as with
    // role 30 at level 100 and role 1 at level 2500.
    struct Case {
        std::uint16_t role, level;
        const char* file;
    } cases[] = {{100, 1020, "/p/Dat/100.gif"}, {30, 1020, "/p/Dat/1020.gif"}, {30, 100, "/p/Dat/30.gif"},
                 {50, 2010, "/p/Dat/50.gif"},   {49, 1080, "/p/Dat/49.gif"},   {200, 100, "/p/Dat/200.gif"},
                 {1, 2030, "/p/Dat/2030.gif"},  {1, 2500, "/p/Dat/1.gif"}};
    for (const Case& c : cases)
        EXPECT_EQ(TframeAVShow::RankPictureFile("/p/", c.role, c.level), c.file) << c.role << " " << c.level;
}

}  // namespace
