// The chat editor's page read as the chat text a member sends, from any
// markup: one line of escaped text and emotion codes that carries no markup
// at all, so the sanitizer on the receiving side gives it back unchanged.

#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/Chat/ChatTextConversion.h"
#include "Corvane/Html/HtmlSanitizer.h"
#include "FuzzCheck.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const auto page = corvane::ParseHtmlPage(html);
    const corvane::THtmlElement* body = page->Child(page->ChildCount() - 1);
    FUZZ_CHECK(body->Name() == "body");

    const std::string text = ChatTextFromBody(*body);
    FUZZ_CHECK(text.find_first_of("<>\"") == std::string::npos);
    FUZZ_CHECK(text.find("\r\n") == std::string::npos);
    static const corvane::THtmlSanitizer sanitizer("file:///prog/");
    FUZZ_CHECK(sanitizer.Sanitize(text) == text);
    return 0;
}
