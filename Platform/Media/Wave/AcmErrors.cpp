/*
 * Turns a multimedia result code into a readable message, with the caller's prefix on a line of
 * its own before it.
 */
#include "Platform/Media/Wave/AcmErrors.h"

#include <map>

namespace corvane::media {

std::string MMErrorMessage(std::uint32_t code, const std::string& prefix) {
    static const std::map<std::uint32_t, const char*> messages = {
        {2, "Bad device ID."},
        {3, "Driver not enabled."},
        {4, "Device already allocated."},
        {5, "The specified handle is invalid."},
        {6, "A suitable driver is not available to provide valid format selections."},
        {7, "The system is unable to allocate resources."},
        {8, "Function not supported."},
        {10, "At least one flag is invalid."},
        {11, "At least one parameter is invalid."},
        {12, "Device handle in use."},
        {32, "The selected audio format is not supported on this machine."},
        {33, "Audio device is still playing."},
        {34, "Cannot perform this action on a header that has not been prepared."},
        {35, "Device is synchronous."},
        {512, "The requested operation cannot be performed."},
        {513, "The conversion stream is already in use."},
        {514, "Cannot perform this action on a header that has not been prepared."},
    };
    // For prefix "Open" and code 4 the result is "Open", a CR LF pair and "Device already
    // allocated."
    const std::string lead = prefix.empty() ? std::string() : prefix + "\r\n";
    auto it = messages.find(code);
    if (it != messages.end()) {
        return lead + it->second;
    }
    // A code outside the table still gets a text: 9 gives "An unexpected error has occurred (code
    // #9)." 0 is not in the table either, so callers must filter out success first, as
    // RaiseMMError does.
    return lead + "An unexpected error has occurred (code #" + std::to_string(code) + ").";
}

}  // namespace corvane::media
