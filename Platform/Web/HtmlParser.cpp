/*
 * Reads markup from front to back into a tree of elements that the caller owns. A builder keeps
 * the read position, the text gathered so far and a stack of open elements; tags and comments
 * flush that text into the innermost open element, and tags then grow or shorten the stack. The
 * flush has to come before the stack changes, or text would land in the wrong element. The
 * fragment entry caps the input and hands back the top-level nodes, and the page entry sorts those
 * nodes into one head and one body.
 */
#include "Platform/Web/HtmlParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Base/HtmlText.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr auto kVoidElements =
    std::to_array<std::string_view>({"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
                                     "input", "link", "meta", "param", "source", "wbr"});
// Tags are not looked for inside these, so "a<b" in a script stays text. Only title and textarea
// get their entities decoded.
constexpr auto kRawTextElements =
    std::to_array<std::string_view>({"script", "style", "title", "textarea", "xmp"});
// Starting one of these ends an open paragraph.
constexpr auto kBlockElements = std::to_array<std::string_view>(
    {"address", "blockquote", "center", "div", "dl",   "fieldset", "form", "h1",  "h2",    "h3",
     "h4",      "h5",         "h6",     "hr",  "menu", "ol",       "p",    "pre", "table", "ul"});
// ParseHtmlPage moves these to the head only while the body is still empty; later ones keep their
// place in the body.
constexpr auto kHeadElements =
    std::to_array<std::string_view>({"base", "link", "meta", "script", "style", "title"});

// Names as views: most compare unequal on their length alone.
template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The cast matters where char is signed: a byte above 0x7F would be negative, and std::isalpha is
// undefined for that.
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

struct TTag {
    std::string name;
    THtmlElement::TAttributes attributes;
    bool end = false;
};

// Every child of `from`, detached, in order: taken off the back, so the
// pass is as long as the children, not its square.
std::vector<std::unique_ptr<THtmlElement>> TakeChildren(THtmlElement* from) {
    std::vector<std::unique_ptr<THtmlElement>> taken;
    taken.reserve(static_cast<std::size_t>(from->ChildCount()));
    while (from->ChildCount() > 0)
        taken.push_back(from->RemoveChild(from->Child(from->ChildCount() - 1)));
    std::reverse(taken.begin(), taken.end());
    return taken;
}

// open_ is the path from the root to the element now being filled. It holds plain pointers into
// the tree that root_ owns, and nothing closes its first entry, the root, so Current() has an
// element to return throughout.
class TTreeBuilder {
public:
    explicit TTreeBuilder(std::string_view html) : html_(html) { open_.push_back(root_.get()); }

    std::vector<std::unique_ptr<THtmlElement>> Build() {
        // The loop cannot stall: ReadMarkup either moves pos_ on or leaves it and returns false,
        // and ReadText then takes at least one character.
        while (pos_ < html_.size()) {
            if (html_[pos_] == '<' && ReadMarkup())
                continue;
            ReadText();
        }
        FlushText();
        return TakeChildren(root_.get());
    }

private:
    THtmlElement* Current() const { return open_.back(); }

    void FlushText() {
        if (text_.empty())
            return;
        std::string text = std::move(text_);
        // A moved-from string has no promised content, so it is emptied before more text is
        // gathered.
        text_.clear();
        THtmlElement* parent = Current();
        // An end tag that closes nothing flushes the text but adds no node. In "a</x>b" the "a" is
        // already a child when "b" arrives, and the two become one node "ab".
        if (int n = parent->ChildCount();
            n > 0 && parent->Child(n - 1)->Kind() == THtmlElement::TKind::Text) {
            std::string joined = parent->Child(n - 1)->Data() + text;
            parent->RemoveChild(parent->Child(n - 1));
            text = std::move(joined);
        }
        parent->AppendChild(THtmlElement::MakeText(std::move(text)));
    }

    // Text is gathered until the next markup changes the tree: a text cut
    // by many "<"s that are no markup becomes one node in one pass.
    void ReadText() {
        // The search starts one past pos_, because a "<" that ReadMarkup turned down may stand
        // there and would be found again without end.
        std::size_t end = html_.find('<', pos_ + 1);
        if (end == std::string_view::npos)
            end = html_.size();
        AppendDecodedHtml(html_.substr(pos_, end - pos_), text_);
        pos_ = end;
    }

    // At a "<": a tag, a comment or a declaration; false when it is a plain
    // character of the text.
    bool ReadMarkup() {
        std::string_view rest = html_.substr(pos_);
        if (rest.substr(0, 4) == "<!--") {
            // For "<!--ab-->" at position 0 the end is found at 6, the two characters from 4 are
            // kept and pos_ becomes 9. An unclosed comment takes the rest of the input.
            std::size_t end = html_.find("-->", pos_ + 4);
            std::size_t stop = end == std::string_view::npos ? html_.size() : end;
            FlushText();
            Current()->AppendChild(
                THtmlElement::MakeComment(std::string(html_.substr(pos_ + 4, stop - pos_ - 4))));
            pos_ = end == std::string_view::npos ? html_.size() : end + 3;
            return true;
        }
        // Skipped without a flush and without a node, so the text before and after a declaration
        // runs on as one.
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            std::size_t end = html_.find('>', pos_);
            pos_ = end == std::string_view::npos ? html_.size() : end + 1;
            return true;
        }
        // A letter must follow the "<" or "</", so the "<" of "1 < 2" remains text.
        bool end = rest.size() > 2 && rest[1] == '/' && IsAlpha(rest[2]);
        if (!end && !(rest.size() > 1 && IsAlpha(rest[1])))
            return false;
        // A tag needs a ">" after it: without one it is text, found without
        // reading the rest of the page again for every "<" in it.
        if (lastClose_ == std::string_view::npos || pos_ > lastClose_)
            return false;
        TTag tag;
        tag.end = end;
        // Neither pos_ nor the tree has changed yet: if the tag has no end, pos_ still stands on
        // the "<", which is then read as text.
        std::size_t after = ReadTag(pos_ + (end ? 2 : 1), tag);
        if (after == std::string_view::npos)
            return false;
        pos_ = after;
        FlushText();
        if (tag.end)
            Close(tag.name);
        else
            Open(std::move(tag));
        return true;
    }

    // Reads a tag's name and attributes from `i`; the position after its
    // ">", npos when the tag does not end.
    std::size_t ReadTag(std::size_t i, TTag& tag) {
        std::size_t start = i;
        while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '/')
            ++i;
        tag.name = AsciiLower(html_.substr(start, i - start));
        for (;;) {
            // A slash here counts as a blank, so "<br/>" and "<br />" both give a plain br.
            while (i < html_.size() && (IsSpace(html_[i]) || html_[i] == '/'))
                ++i;
            if (i >= html_.size())
                return std::string_view::npos;
            if (html_[i] == '>')
                return i + 1;
            std::size_t nameStart = i;
            // A "/" stays in the name unless ">" follows it: "a/b" is one name, while "checked/>"
            // gives "checked".
            while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '=' &&
                   !(html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>'))
                ++i;
            // Only a stray "=" gets here with nothing read. Stepping over it keeps the loop
            // moving, and the name "=" is dropped below.
            if (i == nameStart)
                ++i;
            std::string name = AsciiLower(html_.substr(nameStart, i - nameStart));
            std::string value;
            // j looks past blanks for a "=" without moving i. In "checked disabled" it meets a
            // letter, so checked gets an empty value; "a = b" gives a the value b.
            std::size_t j = i;
            while (j < html_.size() && IsSpace(html_[j]))
                ++j;
            if (j < html_.size() && html_[j] == '=') {
                i = j + 1;
                while (i < html_.size() && IsSpace(html_[i]))
                    ++i;
                if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
                    // A quoted value may hold blanks and ">"; it ends at the same kind of quote
                    // that opened it. Without that quote the whole tag is given up.
                    std::size_t close = html_.find(html_[i], i + 1);
                    if (close == std::string_view::npos)
                        return std::string_view::npos;
                    value = DecodeHtmlEntities(html_.substr(i + 1, close - i - 1));
                    i = close + 1;
                } else {
                    std::size_t vs = i;
                    while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>')
                        ++i;
                    value = DecodeHtmlEntities(html_.substr(vs, i - vs));
                }
            }
            // The first of several attributes with one name is kept. Names are in lower case by
            // now, so "ID" and "id" count as the same.
            bool seen = std::any_of(tag.attributes.begin(), tag.attributes.end(),
                                    [&](const auto& a) { return a.first == name; });
            if (!name.empty() && name != "=" && !seen)
                tag.attributes.emplace_back(std::move(name), std::move(value));
        }
    }

    void Open(TTag tag) {
        // The implied closings come before the append because they decide what Current() is.
        // "<p>a<div>b" thus gives a p and a div side by side.
        if (IsOneOf(tag.name, kBlockElements))
            CloseIfOpenWithin("p", {"div", "td", "th", "li", "blockquote", "body"});
        // An inner list stops the search, so in "<ul><li><ul><li>" the second item nests and
        // leaves the first one open.
        if (tag.name == "li")
            CloseIfOpenWithin("li", {"ul", "ol", "menu"});
        // A cell ends an open cell of either kind in its row. The row and table bounds keep a
        // nested table's cells from closing the cell around them.
        if (tag.name == "td" || tag.name == "th") {
            CloseIfOpenWithin("td", {"tr", "table"});
            CloseIfOpenWithin("th", {"tr", "table"});
        }
        if (tag.name == "tr")
            CloseIfOpenWithin("tr", {"table", "tbody", "thead", "tfoot"});
        if (tag.name == "option")
            CloseIfOpenWithin("option", {"select"});
        auto element = THtmlElement::MakeElement(tag.name, std::move(tag.attributes));
        THtmlElement* added = Current()->AppendChild(std::move(element));
        if (IsOneOf(tag.name, kVoidElements))
            return;
        if (IsOneOf(tag.name, kRawTextElements)) {
            ReadRawText(added);
            return;
        }
        // Past the nesting bound an element is kept but what follows goes
        // beside it: trees are walked recursively when shown and written.
        if (open_.size() > kMaxHtmlDepth)
            return;
        // The root takes one entry, so up to 256 elements can be open below it.
        open_.push_back(added);
    }

    void ReadRawText(THtmlElement* element) {
        std::string closing = "</" + element->Name();
        std::size_t end = pos_;
        // A "</" that starts some other end tag belongs to the text; ++end steps past it before
        // the next search.
        for (;; ++end) {
            end = html_.find("</", end);
            if (end == std::string_view::npos ||
                EqualsIgnoreAsciiCase(html_.substr(end, closing.size()), closing))
                break;
        }
        std::size_t stop = end == std::string_view::npos ? html_.size() : end;
        std::string_view raw = html_.substr(pos_, stop - pos_);
        std::string text = element->Name() == "textarea" || element->Name() == "title"
                               ? DecodeHtmlEntities(raw)
                               : std::string(raw);
        if (!text.empty())
            element->AppendChild(THtmlElement::MakeText(std::move(text)));
        if (end == std::string_view::npos) {
            pos_ = html_.size();
            return;
        }
        std::size_t gt = html_.find('>', end);
        pos_ = gt == std::string_view::npos ? html_.size() : gt + 1;
    }

    // Closes the innermost open `name` unless one of `scopes` is open inside it.
    void CloseIfOpenWithin(std::string_view name, std::initializer_list<std::string_view> scopes) {
        // i runs from the innermost entry down to 1 and so leaves out the root at 0.
        for (std::size_t i = open_.size(); i-- > 1;) {
            const std::string& open = open_[i]->Name();
            if (open == name) {
                // Elements opened inside the closed one leave the stack with it but stay in the
                // tree.
                open_.resize(i);
                return;
            }
            if (std::find(scopes.begin(), scopes.end(), open) != scopes.end())
                return;
        }
    }

    // Closes the innermost element of this name and all that was opened inside it: in
    // "<b><i>x</b>y" the y lands beside the b. Without a match the stack stays as it is.
    void Close(const std::string& name) {
        for (std::size_t i = open_.size(); i-- > 1;)
            if (open_[i]->Name() == name) {
                open_.resize(i);
                return;
            }
    }

    std::string_view html_;
    std::size_t pos_ = 0;
    std::unique_ptr<THtmlElement> root_ = THtmlElement::MakeElement("#root");
    std::vector<THtmlElement*> open_;
    std::string text_;
    // Members are initialised in the order they are declared, so html_ must stay above this one.
    std::size_t lastClose_ = html_.rfind('>');
};

THtmlElement* FirstChildNamed(THtmlElement* parent, std::string_view name) {
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->Name() == name)
            return parent->Child(i);
    return nullptr;
}

// Moves the children of `from` after those of `to`, keeping their order.
void MoveChildren(THtmlElement* from, THtmlElement* to) {
    for (auto& child : TakeChildren(from))
        to->AppendChild(std::move(child));
}

}  // namespace

std::vector<std::unique_ptr<THtmlElement>> ParseHtmlFragment(std::string_view html) {
    if (html.size() > kMaxHtmlBytes) {
        // Cut on a whole character: never the middle of a UTF-8 sequence.
        std::size_t end = kMaxHtmlBytes;
        // If a three-byte character starts at kMaxHtmlBytes - 1, html[end] is its second byte; end
        // steps back once to its first byte, and the cut drops the whole character.
        while (end > 0 && (static_cast<unsigned char>(html[end]) & 0xC0) == 0x80)
            --end;
        html = html.substr(0, end);
    }
    return TTreeBuilder(html).Build();
}

std::unique_ptr<THtmlElement> ParseHtmlPage(std::string_view html) {
    auto top = THtmlElement::MakeElement("#root");
    for (auto& node : ParseHtmlFragment(html))
        top->AppendChild(std::move(node));
    std::unique_ptr<THtmlElement> page;
    if (THtmlElement* found = FirstChildNamed(top.get(), "html")) {
        page = top->RemoveChild(found);
        // Whatever stood beside the html element belongs in it.
        MoveChildren(top.get(), page.get());
    } else {
        page = THtmlElement::MakeElement("html");
        MoveChildren(top.get(), page.get());
    }
    auto head = THtmlElement::MakeElement("head");
    auto body = THtmlElement::MakeElement("body");
    bool haveBody = false;
    // Detaching the children first leaves page empty, with its own attributes, for the head and
    // body added at the end. Several heads are merged into one.
    for (auto& child : TakeChildren(page.get())) {
        if (child->Name() == "head") {
            for (auto a : child->Attributes())
                head->SetAttribute(a.first, a.second);
            MoveChildren(child.get(), head.get());
        } else if (child->Name() == "body" && !haveBody) {
            for (auto a : child->Attributes())
                body->SetAttribute(a.first, a.second);
            haveBody = true;
            MoveChildren(child.get(), body.get());
        } else if (IsOneOf(child->Name(), kHeadElements) && body->ChildCount() == 0) {
            head->AppendChild(std::move(child));
        } else if (child->Kind() == THtmlElement::TKind::Text && body->ChildCount() == 0 &&
                   std::all_of(child->Data().begin(), child->Data().end(), IsSpace)) {
            continue;  // blanks between the head and the body
        } else if (child->Name() == "body") {
            // A further body gives up its children, but its attributes are dropped.
            MoveChildren(child.get(), body.get());
        } else {
            body->AppendChild(std::move(child));
        }
    }
    page->AppendChild(std::move(head));
    page->AppendChild(std::move(body));
    return page;
}

}  // namespace corvane
