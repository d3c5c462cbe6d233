/*
 * Turns picture names into file URLs below the program folder and supplies the time for chat
 * lines. All the picture queries go through CheckPicture, which answers from the cache or has
 * LookUpPicture ask the disk. The clock text is likewise kept and rebuilt only when the second
 * changes, unless the caller supplied its own clock.
 */
#include "Corvane/Html/HtmlContext.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "Corvane/Html/DateTimeText.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"

namespace corvane {

std::string PathToUrlPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (char ch : path) {
        // Unsigned, because isalnum is undefined for negative values and the shift below must give
        // an index from 0 to 15. A space, 0x20, becomes "%20".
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

// Members are initialized in the order they are declared: the URL is made from the folder and the
// sanitizer from the URL, so that order must stay.
THtmlContext::THtmlContext(std::string_view programFolder, TNowFunction now, TTickFunction tick)
    : programFolder_(WithTrailingSlash(ToPlatformPath(programFolder))),
      programUrl_("file://" + PathToUrlPath(programFolder_)),
      now_(std::move(now)),
      tick_(std::move(tick)),
      sanitizer_(programUrl_) {}

std::string THtmlContext::PictureUrl(std::string_view relativePath) const {
    TPictureCheck uncached;
    return CheckPicture(relativePath, uncached).Url;
}

std::string THtmlContext::ExistingPictureUrl(std::string_view relativePath) const {
    TPictureCheck uncached;
    const TPictureCheck& check = CheckPicture(relativePath, uncached);
    return check.Exists ? check.Url : std::string();
}

bool THtmlContext::AppendExistingPictureUrl(std::string_view relativePath, std::string& out) const {
    TPictureCheck uncached;
    const TPictureCheck& check = CheckPicture(relativePath, uncached);
    if (check.Exists)
        out += check.Url;
    return check.Exists;
}

THtmlContext::TPictureCheck THtmlContext::LookUpPicture(std::string_view relativePath) const {
    const std::string wanted(relativePath);
    std::error_code error;
    // Path starts as the name asked for, so an absent picture still gets a URL.
    TPictureCheck check{false, wanted, {}, 0};
    if (std::filesystem::is_regular_file(programFolder_ + wanted, error)) {
        check.Exists = true;
    } else {
        // Searched only after the exact name failed. The error code keeps a failing disk query
        // from throwing; it counts as absent.
        const std::filesystem::path found = FindExistingPath(programFolder_ + wanted);
        if (std::filesystem::is_regular_file(found, error)) {
            check.Exists = true;
            check.Path = found.lexically_relative(programFolder_).generic_string();
        }
    }
    check.Url = programUrl_ + PathToUrlPath(check.Path);
    return check;
}

const THtmlContext::TPictureCheck& THtmlContext::CheckPicture(std::string_view relativePath,
                                                              TPictureCheck& uncached) const {
    if (!tick_) {
        uncached = LookUpPicture(relativePath);
        return uncached;
    }
    // Read before the disk is asked, so the age of an entry includes the time its look-up took. An
    // entry aged 9999 ms is still used, one aged 10000 ms is looked up again.
    const std::uint32_t now = tick_();
    if (const auto found = pictures_.find(relativePath);
        found != pictures_.end() && TickElapsed(now, found->second.Tick) < PictureCheckMs)
        return found->second;
    // Clearing invalidates references returned earlier, so callers copy what they need before
    // asking for another picture.
    if (pictures_.size() >= PictureCacheLimit)
        pictures_.clear();
    TPictureCheck check = LookUpPicture(relativePath);
    check.Tick = now;
    return pictures_.insert_or_assign(std::string(relativePath), std::move(check)).first->second;
}

bool THtmlContext::PictureExists(std::string_view relativePath) const {
    TPictureCheck uncached;
    return CheckPicture(relativePath, uncached).Exists;
}

TDateTime THtmlContext::Now() const {
    return now_ ? now_() : TDateTime::Now();
}

const std::string& THtmlContext::ClockText() const {
    // A supplied clock is asked on every call, as its time need not follow the system's seconds.
    if (now_) {
        clockText_ = TimeText(now_());
        return clockText_;
    }
    const std::time_t second = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (second != clockSecond_) {
        std::tm local{};
        localtime_r(&second, &local);
        // A leap second shows as the second before it, as Now() has it.
        clockText_ = Format("%.2d:%.2d:%.2d", {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)});
        clockSecond_ = second;
    }
    return clockText_;
}

}  // namespace corvane
