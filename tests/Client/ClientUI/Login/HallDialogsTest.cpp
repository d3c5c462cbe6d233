// The hall's small dialogs: the line choice and where it is kept, the exit
// dialog's results, and the room-creation splash with its time-out.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "Client/ClientUI/Login/frmExitMsg.h"
#include "Client/ClientUI/Login/frmLoginHint.h"
#include "Client/ClientUI/Login/frmNetChoose.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "tests/support/TempFolder.h"

using namespace corvane;

namespace {

// Each test gets its own gui harness and temporary folder, so the stored line choice goes to a
// scratch registry file instead of the user's settings.
class HallDialogsTest : public ::testing::Test {
protected:
    HallDialogsTest() {
        // Message boxes are answered here at once with a default answer and recorded as "text |
        // caption", so a test never waits for a user and can compare the box word for word.
        previous_ = SetDialogResponder([this](const TDialogRequest& request) {
            boxes_.push_back(request.text + " | " + request.caption);
            return TDialogAnswer{};
        });
    }
    // The lambda installed above captures this, so it must be replaced before the fixture's
    // members go.
    ~HallDialogsTest() override { SetDialogResponder(previous_); }

    TGuiHarness gui_;
    TTempFolder folder_;
    // Built from folder_, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    std::string registry_ = folder_ / "registry.ini";
    std::vector<std::string> boxes_;
    TDialogResponder previous_;
};

TEST_F(HallDialogsTest, TheLineDialogShowsTheStoredLineAndOnlyOkStoresTheChoice) {
    // A stored 1 must check the Netcom button and a stored 0 the Telecom button. A fresh dialog is
    // built for each value, as the choice is read from the file given to its constructor.
    for (const int stored : {0, 1}) {
        SetNetType(stored, registry_);
        TfrmNetChoose dialog(&gui_.App(), nullptr, registry_);
        EXPECT_EQ(dialog.crbNetcom->Checked(), stored == 1);
        EXPECT_EQ(dialog.crbTelecom->Checked(), stored == 0);
    }
    // The second round clicks OK without choosing again, so the 1 that gets stored is the Netcom
    // choice that outlived the cancelled round in the same dialog object. Cancel leaves the stored
    // 0 alone.
    SetNetType(0, registry_);
    TfrmNetChoose dialog(&gui_.App(), nullptr, registry_);
    dialog.Show();
    gui_.Click(dialog.crbNetcom, {5, 5});
    EXPECT_FALSE(dialog.crbTelecom->Checked());
    gui_.Click(dialog.btnCancel, {5, 5});
    EXPECT_EQ(GetNetType(registry_), 0);
    dialog.Show();
    gui_.Click(dialog.btnOk, {5, 5});
    EXPECT_EQ(GetNetType(registry_), 1);
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(HallDialogsTest, TheExitDialogEndsWithSixForAnotherAccountOneForExitAndOtherwiseStays) {
    TfrmExitMsg dialog(&gui_.App(), nullptr);
    // Each case pairs an action with the modal result it must give. Closing the window and
    // pressing Escape, whether the dialog or its exit button gets the key, all count as staying.
    const std::vector<std::pair<std::function<void()>, TModalResult>> cases{
        {[&] {
             gui_.Click(dialog.btnChangeAccount, {5, 5});
         },
         TfrmExitMsg::ChangeAccountResult},
        {[&] {
             gui_.Click(dialog.btnExit, {5, 5});
         },
         TfrmExitMsg::ExitResult},
        {[&] { dialog.Close(); }, mrCancel},
        {[&] { gui_.Key(&dialog, Qt::Key_Escape, "\x1b"); }, mrCancel},
        {[&] { gui_.Key(dialog.btnExit, Qt::Key_Escape, "\x1b"); }, mrCancel},
    };
    for (const auto& [act, expected] : cases) {
        // ShowModal does not return until the dialog ends, so the action has to be queued first;
        // the zero timer fires once the modal event loop runs. One dialog serves all five cases,
        // so a result left over from an earlier round would show up here.
        QTimer::singleShot(0, act);
        EXPECT_EQ(dialog.ShowModal(), expected);
    }
}

class LoginHintTest : public HallDialogsTest {
protected:
    LoginHintTest() : hall_(gui_.App().CreateForm<TForm>()), splash_(new TfrmLoginHint(&gui_.App(), hall_)) {
        hall_->Show();
        // Disabled by hand before the splash shows, so a test that later finds the hall enabled
        // knows that the end of the splash did it.
        hall_->SetEnabled(false);
        room_ = gui_.App().CreateForm<TForm>();
        room_->Show();
        splash_->Show();
    }

    TForm* hall_;
    TfrmLoginHint* splash_;
    TForm* room_;
};

// The splash's picture is loaded each time it shows and not kept while it
// is hidden; shown again it paints as it did the first time.
TEST_F(LoginHintTest, ThePictureIsLoadedWhenShownAndFreedWhenHidden) {
    TResDLL pack(std::string(CORVANE_PROGRAM_DIR) + "/Kestrine.DLL");
    // Checked before the global pointer is changed, so a library that fails to load ends the test
    // with gResDll as it was.
    ASSERT_TRUE(pack.Loaded());
    TResDLL* const saved = gResDll;
    gResDll = &pack;
    TfrmLoginHint splash(&gui_.App(), hall_);
    // The library is already in place here, so an empty picture shows that loading belongs to Show
    // and not to the constructor.
    EXPECT_TRUE(splash.imgBack->Picture().Empty());
    splash.Show();
    gui_.ProcessMessages();
    ASSERT_FALSE(splash.imgBack->Picture().Empty());
    const QImage first = gui_.RenderWindow(&splash);
    splash.Hide();
    EXPECT_TRUE(splash.imgBack->Picture().Empty());
    splash.Show();
    gui_.ProcessMessages();
    EXPECT_FALSE(splash.imgBack->Picture().Empty());
    EXPECT_EQ(gui_.RenderWindow(&splash), first);
    splash.Hide();
    gResDll = saved;
}

// The box around the pixels where two renderings differ.
QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The room's longest progress text stands whole beside the splash picture's
// icon, not over it.
TEST_F(LoginHintTest, TheProgressTextStandsClearOfThePicturesIcon) {
    TResDLL pack(std::string(CORVANE_PROGRAM_DIR) + "/Kestrine.DLL");
    ASSERT_TRUE(pack.Loaded());
    TResDLL* const saved = gResDll;
    gResDll = &pack;
    TfrmLoginHint splash(&gui_.App(), hall_);
    splash.Show();
    gui_.ProcessMessages();
    // With no text the rendering is the picture alone. It serves both to find the icon and as the
    // base against which each text is compared.
    splash.SetHintText("");
    const QImage bare = gui_.RenderWindow(&splash);
    // The picture's icon: what stands out of the background's row (beyond
    // the picture's compression noise), left of the middle, between the top
    // band and the row of dots.
    const auto standsOut = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
               48;
    };
    QRect icon;
    // Each pixel is compared with the middle column of its own row, so a background that changes
    // from top to bottom does not count as icon.
    for (int y = 8; y < 66; ++y)
        for (int x = 2; x < bare.width() / 2; ++x)
            if (standsOut(bare.pixel(x, y), bare.pixel(bare.width() / 2, y)))
                icon |= QRect(x, y, 1, 1);
    ASSERT_FALSE(icon.isEmpty());
    for (const char* text :
         {"连接成功,正在加载数据...", TfrmLoginHint::CreatingText, TfrmLoginHint::FailedText}) {
        splash.SetHintText(text);
        // What differs from the bare rendering is the text, so this box is the area the text
        // really covers.
        const QRect shown = Changed(bare, gui_.RenderWindow(&splash));
        ASSERT_FALSE(shown.isEmpty()) << text;
        // Both values are columns that belong to their boxes, so strictly greater means that text
        // and icon share no column.
        EXPECT_GT(shown.left(), icon.right()) << text;
        // In a picture 300 wide the last changed column may be 297 at most, which leaves the two
        // rightmost columns untouched.
        EXPECT_LT(shown.right(), bare.width() - 2) << text << ": cut off or on the border";
    }
    splash.Hide();
    gResDll = saved;
}

TEST_F(LoginHintTest, ARoomThatDoesNotEnterInTimeIsClosedAfterTheBox) {
    EXPECT_EQ(splash_->Label1->Caption(), TfrmLoginHint::CreatingText);
    splash_->SetPendingRoom(room_);
    // One millisecond short of the limit nothing may have happened yet; the single millisecond
    // that follows must bring the box.
    gui_.Advance(TfrmLoginHint::TimeOverMs - 1);
    EXPECT_TRUE(boxes_.empty());
    gui_.Advance(1);
    EXPECT_EQ(boxes_, std::vector<std::string>{"与服务器连接失败！ | 提示"});
    // After the box everything is undone together: the room and the splash are gone from view, the
    // hall can be used again and no room is pending.
    EXPECT_FALSE(room_->Visible());
    EXPECT_FALSE(splash_->Visible());
    EXPECT_TRUE(hall_->Enabled());
    EXPECT_EQ(splash_->PendingRoom(), nullptr);
}

TEST_F(LoginHintTest, ARoomThatEntersHidesTheSplashAndNoTimeOutFollows) {
    splash_->SetPendingRoom(room_);
    gui_.Advance(1000);
    // Hiding is all the test does to end the wait. It must enable the hall and also stop the
    // time-out, which the full TimeOverMs that follows would otherwise reach.
    splash_->Hide();
    EXPECT_TRUE(hall_->Enabled());
    gui_.Advance(TfrmLoginHint::TimeOverMs);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(room_->Visible());
}

TEST_F(LoginHintTest, ARoomFreedWhilePendingIsForgottenAndOneSetDuringTheBoxStays) {
    splash_->SetPendingRoom(room_);
    // The room goes while the splash still refers to it. The splash has to drop the pointer by
    // itself, and with no room pending the time that passes must bring no box.
    delete room_;
    EXPECT_EQ(splash_->PendingRoom(), nullptr);
    gui_.Advance(TfrmLoginHint::TimeOverMs);
    EXPECT_TRUE(boxes_.empty());

    // The box of a time-out lets events run: a new room set meanwhile is not
    // the one closed.
    TForm* stale = gui_.App().CreateForm<TForm>();
    TForm* fresh = gui_.App().CreateForm<TForm>();
    stale->Show();
    fresh->Show();
    splash_->Show();
    splash_->SetPendingRoom(stale);
    // Takes the place of the fixture's responder and runs while the box is open, so the pending
    // room changes from stale to fresh in the middle of the time-out. The stale one must still be
    // closed, so the time-out has to settle on its room before it opens the box.
    SetDialogResponder([&](const TDialogRequest&) {
        splash_->SetPendingRoom(fresh);
        return TDialogAnswer{};
    });
    gui_.Advance(TfrmLoginHint::TimeOverMs);
    EXPECT_FALSE(stale->Visible());
    EXPECT_TRUE(fresh->Visible());
}

}  // namespace
