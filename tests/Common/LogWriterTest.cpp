#include "Common/Utility/LogWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Base/Paths.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TDateTime At(TCalendarDateTime c) {
    return TDateTime::FromCalendar(c).value();
}

}  // namespace

TEST(LogWriter, AppendsGbkLinesToTheDaysFile) {
    TTempFolder folder;
    TDateTime now = At({2024, 3, 5, 9, 7, 3, 0});
    TLogWriter log(folder.Path(), [&] { return now; });

    log.Write("Client Handle the Msg[0x2037] Error.");
    log.Write("公麦");
    const std::string file = folder / "Log/3-5.log";
    EXPECT_EQ(log.FileFor(now), file);
    EXPECT_EQ(ReadFile(file),
              "[2024-3-5 9:07:03] Client Handle the Msg[0x2037] Error.\r\n"
              "[2024-3-5 9:07:03] \xB9\xAB\xC2\xF3\r\n");

    // Month and day without leading zeros pick the file.
    now = At({2024, 12, 25, 23, 0, 1, 0});
    log.Write("late");
    EXPECT_EQ(ReadFile(folder / "Log/12-25.log"), "[2024-12-25 23:00:01] late\r\n");
}

TEST(LogWriter, SwallowsEveryFailure) {
    TTempFolder folder;
    const TDateTime now = At({2024, 1, 2, 3, 4, 5, 0});

    // The module folder itself is missing: only one level is created.
    TLogWriter missing(folder / "no/such/folder", [&] { return now; });
    EXPECT_NO_THROW(missing.Write("x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));

    // "Log" is a file, not a folder.
    std::ofstream(folder / "Log") << "in the way";
    TLogWriter blocked(folder.Path(), [&] { return now; });
    EXPECT_NO_THROW(blocked.Write("x"));

    // A clock that throws, or gives no date-time.
    TLogWriter throwing(folder.Path(), []() -> TDateTime { throw std::runtime_error("clock"); });
    EXPECT_NO_THROW(throwing.Write("x"));
    TLogWriter garbage(folder.Path(), [] { return TDateTime(1e300); });
    EXPECT_NO_THROW(garbage.Write("x"));
}

TEST(LogWriter, WriteLogUsesTheFolderOfItsModule) {
    // Common is linked into this test program, so the log lands next to it.
    const std::string folder = corvane::ModuleFolder(reinterpret_cast<const void*>(&WriteLog));
    EXPECT_EQ(folder, corvane::ProgramFolder());
    TLogWriter probe(folder);
    const std::string file = probe.FileFor(TDateTime::Now());
    std::error_code ec;
    auto before = std::filesystem::file_size(file, ec);
    if (ec)
        before = 0;
    WriteLog("a line from the test");
    EXPECT_GT(std::filesystem::file_size(file, ec), before);
}
