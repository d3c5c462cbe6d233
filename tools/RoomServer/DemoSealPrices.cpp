#include "tools/RoomServer/DemoSealPrices.h"

#include <cstdio>

#include "Platform/Base/IniFile.h"

std::optional<TSealPrices> ReadSealPrices(const std::string& path) {
    const corvane::TIniFile ini(path);
    TSealPrices prices;
    const int count = ini.ReadInteger("Count", "Count", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string section = std::to_string(i);
        const int id = ini.ReadInteger(section, "ID", -1);
        const int value = ini.ReadInteger(section, "Value", -1);
        if (id >= 0 && value >= 0)
            prices[id] = value;
    }
    if (prices.empty()) {
        std::fprintf(stderr, "roomserver: no seals in %s\n", path.c_str());
        return std::nullopt;
    }
    return prices;
}
