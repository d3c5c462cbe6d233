#include "Skin/Engine/Data/SkinStreamBuffer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

using namespace corvane;

namespace {

std::uint8_t Pattern(std::size_t at) {
    return static_cast<std::uint8_t>(at * 7 + 1);  // never 0
}

}  // namespace

TEST(SkinStreamBuffer, GivesBackOnlyTheWholePagesOfAPart) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    struct Case {
        const char* what;
        std::size_t begin;
        std::size_t end;
    };
    const Case cases[] = {
        {"inside one page", 10, page - 10},
        {"across one page boundary", page - 10, page + 10},
        {"two whole pages and parts of two more", page / 2, 3 * page + 5},
        {"exactly pages two and three", page, 3 * page},
        {"up to the end of the bytes", 2 * page + 1, 5 * page - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TskSkinStreamBuffer buffer(8 * page);
        buffer.SetSize(5 * page - 3);
        for (std::size_t i = 0; i < buffer.Size(); ++i)
            buffer.Data()[i] = Pattern(i);
        buffer.GiveBack(buffer.Bytes().subspan(c.begin, c.end - c.begin));
        const std::size_t firstWhole = (c.begin + page - 1) / page * page;
        const std::size_t endWhole = c.end / page * page;
        for (std::size_t i = 0; i < buffer.Size(); ++i) {
            const bool given = i >= firstWhole && i < endWhole;
            // A page handed back reads as a fresh one: nothing of it stays in memory.
            ASSERT_EQ(buffer.Data()[i], given ? 0 : Pattern(i)) << i;
        }
    }
}

TEST(SkinStreamBuffer, PartsOutsideItsBytesAreLeftAlone) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    TskSkinStreamBuffer buffer(4 * page);
    buffer.SetSize(2 * page);
    std::memset(buffer.Data(), 0xA5, buffer.Size());
    std::uint8_t elsewhere[8] = {};
    buffer.GiveBack({elsewhere, sizeof elsewhere});
    // Beyond the bytes written (up to the capacity) is not the buffer's to give.
    buffer.GiveBack({buffer.Data() + page, 2 * page});
    for (std::size_t i = 0; i < buffer.Size(); ++i)
        ASSERT_EQ(buffer.Data()[i], 0xA5) << i;
}

TEST(SkinStreamBuffer, SizeStaysWithinTheRoomAndMovesWithIt) {
    TskSkinStreamBuffer empty;
    EXPECT_EQ(empty.Data(), nullptr);
    EXPECT_TRUE(empty.Bytes().empty());
    TskSkinStreamBuffer buffer(100);
    buffer.SetSize(1000);
    EXPECT_EQ(buffer.Size(), 100u);
    buffer.Data()[99] = 42;
    TskSkinStreamBuffer moved(std::move(buffer));
    EXPECT_EQ(moved.Size(), 100u);
    EXPECT_EQ(moved.Data()[99], 42);
    EXPECT_EQ(buffer.Data(), nullptr);  // NOLINT(bugprone-use-after-move): moved-from state is defined
    buffer = std::move(moved);
    EXPECT_EQ(buffer.Bytes().back(), 42);
}

TEST(SkinStreamBuffer, AStreamOfMegabytesKeepsAndGivesBackItsBytesAsASmallOne) {
    // Room of a huge page and more: written from end to end, a part given
    // back reads as fresh pages and the rest stays as written.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t room = (std::size_t{3} << 20) + 5 * page;
    TskSkinStreamBuffer buffer(room);
    ASSERT_EQ(buffer.Capacity(), room);
    buffer.SetSize(room - page);
    for (std::size_t i = 0; i < buffer.Size(); ++i)
        buffer.Data()[i] = Pattern(i);
    const std::size_t begin = 100 * page;
    const std::size_t end = (std::size_t{2} << 20) + 3 * page;
    buffer.GiveBack(buffer.Bytes().subspan(begin, end - begin));
    buffer.Fit();
    EXPECT_EQ(buffer.Capacity(), room - page);  // the unwritten page went back
    TskSkinStreamBuffer moved(std::move(buffer));
    for (std::size_t i = 0; i < moved.Size(); ++i) {
        const bool given = i >= begin && i < end;
        ASSERT_EQ(moved.Data()[i], given ? 0 : Pattern(i)) << i;
    }
}

namespace {

// The kernel's flags of the mapping holding `at` ("VmFlags" of its entry in
// /proc/self/smaps), empty when none holds it.
std::string MappingFlags(const void* at) {
    std::ifstream maps("/proc/self/smaps");
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    bool inside = false;
    std::string line;
    while (std::getline(maps, line)) {
        unsigned long long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &begin, &end) == 2 && line.find(' ') > line.find('-'))
            inside = address >= begin && address < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line.substr(8) + " ";
    }
    return {};
}

}  // namespace

TEST(SkinStreamBuffer, OnceFittedItsPagesAreNeverGatheredIntoAHugePageAgain) {
    // A huge page gathered from pages handed back would hold them in memory
    // again, zeroed: once written, the stream stays off huge pages.
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the system has no huge pages";
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    struct Case {
        const char* what;
        std::size_t room;
    } cases[] = {
        {"a small stream", 8 * page},
        {"a stream of megabytes", (std::size_t{3} << 20) + 5 * page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TskSkinStreamBuffer buffer(c.room);
        buffer.SetSize(c.room - page);
        std::memset(buffer.Data(), 1, buffer.Size());
        buffer.Fit();
        const std::string flags = MappingFlags(buffer.Data());
        ASSERT_FALSE(flags.empty());
        EXPECT_NE(flags.find(" nh "), std::string::npos) << flags;
        EXPECT_EQ(flags.find(" hg "), std::string::npos) << flags;
        EXPECT_EQ(buffer.Data()[buffer.Size() - 1], 1) << "the bytes stay";
    }
}
