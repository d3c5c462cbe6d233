/*
 * Checks the fixed-size text fields of TDownloadTask: writing either stores the whole text with
 * its terminator or changes nothing, and reading gives no text when the terminator is absent.
 * MakeDownloadTask follows the same rule and gives no task if a text does not fit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Common/DownloadInterfaces.h"

namespace {

TEST(DownloadTaskTest, TextsFitTheirFieldsWithTheirTerminatorOrNotAtAll) {
    TDownloadTask task;
    // The longest text that fits: 255 characters and the terminator fill the 256 bytes.
    const std::string longest(255, 'a');
    ASSERT_TRUE(SetDownloadTaskText(task.Url, longest));
    EXPECT_EQ(DownloadTaskText(task.Url), longest);

    // Too long or holding a zero byte: the field keeps what it had.
    EXPECT_FALSE(SetDownloadTaskText(task.Url, std::string(256, 'b')));
    // The explicit length 5 keeps the zero byte inside the string; without it the text would end
    // at "ab".
    EXPECT_FALSE(SetDownloadTaskText(task.Url, std::string("ab\0cd", 5)));
    EXPECT_EQ(DownloadTaskText(task.Url), longest);

    // Shorter text clears the rest of the field.
    ASSERT_TRUE(SetDownloadTaskText(task.Url, "x"));
    EXPECT_EQ(DownloadTaskText(task.Url), "x");
    // "x" and its terminator take bytes 0 and 1, so byte 2 would still hold an old 'a' if the rest
    // were not cleared.
    EXPECT_EQ(task.Url[2], '\0');
    EXPECT_EQ(task.Url[255], '\0');
}

TEST(DownloadTaskTest, MakesTasksFromUtf8TextsAndRejectsOversizedOnes) {
    const std::string folder = "/tmp/更新";  // kept as UTF-8 bytes
    auto task = MakeDownloadTask(0x1234, "update.exe", folder, "http://127.0.0.1/update.exe");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->NotifyWnd, 0x1234u);
    EXPECT_EQ(DownloadTaskText(task->FileName), "update.exe");
    EXPECT_EQ(DownloadTaskText(task->SaveDir), folder);
    EXPECT_EQ(DownloadTaskText(task->Url), "http://127.0.0.1/update.exe");

    // 86 Chinese characters are 258 UTF-8 bytes.
    std::string longPath;
    // The limit counts bytes, not characters: at three bytes each, 85 would just fit with 255.
    for (int i = 0; i < 86; ++i)
        longPath += "更";
    EXPECT_FALSE(MakeDownloadTask(1, longPath, "", "http://127.0.0.1/"));
}

TEST(DownloadTaskTest, FieldWithoutTerminatorHasNoText) {
    TDownloadTask task;
    std::memset(task.SaveDir, 'z', sizeof task.SaveDir);
    EXPECT_FALSE(DownloadTaskText(task.SaveDir));
    // The damage stays in its own field: the untouched FileName of a new task reads as an empty
    // text, which differs from having none.
    EXPECT_EQ(DownloadTaskText(task.FileName), "");
}

}  // namespace
