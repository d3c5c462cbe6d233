#include "Common/Utility/HexText.h"

#include "Common/Utility/SiteUrlTable.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"

std::optional<std::int32_t> HexToInt(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> DecryptHexString(std::string_view text, std::string_view modulusHex,
                                            std::string_view privateExponentHex) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string base64;
    base64.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        auto byte = HexToInt(text.substr(i, 2));
        if (!byte)
            return std::nullopt;
        base64.push_back(static_cast<char>(*byte));
    }
    auto cipher = corvane::Base64Decode(base64);
    if (!cipher)
        return std::nullopt;
    auto plain = corvane::RsaDecryptPkcs1(*cipher, modulusHex, privateExponentHex);
    if (!plain)
        return std::nullopt;
    return corvane::GbkToUtf8(std::string(plain->begin(), plain->end()));
}

std::optional<std::string> DecryptHexString(std::string_view text) {
    const TSiteUrlData& site = BuiltInSiteUrlData();
    return DecryptHexString(text, site.Modulus, site.PrivateExponent);
}
