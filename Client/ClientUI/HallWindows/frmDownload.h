#pragma once
// The update window: fetches the client updater into the program folder
// through the engine library's download service, shows its size, progress
// and speed, and starts it once complete. The updater is started only when
// this platform can run it; otherwise the user is told where it is. Every
// failure is reported, also a missing download service.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/DownloadInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Gui/Form.h"

class TDownloadServiceHelper;

namespace corvane {
class TImage;
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinGauge;
class TskSkinStdLabel;
class TTimer;
}  // namespace corvane

class TfrmDownload : public corvane::TForm {
public:
    static constexpr const char* UpdaterName = "update.exe";
    static constexpr const char* ErrorText = "下载错误，请稍后再试！";
    static constexpr const char* CloseQuestion = "正在下载更新程序，您确定要退出？";
    static constexpr const char* ProgressSuffix = "% 正在下载";
    static constexpr const char* SavedText = "更新程序已下载到：%s\n本系统不能直接运行它，请手动安装更新。";
    static constexpr std::uint32_t SpeedIntervalMs = 1000;

    struct TSettings {
        std::string ProgramFolder;                      // AppPath when empty
        std::function<std::string(int index)> SiteUrl;  // GetSiteUrl
        // The engine library's service when not given.
        std::function<corvane::TInterfacePtr<IDownLoadService>()> CreateService;
        // Starts the updater; false when this platform cannot run it.
        std::function<bool(const std::string& path)> RunUpdater;
        corvane::TskSkinData* Skin = nullptr;  // the data module's first skin
    };

    explicit TfrmDownload(corvane::TComponent* owner);
    TfrmDownload(corvane::TComponent* owner, TSettings settings);
    ~TfrmDownload() override;

    bool Finished() const { return finished_; }
    bool Downloading() const { return jobId_ != 0 && !finished_ && !failed_; }
    const std::string& TargetFile() const { return target_; }

    // Starts the file when it is a program of this platform: an executable
    // file of the machine's own format or a script with an interpreter line.
    static bool StartIfRunnable(const std::string& path);

    corvane::TskSkinFrame* SkinFrame;
    corvane::TImage* imgDownLoad;
    corvane::TskSkinStdLabel* lblSize;
    corvane::TskSkinStdLabel* lblProgress;
    corvane::TskSkinStdLabel* lblSpeed;
    corvane::TskSkinGauge* Gauge;
    corvane::TskSkinButton* btn1;
    corvane::TskSkinButton* btn2;
    corvane::TTimer* tmr;

protected:
    void Dispatch(corvane::TMessage& m) override;
    void DoShow() override;
    bool CloseQuery() override;
    void DoClose(corvane::TCloseAction& action) override;

private:
    void BuildControls(corvane::TskSkinData* skin);
    corvane::TskSkinStdLabel* AddLabel(const std::string& text, int x, int y, corvane::TskSkinData* skin);
    void StartDownload();
    void Begun(std::int32_t total);
    void Progress(std::int32_t bytes);
    void Tick();
    void Done();
    void Failed();

    TSettings settings_;
    std::unique_ptr<TDownloadServiceHelper> helper_;
    corvane::TInterfacePtr<IDownLoadService> service_;
    std::string target_;
    std::uint32_t jobId_ = 0;
    std::int32_t total_ = 0;
    std::int32_t received_ = 0;
    std::int32_t lastTick_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    bool started_ = false;
};
