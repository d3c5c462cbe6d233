/*
 * Builds two widget trees and hands them back without showing them, so the caller decides when
 * layout and painting begin. Both builders work from the outside in: a column layout on the
 * window, a top bar, then a body whose columns are filled from left to right. Widgets are created
 * without a parent and get one through the layout or tab widget that takes them, so destroying the
 * window frees the whole tree. The constants fix how much there is to lay out and paint, so
 * changing one changes what the benchmark compares against.
 */
#include "bench/PlainHallRoomWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace bench {
namespace {

// The same sizes as the program's hall and room windows.
constexpr int kHallW = 997, kHallH = 632;
constexpr int kRoomW = 1008, kRoomH = 720;
// Used for both the navigation list and the table in the hall's page, which keeps the two at the
// same number of rooms.
constexpr int kNavigationRows = 12;
constexpr int kToolButtons = 8;
constexpr int kFontBarButtons = 12;
constexpr int kRoomTopButtons = 10;
constexpr int kMicPanels = 3;

// Labels count from 1: prefix "tool" with count 8 gives "tool1" to "tool8".
void AddButtons(QBoxLayout& layout, int count, const QString& prefix) {
    for (int n = 0; n < count; ++n) {
        auto* button = new QToolButton;
        button->setText(prefix + QString::number(n + 1));
        layout.addWidget(button);
    }
}

}  // namespace

std::unique_ptr<QWidget> PlainHall() {
    auto hall = std::make_unique<QWidget>();
    hall->resize(kHallW, kHallH);
    auto* column = new QVBoxLayout(hall.get());
    auto* top = new QHBoxLayout;
    column->addLayout(top);
    top->addWidget(new QLabel);  // the avatar
    // Four captions, each followed by its value, make eight labels beside the avatar.
    for (const char* text : {"欢迎您：", "演示用户", "金  币：", "0", "积  分：", "0", "等  级：", "1"})
        top->addWidget(new QLabel(QString::fromUtf8(text)));
    AddButtons(*top, kToolButtons, "tool");
    auto* body = new QHBoxLayout;
    // Stretch 1 gives the body the height that the top bar leaves.
    column->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    left->addWidget(new QLabel(QString::fromUtf8("大厅列表")));
    left->addWidget(new QLabel(QString::fromUtf8("当前在线：0")));
    auto* navigation = new QListWidget;
    for (int n = 0; n < kNavigationRows; ++n)
        navigation->addItem(QString::fromUtf8("演示房间 %1").arg(n + 1));
    left->addWidget(navigation, 1);
    auto* search = new QHBoxLayout;
    left->addLayout(search);
    search->addWidget(new QLineEdit);
    search->addWidget(new QPushButton(QString::fromUtf8("搜索")));
    auto* page = new QTextBrowser;
    // One arg() call fills both %1 places of a row, so link and text agree: n = 0 gives "room:1"
    // and a name ending in 1.
    QString html = "<html><body><h3>演示社区</h3><table>";
    for (int n = 0; n < kNavigationRows; ++n)
        html += QString::fromUtf8("<tr><td><a href=\"room:%1\">演示房间 %1</a></td><td>在线 0</td></tr>")
                    .arg(n + 1);
    page->setHtml(html + "</table></body></html>");
    body->addWidget(page, 1);
    return hall;
}

// `users` and `editor` point into the tree that `window` owns, so they are valid only while that
// window lives.
TPlainRoom PlainRoom() {
    TPlainRoom plain;
    plain.window = std::make_unique<QWidget>();
    QWidget* room = plain.window.get();
    room->resize(kRoomW, kRoomH);
    auto* column = new QVBoxLayout(room);
    auto* top = new QHBoxLayout;
    column->addLayout(top);
    top->addWidget(new QLabel(QString::fromUtf8("演示房间")));
    AddButtons(*top, kRoomTopButtons, "room");
    auto* body = new QHBoxLayout;
    column->addLayout(body, 1);
    // The left column: the microphones' pictures and the own microphone.
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    for (int n = 0; n < kMicPanels; ++n) {
        auto* mic = new QLabel;
        // An empty label would shrink to almost nothing; the fixed size makes the three take 432
        // pixels of height, plus spacing.
        mic->setFixedSize(176, 144);
        left->addWidget(mic);
    }
    // The middle: the public and private chat views, the font bar and the editor.
    auto* chat = new QVBoxLayout;
    body->addLayout(chat, 1);
    auto* publicView = new QTextBrowser;
    publicView->setHtml(QString::fromUtf8("<p>欢迎来到演示房间</p><p>演示用户 进入房间</p>"));
    // Stretch 3 against 1: of 400 pixels shared by the views, the public one gets about 300.
    chat->addWidget(publicView, 3);
    chat->addWidget(new QTextBrowser, 1);
    auto* fontBar = new QHBoxLayout;
    chat->addLayout(fontBar);
    AddButtons(*fontBar, kFontBarButtons, "font");
    auto* editor = new QHBoxLayout;
    chat->addLayout(editor);
    plain.editor = new QTextEdit;
    editor->addWidget(plain.editor, 1);
    editor->addWidget(new QPushButton(QString::fromUtf8("发送")));
    // The right column: the user list in its tabs, the search, the room's note.
    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* tabs = new QTabWidget;
    auto* users = plain.users = new QListWidget;
    users->addItem(QString::fromUtf8("演示用户"));
    tabs->addTab(users, QString::fromUtf8("用户"));
    // The first tab is the current one, so this second list exists but stays hidden until its tab
    // is chosen.
    tabs->addTab(new QListWidget, QString::fromUtf8("麦序"));
    right->addWidget(tabs, 1);
    right->addWidget(new QLineEdit);
    right->addWidget(new QTextBrowser);
    // Only the owning pointer moves; the widgets stay where they are on the heap, so the two plain
    // pointers remain right.
    return plain;
}

}  // namespace bench
