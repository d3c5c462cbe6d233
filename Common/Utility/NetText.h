#pragma once
// IPv4 texts.

#include <cstdint>
#include <string>
#include <string_view>

// Dotted decimal text of an address in network byte order, as read from the
// wire: the first byte on the wire (the lowest of the value) comes first.
std::string IpToStr(std::uint32_t address);

// The text up to and including its last dot, then "***" ("10.1.2.***").
std::string MaskIpText(std::string_view dotted);
