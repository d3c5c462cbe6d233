#pragma once
// A program folder of its own for each test (pictures are chosen by presence)
// and a fixed clock, so every line can be compared as a golden string.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"

namespace corvane::testing {

// 2026-03-07 09:05:03 as the protocol's date-time.
constexpr double kFixedNow = 46088.37850694444;

class TTempProgramFolder {
public:
    TTempProgramFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-html-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TTempProgramFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TTempProgramFolder(const TTempProgramFolder&) = delete;
    TTempProgramFolder& operator=(const TTempProgramFolder&) = delete;

    const std::string& Path() const { return path_; }

    // Creates the file `relativePath` ("Dat/50.gif") below the folder.
    void AddFile(std::string_view relativePath) const {
        std::filesystem::path file = path_ + std::string(relativePath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "GIF89a";
    }

private:
    std::string path_;
};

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

    TTempProgramFolder folder_;
    THtmlContext context_;
};

}  // namespace corvane::testing
