#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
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

// Runs `show` with no responder, so it opens a real modal dialog, and hands
// the dialog to `answer` once it is up (which must close it). Shown from the
// application's own loop: a quit asked for by an earlier test would end a
// modal loop started outside it at once.
template <typename TDialog>
void WithRealDialog(const std::function<void()>& show, const std::function<void(TDialog&)>& answer) {
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
            probe.stop();
            answer(*dialog);
        }
    });
    probe.start();
    const TDialogResponder previous = SetDialogResponder(nullptr);
    QTimer::singleShot(0, [&] {
        show();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    SetDialogResponder(previous);
}

// Shows a real message box, reads how it shows its text, then closes it
// with its button.
TSeenBox ShowAndRead(const std::string& text) {
    TSeenBox seen;
    int answer = 0;
    WithRealDialog<QMessageBox>([&] { answer = MessageBox(nullptr, text, "提示", MB_OK | MB_ICONERROR); },
                                [&](QMessageBox& box) {
                                    seen.seen = true;
                                    seen.format = box.textFormat();
                                    for (QLabel* label : box.findChildren<QLabel*>())
                                        if (label->text() == box.text()) {
                                            seen.labelText = label->text();
                                            seen.labelRich = label->textFormat() != Qt::PlainText;
                                        }
                                    box.button(QMessageBox::Ok)->click();
                                });
    EXPECT_EQ(answer, IDOK);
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

// Shows a real input box over `over`, reads how it is made, then types into
// it and accepts it.
TSeenInput ShowInputAndRead(QWidget& over, std::optional<std::string>& answer) {
    TSeenInput seen;
    WithRealDialog<QInputDialog>(
        [&] {
            over.activateWindow();
            QApplication::setActiveWindow(&over);
            answer = InputQuery("请输入房间密码", "密码", "");
        },
        [&](QInputDialog& dialog) {
            seen.seen = true;
            seen.flags = dialog.windowFlags();
            seen.parent = dialog.parentWidget();
            seen.fixedSize = dialog.minimumSize() == dialog.maximumSize();
            dialog.setTextValue("房间密码");
            dialog.accept();
        });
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
