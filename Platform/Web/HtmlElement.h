#pragma once
// A node of a page's element tree: an element with its attributes and
// children, a run of text or a comment. What the windows call on a page
// element (attributes, inner and outer HTML, inner text, insertion at the
// end, style) is here; the document owns the tree and shows it.
//
// Markup is reported as the system's browser wrote it: tag names in capitals,
// attribute names in lower case, every value in double quotes and no closing
// slash on empty elements ("<IMG src=\"file:///p/Emotions/12.gif\">").
//
// A call that cannot be done (an unknown insertion place, HTML given to a
// text node) throws EWebError.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

class THtmlDocument;
class THtmlStyle;
class THtmlTextRange;
struct TFormEntry;

class EWebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THtmlElement {
public:
    enum class TKind { Element, Text, Comment };
    using TAttributes = std::vector<std::pair<std::string, std::string>>;

    static std::unique_ptr<THtmlElement> MakeElement(std::string name, TAttributes attributes = {});
    static std::unique_ptr<THtmlElement> MakeText(std::string text);
    static std::unique_ptr<THtmlElement> MakeComment(std::string text);
    ~THtmlElement();
    THtmlElement(const THtmlElement&) = delete;
    THtmlElement& operator=(const THtmlElement&) = delete;

    TKind Kind() const { return kind_; }
    bool IsElement() const { return kind_ == TKind::Element; }
    // Lower-case tag name ("body"), empty for text and comments.
    const std::string& Name() const { return name_; }
    // The tag name as the page reports it ("BODY").
    std::string TagName() const;
    // The text of a text node or a comment.
    const std::string& Data() const { return data_; }

    // Attribute names are compared ignoring case; an absent one reads empty.
    bool HasAttribute(std::string_view name) const;
    std::string GetAttribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string value);
    void RemoveAttribute(std::string_view name);
    const TAttributes& Attributes() const { return attributes_; }
    std::string Id() const { return GetAttribute("id"); }
    // An empty id removes the attribute.
    void SetId(const std::string& id);

    std::string InnerHTML() const;
    void SetInnerHTML(std::string_view html);
    std::string OuterHTML() const;
    // The text as shown: pictures and comments give nothing, a line break or
    // the end of a block gives "\r\n".
    std::string InnerText() const;
    void SetInnerText(std::string_view text);
    // `where`: "beforeBegin", "afterBegin", "beforeEnd" or "afterEnd" (any
    // case).
    void InsertAdjacentHTML(std::string_view where, std::string_view html);
    THtmlStyle Style();
    // The height of the laid-out page when this is the body, else of the
    // element's text; 0 for a page that is not shown.
    int ScrollHeight() const;
    // The same for the width: wider than the view when lines do not wrap.
    int ScrollWidth() const;
    // A range over the element's whole text.
    THtmlTextRange CreateTextRange();

    // --- the tree
    THtmlElement* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    THtmlElement* Child(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
    THtmlElement* AppendChild(std::unique_ptr<THtmlElement> child);
    THtmlElement* InsertChild(int index, std::unique_ptr<THtmlElement> child);
    std::unique_ptr<THtmlElement> RemoveChild(THtmlElement* child);
    void RemoveChildren();
    int IndexOf(const THtmlElement* child) const;
    // This element or the first element below it (document order) for which
    // `match` holds.
    template <class TMatch>
    THtmlElement* Find(const TMatch& match);
    THtmlDocument* OwnerDocument() const { return document_; }
    void SetOwnerDocument(THtmlDocument* document);
    // What the user entered in the form field this element stands for,
    // shared with the controls that show it (made on first use). It lives
    // and goes with the element and never shows in its markup.
    const std::shared_ptr<TFormEntry>& FormEntry();

private:
    THtmlElement(TKind kind, std::string name, std::string data);
    // The document reads edits of an editable page back first.
    void BeforeRead() const;
    void Changed();
    // The text of the one child, when that is a text; else none.
    std::optional<std::string> OnlyText() const;
    // The children were replaced; `oldText` is what OnlyText gave before.
    void ChildrenReplaced(const std::optional<std::string>& oldText);
    std::vector<std::unique_ptr<THtmlElement>> ParseForInsertion(std::string_view html) const;

    TKind kind_;
    std::string name_;
    std::string data_;
    TAttributes attributes_;
    std::vector<std::unique_ptr<THtmlElement>> children_;
    THtmlElement* parent_ = nullptr;
    THtmlDocument* document_ = nullptr;
    std::shared_ptr<TFormEntry> formEntry_;
};

template <class TMatch>
THtmlElement* THtmlElement::Find(const TMatch& match) {
    if (IsElement() && match(*this))
        return this;
    for (auto& child : children_)
        if (THtmlElement* found = child->Find(match))
            return found;
    return nullptr;
}

}  // namespace corvane
