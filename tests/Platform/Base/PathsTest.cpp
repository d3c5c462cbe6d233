/*
 * Tests the path helpers: finding the folder of the running program, turning backslashes into
 * slashes, and finding a file whose name is written in another letter case. The last one works on
 * real files in a temporary folder.
 */
#include "Platform/Base/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace corvane;
namespace fs = std::filesystem;

TEST(Paths, ProgramFolderIsTheExecutablesFolder) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::exists(folder + "PlatformBaseTests"));
    // The address selects the binary to look up. ProgramFolder is linked into the test program
    // itself, so both answers must be equal.
    EXPECT_EQ(ModuleFolder(reinterpret_cast<const void*>(&ProgramFolder)), folder);
}

TEST(Paths, BackslashesBecomeSlashes) {
    EXPECT_EQ(ToPlatformPath("GiftItem\\gift.xml"), "GiftItem/gift.xml");
    EXPECT_EQ(WithTrailingSlash("/a"), "/a/");
    EXPECT_EQ(WithTrailingSlash("/a/"), "/a/");
}

TEST(Paths, FindsExistingNamesWhateverTheirCase) {
    const fs::path root = fs::temp_directory_path() / ("corvane-paths-" + std::to_string(::getpid()));
    fs::create_directories(root / "GiftItem");
    std::ofstream(root / "GiftItem" / "gift.xml") << "x";

    // Folder, file name and separator all differ from the disk, and the result has the spelling
    // found there.
    EXPECT_EQ(FindExistingPath((root / "giftitem\\GIFT.XML").string()),
              (root / "GiftItem/gift.xml").string());
    EXPECT_EQ(FindExistingPath((root / "GiftItem/gift.xml").string()), (root / "GiftItem/gift.xml").string());
    // A path without a match comes back as given, not empty.
    EXPECT_EQ(FindExistingPath((root / "nothing/here").string()), (root / "nothing/here").string());
    fs::remove_all(root);
}
