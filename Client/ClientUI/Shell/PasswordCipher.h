#pragma once
// The cipher of the remembered password in an account's Config.dat.
//
// Stored form, as upper-case hexadecimal (two digits per byte):
//
//   +---------------------------+--------------------------------------+
//   | length: i64 little-endian | AES-ECB blocks of the text, the last |
//   | (8 bytes)                 | one zero-padded (16 bytes each)      |
//   +---------------------------+--------------------------------------+
//
// The key is the key text's first bytes in a zero-filled key. Existing files
// must keep working, so the layout stays as it is: this only hides the
// password from a casual look, it does not protect it (the key is built in).

#include <string>
#include <string_view>

// Key sizes: 0 is AES-128 (the one the program uses), 1 AES-192, 2 AES-256.
enum TAesKeyKind { akk128 = 0, akk192 = 1, akk256 = 2 };

// The key text the program uses for the remembered password.
inline constexpr std::string_view kPasswordKey = "wqz";

// `text` is bytes (the program passes the password's GBK bytes).
std::string EncryptString(std::string_view text, std::string_view key, int kind = akk128);
// The deciphered bytes of every whole block after the length, zero padding
// kept (the caller trims). Text that is not hexadecimal deciphers to rubbish,
// never fails.
std::string DecryptString(std::string_view text, std::string_view key, int kind = akk128);

// Two upper-case hexadecimal digits per byte.
std::string StrToHex(std::string_view bytes);
// Each pair of characters read as a hexadecimal number (a digit that is not
// one counts as 0); a trailing single character is dropped.
std::string HexToStr(std::string_view text);
