/*
 * Finds the pictures a page names and loads them as images. loadResource answers the engine's
 * requests: it resolves a relative name against the base URL, then LocalPath decides whether the
 * address may be read at all, an empty path meaning no picture.
 */
#include "Platform/Web/RichTextDocument.h"

#include <QFileInfo>
#include <QImage>

namespace corvane {

QString TRichTextDocument::LocalPath(const QUrl& address) {
    // The pack's address becomes Qt's path form: "qrc:/img/a.png" gives ":/img/a.png".
    if (address.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + address.path();
    if (address.isLocalFile())
        return address.toLocalFile();
    if (address.scheme().isEmpty()) {
        QString path = address.path();
        if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1Char('/')))
            return path;
    }
    return {};
}

QVariant TRichTextDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource)
        return {};
    // A form's field keeps its place in the flow; its control covers it.
    if (name.scheme() == QLatin1String("formfield")) {
        QImage place(1, 1, QImage::Format_ARGB32_Premultiplied);
        place.fill(Qt::transparent);
        return place;
    }
    QUrl address = name.isRelative() && !name.path().startsWith(QLatin1Char('/')) &&
                           !name.path().startsWith(QLatin1Char(':'))
                       ? baseUrl().resolved(name)
                       : name;
    QString path = LocalPath(address);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImage image(path);
    if (image.isNull())
        return {};
    QVariant picture(image);
    // Stored under the name as requested, not the resolved address, so the next request for it is
    // met without reading the file.
    addResource(type, name, picture);
    return picture;
}

}  // namespace corvane
