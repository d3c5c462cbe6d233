/*
 * Turns a password digest into one text holding scheme, round count, salt and hash, and checks a
 * digest against such a text. Make derives under a new salt; Matches derives again with the salt
 * and rounds read from the stored text, so hashes made with another round count keep working after
 * Rounds changes. Both Matches and IsHash rely on Parse to refuse malformed text.
 */
#include "tools/AccountStore/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// Beyond this a stored round count is not ours (and would stall the server).
constexpr int kMaxRounds = 1'000'000;

std::string Hex(const std::uint8_t* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // For an unsigned type from_chars takes no sign, blank or 0x prefix. The end check refuses
        // a pair such as "4g", where only the first digit is read.
        const auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
        if (error != std::errc() || end != text.data() + 2 * i + 2)
            return std::nullopt;
    }
    return bytes;
}

bool Derive(const std::string& digest, const std::vector<std::uint8_t>& salt, int rounds,
            std::array<std::uint8_t, kHashBytes>& out) {
    // The digest goes in as the characters it is written with, not decoded from hex, so the same
    // digest in another letter case gives another hash.
    return PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), salt.data(),
                             static_cast<int>(salt.size()), rounds, EVP_sha256(),
                             static_cast<int>(out.size()), out.data()) == 1;
}

struct TParsed {
    int Rounds = 0;
    std::vector<std::uint8_t> Salt;
    std::vector<std::uint8_t> Hash;
};

std::optional<TParsed> Parse(std::string_view stored) {
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The last field takes all that remains, so a surplus '$' lands in the hash field and
        // FromHex refuses it. There end + 1 is past the end of the text, hence the min below.
        const std::size_t end = i + 1 < fields.size() ? stored.find('$') : stored.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        fields[i] = stored.substr(0, end);
        stored.remove_prefix(std::min(stored.size(), end + 1));
    }
    TParsed parsed;
    const auto [end, error] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), parsed.Rounds);
    if (fields[0] != kScheme || error != std::errc() || end != fields[1].data() + fields[1].size() ||
        parsed.Rounds < 1 || parsed.Rounds > kMaxRounds)
        return std::nullopt;
    auto salt = FromHex(fields[2]);
    auto hash = FromHex(fields[3]);
    // Matches compares kHashBytes bytes of both hashes, so a stored hash of another length must
    // not get through.
    if (!salt || salt->empty() || !hash || hash->size() != kHashBytes)
        return std::nullopt;
    parsed.Salt = std::move(*salt);
    parsed.Hash = std::move(*hash);
    return parsed;
}

}  // namespace

std::string TPasswordHash::Make(const std::string& digest) {
    std::vector<std::uint8_t> salt(kSaltBytes);
    std::array<std::uint8_t, kHashBytes> hash{};
    // A failed derivation also gives the empty string, so callers must test the result before they
    // store it.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 || !Derive(digest, salt, Rounds, hash))
        return {};
    return std::string(kScheme) + "$" + std::to_string(Rounds) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(hash.data(), hash.size());
}

bool TPasswordHash::Matches(const std::string& stored, const std::string& digest) {
    const auto parsed = Parse(stored);
    std::array<std::uint8_t, kHashBytes> hash{};
    // The order matters: parsed is tested before it is dereferenced, and an empty digest is
    // refused before the slow derivation. CRYPTO_memcmp takes the same time wherever the bytes
    // differ, so timing does not show how much matched.
    return parsed && !digest.empty() && Derive(digest, parsed->Salt, parsed->Rounds, hash) &&
           CRYPTO_memcmp(hash.data(), parsed->Hash.data(), hash.size()) == 0;
}

bool TPasswordHash::IsHash(const std::string& stored) {
    return Parse(stored).has_value();
}
