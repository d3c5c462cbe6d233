// RSA decryption under any key, ours beside OpenSSL's numbers: the input is
// the modulus's hexadecimal text, a line break, the private exponent's, a
// line break, then the cipher text's bytes. Both must fail or give the same
// message, and the power of the first block must be the same. Keys of up to
// 2048 bits and two blocks keep an input quick.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Platform/Base/BigNumber.h"
#include "Platform/Base/Crypto.h"
#include "tests/Platform/Base/OpenSslRsa.h"

namespace {

constexpr std::size_t kMostKeyDigits = 512;

corvane::Bytes BytesOfHex(std::string_view hex) {
    return *corvane::HexDecode((hex.size() % 2 != 0 ? "0" : "") + std::string(hex));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\n', first + 1);
    if (second == std::string_view::npos)
        return 0;
    const std::string_view modulusHex = input.substr(0, first);
    const std::string_view exponentHex = input.substr(first + 1, second - first - 1);
    const std::span<const std::uint8_t> cipher(data + second + 1, size - second - 1);
    if (modulusHex.size() > kMostKeyDigits || exponentHex.size() > kMostKeyDigits ||
        cipher.size() > kMostKeyDigits)
        return 0;

    FUZZ_CHECK(corvane::RsaDecryptPkcs1(cipher, modulusHex, exponentHex) ==
               corvane::test::OpenSslRsaDecrypt(cipher, modulusHex, exponentHex));

    const auto modulus = corvane::TBigNumber::FromHex(modulusHex);
    const auto exponent = corvane::TBigNumber::FromHex(exponentHex);
    if (!modulus || !exponent || modulus->IsZero())
        return 0;
    const std::size_t bytes = modulus->ByteCount();
    const std::span<const std::uint8_t> block = cipher.first(std::min(bytes, cipher.size()));
    FUZZ_CHECK(corvane::TBigNumber::FromBytes(block).ModPow(*exponent, *modulus).ToBytes(bytes) ==
               corvane::test::OpenSslModPow(block, BytesOfHex(exponentHex), BytesOfHex(modulusHex), bytes));
    return 0;
}
