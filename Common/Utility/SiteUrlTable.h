#pragma once
// The site addresses, held only enciphered: 16 pieces S0 to S15, each the
// hexadecimal text of the Base64 text of one RSA cipher block, and the key
// that deciphers them. tools/SiteUrlGen makes a new table.

#include <array>
#include <cstddef>
#include <string_view>

struct TSiteUrlData {
    static constexpr std::size_t PieceCount = 16;

    std::array<std::string_view, PieceCount> Pieces;
    std::string_view Modulus;          // 128 upper-case hexadecimal digits
    std::string_view PrivateExponent;  // 128 upper-case hexadecimal digits
};

// The table built into the program.
const TSiteUrlData& BuiltInSiteUrlData();
