#pragma once
// The file a download is written to until it is complete: beside the target,
// named after it and the job, created new so that it never replaces another
// job's file. Only a complete download is moved over the target; a file that
// is never committed is removed, so a failed or cancelled download leaves the
// folder as it was.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane {

class TDownloadTempFile {
public:
    // Names tried beside a target before giving up (older files of crashed runs).
    static constexpr int MaxNameAttempts = 100;

    // A new empty file "<target>.<jobId>.tmp" (or "<target>.<jobId>-<n>.tmp"
    // when that name is taken), or nothing when none can be created.
    static std::optional<TDownloadTempFile> CreateBeside(const std::filesystem::path& target,
                                                         std::uint32_t jobId);

    TDownloadTempFile(TDownloadTempFile&& other) noexcept;
    TDownloadTempFile& operator=(TDownloadTempFile&&) = delete;
    TDownloadTempFile(const TDownloadTempFile&) = delete;
    TDownloadTempFile& operator=(const TDownloadTempFile&) = delete;
    ~TDownloadTempFile();

    bool Write(std::string_view data);
    // Closes the file and moves it over `target`. False when that fails; the
    // file is then removed.
    bool CommitTo(const std::filesystem::path& target);

    const std::filesystem::path& Path() const { return path_; }

private:
    TDownloadTempFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    bool Close();
    void Discard();

    std::filesystem::path path_;
    int fd_ = -1;
    bool owned_ = true;  // the file on disk is still ours to remove
};

}  // namespace corvane
