#pragma once
// What the chat line builders need besides their arguments: the program folder
// (pictures are addressed below it and some are chosen by their presence), the
// current date and time for the time stamps, and the sanitizer for the HTML
// other users write. The engine makes one from its host application object.

#include <functional>
#include <string>
#include <string_view>

#include "Common/DateTime.h"
#include "Corvane/Html/HtmlSanitizer.h"

namespace corvane {

class THtmlContext {
public:
    // The current local date and time.
    using TNowFunction = std::function<TDateTime()>;

    // `programFolder`: an absolute folder ("/" separators); `now` defaults to
    // the local clock.
    explicit THtmlContext(std::string_view programFolder, TNowFunction now = {});

    // The program folder with a trailing "/".
    const std::string& ProgramFolder() const { return programFolder_; }
    // The program folder as a "file://" URL with a trailing "/".
    const std::string& ProgramUrl() const { return programUrl_; }

    // Address of a picture given relative to the program folder ("Dat/laba.gif").
    std::string PictureUrl(std::string_view relativePath) const;
    // True when that picture is present as a file.
    bool PictureExists(std::string_view relativePath) const;

    TDateTime Now() const;
    const THtmlSanitizer& Sanitizer() const { return sanitizer_; }

private:
    std::string programFolder_;
    std::string programUrl_;
    TNowFunction now_;
    THtmlSanitizer sanitizer_;
};

// A file path as the path part of a URL: bytes other than unreserved ones and
// "/" are percent-encoded, so the address is safe inside any attribute.
std::string PathToUrlPath(std::string_view path);

}  // namespace corvane
