#pragma once
// One account logged in once per machine: a lock on a file named after the
// community's site and the account. The system releases it when the holder
// ends, also when it crashes, so no stale lock survives the program.

#include <filesystem>
#include <memory>
#include <string>

class TAccountLock {
public:
    // The lock for `account` under `folder`, or nothing while another holder
    // (this program or another one) has it.
    static std::unique_ptr<TAccountLock> Acquire(const std::filesystem::path& folder,
                                                 const std::string& siteAddress, const std::string& account);
    ~TAccountLock();
    TAccountLock(const TAccountLock&) = delete;
    TAccountLock& operator=(const TAccountLock&) = delete;

    // The lock file's name: "Hall" and the two texts, every byte outside
    // letters and digits written as "%XX", so any account text stays one
    // file name inside the folder.
    static std::string FileName(const std::string& siteAddress, const std::string& account);

private:
    explicit TAccountLock(int fd) : fd_(fd) {}

    int fd_;
};
