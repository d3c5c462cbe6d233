#pragma once
// A page's rich-text rendering made before the page is shown, on a worker
// thread (engine side only): the rendering itself, the page's forms as
// measured for it and the page's overflow. The worker hands the rendering
// over to the main thread when done; nothing touches it in between.

#include <QFont>
#include <QTextOption>
#include <QUrl>
#include <memory>

#include "Platform/Web/HtmlPageForms.h"
#include "Platform/Web/PageOverflow.h"

namespace corvane {

class TRichTextDocument;

// What a document's rendering carries from page to page: it is set on the
// rendering of a new page before its markup goes in.
struct TRenderSettings {
    QFont DefaultFont;
    QTextOption TextOption;
    qreal DocumentMargin = 0;
};

struct TPreparedRendering {
    TPreparedRendering();
    ~TPreparedRendering();
    TPreparedRendering(TPreparedRendering&&) noexcept;
    TPreparedRendering& operator=(TPreparedRendering&&) noexcept;

    std::unique_ptr<TRichTextDocument> Text;
    THtmlPageForms Forms;
    TPageOverflow Overflow;
};

}  // namespace corvane
