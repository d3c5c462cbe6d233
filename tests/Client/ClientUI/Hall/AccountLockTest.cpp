// The per-account lock: one holder per account, released with its holder,
// also by a holder that ends without releasing it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Client/ClientUI/Hall/AccountLock.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kSite = "http://127.0.0.1:18080/";

// Site and account together make the key: another account, or the same one on another site, can be
// taken beside the first. The unnamed locks end with their own statement and do not stand in the
// way later.
TEST(AccountLockTest, OneAccountHasOneHolderUntilItLetsGo) {
    TTempFolder folder;
    auto first = TAccountLock::Acquire(folder.Path(), kSite, "10001");
    ASSERT_TRUE(first);
    EXPECT_FALSE(TAccountLock::Acquire(folder.Path(), kSite, "10001"));
    EXPECT_TRUE(TAccountLock::Acquire(folder.Path(), kSite, "10002"));
    EXPECT_TRUE(TAccountLock::Acquire(folder.Path(), "http://other/", "10001"));
    first.reset();
    EXPECT_TRUE(TAccountLock::Acquire(folder.Path(), kSite, "10001"));
}

TEST(AccountLockTest, AHolderThatEndsWithoutLettingGoLeavesTheAccountFree) {
    TTempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and ends at once, as a crash would.
        auto lock = TAccountLock::Acquire(folder.Path(), kSite, "10001");
        // _exit runs no destructors, so the lock is not released by its own code. The exit status
        // tells the parent that the child really held it.
        _exit(lock ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child's end comes first; until then it might still hold the lock.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(TAccountLock::Acquire(folder.Path(), kSite, "10001"));
}

TEST(AccountLockTest, AnyAccountTextStaysOneFileInsideTheFolder) {
    TTempFolder folder;
    for (const std::string account : {"../x", "a/b", "..", ".", "演示"}) {
        const std::string name = TAccountLock::FileName(kSite, account);
        EXPECT_EQ(name.find('/'), std::string::npos) << account;
        EXPECT_TRUE(TAccountLock::Acquire(folder.Path(), kSite, account)) << account;
    }
    // The escape sign must itself be escaped, or two accounts would share one file.
    EXPECT_NE(TAccountLock::FileName(kSite, "a/b"), TAccountLock::FileName(kSite, "a%2Fb"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    // Five accounts leave five files.
    EXPECT_EQ(files, 5u);
}

}  // namespace
