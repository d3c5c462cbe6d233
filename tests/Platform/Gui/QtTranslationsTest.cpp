// Qt's own texts in the user's language: Chinese from the translations
// Debian installs with Qt (each catalogue mapped once), from qtbase's alone
// where only it is installed, and English where none are.

#include "Platform/Gui/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

QString CancelText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// How often this process has mapped the file `path`.
int TimesMapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    int times = 0;
    for (std::string line; std::getline(maps, line);)
        if (line.size() > path.size() && line.ends_with(" " + path))
            ++times;
    return times;
}

TEST(QtTranslationsTest, AChineseUserGetsQtsTextsInChineseAndAnUnknownLanguageKeepsEnglish) {
    TGuiHarness gui;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QDir(folder).exists("qtbase_zh_CN.qm"))
        << "qt6-translations-l10n is missing (scripts/setup installs it)";

    EXPECT_FALSE(InstallQtTranslations(QLocale(QLocale::Zulu, QLocale::SouthAfrica), folder));
    EXPECT_EQ(CancelText(), "Cancel");
    TTempFolder empty;
    EXPECT_FALSE(InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China),
                                       QString::fromStdString(empty.Path())));
    EXPECT_EQ(CancelText(), "Cancel");

    TTempFolder onlyBase;
    std::filesystem::copy_file((folder + "/qtbase_zh_CN.qm").toStdString(), onlyBase / "qtbase_zh_CN.qm");
    EXPECT_TRUE(InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China),
                                      QString::fromStdString(onlyBase.Path())));
    EXPECT_EQ(CancelText(), QString::fromUtf8("取消"));

    EXPECT_TRUE(InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    EXPECT_EQ(CancelText(), QString::fromUtf8("取消"));
    EXPECT_EQ(TimesMapped(QDir(folder).canonicalPath().toStdString() + "/qtbase_zh_CN.qm"), 1);
}

}  // namespace
}  // namespace corvane
