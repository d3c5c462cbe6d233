// Qt's own texts in the user's language: Chinese from the translations
// Debian installs with Qt, and English where none are installed.

#include "Platform/Gui/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

QString CancelText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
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

    EXPECT_TRUE(InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    EXPECT_EQ(CancelText(), QString::fromUtf8("取消"));
}

}  // namespace
}  // namespace corvane
