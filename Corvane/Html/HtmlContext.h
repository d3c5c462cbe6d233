#pragma once
// What the chat line builders need besides their arguments: the program folder
// (pictures are addressed below it and some are chosen by their presence), the
// current date and time for the time stamps, and the sanitizer for the HTML
// other users write. The engine makes one from its host application object.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/DateTime.h"
#include "Corvane/Html/HtmlSanitizer.h"

namespace corvane {

class THtmlContext {
public:
    // The current local date and time.
    using TNowFunction = std::function<TDateTime()>;
    // A millisecond tick (wrapping at 32 bits).
    using TTickFunction = std::function<std::uint32_t()>;

    // How long a picture's presence, once looked up, is trusted: every chat
    // line asks for its role pictures, and the folder changes only when the
    // program is updated. A picture added or removed shows after this time.
    static constexpr std::uint32_t PictureCheckMs = 10000;
    // Looked-up pictures kept at most; the cache starts afresh beyond.
    static constexpr std::size_t PictureCacheLimit = 256;

    // `programFolder`: an absolute folder ("/" separators); `now` defaults to
    // the local clock. With a `tick`, picture look-ups are cached for
    // PictureCheckMs on that tick; without one, every look-up asks the folder.
    explicit THtmlContext(std::string_view programFolder, TNowFunction now = {}, TTickFunction tick = {});

    // The program folder with a trailing "/".
    const std::string& ProgramFolder() const { return programFolder_; }
    // The program folder as a "file://" URL with a trailing "/".
    const std::string& ProgramUrl() const { return programUrl_; }

    // Address of a picture given relative to the program folder ("Dat/laba.gif").
    // The system names files without regard to case ("Emotions/" for the
    // shipped "emotions/"): a file that exists only in another case is
    // addressed by its real name.
    std::string PictureUrl(std::string_view relativePath) const;
    // True when that picture is present as a file (or was, within PictureCheckMs).
    bool PictureExists(std::string_view relativePath) const;
    // PictureUrl of a present picture, the empty text for an absent one: one
    // look-up for the pictures a line shows only when they are there.
    std::string ExistingPictureUrl(std::string_view relativePath) const;
    // Appends the PictureUrl of a present picture to `out`; false, appending
    // nothing, for an absent one.
    bool AppendExistingPictureUrl(std::string_view relativePath, std::string& out) const;

    TDateTime Now() const;
    // Now() as "hh:mm:ss", the time stamp of chat lines. On the local clock
    // it is written once a second, not once a line.
    const std::string& ClockText() const;
    const THtmlSanitizer& Sanitizer() const { return sanitizer_; }

private:
    struct TPictureCheck {
        bool Exists = false;
        std::string Path;  // relative to the program folder, in the case found on disk
        std::string Url;   // PictureUrl of Path
        std::uint32_t Tick = 0;
    };
    TPictureCheck LookUpPicture(std::string_view relativePath) const;
    // The cached check, or without a tick `uncached` filled in; valid until
    // the next look-up.
    const TPictureCheck& CheckPicture(std::string_view relativePath, TPictureCheck& uncached) const;

    std::string programFolder_;
    std::string programUrl_;
    TNowFunction now_;
    TTickFunction tick_;
    THtmlSanitizer sanitizer_;
    // Looked up by the path's view, without a copy per look-up.
    struct TPathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };
    mutable std::unordered_map<std::string, TPictureCheck, TPathHash, std::equal_to<>> pictures_;
    mutable std::int64_t clockSecond_ = -1;  // of the epoch, for clockText_
    mutable std::string clockText_;
};

// A file path as the path part of a URL: bytes other than unreserved ones and
// "/" are percent-encoded, so the address is safe inside any attribute.
std::string PathToUrlPath(std::string_view path);

}  // namespace corvane
