/*
 * Writes trace lines to a stream if a marker file was found at construction. DebugLog sends its
 * lines through one shared console.
 */
#include "Client/ClientUI/Shell/DebugConsole.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "Platform/Base/Paths.h"

namespace {
constexpr std::string_view kMarker = "Debug.txt";
}

TDebugConsole::TDebugConsole() : out_(&std::cout), enabled_(MarkerExists({})) {}

TDebugConsole::TDebugConsole(std::string markerFolder, std::ostream& out)
    : out_(&out), enabled_(MarkerExists(markerFolder)) {}

bool TDebugConsole::MarkerExists(const std::string& folder) {
    const std::string path = folder.empty() ? std::string("./") : corvane::WithTrailingSlash(folder);
    std::error_code error;
    // The error_code overload makes a failed look-up count as no marker instead of throwing.
    return std::filesystem::exists(corvane::FindExistingPath(path + std::string(kMarker)), error);
}

void TDebugConsole::Log(std::string_view text) const {
    if (!Enabled())
        return;
    *out_ << text << '\n';
    out_->flush();
}

void DebugLog(std::string_view text) {
    // Constructed on the first call, so the folder that is current then decides for the whole run.
    static const TDebugConsole console;
    console.Log(text);
}
