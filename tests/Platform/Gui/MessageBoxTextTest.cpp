#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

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
