/*
 * Checks how TTarnwickHelper loads a library from a given folder, creates a socket through its
 * factory and holds it until it is replaced, closed or the helper is destroyed. The tests watch
 * two things: the holder returned by GetSocket, and the live count exported by the fake library.
 */
#include "Common/TarnwickHelper.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

// The fake library's count of its live sockets.
int LiveSockets() {
    // A missing library or export gives -1, so a failed lookup cannot pass for a count of zero.
    auto library = corvane::TLibrary::Load("Tarnwick.dll", FAKE_TARNWICK_DIR);
    if (!library)
        return -1;
    library->KeepLoaded();
    auto count = library->Function<int (*)()>("FakeTarnwickLiveSockets");
    return count ? count() : -1;
}

}  // namespace

TEST(TarnwickHelper, FalseWhenTheLibraryIsMissing) {
    TTempFolder empty;
    TTarnwickHelper helper(empty.Path());
    EXPECT_FALSE(helper.CreateInstance());
    EXPECT_FALSE(*helper.GetSocket());
}

TEST(TarnwickHelper, FalseWhenTheFactoryIsMissingOrGivesNothing) {
    TTarnwickHelper noExport(NO_EXPORT_TARNWICK_DIR);
    EXPECT_FALSE(noExport.CreateInstance());
    EXPECT_FALSE(*noExport.GetSocket());

    TTarnwickHelper nothing(NULL_TARNWICK_DIR);
    EXPECT_FALSE(nothing.CreateInstance());
    EXPECT_FALSE(*nothing.GetSocket());
}

TEST(TarnwickHelper, HoldsOneSocketAndReleasesIt) {
    ASSERT_EQ(LiveSockets(), 0);
    {
        TTarnwickHelper helper(FAKE_TARNWICK_DIR);
        // Taken before an instance exists: the pointer names the holder, not the socket, so it can
        // be read and compared again after each create and close.
        const auto* socket = helper.GetSocket();
        ASSERT_TRUE(helper.CreateInstance());
        ASSERT_TRUE(*socket);
        EXPECT_EQ(LiveSockets(), 1);
        (*socket)->Close(0);

        // A second instance replaces (and releases) the first; the holder's
        // address stays the same.
        ASSERT_TRUE(helper.CreateInstance());
        EXPECT_EQ(helper.GetSocket(), socket);
        EXPECT_TRUE(*socket);
        EXPECT_EQ(LiveSockets(), 1);

        helper.CloseInstance();
        EXPECT_FALSE(*socket);
        EXPECT_EQ(LiveSockets(), 0);

        ASSERT_TRUE(helper.CreateInstance());
        EXPECT_EQ(LiveSockets(), 1);
    }
    // The loader's end releases what it held.
    EXPECT_EQ(LiveSockets(), 0);
}
