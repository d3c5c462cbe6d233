/*
 * Hands each read or replacement to the element when the range has one and otherwise to the
 * document's selection; with neither, reading gives an empty string and replacing does nothing.
 */
#include "Platform/Web/HtmlTextRange.h"

#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"

namespace corvane {

std::string THtmlTextRange::Text() const {
    if (element_)
        return element_->InnerText();
    return document_ ? document_->SelectedText() : std::string();
}

void THtmlTextRange::SetText(std::string_view text) {
    if (element_)
        element_->SetInnerText(text);
    else if (document_)
        document_->ReplaceSelection(text, false);
}

void THtmlTextRange::PasteHTML(std::string_view html) {
    if (element_)
        element_->SetInnerHTML(html);
    else if (document_)
        document_->ReplaceSelection(html, true);
}

void THtmlTextRange::Select() {
    // Even an element's range needs the document here.
    if (document_)
        document_->SelectElement(element_);
}

}  // namespace corvane
