#pragma once
// The rich-text rendering of a page (engine side only). It loads pictures
// from local files and from the registered resource pack only: a page never
// reaches the network by itself.

#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace corvane {

class TRichTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

    // The local file or resource-pack path an address names, empty for any
    // other address.
    static QString LocalPath(const QUrl& address);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace corvane
