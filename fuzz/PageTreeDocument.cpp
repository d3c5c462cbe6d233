// The page tree without a shown document: the fuzz build has no windows, and
// no tree read there ever belongs to a document, so what the tree asks of one
// does nothing.

#include "Platform/Web/HtmlDocument.h"

namespace corvane {

void THtmlDocument::ReadBackEdits() {}

void THtmlDocument::ContentChanged() {}

void THtmlDocument::ContentAppended(THtmlElement*, const std::vector<THtmlElement*>&) {}

void THtmlDocument::TextReplaced(const THtmlElement&, const std::string&) {}

int THtmlDocument::ScrollHeightOf(const THtmlElement*) const {
    return 0;
}

int THtmlDocument::ScrollWidthOf(const THtmlElement*) const {
    return 0;
}

}  // namespace corvane
