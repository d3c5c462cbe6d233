/*
 * Keeps a page's element tree: a node owns its children and holds plain pointers to its parent and
 * to the document that shows it. Calls that read markup or text first have the document read the
 * user's edits back, so they work on the current tree. Calls that change attributes or content
 * then tell the document, by the narrowest notice that fits: nodes appended, one text replaced, or
 * content changed. The tree methods (InsertChild, RemoveChild and the like) tell it nothing, so
 * whoever calls them directly must see to that.
 */
#include "Platform/Web/HtmlElement.h"

#include <algorithm>
#include <iterator>

#include "Platform/Base/Text.h"
#include "Platform/Web/Forms/FormField.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/HtmlTextRange.h"
#include "Platform/Web/HtmlWriter.h"

namespace corvane {

THtmlElement::THtmlElement(TKind kind, std::string name, std::string data)
    : kind_(kind), name_(std::move(name)), data_(std::move(data)) {}

THtmlElement::~THtmlElement() {
    // Frees the subtree with a list of its own rather than by recursion, so a
    // deep tree cannot overflow the stack: each node's children are taken
    // before the node goes, so none of them frees another subtree.
    std::vector<std::unique_ptr<THtmlElement>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<THtmlElement> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children_)
            pending.push_back(std::move(child));
        // The moves leave null pointers in the list. If they stayed, the node's own destructor
        // would queue those nulls and dereference one.
        node->children_.clear();
    }
}

std::unique_ptr<THtmlElement> THtmlElement::MakeElement(std::string name, TAttributes attributes) {
    // Plain `new`, because make_unique cannot reach the private constructor. Only the tag name is
    // lowered here; attribute names stay as given, which the lookups allow for by ignoring case.
    auto element = std::unique_ptr<THtmlElement>(new THtmlElement(TKind::Element, AsciiLower(name), {}));
    element->attributes_ = std::move(attributes);
    return element;
}

std::unique_ptr<THtmlElement> THtmlElement::MakeText(std::string text) {
    return std::unique_ptr<THtmlElement>(new THtmlElement(TKind::Text, {}, std::move(text)));
}

std::unique_ptr<THtmlElement> THtmlElement::MakeComment(std::string text) {
    return std::unique_ptr<THtmlElement>(new THtmlElement(TKind::Comment, {}, std::move(text)));
}

std::string THtmlElement::TagName() const {
    std::string out = name_;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// --- attributes ---------------------------------------------------------------------

bool THtmlElement::HasAttribute(std::string_view name) const {
    return std::any_of(attributes_.begin(), attributes_.end(),
                       [&](const auto& a) { return EqualsIgnoreAsciiCase(a.first, name); });
}

std::string THtmlElement::GetAttribute(std::string_view name) const {
    // When a name occurs twice the first one counts, as in SetAttribute. Absent and empty both
    // read as an empty string; HasAttribute tells them apart.
    for (const auto& [n, value] : attributes_)
        if (EqualsIgnoreAsciiCase(n, name))
            return value;
    return {};
}

void THtmlElement::SetAttribute(std::string_view name, std::string value) {
    for (auto& [n, v] : attributes_)
        if (EqualsIgnoreAsciiCase(n, name)) {
            v = std::move(value);
            Changed();
            return;
        }
    attributes_.emplace_back(AsciiLower(name), std::move(value));
    Changed();
}

void THtmlElement::RemoveAttribute(std::string_view name) {
    // Takes out duplicates of the name too, so that no second value shows up once the first is
    // gone.
    if (std::erase_if(attributes_, [&](const auto& a) { return EqualsIgnoreAsciiCase(a.first, name); }) > 0)
        Changed();
}

void THtmlElement::SetId(const std::string& id) {
    if (id.empty())
        RemoveAttribute("id");
    else
        SetAttribute("id", id);
}

// --- content ------------------------------------------------------------------------

std::string THtmlElement::InnerHTML() const {
    BeforeRead();
    return WriteInnerHtml(*this);
}

std::string THtmlElement::OuterHTML() const {
    BeforeRead();
    return WriteOuterHtml(*this);
}

std::string THtmlElement::InnerText() const {
    BeforeRead();
    return kind_ == TKind::Element ? WriteInnerText(*this) : kind_ == TKind::Text ? data_ : std::string();
}

std::vector<std::unique_ptr<THtmlElement>> THtmlElement::ParseForInsertion(std::string_view html) const {
    if (kind_ != TKind::Element)
        throw EWebError("only an element takes HTML");
    BeforeRead();
    return ParseHtmlFragment(html);
}

void THtmlElement::SetInnerHTML(std::string_view html) {
    // Parsed before anything is removed: a text or comment node throws here with its state
    // unchanged, and the edits are read back before OnlyText copies the old text.
    auto nodes = ParseForInsertion(html);
    const std::optional<std::string> oldText = OnlyText();
    RemoveChildren();
    for (auto& node : nodes)
        AppendChild(std::move(node));
    ChildrenReplaced(oldText);
}

void THtmlElement::SetInnerText(std::string_view text) {
    if (kind_ != TKind::Element)
        throw EWebError("only an element takes text");
    BeforeRead();
    RemoveChildren();
    // Line breaks of the text become line breaks of the page.
    std::size_t start = 0;
    // One line per pass: "a\r\nb" gives the text "a", a br and the text "b". For "a\n" the last
    // pass starts at the end of the text, finds an empty line and adds nothing after the br.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            AppendChild(MakeText(std::string(line)));
        if (end == std::string_view::npos)
            break;
        AppendChild(MakeElement("br"));
        start = end + 1;
    }
    Changed();
}

void THtmlElement::InsertAdjacentHTML(std::string_view where, std::string_view html) {
    std::string place = AsciiLower(where);
    auto nodes = ParseForInsertion(html);
    if (place == "beforeend") {
        std::vector<THtmlElement*> added;
        for (auto& node : nodes)
            added.push_back(AppendChild(std::move(node)));
        // Appending has a notice of its own, which lets the document add just these nodes to its
        // rendering. The collected pointers stay good because growing the list moves the owning
        // pointers, not the nodes.
        if (document_)
            document_->ContentAppended(this, added);
        return;
    }
    if (place == "afterbegin") {
        int index = 0;
        for (auto& node : nodes)
            InsertChild(index++, std::move(node));
    } else if (place == "beforebegin" || place == "afterend") {
        if (!parent_)
            throw EWebError("the element has no parent");
        // For an element at index 2, two nodes land at 2 and 3 with "beforebegin", pushing it to
        // 4, or at 3 and 4 with "afterend".
        int index = parent_->IndexOf(this) + (place == "afterend" ? 1 : 0);
        for (auto& node : nodes)
            parent_->InsertChild(index++, std::move(node));
    } else {
        throw EWebError("unknown place of insertion: " + std::string(where));
    }
    Changed();
}

THtmlStyle THtmlElement::Style() {
    return THtmlStyle(this);
}

int THtmlElement::ScrollHeight() const {
    return document_ ? document_->ScrollHeightOf(this) : 0;
}

int THtmlElement::ScrollWidth() const {
    return document_ ? document_->ScrollWidthOf(this) : 0;
}

THtmlTextRange THtmlElement::CreateTextRange() {
    return THtmlTextRange(document_, this);
}

// --- tree ---------------------------------------------------------------------------

THtmlElement* THtmlElement::AppendChild(std::unique_ptr<THtmlElement> child) {
    return InsertChild(ChildCount(), std::move(child));
}

// Takes ownership and hands back a plain pointer to the node. An index out of range is clamped:
// with 3 children, -1 becomes 0 and 9 becomes 3. The child's whole subtree gets this node's
// document, which is null while the tree belongs to none.
THtmlElement* THtmlElement::InsertChild(int index, std::unique_ptr<THtmlElement> child) {
    child->parent_ = this;
    child->SetOwnerDocument(document_);
    index = std::clamp(index, 0, ChildCount());
    return children_.insert(children_.begin() + index, std::move(child))->get();
}

std::unique_ptr<THtmlElement> THtmlElement::RemoveChild(THtmlElement* child) {
    // From the end: taking children off the back, as the parser does, is then
    // one step each however many there are.
    auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& c) { return c.get() == child; });
    if (found == children_.rend())
        return nullptr;
    // The base of a reverse iterator lies one past its element: for the last of three children it
    // is the end, and one step back gives index 2.
    auto it = std::prev(found.base());
    std::unique_ptr<THtmlElement> removed = std::move(*it);
    children_.erase(it);
    removed->parent_ = nullptr;
    // Cut off from the document, so later changes to the removed subtree are not reported to a
    // page that no longer holds it.
    removed->SetOwnerDocument(nullptr);
    return removed;
}

void THtmlElement::RemoveChildren() {
    children_.clear();
}

int THtmlElement::IndexOf(const THtmlElement* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void THtmlElement::SetOwnerDocument(THtmlDocument* document) {
    document_ = document;
    for (auto& child : children_)
        child->SetOwnerDocument(document);
}

const std::shared_ptr<TFormEntry>& THtmlElement::FormEntry() {
    if (!formEntry_)
        formEntry_ = std::make_shared<TFormEntry>();
    return formEntry_;
}

void THtmlElement::BeforeRead() const {
    if (document_)
        document_->ReadBackEdits();
}

void THtmlElement::Changed() {
    if (document_)
        document_->ContentChanged();
}

std::optional<std::string> THtmlElement::OnlyText() const {
    if (children_.size() != 1 || children_.front()->Kind() != TKind::Text)
        return std::nullopt;
    return children_.front()->Data();
}

// `oldText` must be taken before the replacement, while OnlyText here looks at the new children.
// "5" replaced by "6" goes through TextReplaced; "5" replaced by an element, or by nothing, goes
// through Changed.
void THtmlElement::ChildrenReplaced(const std::optional<std::string>& oldText) {
    // One text for another: the document may show just that change.
    if (document_ && oldText && OnlyText())
        document_->TextReplaced(*this, *oldText);
    else
        Changed();
}

}  // namespace corvane
