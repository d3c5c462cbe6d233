// The profile files (Config.dat, loginsl.dat, seal.ini and the others) from
// any bytes: written back and read again they hold the same sections, keys
// and values, and writing settles after one round; a value set reads back
// as set and leaves the other sections as they were.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/IniText.h"
#include "Platform/Base/Text.h"

namespace {

using corvane::TIniText;

bool SameContent(const TIniText& a, const TIniText& b) {
    if (a.Sections() != b.Sections())
        return false;
    for (const std::string& section : a.Sections()) {
        if (a.Keys(section) != b.Keys(section))
            return false;
        for (const std::string& key : a.Keys(section))
            if (a.Value(section, key) != b.Value(section, key))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Profiles are small: keep each run quick.
    const std::string_view bytes(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096));
    const TIniText read = TIniText::FromGbk(bytes);
    const std::string written = read.ToGbk();
    const TIniText again = TIniText::FromGbk(written);
    FUZZ_CHECK(SameContent(read, again));
    FUZZ_CHECK(again.ToGbk() == written);

    TIniText changed = again;
    changed.SetValue("Fuzz", "Key", "value 1");
    FUZZ_CHECK(changed.Value("fuzz", "KEY") == std::optional<std::string>("value 1"));
    for (const std::string& section : again.Sections())
        if (!corvane::EqualsIgnoreAsciiCase(section, "Fuzz"))
            for (const std::string& key : again.Keys(section))
                FUZZ_CHECK(changed.Value(section, key) == again.Value(section, key));
    FUZZ_CHECK(SameContent(changed, TIniText::FromGbk(changed.ToGbk())));
    return 0;
}
