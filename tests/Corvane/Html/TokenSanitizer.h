#pragma once
// The sanitizer and the emotion codes as they were first written: a token
// reader that copies every tag, attribute and text run, a writer over its
// tokens, and the codes replaced in two passes. Slow, but plain to read; the
// engine's one-pass versions must give its output byte for byte.

#include <functional>
#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"
#include "Corvane/Html/HtmlSanitizer.h"

namespace corvane::testing {

class TTokenSanitizer {
public:
    // Pictures and links are allowed by `rules`, as the engine's sanitizer allows them.
    explicit TTokenSanitizer(const THtmlSanitizer& rules);

    using TTextWriter = std::function<void(std::string_view text, std::string& out)>;
    std::string Sanitize(std::string_view html) const;
    std::string Sanitize(std::string_view html, const TTextWriter& writeText) const;

private:
    const THtmlSanitizer& rules_;
};

// The style and colour rules, over copies.
std::string TokenStyle(std::string_view css);
std::string TokenColorValue(std::string_view value);

// The ordinary codes ("\e") replaced over the whole text, then the VIP codes
// ("\E") over the result.
std::string TwoPassEmotionCodes(const THtmlContext& context, std::string_view text);

}  // namespace corvane::testing
