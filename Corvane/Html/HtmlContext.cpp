#include "Corvane/Html/HtmlContext.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Paths.h"

namespace corvane {

std::string PathToUrlPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (char ch : path) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

THtmlContext::THtmlContext(std::string_view programFolder, TNowFunction now, TTickFunction tick)
    : programFolder_(WithTrailingSlash(ToPlatformPath(programFolder))),
      programUrl_("file://" + PathToUrlPath(programFolder_)),
      now_(std::move(now)),
      tick_(std::move(tick)),
      sanitizer_(programUrl_) {}

std::string THtmlContext::PictureUrl(std::string_view relativePath) const {
    return programUrl_ + PathToUrlPath(relativePath);
}

bool THtmlContext::LookUpPicture(std::string_view relativePath) const {
    std::error_code error;
    return std::filesystem::is_regular_file(programFolder_ + std::string(relativePath), error);
}

bool THtmlContext::PictureExists(std::string_view relativePath) const {
    if (!tick_)
        return LookUpPicture(relativePath);
    const std::uint32_t now = tick_();
    const std::string key(relativePath);
    if (const auto found = pictures_.find(key);
        found != pictures_.end() && TickElapsed(now, found->second.Tick) < PictureCheckMs)
        return found->second.Exists;
    if (pictures_.size() >= PictureCacheLimit)
        pictures_.clear();
    const bool exists = LookUpPicture(relativePath);
    pictures_[key] = TPictureCheck{exists, now};
    return exists;
}

TDateTime THtmlContext::Now() const {
    return now_ ? now_() : TDateTime::Now();
}

}  // namespace corvane
