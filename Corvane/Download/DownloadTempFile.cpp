/*
 * Holds an unfinished download in a file of its own and either renames it over the target or
 * deletes it. CreateBeside opens the file, Write appends to it, and CommitTo closes and renames
 * it. Each failure in CommitTo, and the destructor, end in Discard, which acts only while owned_
 * is set.
 */
#include "Corvane/Download/DownloadTempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace corvane {
namespace {

// For target "a.bin" and job 7, attempt 0 gives "a.bin.7.tmp" and attempt 2 gives "a.bin.7-2.tmp".
std::filesystem::path CandidateName(const std::filesystem::path& target, std::uint32_t jobId, int attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // a literal prepended to a temporary string.
    std::string name = target.filename().string();
    name += '.';
    name += std::to_string(jobId);
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt);
    }
    name += ".tmp";
    return target.parent_path() / name;
}

}  // namespace

std::optional<TDownloadTempFile> TDownloadTempFile::CreateBeside(const std::filesystem::path& target,
                                                                 std::uint32_t jobId) {
    if (target.filename().empty())
        return std::nullopt;
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        std::filesystem::path path = CandidateName(target, jobId, attempt);
        // O_EXCL makes the open fail when the name exists, so an existing file is never truncated.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return TDownloadTempFile(std::move(path), fd);
        // Only a taken name is worth another attempt; a missing folder, for instance, would fail
        // each time.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// The source is left with fd -1 and no ownership, so its destructor neither closes nor removes the
// file.
TDownloadTempFile::TDownloadTempFile(TDownloadTempFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      owned_(std::exchange(other.owned_, false)) {}

TDownloadTempFile::~TDownloadTempFile() {
    Discard();
}

bool TDownloadTempFile::Write(std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd_, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool TDownloadTempFile::Close() {
    if (fd_ < 0)
        return true;
    // A failing close can be the first sign of a full disk.
    const bool ok = ::close(std::exchange(fd_, -1)) == 0;
    return ok;
}

bool TDownloadTempFile::CommitTo(const std::filesystem::path& target) {
    if (!owned_ || !Close()) {
        Discard();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) {
        Discard();
        return false;
    }
    // Cleared only after the rename, so the destructor leaves the committed file alone.
    owned_ = false;
    return true;
}

void TDownloadTempFile::Discard() {
    Close();
    if (std::exchange(owned_, false)) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

}  // namespace corvane
