/*
 * Picks the folder by a plain test for the library file and joins paths as text, so
 * corvane::ProgramFolder must return a path ending in a slash.
 */
#include "tools/RoomProbe/ProbeHost.h"

#include <filesystem>
#include <utility>

#include "Platform/Base/Paths.h"

std::string TProbeHost::FindProgramFolder() {
    const std::string own = corvane::ProgramFolder();
    if (std::filesystem::exists(own + "libCorvane.so"))
        return own;
    return own + "../program/";
}

TProbeHost::TProbeHost(std::string programFolder) : programFolder_(std::move(programFolder)) {}
