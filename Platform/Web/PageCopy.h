#pragma once
// A page kept in one file from an earlier run: its address, the charset its
// reply named and its bytes. A surface that shows a page from the web shows
// the copy at once and replaces it only when the page fetched anew differs.
// Writing is best effort: a folder that cannot be written keeps nothing.

#include <optional>
#include <string>

namespace corvane {

class TPageCopy {
public:
    struct TPage {
        std::string Address;
        std::string Charset;
        std::string Body;
        friend bool operator==(const TPage&, const TPage&) = default;
    };

    explicit TPageCopy(std::string path) : path_(std::move(path)) {}

    bool Exists() const;
    // Nothing when there is no copy or it is damaged.
    std::optional<TPage> Read() const;
    void Write(const TPage& page) const;

private:
    std::string path_;
};

}  // namespace corvane
