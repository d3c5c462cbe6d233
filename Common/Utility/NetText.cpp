/*
 * Formats IPv4 addresses and hides their last part for display.
 */
#include "Common/Utility/NetText.h"

#include "Platform/Base/Format.h"

std::string IpToStr(std::uint32_t address) {
    return corvane::Format("%d.%d.%d.%d", {address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF,
                                           (address >> 24) & 0xFF});
}

std::string MaskIpText(std::string_view dotted) {
    // A text without a dot is hidden entirely, leaving just "***".
    std::size_t dot = dotted.rfind('.');
    std::string out = dot == std::string_view::npos ? std::string() : std::string(dotted.substr(0, dot + 1));
    return out + "***";
}
