// Makes a new 512-bit RSA key pair, enciphers the plain site-address pieces
// with it and prints the C++ source of the table built into the program
// (Common/Utility/SiteUrlTable.cpp). The plain pieces are the demo
// community's web site on loopback; see GetSiteUrl for how they are joined.

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "Platform/Base/Crypto.h"

namespace {

using namespace corvane;

constexpr int kKeyBits = 512;
constexpr std::size_t kKeyDigits = kKeyBits / 4;
constexpr std::size_t kPieceDigits = 176;  // hex of the Base64 text of one block

// Index: use. Bases 0 to 2; the others are joined to S0, S1 or S2.
constexpr std::array<std::string_view, 16> kPlainPieces = {
    "http://127.0.0.1:18080/",                   // 0 home page
    "http://127.0.0.1:18080/hall/",              // 1 hall base
    "http://127.0.0.1:18080/ht/",                // 2 "HT" page
    "rooms.html?UserID=%s&UserPass=%s",          // 3 hall page after login (S1)
    "pay.html",                                  // 4 recharge (S0)
    "apply.html",                                // 5 manager application (S0)
    "register.html?mode=%d&promotion=%d",        // 6 sign-up (S1)
    "star.html",                                 // 7 star pages (S1)
    "loginbar.html",                             // 8 login window banner (S1)
    "roomad.html",                               // 9 room window page (S1)
    "nav.json",                                  // 10 navigation list data (S1)
    "search.html?key=%s&UserID=%s&UserPass=%s",  // 11 hall search (S1)
    "download/update.exe",                       // 12 client update (S1)
    "findpass.html",                             // 13 password recovery (S0)
    "exchange.html",                             // 14 exchange (S2)
    "help.html",                                 // 15 help (S0)
};

std::string PadLeft(const std::string& hex, std::size_t digits) {
    return hex.size() >= digits ? hex : std::string(digits - hex.size(), '0') + hex;
}

std::optional<std::string> Encipher(std::string_view plain, const TRsaKey& key) {
    auto cipher =
        RsaEncryptPkcs1(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()),
                        key.Modulus, key.PublicExponent);
    if (!cipher)
        return std::nullopt;
    std::string base64 = Base64Encode(*cipher);
    std::string hex =
        HexEncode(std::span(reinterpret_cast<const std::uint8_t*>(base64.data()), base64.size()));
    // Check the piece deciphers to what went in before it is printed.
    auto back = RsaDecryptPkcs1(*Base64Decode(base64), key.Modulus, key.PrivateExponent);
    if (hex.size() != kPieceDigits || !back || std::string(back->begin(), back->end()) != plain)
        return std::nullopt;
    return hex;
}

void PrintQuoted(std::string_view text, std::string_view indent) {
    // Split long hexadecimal texts over lines of 88 digits.
    for (std::size_t at = 0; at < text.size(); at += 88)
        std::cout << indent << '"' << text.substr(at, 88) << '"' << (at + 88 < text.size() ? "\n" : "");
}

}  // namespace

int main() {
    auto key = RsaGenerateKey(kKeyBits);
    if (!key || key->Modulus.size() != kKeyDigits) {
        std::cerr << "SiteUrlGen: no key\n";
        return 1;
    }
    key->PrivateExponent = PadLeft(key->PrivateExponent, kKeyDigits);

    std::array<std::string, 16> pieces;
    for (std::size_t i = 0; i < kPlainPieces.size(); ++i) {
        auto piece = Encipher(kPlainPieces[i], *key);
        if (!piece) {
            std::cerr << "SiteUrlGen: piece " << i << " cannot be enciphered (at most 53 bytes)\n";
            return 1;
        }
        pieces[i] = *piece;
    }

    std::cout << "// Made by tools/SiteUrlGen: a new key and the site addresses enciphered with it.\n"
                 "#include \"Common/Utility/SiteUrlTable.h\"\n\n"
                 "namespace {\n\n"
                 "constexpr TSiteUrlData kSiteUrlData = {\n"
                 "    {\n";
    for (const std::string& piece : pieces) {
        PrintQuoted(piece, "        ");
        std::cout << ",\n";
    }
    std::cout << "    },\n";
    PrintQuoted(key->Modulus, "    ");
    std::cout << ",\n";
    PrintQuoted(key->PrivateExponent, "    ");
    std::cout << ",\n"
                 "};\n\n"
                 "}  // namespace\n\n"
                 "const TSiteUrlData& BuiltInSiteUrlData() {\n"
                 "    return kSiteUrlData;\n"
                 "}\n";
    return 0;
}
