// The equal-work yardstick of the start-up benchmark: the program's login
// window built of plain Qt widgets, in a program of its own that loads Qt's
// libraries only. The same window size, the same visible widgets with the
// same texts and fonts (the labels, the account box, the password box, the
// find-password link, the two check boxes, the area box, the three buttons,
// the caption with its two buttons), and the same banner: the picture from
// the program's resource pack, or the community's banner page that an
// earlier run of the program kept (shown as rich text). It ends once it has painted (bench/StartupEnd.h),
// printing its peak memory ("peak <kB> threads <n>"), as the program's measured run does.
//
//   PlainQtLogin [program folder [the program's kept banner page]]

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/StartupEnd.h"

namespace {

// The login window's size with its skinned frame, its caption strip and
// frame border, and its client area and banner.
constexpr int kWindowW = 418;
constexpr int kWindowH = 309;
constexpr int kCaptionH = 32;
constexpr int kBorder = 3;
constexpr int kClientW = 412;
constexpr int kClientH = 274;
constexpr int kBannerH = 90;

// The faces the program's window layer draws the login window in: the skin's
// Chinese texts, its caption and its edit boxes.
QFont Face(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// A picture of a known format, read as the program reads its pictures: the
// format named, so that no other image plug-in is loaded to guess it.
QImage ReadImage(const QString& file, const char* format) {
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

template <class T>
T* Place(QWidget* parent, int left, int top, int right, int bottom, const QFont& font) {
    auto* widget = new T(parent);
    widget->setGeometry(left, top, right - left, bottom - top);
    widget->setFont(font);
    return widget;
}

QLabel* Text(QWidget* parent, const char* text, int x, int y, const QFont& font) {
    auto* label = Place<QLabel>(parent, x, y, x + 70, y + 16, font);
    label->setText(QString::fromUtf8(text));
    return label;
}

// The program's icon, its caption and its minimise and close buttons.
void BuildCaption(QWidget& window, const QString& programFolder) {
    const QIcon icon(QPixmap::fromImage(ReadImage(programFolder + QStringLiteral("/Client.png"), "png")));
    QApplication::setWindowIcon(icon);
    auto* mark = new QLabel(&window);
    mark->setGeometry(8, 8, 16, 16);
    mark->setPixmap(icon.pixmap(16, 16));
    const QFont caption = Face("WenQuanYi Micro Hei", 13);
    Text(&window, "用户登录", 30, 8, caption)->resize(200, 16);
    Place<QPushButton>(&window, kWindowW - 64, 4, kWindowW - 36, 28, caption)->setText(QStringLiteral("_"));
    Place<QPushButton>(&window, kWindowW - 32, 4, kWindowW - 4, 28, caption)->setText(QStringLiteral("x"));
}

// The community's banner page kept by an earlier run of the program (its
// address and charset lines, then the page); empty when there is none.
QString BannerPage(const QString& copy) {
    QFile file(copy);
    if (copy.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    file.readLine();
    file.readLine();
    return QString::fromUtf8(file.readAll());
}

void BuildBanner(QWidget& window, const QString& programFolder, const QString& copy) {
    auto* banner = new QLabel(&window);
    banner->setGeometry(kBorder, kCaptionH, kClientW, kBannerH);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The community's banner as the program shows it once an earlier run
    // kept it, else the picture of the program's resource pack.
    if (const QString page = BannerPage(copy); !page.isEmpty()) {
        banner->setTextFormat(Qt::RichText);
        banner->setText(page);
        return;
    }
    QResource::registerResource(programFolder + QStringLiteral("/Kestrine.rcc"));
    banner->setPixmap(QPixmap::fromImage(ReadImage(QStringLiteral(":/GIF/imageLoginBar"), "gif")));
}

void BuildPanel(QWidget& panel) {
    const QFont text = Face("WenQuanYi Micro Hei", 12);
    const QFont edit = Face("DejaVu Sans", 14);
    Text(&panel, "用户名：", 40, 19, text);
    Place<QComboBox>(&panel, 120, 15, 290, 37, edit)->setEditable(true);
    Text(&panel, "登录密码：", 40, 51, text);
    Place<QLineEdit>(&panel, 120, 47, 290, 69, edit)->setEchoMode(QLineEdit::Password);
    QFont link = text;
    link.setUnderline(true);
    Text(&panel, "密码找回", 300, 51, link)->resize(60, 16);
    Place<QCheckBox>(&panel, 120, 77, 200, 95, text)->setText(QString::fromUtf8("记住密码"));
    Place<QCheckBox>(&panel, 210, 77, 290, 95, text)->setText(QString::fromUtf8("自动登录"));
    Text(&panel, "选择区域：", 40, 107, text);
    auto* areas = Place<QComboBox>(&panel, 120, 103, 290, 125, text);
    areas->addItem(QString::fromUtf8("岚莓社区-电信登录点"));
    areas->addItem(QString::fromUtf8("岚莓社区-网通登录点"));
    Place<QPushButton>(&panel, 40, 145, 140, 173, text)->setText(QString::fromUtf8("登      录"));
    Place<QPushButton>(&panel, 156, 145, 256, 173, text)->setText(QString::fromUtf8("游客登录"));
    Place<QPushButton>(&panel, 272, 145, 372, 173, text)->setText(QString::fromUtf8("注册新帐号"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    bench::WatchForFirstPaint();
    const QString programFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(kWindowW, kWindowH);
    window.setWindowTitle(QString::fromUtf8("用户登录"));
    BuildCaption(window, programFolder);
    BuildBanner(window, programFolder, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    auto* panel = new QWidget(&window);
    panel->setGeometry(kBorder, kCaptionH + kBannerH, kClientW, kClientH - kBannerH);
    BuildPanel(*panel);
    window.show();
    bench::WindowShown();
    // Nothing comes after its first paint.
    bench::WindowSettled();
    return qt.exec();
}
