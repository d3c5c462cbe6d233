#pragma once
// The chat surfaces run the page's commands only when the page allows them
// (an empty page has nothing to select, nothing selected nothing to copy).

#include <string_view>

#include "Platform/Web/HtmlDocument.h"

// Runs `command` ("SelectAll", "Copy", "Cut") when there is a page and the
// command is enabled on it.
inline void RunEnabledCommand(corvane::THtmlDocument* document, std::string_view command) {
    if (document && document->QueryCommandEnabled(command))
        document->ExecCommand(command);
}
