#pragma once
// A program folder of its own for each test (pictures are chosen by presence)
// and a fixed clock, so every line can be compared as a golden string.

#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"
#include "tests/support/TempFolder.h"

namespace corvane::testing {

// 2026-03-07 09:05:03 as the protocol's date-time.
constexpr double kFixedNow = 46088.37850694444;

// `text` with every "{P}" replaced by the program folder's URL.
inline std::string WithProgramUrl(std::string_view text, const THtmlContext& context) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 3) == "{P}") {
            out += context.ProgramUrl();
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

class HtmlTest : public ::testing::Test {
protected:
    HtmlTest() : context_(folder_.Path(), [] { return TDateTime(kFixedNow); }) {}

    std::string P(std::string_view text) const { return WithProgramUrl(text, context_); }

    TTempFolder folder_;
    THtmlContext context_;
};

}  // namespace corvane::testing
