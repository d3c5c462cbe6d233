#pragma once
// One hall area of the navigation list.

#include <cstdint>
#include <string>

struct TNavigateItem {
    static constexpr std::size_t NameCapacity = 50;  // GBK bytes
    static constexpr std::size_t UrlCapacity = 200;

    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Kind = 0;     // sent by the site, not used
    std::int32_t ImageId = 0;  // 1-based picture cell
    std::int32_t Count = 0;    // online count; negative: none shown
    std::string Url;
    // The list entry showing it, once shown.
    int Entry = -1;
};
