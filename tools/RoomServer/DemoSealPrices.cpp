#include "tools/RoomServer/DemoSealPrices.h"

#include <cstdio>

#include "Platform/Base/IniFile.h"

namespace {

// What the program reads for a key that a section does not give.
constexpr int kDefaultId = 101;
constexpr int kDefaultType = 1;
constexpr int kDefaultValue = 500;
constexpr int kKeyTypeFactor = 1000;

}  // namespace

std::optional<TSealPrices> ReadSealPrices(const std::string& path) {
    const corvane::TIniFile ini(path);
    TSealPrices prices;
    const int count = ini.ReadInteger("Count", "Count", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string section = std::to_string(i);
        const int id = ini.ReadInteger(section, "ID", kDefaultId);
        const int type = ini.ReadInteger(section, "Type", kDefaultType);
        // The program looks a key up by its first section: so does the price.
        prices.try_emplace(type * kKeyTypeFactor + id, ini.ReadInteger(section, "Value", kDefaultValue));
    }
    if (prices.empty()) {
        std::fprintf(stderr, "roomserver: no seals in %s\n", path.c_str());
        return std::nullopt;
    }
    return prices;
}
