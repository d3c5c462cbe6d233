/*
 * Turns the editor's element tree into one line of chat text. ChatTextFromBody() picks the root,
 * AppendChatText() walks it in document order and collects text, blanks and emotion codes, and the
 * result is then trimmed and escaped. EmotionCode() judges a picture by its address alone.
 */
#include "Client/ClientUI/Chat/ChatTextConversion.h"

#include <cctype>

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Text.h"
#include "Platform/Web/HtmlElement.h"

using corvane::THtmlElement;

namespace {

// U+00A0 as its two UTF-8 bytes.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr int kEmotionCodeOffset = 100;
// Keeps std::stoi below within range: the largest code is 9999 + 100 = 10099.
constexpr std::size_t kMaxEmotionDigits = 4;

// Zero characters go too: the text travels as a string that one would end,
// and the receivers' sanitizer drops them.
std::string WithoutNoBreakSpacesAndZeros(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // compare() stops at the end of the text, so a lone first byte there is no match and is
        // copied.
        if (text.compare(at, kNoBreakSpace.size(), kNoBreakSpace) == 0) {
            at += kNoBreakSpace.size();
            continue;
        }
        if (text[at] == '\0') {
            ++at;
            continue;
        }
        out += text[at++];
    }
    return out;
}

void AppendChatText(const THtmlElement& node, std::string& out) {
    switch (node.Kind()) {
        case THtmlElement::TKind::Text:
            out += WithoutNoBreakSpacesAndZeros(node.Data());
            return;
        case THtmlElement::TKind::Comment:
            return;
        case THtmlElement::TKind::Element:
            break;
    }
    if (node.Name() == "img") {
        // A picture that is no emotion yields an empty string and so leaves no trace.
        out += EmotionCode(node.GetAttribute("src"));
        return;
    }
    if (node.Name() == "br") {
        out += ' ';
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        AppendChatText(*node.Child(i), out);
}

// Where the text is: the first paragraph when the body has paragraphs (the
// editor's text is one paragraph), else the whole body.
const THtmlElement& TextRoot(const THtmlElement& body) {
    // The cast is only for Find(); nothing is changed, and the result goes back as const.
    auto* found = const_cast<THtmlElement&>(body).Find([](const THtmlElement& e) { return e.Name() == "p"; });
    return found ? *found : body;
}

}  // namespace

std::string EmotionCode(const std::string& address) {
    const std::size_t slash = address.find_last_of('/');
    std::string file = address.substr(slash == std::string::npos ? 0 : slash + 1);
    // Five characters are the least that works: one digit and ".gif".
    if (file.size() < 5 || !corvane::EqualsIgnoreAsciiCase(file.substr(file.size() - 4), ".gif"))
        return {};
    file.resize(file.size() - 4);
    if (file.size() > kMaxEmotionDigits)
        return {};
    for (char c : file)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
    const bool vip = address.find("VIPEmotions") != std::string::npos;
    // Leading zeros vanish in the number: "007.gif" gives 7 + 100, so "\e107".
    return (vip ? "\\E" : "\\e") + std::to_string(std::stoi(file) + kEmotionCodeOffset);
}

std::string ChatTextFromBody(const THtmlElement& body) {
    std::string text;
    AppendChatText(TextRoot(body), text);
    std::string escaped = EscapeChatText(corvane::TrimControls(text));
    // The second trim only tests for emptiness; the escaped text is returned as it is.
    if (corvane::TrimControls(escaped).empty())
        return {};
    return escaped;
}
