/*
 * Holds the gifts a room can sell, either a built-in table or one read from XML files. ReadFiles
 * starts from the built-in constructor, empties it and then fills it through the same filter for
 * each file, so file gifts replace the built-in ones and never mix with them. Find is both the
 * lookup for callers and the duplicate test while loading.
 */
#include "tools/RoomServer/DemoGiftCatalog.h"

#include <pugixml.hpp>

#include <cstdio>

TDemoGiftCatalog::TDemoGiftCatalog()
    : gifts_{
          {1, "玫瑰", 10, 1},  {2, "掌声", 20, 1},    {3, "香吻", 50, 1}, {4, "钻戒", 1000, 4},
          {5, "金币", 100, 3}, {6, "跑车", 10000, 2}, {7, "臭蛋", 10, 1},
      } {}

// A linear search that returns a copy, so the result stays valid if the catalogue changes
// afterwards.
std::optional<TDemoGift> TDemoGiftCatalog::Find(std::int32_t id) const {
    for (const TDemoGift& gift : gifts_)
        if (gift.Id == id)
            return gift;
    return std::nullopt;
}

std::optional<TDemoGiftCatalog> TDemoGiftCatalog::ReadFiles(const std::vector<std::string>& paths) {
    TDemoGiftCatalog catalog;
    catalog.gifts_.clear();
    for (const std::string& path : paths) {
        pugi::xml_document doc;
        // One unreadable file discards the gifts already taken from the files before it.
        if (!doc.load_file(path.c_str())) {
            std::fprintf(stderr, "roomserver: cannot read the gift catalogue %s\n", path.c_str());
            return std::nullopt;
        }
        for (pugi::xml_node category : doc.document_element().children("category")) {
            for (pugi::xml_node node : category.children("gift")) {
                const TDemoGift gift{node.attribute("id").as_int(), node.attribute("name").value(),
                                     node.attribute("value").as_int(),
                                     static_cast<std::int16_t>(node.attribute("type").as_int())};
                // A missing id or value attribute reads as 0 and is dropped here. Since an id
                // already present is skipped, the file listed first decides the price of a
                // repeated gift.
                if (gift.Id > 0 && gift.Price > 0 && gift.Kind != 5 && gift.Kind != 7 &&
                    !catalog.Find(gift.Id))
                    catalog.gifts_.push_back(gift);
            }
        }
    }
    return catalog;
}
