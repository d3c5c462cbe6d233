// The update window: the task it hands the download service, the size,
// progress and speed it shows from the service's messages (a recording
// service and the window system's clock), the close question, every failure
// reported, the finished road, and starting only what this platform runs.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Client/ClientUI/HallWindows/frmDownload.h"
#include "Corvane/Download/DownLoadService.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Host/QtHost.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinGauge.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "tests/support/HallWindowFixture.h"

using namespace corvane;

namespace {

// Stands in for the download service: it fetches nothing and only records the tasks and
// cancellations. The tests send the service's messages themselves through the fixture's Post.
class TRecordingService : public corvane::TInterfacedObject<IDownLoadService> {
public:
    // Returned by AddDownload and sent with each message from Post. Both must agree, because the
    // window ignores messages that carry another job's id.
    static constexpr std::uint32_t JobId = 7;

    std::int32_t PrepareService() override { return 0; }
    std::uint32_t AddDownload(TDownloadTask task) override {
        tasks.push_back(task);
        return JobId;
    }
    void CancelDownload(std::uint32_t id) override { cancelled.push_back(id); }

    std::vector<TDownloadTask> tasks;
    std::vector<std::uint32_t> cancelled;
};

// Gives each window a recording service, a recorded dialog answer and a recorded updater start, so
// a test can drive a whole download without network or user.
class DownloadWindowTest : public HallWindowFixture {
protected:
    void SetUp() override {
        HallWindowFixture::SetUp();
        // The fixture keeps its own reference, so the records can still be read after a window has
        // let go of the service.
        service_ = corvane::TInterfacePtr<TRecordingService>(new TRecordingService);
        // The answer is read when the question comes, so a test may change answer_ between two
        // questions.
        SetDialogResponder([this](const TDialogRequest& request) {
            asked_.push_back(request);
            return TDialogAnswer{answer_};
        });
    }
    void TearDown() override {
        // The responder captures this fixture and must not outlive it.
        SetDialogResponder(nullptr);
        HallWindowFixture::TearDown();
    }

    // Builds a window that is not shown yet, so no download has started. With `withService` false
    // the factory gives an empty pointer, as if the service were not there.
    TfrmDownload* MakeWindow(bool withService = true) {
        TfrmDownload::TSettings settings;
        settings.ProgramFolder = folder_.Path();
        settings.SiteUrl = [this](int index) { return SiteUrl(index); };
        if (withService)
            settings.CreateService = [this] {
                return corvane::TInterfacePtr<IDownLoadService>(service_.Get());
            };
        else
            settings.CreateService = [] { return corvane::TInterfacePtr<IDownLoadService>(); };
        // Starts nothing: it notes the path and reports runs_ as the result of the start.
        settings.RunUpdater = [this](const std::string& path) {
            run_.push_back(path);
            return runs_;
        };
        auto* window = new TfrmDownload(nullptr, std::move(settings));
        // The window has no owner, so it is entered in the fixture's list of forms.
        forms_.push_back(window);
        return window;
    }

    void Post(TfrmDownload& window, UINT msg, LPARAM value) {
        // Perform handles the message before it returns, so the tests can check the window right
        // afterwards without running the event loop.
        window.Perform(msg, TRecordingService::JobId, value);
    }

    corvane::TInterfacePtr<TRecordingService> service_;
    std::vector<TDialogRequest> asked_;
    // No is the default, so a question that nobody expected cancels nothing.
    int answer_ = IDNO;
    std::vector<std::string> run_;
    bool runs_ = true;
};

TEST_F(DownloadWindowTest, ShowingHandsTheServiceTheUpdaterTaskForTheProgramFolder) {
    TfrmDownload& window = *MakeWindow();
    EXPECT_EQ(window.Caption(), "软件更新");
    window.Show();
    // The task is handed over by Show, not by the constructor.
    ASSERT_EQ(service_->tasks.size(), 1u);
    const TDownloadTask& task = service_->tasks[0];
    // The task carries the window handle in 32 bits, so only the low half of a 64-bit handle is
    // compared.
    EXPECT_EQ(task.NotifyWnd, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window.Handle())));
    EXPECT_EQ(DownloadTaskText(task.FileName), "update.exe");
    // The folder in the task ends with a slash, while the program folder in the settings has none.
    EXPECT_EQ(DownloadTaskText(task.SaveDir), folder_.Path() + "/");
    EXPECT_EQ(DownloadTaskText(task.Url), Site() + "/hall/download/update.exe");
    EXPECT_EQ(window.TargetFile(), folder_ / "update.exe");
    EXPECT_TRUE(window.Downloading());
}

TEST_F(DownloadWindowTest, SizeProgressAndSpeedFollowTheServicesMessages) {
    TfrmDownload& window = *MakeWindow();
    window.Show();
    Post(window, WM_DOWNLOAD_BEGIN, 2500000);
    // Sizes are shown in whole thousands of bytes: 2500000 becomes "2500".
    EXPECT_EQ(window.lblSize->Caption(), "2500");
    EXPECT_EQ(window.lblSpeed->Caption(), "0");
    // The gauge is the share of 2500000 bytes: 1250000 gives 50, 1750000 gives 70. The speed is
    // what arrived since the last tick, in thousands: 1250 - 0 = 1250, then 1750 - 1250 = 500,
    // then 2500 - 1750 = 750.
    const struct {
        LPARAM bytes;
        int gauge;
        const char* speed;
    } steps[] = {{1250000, 50, "1250"}, {1750000, 70, "500"}, {2500000, 100, "750"}};
    for (const auto& s : steps) {
        Post(window, WM_DOWNLOAD_PROGRESS, s.bytes);
        EXPECT_EQ(window.Gauge->Value(), s.gauge);
        EXPECT_EQ(window.lblProgress->Caption(), std::to_string(s.gauge) + "% 正在下载");
        // Moves the window system's clock by one interval, so the speed timer fires once without
        // any real waiting.
        gui_.Advance(TfrmDownload::SpeedIntervalMs);
        EXPECT_EQ(window.lblSpeed->Caption(), s.speed);
    }
    // Messages of another job change nothing.
    window.Perform(WM_DOWNLOAD_PROGRESS, TRecordingService::JobId + 1, 0);
    EXPECT_EQ(window.Gauge->Value(), 100);
}

TEST_F(DownloadWindowTest, ATotalBelowOneKilobyteLeavesGaugeAndProgressAsTheyWere) {
    TfrmDownload& window = *MakeWindow();
    window.Show();
    // 999 bytes are 0 in whole thousands, which leaves no total to divide by. Gauge and text
    // therefore keep their first values although 500 bytes have arrived.
    Post(window, WM_DOWNLOAD_BEGIN, 999);
    Post(window, WM_DOWNLOAD_PROGRESS, 500);
    EXPECT_EQ(window.Gauge->Value(), 0);
    EXPECT_EQ(window.lblProgress->Caption(), "");
    EXPECT_EQ(window.lblSize->Caption(), "0");
}

TEST_F(DownloadWindowTest, ClosingDuringTheDownloadAsksAndOnlyYesCancelsTheJob) {
    TfrmDownload& window = *MakeWindow();
    window.Show();
    Post(window, WM_DOWNLOAD_BEGIN, 2500000);
    answer_ = IDNO;
    // btn1 here and btn2 below both lead to the same close question.
    window.btn1->ButtonClick();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].text, TfrmDownload::CloseQuestion);
    EXPECT_EQ(asked_[0].caption, "提示");
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(service_->cancelled.empty());
    // After a No the download goes on, so the timer that measures the speed must still run.
    EXPECT_TRUE(window.tmr->Enabled());

    answer_ = IDYES;
    window.btn2->ButtonClick();
    EXPECT_FALSE(window.Visible());
    // The job is cancelled exactly once, with the id that AddDownload returned.
    EXPECT_EQ(service_->cancelled, std::vector<std::uint32_t>{TRecordingService::JobId});
    EXPECT_FALSE(window.tmr->Enabled());
}

TEST_F(DownloadWindowTest, EveryFailureIsReportedStopsTheSpeedAndClosesWithoutAQuestion) {
    // Code 0 is a failure like any other code; the text shown does not depend on it.
    for (const LPARAM code : {0, 5}) {
        TfrmDownload& window = *MakeWindow();
        window.Show();
        Post(window, WM_DOWNLOAD_BEGIN, 2500000);
        // The fixture's list still holds the message of the round before.
        asked_.clear();
        Post(window, WM_DOWNLOAD_ERROR, code);
        ASSERT_EQ(asked_.size(), 1u) << code;
        EXPECT_EQ(asked_[0].text, TfrmDownload::ErrorText);
        EXPECT_EQ(asked_[0].caption, "Error");
        EXPECT_EQ(asked_[0].flags, UINT(MB_ICONERROR));
        EXPECT_FALSE(window.tmr->Enabled());
        // The failure only stops the download; the window stays until the user closes it.
        EXPECT_TRUE(window.Visible());
        window.Close();
        EXPECT_FALSE(window.Visible());
        // Still one entry: with no download running, Close asks nothing.
        EXPECT_EQ(asked_.size(), 1u);
    }
}

TEST_F(DownloadWindowTest, AMissingServiceIsReportedInsteadOfWaiting) {
    TfrmDownload& window = *MakeWindow(false);
    // The empty pointer is noticed within Show, so the message is there without any event being
    // processed.
    window.Show();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].text, TfrmDownload::ErrorText);
    EXPECT_FALSE(window.Downloading());
    window.Close();
    EXPECT_EQ(asked_.size(), 1u);
}

TEST_F(DownloadWindowTest, AFinishedDownloadStartsTheUpdaterOrSaysWhereItIs) {
    for (const bool runs : {true, false}) {
        // The records are shared by both rounds, so they are emptied before each new window is
        // made.
        runs_ = runs;
        run_.clear();
        asked_.clear();
        TfrmDownload& window = *MakeWindow();
        window.Show();
        Post(window, WM_DOWNLOAD_BEGIN, 2500000);
        Post(window, WM_DOWNLOAD_FINISHED, 0);
        // The updater is tried in both rounds; only its result decides whether the user gets a
        // message.
        EXPECT_EQ(run_, std::vector<std::string>{folder_ / "update.exe"});
        EXPECT_TRUE(window.Finished());
        EXPECT_FALSE(window.tmr->Enabled());
        EXPECT_FALSE(window.Visible());
        // The window closes by itself, and a finished job must not be cancelled on that way out.
        EXPECT_TRUE(service_->cancelled.empty());
        if (runs) {
            EXPECT_TRUE(asked_.empty());
        } else {
            ASSERT_EQ(asked_.size(), 1u);
            // Only the path is looked for, so the wording around it may change.
            EXPECT_NE(asked_[0].text.find(folder_ / "update.exe"), std::string::npos);
        }
    }
}

TEST_F(DownloadWindowTest, TheDemoSitesUpdaterIsFetchedAndTheUserToldWhereItIs) {
    TQtHost host;
    ConnectHost(host);
    TfrmDownload::TSettings settings;
    settings.ProgramFolder = folder_.Path();
    settings.SiteUrl = [this](int index) { return SiteUrl(index); };
    // The real service is used here, working through a Qt host. RunUpdater stays unset, so the
    // window's own way of starting a program is tested as well.
    settings.CreateService = [&host] { return TInterfacePtr<IDownLoadService>(NewDownLoadService(host)); };
    auto* window = new TfrmDownload(nullptr, std::move(settings));
    forms_.push_back(window);
    window->Show();
    ASSERT_TRUE(window->Downloading());
    // A real transfer over loopback, so this waits in real time, ten seconds at most.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return window->Finished(); }, 10000));
    std::ifstream file(folder_ / "update.exe", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // "MZ" opens a Windows program, so this tells the real file from an error page saved under its
    // name.
    EXPECT_TRUE(content.starts_with("MZ"));
    // Not a program of this platform: the user learns where it is.
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_NE(asked_[0].text.find(folder_ / "update.exe"), std::string::npos);
    EXPECT_FALSE(window->Visible());
}

TEST_F(DownloadWindowTest, OnlyProgramsOfThisPlatformAreStarted) {
    // The script creates this file, which proves that it really ran and was not merely reported as
    // started.
    const std::string marker = folder_ / "started";
    // The second content is given with its length of 8, because it holds zero bytes at which a
    // plain C string would end.
    const struct {
        const char* name;
        std::string content;
        bool started;
    } cases[] = {
        {"script", "#!/bin/sh\ntouch '" + marker + "'\n", true},
        {"update.exe", std::string("MZ\x90\0\3\0\0\0", 8), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        const std::string path = folder_ / c.name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is started. No execute permission is set here, and the script must start all the
        // same.
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(TfrmDownload::StartIfRunnable(path), c.started) << c.name;
    }
    // A missing file gives false like an unsuitable one.
    EXPECT_FALSE(TfrmDownload::StartIfRunnable(folder_ / "missing"));
    // The script runs as a process of its own, so its file may appear some time after
    // StartIfRunnable has returned.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return std::filesystem::exists(marker); }, 5000));
}

}  // namespace
