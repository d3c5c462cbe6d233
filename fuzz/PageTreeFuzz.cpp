// Pages and fragments of the browser stand-in read into element trees from
// any text: the nesting stays within its bound, every element written back is
// closed (reading the written markup again gives the same markup), and a tree
// far deeper than any page can make is freed without running out of stack.
// The break chances a rendering's markup gets are only added zero-width
// spaces, each told added or the page's own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlWriter.h"

namespace {

using corvane::THtmlElement;

// The deepest element below `node`, walked without recursion.
std::size_t DepthOf(const THtmlElement& node) {
    std::size_t deepest = 0;
    std::vector<std::pair<const THtmlElement*, std::size_t>> pending{{&node, 1}};
    while (!pending.empty()) {
        auto [current, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (int i = 0; i < current->ChildCount(); ++i)
            pending.emplace_back(current->Child(i), depth + 1);
    }
    return deepest;
}

// Whether a raw-text element (script, style, title, text area, xmp) is in
// the tree: its text is kept as written, so only markup without one is
// promised to read back to itself.
bool HasRawText(const THtmlElement& node) {
    std::vector<const THtmlElement*> pending{&node};
    while (!pending.empty()) {
        const THtmlElement* current = pending.back();
        pending.pop_back();
        for (std::string_view name : {"script", "style", "title", "textarea", "xmp"})
            if (current->Name() == name)
                return true;
        for (int i = 0; i < current->ChildCount(); ++i)
            pending.push_back(current->Child(i));
    }
    return false;
}

std::string WriteAll(const std::vector<std::unique_ptr<THtmlElement>>& nodes) {
    std::string out;
    for (const auto& node : nodes)
        out += corvane::WriteOuterHtml(*node);
    return out;
}

// A chain of elements each holding the next, deeper than a recursive free
// could survive under the sanitizers' larger frames.
void FreeDeepChain(std::size_t depth) {
    auto top = THtmlElement::MakeElement("div");
    THtmlElement* leaf = top.get();
    for (std::size_t i = 0; i < depth; ++i)
        leaf = leaf->AppendChild(THtmlElement::MakeElement(i % 2 ? "span" : "b"));
    top.reset();
}

std::size_t Count(std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

std::string Without(std::string_view text, std::string_view piece) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t next = text.find(piece); next != std::string_view::npos; next = text.find(piece, at)) {
        out += text.substr(at, next - at);
        at = next + piece.size();
    }
    out += text.substr(at);
    return out;
}

void CheckBreakChances(std::string_view markup) {
    constexpr std::string_view kAdded = "&#8203;";
    std::vector<bool> ours;
    const std::string out = corvane::WithBreakChances(markup, ours, 8);
    const auto added = static_cast<std::size_t>(std::count(ours.begin(), ours.end(), true));
    FUZZ_CHECK(Count(out, kAdded) == Count(markup, kAdded) + added);
    FUZZ_CHECK(Without(out, kAdded) == Without(markup, kAdded));
    FUZZ_CHECK(ours.size() - added <= Count(markup, "\xE2\x80\x8B"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);

    const auto fragment = corvane::ParseHtmlFragment(html);
    std::size_t deepest = 0;
    for (const auto& node : fragment)
        deepest = std::max(deepest, DepthOf(*node));
    // An element past the bound is kept beside the deepest open one, and a
    // script's or text area's raw text sits below it.
    FUZZ_CHECK(deepest <= corvane::kMaxHtmlDepth + 2);
    // Past the bound the reader sets what follows beside the deepest element,
    // so only a tree within it reads back to itself.
    bool readsBack = deepest < corvane::kMaxHtmlDepth;
    for (const auto& node : fragment)
        readsBack = readsBack && !HasRawText(*node);
    const std::string written = WriteAll(fragment);
    if (readsBack)
        FUZZ_CHECK(WriteAll(corvane::ParseHtmlFragment(written)) == written);

    const auto page = corvane::ParseHtmlPage(html);
    FUZZ_CHECK(page && page->Name() == "html");
    // The page puts its html, head and body around what the fragment held.
    FUZZ_CHECK(DepthOf(*page) <= corvane::kMaxHtmlDepth + 4);
    const std::string pageWritten = corvane::WriteOuterHtml(*page);
    const auto again = corvane::ParseHtmlPage(pageWritten);
    if (readsBack)
        FUZZ_CHECK(corvane::WriteOuterHtml(*again) == pageWritten);

    CheckBreakChances(html);
    CheckBreakChances(corvane::WriteOuterHtml(*page, corvane::THtmlWriteMode::Render));

    // Once per run: the chain costs more than many pages.
    static const bool freedDeepChain = (FreeDeepChain(200000), true);
    (void)freedDeepChain;
    return 0;
}
