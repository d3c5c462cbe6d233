#pragma once
// The download service's contract between the program and the engine library:
// the task handed over by value, the service interface, and the messages the
// service posts to the task's window (WParam is always the job id).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Interface.h"

constexpr std::uint32_t WM_DOWNLOAD_PROGRESS = 6578;  // LParam: bytes received so far
constexpr std::uint32_t WM_DOWNLOAD_BEGIN = 6579;     // LParam: total announced by the server, 0 if none
constexpr std::uint32_t WM_DOWNLOAD_FINISHED = 6580;  // LParam: 0
constexpr std::uint32_t WM_DOWNLOAD_ERROR = 6581;     // LParam: 0

// Crosses between the deliverables by value, so its layout is fixed: the
// window to notify, then three zero-terminated UTF-8 texts of at most 255
// bytes each. Window handles of the window layer fit in 32 bits.
struct TDownloadTask {
    static constexpr std::size_t TextCapacity = 256;  // including the terminating zero

    std::uint32_t NotifyWnd = 0;
    char FileName[TextCapacity] = {};  // the file to produce; a relative name is taken inside SaveDir
    char SaveDir[TextCapacity] = {};   // folder to create when missing
    char Url[TextCapacity] = {};       // http or https address to fetch
};
static_assert(sizeof(TDownloadTask) == 772);
static_assert(offsetof(TDownloadTask, FileName) == 4);
static_assert(offsetof(TDownloadTask, SaveDir) == 260);
static_assert(offsetof(TDownloadTask, Url) == 516);

// Copies `text` into a task field. False, leaving the field untouched, when
// it does not fit with its terminator or holds a zero byte: a cut path or
// address would fetch or write the wrong thing.
inline bool SetDownloadTaskText(char (&field)[TDownloadTask::TextCapacity], std::string_view text) {
    if (text.size() >= TDownloadTask::TextCapacity || text.find('\0') != std::string_view::npos)
        return false;
    text.copy(field, text.size());
    for (std::size_t i = text.size(); i < TDownloadTask::TextCapacity; ++i)
        field[i] = '\0';
    return true;
}

// The text of a task field, or nothing when the field has no terminator.
inline std::optional<std::string> DownloadTaskText(const char (&field)[TDownloadTask::TextCapacity]) {
    const std::string_view all(field, TDownloadTask::TextCapacity);
    const std::size_t end = all.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(all.substr(0, end));
}

// A task, or nothing when one of the texts does not fit its field.
inline std::optional<TDownloadTask> MakeDownloadTask(std::uint32_t notifyWnd, std::string_view fileName,
                                                     std::string_view saveDir, std::string_view url) {
    TDownloadTask task;
    task.NotifyWnd = notifyWnd;
    if (!SetDownloadTaskText(task.FileName, fileName) || !SetDownloadTaskText(task.SaveDir, saveDir) ||
        !SetDownloadTaskText(task.Url, url))
        return std::nullopt;
    return task;
}

class IDownLoadService : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{1C91B402-2523-43DB-A810-8BE9159E395E}");

    // Nothing to prepare; always 0.
    virtual std::int32_t PrepareService() = 0;
    // Starts a job and returns its id, or the id of the running job with the
    // same address. Progress arrives as WM_DOWNLOAD_* messages.
    virtual std::uint32_t AddDownload(TDownloadTask task) = 0;
    // Cancels the job and returns once its worker has ended; the job posts
    // nothing more. An unknown id does nothing.
    virtual void CancelDownload(std::uint32_t id) = 0;
};

// Signature of the engine library's export "CreateDownLoadService": stores a
// new service holding one reference in `*service` (nullptr when it failed).
extern "C" {
typedef void (*TCreateDownLoadService)(IDownLoadService** service);
}
