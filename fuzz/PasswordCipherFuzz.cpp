// The remembered-password cipher from any bytes: ciphering and deciphering
// gives the text back followed by zero padding only; hexadecimal text round
// trips; deciphering a stored value that is not ours never fails and yields
// no more bytes than its text could hold.

#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/Shell/PasswordCipher.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Passwords are short: keep each run quick.
    const std::string_view text = input.substr(0, 256);

    FUZZ_CHECK(HexToStr(StrToHex(text)) == text);

    const std::string sealed = EncryptString(text, kPasswordKey);
    const std::string opened = DecryptString(sealed, kPasswordKey);
    FUZZ_CHECK(opened.size() >= text.size());
    FUZZ_CHECK(std::string_view(opened).substr(0, text.size()) == text);
    FUZZ_CHECK(opened.find_first_not_of('\0', text.size()) == std::string::npos);

    const std::string rubbish = DecryptString(text, kPasswordKey);
    FUZZ_CHECK(rubbish.size() <= text.size() / 2);
    return 0;
}
