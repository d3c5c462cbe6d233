// The skin ini text and its value codecs on any text: parsing never fails,
// GBK text parses as its UTF-8 conversion does, the ini written out parses
// to the same values, and every value reader
// either gives a value or refuses with a skin error; a point or rectangle
// that reads writes back to one that reads the same.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/Text.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"
#include "Skin/Engine/Data/SkinValueCodec.h"

namespace {

template <class F>
void Refusable(F read) {
    try {
        read();
    } catch (const corvane::EskSkinError&) {
    }
}

void ReadEveryValue(const corvane::TskSkinIni& ini, const std::string& section, const std::string& key) {
    corvane::SkinStrToInt(ini.ReadString(section, key, ""));
    corvane::ReadInteger(ini, section, key, -1);
    corvane::ReadBoolean(ini, section, key);
    corvane::ReadFontStyles(ini, section, key);
    corvane::ReadAlignment(ini, section, key);
    corvane::ReadStretchType(ini, section, key);
    corvane::ReadMorphKind(ini, section, key);
    corvane::ReadInActiveEffect(ini, section, key);
    corvane::ReadSkinCommand(ini, section, key);
    Refusable([&] { corvane::ReadListCount(ini, section, key); });
    Refusable([&] {
        std::vector<std::string> list;
        corvane::ReadStrings(ini, section, key, list);
    });
    Refusable([&] {
        corvane::TskRect rect = corvane::ReadRect(ini, section, key);
        corvane::TskSkinIni out;
        corvane::WriteRect(out, "s", "k", rect);
        corvane::TskRect back = corvane::ReadRect(out, "s", "k");
        FUZZ_CHECK(back.Left == rect.Left && back.Top == rect.Top && back.Right == rect.Right &&
                   back.Bottom == rect.Bottom);
    });
    Refusable([&] {
        corvane::TskPoint point = corvane::ReadPoint(ini, section, key);
        corvane::TskSkinIni out;
        corvane::WritePoint(out, "s", "k", point);
        corvane::TskPoint back = corvane::ReadPoint(out, "s", "k");
        FUZZ_CHECK(back.X == point.X && back.Y == point.Y);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const corvane::TskSkinIni ini = corvane::TskSkinIni::FromGbk(text);
    const corvane::TskSkinIni again = corvane::TskSkinIni::FromUtf8(ini.Text());
    FUZZ_CHECK(again.Text() == ini.Text());
    // Lines converted one by one read as the whole text converted at once.
    const std::string utf8 = corvane::SkinTextToUtf8(text.substr(0, text.find('\0')));
    FUZZ_CHECK(corvane::TskSkinIni::FromUtf8(utf8).Text() == ini.Text());
    FUZZ_CHECK(corvane::TskSkinIni::ViewGbk(text).Text() == ini.Text());
    corvane::CheckSkinIniSections(ini);

    int values = 0;
    for (const std::string& section : ini.SectionNames()) {
        for (std::string_view line : corvane::SplitSkinLines(text)) {
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos || ++values > 64)
                continue;
            ReadEveryValue(ini, section, corvane::GbkToUtf8(corvane::TrimControls(line.substr(0, eq))));
        }
    }
    return 0;
}
