/*
 * Walks an element tree recursively and appends to one output string, as markup, as plain text or
 * as collected style rules. The markup walk carries a mode: Page writes the whole tree, while
 * Render drops comments, unwanted elements and some attributes, and can pass form fields to a
 * callback. The text walk shares the list of elements left out of a rendering. Break chances are a
 * separate pass over finished markup, not over the tree.
 */
#include "Platform/Web/HtmlWriter.h"

#include <algorithm>
#include <array>

#include "Platform/Base/HtmlText.h"
#include "Platform/Web/LowerCaseStyleNames.h"

namespace corvane {
namespace {

constexpr std::array kVoid = {"area", "base",  "basefont", "br",   "col",   "embed",  "frame", "hr",
                              "img",  "input", "link",     "meta", "param", "source", "wbr"};
constexpr std::array kBlock = {"address", "blockquote", "center", "dd",  "div",   "dl", "dt",
                               "h1",      "h2",         "h3",     "h4",  "h5",    "h6", "hr",
                               "li",      "ol",         "p",      "pre", "table", "tr", "ul"};
// Never handed to the rich-text engine: not shown, or able to act.
constexpr std::array kNotRendered = {"head",     "script", "style", "noscript", "iframe", "frame",
                                     "frameset", "object", "embed", "applet",   "input",  "select",
                                     "textarea", "button", "title", "meta",     "link",   "base"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Addresses the engine may load: the page's own folders and pack. Anything
// that reaches out (scripts, other schemes) is left out.
// Whether `value` holds `lower` (lower case, no blanks) read in any case with
// blanks anywhere in it, as a script address may be written to slip past.
bool HoldsLooselyWritten(std::string_view value, std::string_view lower) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    for (std::size_t start = 0; start < value.size(); ++start) {
        std::size_t matched = 0;
        for (std::size_t i = start; i < value.size() && matched < lower.size(); ++i) {
            const char c = value[i];
            if (blank(c))
                continue;
            if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != lower[matched])
                break;
            ++matched;
        }
        if (matched == lower.size())
            return true;
    }
    return false;
}

// Decides whether a rendering keeps an attribute. One that fails is left out whole, so a single
// "expression(" costs the element its entire style.
bool IsInertAttribute(std::string_view name, std::string_view value) {
    if (name.size() > 2 && name.substr(0, 2) == "on")
        return false;
    if (name == "src" || name == "background" || name == "style")
        return !HoldsLooselyWritten(value, "javascript:") && !HoldsLooselyWritten(value, "vbscript:") &&
               !HoldsLooselyWritten(value, "expression(");
    return true;
}

void Write(const THtmlElement& node, THtmlWriteMode mode, std::string& out,
           const THtmlFieldMarkup* fields = nullptr);

void WriteChildren(const THtmlElement& node, THtmlWriteMode mode, std::string& out,
                   const THtmlFieldMarkup* fields = nullptr) {
    for (int i = 0; i < node.ChildCount(); ++i)
        Write(*node.Child(i), mode, out, fields);
}

bool IsFormField(std::string_view name) {
    return name == "input" || name == "select" || name == "button";
}

void Write(const THtmlElement& node, THtmlWriteMode mode, std::string& out, const THtmlFieldMarkup* fields) {
    switch (node.Kind()) {
        case THtmlElement::TKind::Text: {
            const THtmlElement* parent = node.Parent();
            // The parser reads script and style content undecoded, so it is written back
            // unescaped; otherwise "a < b" in a script would change with each round of writing and
            // reading.
            bool raw = parent && (parent->Name() == "script" || parent->Name() == "style");
            out += raw ? node.Data() : EscapeHtml(node.Data(), heNoBreakSpace);
            return;
        }
        case THtmlElement::TKind::Comment:
            if (mode == THtmlWriteMode::Page)
                out += "<!--" + node.Data() + "-->";
            return;
        case THtmlElement::TKind::Element:
            break;
    }
    bool render = mode == THtmlWriteMode::Render;
    // This must come before the kNotRendered test, which lists input, select and button and would
    // drop them. Without a callback they are dropped.
    if (render && fields && IsFormField(node.Name())) {
        out += (*fields)(node);
        return;
    }
    if (render && IsOneOf(node.Name(), kNotRendered))
        return;
    out += WriteStartTag(node, mode);
    // Void elements get neither children nor an end tag.
    if (IsVoidElement(node.Name()))
        return;
    WriteChildren(node, mode, out, fields);
    out += "</" + (render ? node.Name() : Upper(node.Name())) + '>';
}

void WriteText(const THtmlElement& node, std::string& out) {
    if (node.Kind() == THtmlElement::TKind::Text) {
        out += node.Data();
        return;
    }
    if (node.Kind() == THtmlElement::TKind::Comment || IsOneOf(node.Name(), kNotRendered))
        return;
    if (node.Name() == "br") {
        out += "\r\n";
        return;
    }
    bool block = IsBlockElement(node.Name());
    // A break is added only where none stands, so nested blocks share one:
    // "<div><p>a</p></div><p>b</p>" gives "a", one break, "b" and a last break. A br adds its own
    // each time.
    if (block && !out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
    for (int i = 0; i < node.ChildCount(); ++i)
        WriteText(*node.Child(i), out);
    if (block && !out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
}

void CollectStyles(const THtmlElement& node, std::string& out) {
    if (node.Name() == "style") {
        // The newline keeps the end of one sheet from running into the start of the next.
        for (int i = 0; i < node.ChildCount(); ++i)
            out += node.Child(i)->Data() + '\n';
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectStyles(*node.Child(i), out);
}

}  // namespace

bool IsBlockElement(std::string_view name) {
    return IsOneOf(name, kBlock);
}

bool IsVoidElement(std::string_view name) {
    return IsOneOf(name, kVoid);
}

std::string WriteStartTag(const THtmlElement& element, THtmlWriteMode mode) {
    std::string out;
    AppendStartTag(element, mode, out);
    return out;
}

void AppendStartTag(const THtmlElement& element, THtmlWriteMode mode, std::string& out) {
    const bool render = mode == THtmlWriteMode::Render;
    out += '<';
    out += render ? element.Name() : Upper(element.Name());
    for (const auto& [attribute, value] : element.Attributes()) {
        if (render && !IsInertAttribute(attribute, value))
            continue;
        out += ' ';
        out += attribute;
        out += "=\"";
        AppendEscapedHtmlAttribute(value, out);
        out += '"';
    }
    out += '>';
}

std::string WriteOuterHtml(const THtmlElement& node, THtmlWriteMode mode) {
    std::string out;
    Write(node, mode, out);
    return out;
}

std::string WriteInnerHtml(const THtmlElement& node, THtmlWriteMode mode) {
    std::string out;
    WriteChildren(node, mode, out);
    return out;
}

std::string WriteRenderHtml(const THtmlElement& node, const THtmlFieldMarkup& fields) {
    std::string out;
    Write(node, THtmlWriteMode::Render, out, &fields);
    return out;
}

std::string WriteInnerText(const THtmlElement& node) {
    std::string out;
    // Starting at the children means the node's own name is not tested: asked directly, a button
    // does give its text.
    for (int i = 0; i < node.ChildCount(); ++i)
        WriteText(*node.Child(i), out);
    // All trailing breaks go, those from br elements included.
    while (out.ends_with("\r\n"))
        out.resize(out.size() - 2);
    return out;
}

std::string CollectStyleSheets(const THtmlElement& node) {
    std::string out;
    CollectStyles(node, out);
    return LowerCaseStyleNames(out);
}

std::string WithBreakChances(std::string_view html, std::size_t longestRun) {
    std::vector<bool> ours;
    return WithBreakChances(html, ours, longestRun);
}

// Counts characters outside tags since the last blank and inserts a break before the one that
// exceeds longestRun. With a limit of 3, "abcdefg" gets breaks before "d" and "g", and ours holds
// true twice.
std::string WithBreakChances(std::string_view html, std::vector<bool>& ours, std::size_t longestRun) {
    static constexpr std::string_view kOwnBreak = "\xE2\x80\x8B";
    ours.clear();
    std::string out;
    // The inserted entity is 7 bytes long and comes at most once per longestRun characters, so
    // this room suffices. longestRun must not be zero, as it divides here.
    out.reserve(html.size() + html.size() / longestRun * 8);
    std::size_t run = 0;
    char quote = 0;
    bool inTag = false;
    bool inEntity = false;
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char c = html[at];
        // Tags are copied without touching run, so letters split over many inline elements still
        // count as one run. Tracking quotes keeps a ">" inside an attribute value from ending the
        // tag early.
        if (inTag) {
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                inTag = false;
        } else if (c == '<') {
            inTag = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            run = 0;
        } else if (inEntity) {
            // The rest of an entity is not counted, and no break can fall inside it.
            inEntity = c != ';';
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // The first byte of a character (or an entity, counted as one).
            inEntity = c == '&';
            if (++run > longestRun) {
                out += "&#8203;";
                ours.push_back(true);
                // The current character is the first of the new run.
                run = 1;
            }
            // The page's own zero-width space is noted after a break added before it, which keeps
            // ours in output order. It counts as a character and does not restart the run.
            if (html.substr(at, kOwnBreak.size()) == kOwnBreak)
                ours.push_back(false);
        }
        out += c;
    }
    return out;
}

}  // namespace corvane
