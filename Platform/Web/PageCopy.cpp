#include "Platform/Web/PageCopy.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Platform/Web/HtmlParser.h"

namespace corvane {

namespace fs = std::filesystem;

bool TPageCopy::Exists() const {
    std::error_code error;
    return fs::is_regular_file(path_, error);
}

std::optional<TPageCopy::TPage> TPageCopy::Read() const {
    std::ifstream in(path_, std::ios::binary);
    TPage page;
    if (!in || !std::getline(in, page.Address) || !std::getline(in, page.Charset) || page.Address.empty())
        return std::nullopt;
    page.Body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (page.Body.empty() || page.Body.size() > kMaxHtmlBytes)
        return std::nullopt;
    return page;
}

void TPageCopy::Write(const TPage& page) const {
    // One line each for the address and the charset.
    if (page.Address.find('\n') != std::string::npos || page.Charset.find('\n') != std::string::npos ||
        page.Body.empty() || page.Body.size() > kMaxHtmlBytes)
        return;
    std::error_code error;
    fs::create_directories(fs::path(path_).parent_path(), error);
    // Written aside and moved in place: a run that stops halfway leaves the
    // old copy or none, never half of one.
    const std::string written = path_ + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << page.Address << '\n' << page.Charset << '\n' << page.Body;
        if (!out.flush())
            return;
    }
    fs::rename(written, path_, error);
}

}  // namespace corvane
