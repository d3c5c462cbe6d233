#pragma once
// The demo community's gifts as its room server prices them: id, name,
// price in coins and kind. Kinds 3 and 5 pay the receiver in coins, every
// other kind in points; kind 4 shows its totals in pink.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TDemoGift {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Price = 0;
    std::int16_t Kind = 0;
};

class TDemoGiftCatalog {
public:
    // The demo's own small table.
    TDemoGiftCatalog();
    // The gifts of the catalogues the program ships (GiftItem/gift.xml and
    // WorldGift.xml), priced as they say; nothing when a file cannot be read.
    // Free gifts, the cheque (kind 5) and the group gift (kind 7) are not
    // sold through the gift request and are left out.
    static std::optional<TDemoGiftCatalog> ReadFiles(const std::vector<std::string>& paths);

    std::optional<TDemoGift> Find(std::int32_t id) const;
    void Add(const TDemoGift& gift) { gifts_.push_back(gift); }
    const std::vector<TDemoGift>& Gifts() const { return gifts_; }

private:
    std::vector<TDemoGift> gifts_;
};
