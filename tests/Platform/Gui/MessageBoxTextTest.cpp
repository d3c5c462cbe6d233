#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>

#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

struct TSeenBox {
    bool seen = false;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    bool labelRich = true;
};

// Shows a real message box (no responder), reads how it shows its text, then
// closes it with its button.
TSeenBox ShowAndRead(const std::string& text) {
    TSeenBox seen;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.format = box->textFormat();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text()) {
                seen.labelText = label->text();
                seen.labelRich = label->textFormat() != Qt::PlainText;
            }
        probe.stop();
        box->button(QMessageBox::Ok)->click();
    });
    probe.start();
    const TDialogResponder previous = SetDialogResponder(nullptr);
    // Shown from the application's own loop: a quit asked for by an earlier
    // test would end a modal loop started outside it at once.
    int answer = 0;
    QTimer::singleShot(0, [&] {
        answer = MessageBox(nullptr, text, "提示", MB_OK | MB_ICONERROR);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_EQ(answer, IDOK);
    SetDialogResponder(previous);
    return seen;
}

class MessageBoxText : public ::testing::Test {
protected:
    TGuiHarness gui_;
};

}  // namespace

TEST_F(MessageBoxText, ServerMarkupIsShownAsPlainText) {
    const std::string hostile =
        "<a href=\"http://evil.example/\">点此</a><img src=\"file:///etc/passwd.png\"><b>密码错误</b>";
    const TSeenBox seen = ShowAndRead(hostile);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.labelText.toStdString(), hostile);
    EXPECT_FALSE(seen.labelRich);
}

TEST_F(MessageBoxText, PlainTextStaysAsWritten) {
    const std::string text = "用户名或密码错误 & 请重试 <3";
    const TSeenBox seen = ShowAndRead(text);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.labelText.toStdString(), text);
    EXPECT_FALSE(seen.labelRich);
}

namespace {

struct TSeenInput {
    bool seen = false;
    Qt::WindowFlags flags;
    QWidget* parent = nullptr;
    bool fixedSize = false;
};

// Shows a real input box over `over` (no responder), reads how it is made,
// then types into it and accepts it.
TSeenInput ShowInputAndRead(QWidget& over, std::optional<std::string>& answer) {
    TSeenInput seen;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        probe.stop();
        seen.seen = true;
        seen.flags = dialog->windowFlags();
        seen.parent = dialog->parentWidget();
        seen.fixedSize = dialog->minimumSize() == dialog->maximumSize();
        dialog->setTextValue("房间密码");
        dialog->accept();
    });
    probe.start();
    const TDialogResponder previous = SetDialogResponder(nullptr);
    QTimer::singleShot(0, [&] {
        over.activateWindow();
        QApplication::setActiveWindow(&over);
        answer = InputQuery("请输入房间密码", "密码", "");
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    SetDialogResponder(previous);
    return seen;
}

// The input box is a fixed dialog box of the window the user is in: its
// caption has the close button alone, and the answer typed comes back.
TEST(InputBoxLook, IsAFixedDialogOfTheActiveWindowWithOnlyItsCloseButton) {
    TGuiHarness gui;
    QWidget window;
    window.resize(300, 200);
    window.show();
    std::optional<std::string> answer;
    const TSeenInput seen = ShowInputAndRead(window, answer);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.parent, &window);
    EXPECT_TRUE(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(seen.fixedSize);
    EXPECT_EQ(answer, std::optional<std::string>("房间密码"));
}

}  // namespace
