#pragma once
// A range of a page's text: the whole text of an element (the body's range
// clears or replaces the page) or the user's selection (where the editor
// pastes pictures and line breaks). A small value; it reads the page each
// time it is used.

#include <string>
#include <string_view>

namespace corvane {

class THtmlDocument;
class THtmlElement;

class THtmlTextRange {
public:
    // The whole text of `element`.
    THtmlTextRange(THtmlDocument* document, THtmlElement* element) : document_(document), element_(element) {}
    // The selection of `document`.
    static THtmlTextRange Selection(THtmlDocument* document) { return THtmlTextRange(document, nullptr); }

    bool IsSelection() const { return element_ == nullptr; }
    std::string Text() const;
    // Replaces the range with plain text.
    void SetText(std::string_view text);
    // Replaces the range with markup.
    void PasteHTML(std::string_view html);
    // Makes the range the selection.
    void Select();

private:
    THtmlDocument* document_;
    THtmlElement* element_;
};

}  // namespace corvane
