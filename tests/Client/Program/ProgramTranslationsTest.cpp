// Qt's own texts in the program are Chinese whatever the locale it runs
// under: CTest runs this with LANG=C.UTF-8, the default of containers.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Client/Program/ProgramRun.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

// The button texts of the message box the program shows for `flags`.
QStringList ButtonsOfAMessageBox(unsigned flags) {
    QStringList texts;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        probe.stop();
        for (QAbstractButton* button : box->buttons())
            texts << button->text().remove('&');
        box->buttons().front()->click();
    });
    probe.start();
    const TDialogResponder previous = SetDialogResponder(nullptr);
    QTimer::singleShot(0, [&] {
        MessageBox(nullptr, "帐号和密码不能为空！", "提示", flags);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    SetDialogResponder(previous);
    return texts;
}

TEST(ProgramTranslations, MessageBoxButtonsAreChineseUnderTheCLocale) {
    TGuiHarness gui;
    ASSERT_NE(QLocale::system().language(), QLocale::Chinese) << "runs under LANG=C.UTF-8";
    ASSERT_TRUE(InstallProgramTranslations())
        << "qt6-translations-l10n is missing (scripts/setup installs it)";
    EXPECT_EQ(ButtonsOfAMessageBox(MB_OK), QStringList{QString::fromUtf8("确定")});
    EXPECT_EQ(ButtonsOfAMessageBox(MB_OKCANCEL).join(' ').toStdString(), "确定 取消");
}

}  // namespace
