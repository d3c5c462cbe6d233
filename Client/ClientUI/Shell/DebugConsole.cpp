#include "Client/ClientUI/Shell/DebugConsole.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "Platform/Base/Paths.h"

namespace {
constexpr std::string_view kMarker = "Debug.txt";
}

TDebugConsole::TDebugConsole() : out_(&std::cout) {}

TDebugConsole::TDebugConsole(std::string markerFolder, std::ostream& out)
    : markerFolder_(std::move(markerFolder)), out_(&out) {}

bool TDebugConsole::Enabled() const {
    const std::string folder =
        markerFolder_.empty() ? std::string("./") : corvane::WithTrailingSlash(markerFolder_);
    std::error_code error;
    return std::filesystem::exists(corvane::FindExistingPath(folder + std::string(kMarker)), error);
}

void TDebugConsole::Log(std::string_view text) const {
    if (!Enabled())
        return;
    *out_ << text << '\n';
    out_->flush();
}

void DebugLog(std::string_view text) {
    TDebugConsole().Log(text);
}
