/*
 * Checks the two helpers that create the engine and the download service from a shared library,
 * and the debug console they report to. The fixture puts a marker file into a temporary folder,
 * which switches the console on, and collects its lines in a string stream. Each test lets its
 * helpers go out of scope in an inner block before it compares the lines, because their
 * destructors write to the log too. The comparisons are exact, so the wording and the order of the
 * log lines are part of what is tested.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Client/ClientUI/Shell/ClientEngineHelper.h"
#include "Client/ClientUI/Shell/DebugConsole.h"
#include "Client/ClientUI/Shell/DownloadServiceHelper.h"
#include "CorvaneTestPaths.h"

namespace fs = std::filesystem;

namespace {

// A console whose marker lives in a folder of the test; lines go to a text.
class LoadersTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-loaders-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Makes the parent folder as well, which the marker file below needs. The folder "empty"
        // stays without a library.
        fs::create_directories(folder_ / "empty");
        // The file has no content; its presence alone enables the console.
        std::ofstream(folder_ / "Debug.txt") << "";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Each call makes a new console that looks for the marker again, while all of them write to
    // the same stream.
    TDebugConsole Console() { return TDebugConsole(folder_.string(), out_); }
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Empties the stream so that the next call returns only lines written after this one.
        out_.str("");
        return lines;
    }
    std::string Missing() const { return (folder_ / "empty").string(); }

    fs::path folder_;
    std::ostringstream out_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(LoadersTest, EngineFromTheBuiltLibrary) {
    {
        TClientEngineHelper helper(CORVANE_PROGRAM_DIR, Console());
        // Taken before an engine exists: the holder belongs to the helper and is empty until
        // CreateInstance fills it, so a window can keep this one pointer throughout.
        const auto* holder = helper.GetEngine();
        EXPECT_FALSE(*holder);
        ASSERT_TRUE(helper.CreateInstance());
        ASSERT_TRUE(*holder);
        IClientEngine* first = holder->Get();

        // A reconnection: the window's holder sees the new engine.
        ASSERT_TRUE(helper.CreateInstance());
        // The second creation swaps the engine inside the same holder, so pointers to the holder
        // stay good across a reconnection.
        EXPECT_EQ(helper.GetEngine(), holder);
        EXPECT_TRUE(*holder);
        (void)first;
        EXPECT_TRUE(helper.CloseInstance());
        EXPECT_FALSE(*holder);
    }
    // Each CreateInstance closes first and logs it, even when nothing is open, and the destructor
    // closes once more before its own line. Two creations, one explicit close and the destructor
    // make the four close lines.
    EXPECT_EQ(
        TakeLines(),
        (Lines{
            "TClientEngineHelper.Create called", "TClientEngineHelper.CloseInstance() successed",
            "TClientEngineHelper.CreateInstance successed", "TClientEngineHelper.CloseInstance() successed",
            "TClientEngineHelper.CreateInstance successed", "TClientEngineHelper.CloseInstance() successed",
            "TClientEngineHelper.CloseInstance() successed", "TClientEngineHelper.Destroy called"}));
}

TEST_F(LoadersTest, DownloadServiceFromTheBuiltLibrary) {
    {
        TDownloadServiceHelper helper(CORVANE_PROGRAM_DIR, Console());
        ASSERT_TRUE(helper.CreateInstance());
        EXPECT_TRUE(*helper.GetService());
        EXPECT_TRUE(helper.CloseInstance());
        EXPECT_FALSE(*helper.GetService());
    }
    // These lines spell DownLoad with a capital L, unlike the class name, and the comparison
    // depends on it.
    EXPECT_EQ(
        TakeLines(),
        (Lines{"TDownLoadServiceHelper.Create called", "TDownLoadServiceHelper.CloseInstance() successed",
               "TDownLoadServiceHelper.CreateInstance successed",
               "TDownLoadServiceHelper.CloseInstance() successed",
               "TDownLoadServiceHelper.CloseInstance() successed", "TDownLoadServiceHelper.Destroy called"}));
}

TEST_F(LoadersTest, AMissingLibraryOrExportGivesFalseWithoutASuccessLine) {
    // A library of that name without the factories: the socket library renamed.
    fs::create_directories(folder_ / "wrong");
    // The copy is a real library, so it can be opened and the failure comes only when the
    // factories are looked up. The empty folder covers the earlier failure, where there is no file
    // to open.
    fs::copy_file(fs::path(CORVANE_PROGRAM_DIR) / "libTarnwick.so", folder_ / "wrong" / "libCorvane.so");

    for (const std::string& where : {Missing(), (folder_ / "wrong").string()}) {
        {
            TClientEngineHelper engine(where, Console());
            EXPECT_FALSE(engine.CreateInstance()) << where;
            EXPECT_FALSE(*engine.GetEngine());
            TDownloadServiceHelper download(where, Console());
            EXPECT_FALSE(download.CreateInstance()) << where;
            EXPECT_FALSE(*download.GetService());
        }
        // Locals are destroyed in reverse order, so the download helper's closing lines come
        // before the engine helper's. Each failed creation still logs the close it begins with,
        // but no success line follows.
        EXPECT_EQ(
            TakeLines(),
            (Lines{"TClientEngineHelper.Create called", "TClientEngineHelper.CloseInstance() successed",
                   "TDownLoadServiceHelper.Create called", "TDownLoadServiceHelper.CloseInstance() successed",
                   "TDownLoadServiceHelper.CloseInstance() successed",
                   "TDownLoadServiceHelper.Destroy called", "TClientEngineHelper.CloseInstance() successed",
                   "TClientEngineHelper.Destroy called"}))
            << where;
    }
}

TEST_F(LoadersTest, TheConsoleFollowsTheMarkerFileAsItWasWhenMade) {
    // The marker is looked for once: a console made with it writes every
    // line, whatever becomes of the file; one made without writes none.
    TDebugConsole console = Console();
    EXPECT_TRUE(console.Enabled());
    console.Log("one");
    fs::remove(folder_ / "Debug.txt");
    console.Log("two");
    EXPECT_TRUE(console.Enabled());
    EXPECT_EQ(TakeLines(), (Lines{"one", "two"}));

    TDebugConsole without = Console();
    EXPECT_FALSE(without.Enabled());
    std::ofstream(folder_ / "debug.TXT") << "";  // any letter case
    without.Log("three");
    EXPECT_FALSE(without.Enabled());
    EXPECT_TRUE(TakeLines().empty());
    // The marker on disk is now debug.TXT. Only a newly made console notices it, and the name
    // matches in any letter case.
    TDebugConsole anyCase = Console();
    EXPECT_TRUE(anyCase.Enabled());
    anyCase.Log("four");
    EXPECT_EQ(TakeLines(), (Lines{"four"}));

    // Without the marker a loader writes nothing at all.
    fs::remove(folder_ / "debug.TXT");
    { TClientEngineHelper helper(Missing(), Console()); }
    // Even the Create and Destroy lines are absent, because they pass through the console as well.
    EXPECT_TRUE(TakeLines().empty());
}
