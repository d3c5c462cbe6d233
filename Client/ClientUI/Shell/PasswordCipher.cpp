/*
 * Turns text into hexadecimal AES blocks behind a length field, and back. EncryptString writes the
 * length, pads, enciphers through RunBlocks and ends with StrToHex; DecryptString goes the other
 * way, starting with HexToStr. Both directions need the same key text and kind.
 */
#include "Client/ClientUI/Shell/PasswordCipher.h"

#include <cstdint>
#include <vector>

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kLengthBytes = 8;

using TBytes = std::vector<std::uint8_t>;

std::size_t KeySizeOf(int kind) {
    // An unknown kind gets the 16-byte key.
    return kind == akk192 ? 24 : kind == akk256 ? 32 : 16;
}

// Whole blocks through the cipher without padding of its own.
TBytes RunBlocks(int kind, std::string_view keyText, const TBytes& data, bool encrypt) {
    TBytes key(KeySizeOf(kind), 0);
    // Longer key text is cut at the key size; shorter text leaves the rest zero, so 3 characters
    // leave 13 zero bytes in a 16-byte key.
    for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i)
        key[i] = static_cast<std::uint8_t>(keyText[i]);
    return corvane::AesEcbBlocks(key, data, encrypt);
}

}  // namespace

std::string EncryptString(std::string_view text, std::string_view key, int kind) {
    std::string stored;
    auto length = static_cast<std::uint64_t>(text.size());
    // Lowest byte first, and the length before padding: 300 is stored as 2C 01 and six zero bytes.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        stored.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    TBytes padded(text.begin(), text.end());
    // Rounds up to whole blocks: 5 bytes become 16, 16 stay 16, 17 become 32. Empty text gives no
    // block, only the length.
    padded.resize((text.size() + kBlock - 1) / kBlock * kBlock, 0);
    const TBytes cipher = RunBlocks(kind, key, padded, true);
    stored.append(cipher.begin(), cipher.end());
    return StrToHex(stored);
}

std::string DecryptString(std::string_view text, std::string_view key, int kind) {
    const std::string bytes = HexToStr(text);
    if (bytes.size() <= kLengthBytes)
        return {};
    // An incomplete last block is dropped: 28 bytes are the length, one block and 4 ignored bytes.
    // The length field is skipped, not read.
    const std::size_t blocks = (bytes.size() - kLengthBytes) / kBlock;
    const TBytes cipher(bytes.begin() + kLengthBytes, bytes.begin() + kLengthBytes + blocks * kBlock);
    const TBytes plain = RunBlocks(kind, key, cipher, false);
    return std::string(plain.begin(), plain.end());
}

std::string StrToHex(std::string_view bytes) {
    return corvane::HexEncode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                              true);
}

std::string HexToStr(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = corvane::HexDigitValue(text[i]);
        const int low = corvane::HexDigitValue(text[i + 1]);
        out.push_back(static_cast<char>(((high < 0 ? 0 : high) << 4) | (low < 0 ? 0 : low)));
    }
    return out;
}
