/*
 * Downloads one file through a service job, shows its size, percentage and speed in a skinned
 * window, and hands the finished file to a callback that tries to run it. The constructor fills in
 * settings left empty, obtains the service and builds the controls; the first show asks for the
 * job. After that the service's window messages drive the window: Dispatch passes those with the
 * job's number to Begun, Progress, Done or Failed. jobId_, finished_ and failed_ together tell
 * whether a download is running, and so whether closing asks the user first and cancels the job.
 */
#include "Client/ClientUI/HallWindows/frmDownload.h"

#include <spawn.h>

#include <filesystem>
#include <fstream>

#include "Client/ClientUI/HallWindows/HallControls.h"
#include "Client/ClientUI/Shell/DownloadServiceHelper.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinGauge.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"

extern char** environ;

using namespace corvane;

namespace {

constexpr int kUpdaterSite = 12;
constexpr int kValueLeft = 110;

// Judges by the first bytes: the ELF signature, or "#!" for a script. A file that cannot be opened
// gives a count of zero and so false, and a Windows program, which begins with "MZ", is refused
// too.
bool IsProgramOfThisPlatform(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    if (file.gcount() >= 4 && head[0] == '\x7f' && head[1] == 'E' && head[2] == 'L' && head[3] == 'F')
        return true;
    return file.gcount() >= 2 && head[0] == '#' && head[1] == '!';
}

}  // namespace

TfrmDownload::TfrmDownload(TComponent* owner) : TfrmDownload(owner, TSettings()) {}

TfrmDownload::TfrmDownload(TComponent* owner, TSettings settings)
    : TForm(owner), settings_(std::move(settings)) {
    if (!settings_.SiteUrl)
        settings_.SiteUrl = [](int index) { return GetSiteUrl(index); };
    if (!settings_.RunUpdater)
        settings_.RunUpdater = StartIfRunnable;
    if (!settings_.Skin && gKestrine)
        settings_.Skin = gKestrine->skinData1.get();
    if (settings_.CreateService) {
        service_ = settings_.CreateService();
    } else {
        // When no instance can be created service_ stays empty, and StartDownload ends in Failed.
        helper_ = std::make_unique<TDownloadServiceHelper>();
        if (helper_->CreateInstance())
            service_ = *helper_->GetService();
    }
    SetCaption("软件更新");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetOwnerWindow(GetDesktopWindow());
    SetClientSize(380, 200);
    SetPosition(poScreenCenter);
    BuildControls(settings_.Skin);
}

TfrmDownload::~TfrmDownload() {
    // The service comes from the helper's instance, so the reference is dropped before that
    // instance is closed.
    service_ = nullptr;
    if (helper_)
        helper_->CloseInstance();
}

TskSkinStdLabel* TfrmDownload::AddLabel(const std::string& text, int x, int y, TskSkinData* skin) {
    return AddSkinLabel(this, this, skin, text, x, y);
}

void TfrmDownload::BuildControls(TskSkinData* skin) {
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetBorderIcons(biSystemMenu | biMinimize);
    SkinFrame->SetSkinData(skin);
    imgDownLoad = new TImage(this);
    imgDownLoad->SetParent(this);
    imgDownLoad->SetBounds(16, 16, 64, 64);
    AddLabel("任务名", 100, 16, skin);
    AddLabel("聊天室", 100 + kValueLeft, 16, skin);
    AddLabel("大小(KB)", 100, 40, skin);
    lblSize = AddLabel("", 100 + kValueLeft, 40, skin);
    AddLabel("进度", 100, 64, skin);
    lblProgress = AddLabel("", 100 + kValueLeft, 64, skin);
    AddLabel("速度(KB/S)", 100, 88, skin);
    lblSpeed = AddLabel("", 100 + kValueLeft, 88, skin);
    Gauge = new TskSkinGauge(this);
    Gauge->SetParent(this);
    Gauge->SetBounds(16, 120, 348, 20);
    Gauge->SetSkinData(skin);
    Gauge->SetMinValue(0);
    Gauge->SetMaxValue(100);
    Gauge->SetValue(0);
    for (auto [button, caption, x] :
         {std::tuple{&btn1, "取消更新", 180}, std::tuple{&btn2, "全部取消", 276}}) {
        *button = new TskSkinButton(this);
        (*button)->SetParent(this);
        (*button)->SetSkinDataName("button");
        (*button)->SetBounds(x, 160, 88, 25);
        (*button)->SetSkinData(skin);
        (*button)->SetCaption(caption);
        (*button)->OnClick = [this](TObject*) { Close(); };
    }
    tmr = new TTimer(this);
    tmr->SetEnabled(false);
    tmr->SetInterval(SpeedIntervalMs);
    tmr->OnTimer = [this](TObject*) { Tick(); };
}

void TfrmDownload::DoShow() {
    TForm::DoShow();
    // A window can be shown more than once; the flag keeps a later show from adding a second job.
    if (!started_) {
        started_ = true;
        StartDownload();
    }
}

void TfrmDownload::StartDownload() {
    const std::string folder =
        WithTrailingSlash(settings_.ProgramFolder.empty() ? AppPath : settings_.ProgramFolder);
    target_ = folder + UpdaterName;
    // The task carries this window's handle as a 32-bit number. An empty task leaves jobId_ at 0,
    // the value that stands for no job.
    const auto task = MakeDownloadTask(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Handle())),
                                       UpdaterName, folder, settings_.SiteUrl(kUpdaterSite));
    if (service_ && task)
        jobId_ = service_->AddDownload(*task);
    // Without a service nothing would ever arrive.
    if (jobId_ == 0)
        Failed();
}

void TfrmDownload::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_DOWNLOAD_BEGIN:
        case WM_DOWNLOAD_PROGRESS:
        case WM_DOWNLOAD_FINISHED:
        case WM_DOWNLOAD_ERROR:
            break;
        default:
            TForm::Dispatch(m);
            return;
    }
    // WParam holds the job's number. Messages that arrive after the end or after an error are
    // swallowed, so Done cannot run twice.
    if (m.WParam != jobId_ || finished_ || failed_)
        return;
    if (m.Msg == WM_DOWNLOAD_BEGIN)
        Begun(static_cast<std::int32_t>(m.LParam));
    else if (m.Msg == WM_DOWNLOAD_PROGRESS)
        Progress(static_cast<std::int32_t>(m.LParam));
    else if (m.Msg == WM_DOWNLOAD_FINISHED)
        Done();
    else
        Failed();
}

void TfrmDownload::Begun(std::int32_t total) {
    total_ = total;
    lblSize->SetCaption(std::to_string(total_ / 1000));
    lastTick_ = 0;
    // Tick is called at once as well, so the speed label is filled before the first interval has
    // passed.
    tmr->SetEnabled(true);
    Tick();
}

// bytes is the running total, not an increment. It is stored before the early return, so the speed
// stays right even for a total below 1000 bytes, which would otherwise divide by zero.
void TfrmDownload::Progress(std::int32_t bytes) {
    received_ = bytes;
    const std::int32_t totalKb = total_ / 1000;
    if (totalKb <= 0)
        return;
    // Dividing by 1000 first keeps the product within 32 bits. With 1,250,000 of 2,500,000 bytes
    // this gives 1250 * 100 / 2500 = 50.
    Gauge->SetValue((received_ / 1000) * 100 / totalKb);
    lblProgress->SetCaption(std::to_string(Gauge->Value()) + ProgressSuffix);
}

// The difference is a speed per second because the timer's interval is 1000 ms: going from
// 3,000,000 to 3,450,000 bytes shows 450.
void TfrmDownload::Tick() {
    lblSpeed->SetCaption(std::to_string((received_ - lastTick_) / 1000));
    lastTick_ = received_;
}

void TfrmDownload::Done() {
    // Set before the message box and the close below, so that CloseQuery does not ask and DoClose
    // does not cancel a finished job.
    finished_ = true;
    tmr->SetEnabled(false);
    const bool started = settings_.RunUpdater(target_);
    if (!started)
        MessageBox(Handle(), Format(SavedText, {target_}), "提示", MB_ICONINFORMATION);
    if (Modal())
        SetModalResult(started ? mrOk : mrCancel);
    else
        Close();
}

void TfrmDownload::Failed() {
    // Set before the box opens: messages of the job that come in meanwhile are ignored. The window
    // stays open until the user closes it, then without a question.
    failed_ = true;
    tmr->SetEnabled(false);
    MessageBox(Handle(), ErrorText, "Error", MB_ICONERROR);
}

bool TfrmDownload::CloseQuery() {
    if (Downloading() && MessageBox(Handle(), CloseQuestion, "提示", MB_ICONINFORMATION | MB_YESNO) != IDYES)
        return false;
    return TForm::CloseQuery();
}

// Reached with a running download once the user has answered yes in CloseQuery; the job is then
// cancelled, not left to go on without a window.
void TfrmDownload::DoClose(TCloseAction& action) {
    tmr->SetEnabled(false);
    if (service_ && Downloading())
        service_->CancelDownload(jobId_);
    TForm::DoClose(action);
}

bool TfrmDownload::StartIfRunnable(const std::string& path) {
    if (!IsProgramOfThisPlatform(path))
        return false;
    std::error_code error;
    // Adds the owner's execute permission and leaves the file's other permissions as they are.
    std::filesystem::permissions(path, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add,
                                 error);
    if (error)
        return false;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    // Zero means that the process was started; its end is not waited for. It inherits this
    // program's environment.
    return posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0;
}
