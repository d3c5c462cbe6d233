/*
 * Puts an icon into the notification area through Qt's QSystemTrayIcon. Pixel images are converted
 * to a QIcon on their way in, and Qt's activation reasons are turned into mouse messages for
 * OnNotify on their way out. Qt needs its QApplication to exist before an icon is created.
 */
#include "Platform/Gui/SystemTrayIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "Platform/Base/Messages.h"

namespace corvane {

namespace {

QIcon ToIcon(const TPixelImage& image) {
    if (image.Empty())
        return {};
    // A new QImage holds undefined pixels; the loops below write each one.
    QImage q(image.Width(), image.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            // Only 32-bit images carry alpha in the top byte; others are made opaque. Red sits in
            // the lowest byte, so a 24-bit pixel 0x0000FF becomes opaque red.
            const int a = image.BitsPerPixel() == 32 ? static_cast<int>(p >> 24) : 255;
            q.setPixel(x, y, qRgba(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, a));
        }
    return QIcon(QPixmap::fromImage(q));
}

class TQtTrayIcon : public ISystemTrayIcon {
public:
    TQtTrayIcon() {
        // Capturing this is sound because the sender is a member: the connection ends when the
        // icon is destroyed with this object.
        QObject::connect(&icon_, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason r) { Activated(r); });
    }

    void Add(const TPixelImage& icon, const std::string& tip) override {
        // Image and tip are set before showing, as Qt expects an icon to be present when the tray
        // icon appears.
        Modify(icon, tip);
        if (QSystemTrayIcon::isSystemTrayAvailable())
            icon_.show();
    }
    void Modify(const TPixelImage& icon, const std::string& tip) override {
        icon_.setIcon(ToIcon(icon));
        icon_.setToolTip(QString::fromStdString(tip));
    }
    void Delete() override { icon_.hide(); }

private:
    void Notify(UINT message) {
        // Calling an empty std::function would throw, so without a handler the message is dropped.
        if (OnNotify)
            OnNotify(message);
    }

    // The area reports whole clicks: they become the press and release.
    void Activated(QSystemTrayIcon::ActivationReason r) {
        switch (r) {
            case QSystemTrayIcon::Trigger:
                Notify(WM_LBUTTONDOWN);
                Notify(WM_LBUTTONUP);
                break;
            case QSystemTrayIcon::DoubleClick:
                Notify(WM_LBUTTONDBLCLK);
                break;
            case QSystemTrayIcon::Context:
                Notify(WM_RBUTTONDOWN);
                Notify(WM_RBUTTONUP);
                break;
            case QSystemTrayIcon::MiddleClick:
                Notify(WM_MBUTTONDOWN);
                Notify(WM_MBUTTONUP);
                break;
            default:
                break;
        }
    }

    QSystemTrayIcon icon_;
};

}  // namespace

// The caller owns the icon, which is not shown until Add.
std::unique_ptr<ISystemTrayIcon> CreateSystemTrayIcon() {
    return std::make_unique<TQtTrayIcon>();
}

}  // namespace corvane
