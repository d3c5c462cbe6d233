#pragma once
// Small routines of the program that more than one window uses: display
// names of role, level and star-title codes, the user title built from them,
// the privileged-user test, host-name resolution, cutting a text to a
// width in bytes and the remembered network line.

#include <cstdint>
#include <string>
#include <string_view>

// Codes outside the tables give the empty text.
std::string GetRoleName(std::uint8_t role);
std::string GetLevelName(std::uint16_t level);
std::string GetStarTitleName(std::uint16_t star);

// The level's name (a room owner's or city role replaces it), else the role's
// name, with the star title in parentheses after it; the star title alone
// when neither has a name.
std::string GetUserTitle(std::uint8_t role, std::uint16_t level, std::uint16_t star);

// Users whose level or role puts them above the room's rules.
bool IsPrivilegedUser(std::uint8_t role, std::uint16_t level);

// The first IPv4 address of a host name or dotted address, its bytes in
// network order as the wire carries them; 0 when it does not resolve.
std::uint32_t ResolveHost(std::string_view host);

// A text of fewer than `n` GBK bytes as it is; otherwise its first whole
// characters up to n - 3 bytes (n - 2 when a double-byte character straddles
// that point) followed by "...".
std::string TruncateText(std::string_view text, int n);

// A whole decimal text (an optional sign, then digits) as a number;
// `fallback` for any other text or a value beyond int.
int StrToIntDef(std::string_view text, int fallback);

// The remembered network line: 0 the telecom line, 1 the netcom line. The
// system keeps it in the user's registry, key "\Software\RuzuDizu" value
// "NetType"; here that registry is an ini file in the user's configuration
// folder, one section per key.
std::string RegistryFileName();
// The value, written as 0 first when the key has none; 0 when the file can
// be neither read nor written.
int GetNetType(const std::string& registryFile = RegistryFileName());
// False when the file cannot be written.
bool SetNetType(int value, const std::string& registryFile = RegistryFileName());
