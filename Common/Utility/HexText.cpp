/*
 * Parses hexadecimal numbers and deciphers stored address pieces, passing each piece through
 * hexadecimal, Base64, RSA and GBK decoding in turn and stopping at the first of the first three
 * that fails.
 */
#include "Common/Utility/HexText.h"

#include "Common/Utility/SiteUrlTable.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"

std::optional<std::int32_t> HexToInt(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = corvane::HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Unsigned arithmetic makes the wrap well defined: "1F" gives 1 * 16 + 15 = 31, "FFFFFFFF"
        // ends as -1, and a ninth digit pushes the first one out.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> DecryptHexString(std::string_view text, std::string_view modulusHex,
                                            std::string_view privateExponentHex) {
    // Every two hexadecimal digits are one character of the Base64 text.
    const auto base64 = corvane::HexDecode(text);
    if (!base64)
        return std::nullopt;
    auto cipher = corvane::Base64Decode(std::string(base64->begin(), base64->end()));
    if (!cipher)
        return std::nullopt;
    auto plain = corvane::RsaDecryptPkcs1(*cipher, modulusHex, privateExponentHex);
    if (!plain)
        return std::nullopt;
    // The deciphered bytes are GBK, while callers get UTF-8.
    return corvane::GbkToUtf8(std::string(plain->begin(), plain->end()));
}

std::optional<std::string> DecryptHexString(std::string_view text) {
    const TSiteUrlData& site = BuiltInSiteUrlData();
    return DecryptHexString(text, site.Modulus, site.PrivateExponent);
}
