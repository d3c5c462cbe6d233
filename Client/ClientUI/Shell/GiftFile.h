#pragma once
// One gift catalogue file ("GiftItem\gift.xml", "GiftItem\WorldGift.xml"),
// UTF-8: categories below the root, gifts below the categories, each gift's
// picture "%3d.bmp" (the id right-aligned in three places) beside the file.

#include <cstdint>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/KeyedList.h"

struct TGiftInfo {
    static constexpr std::size_t UnitCapacity = 2;
    static constexpr std::size_t NameCapacity = 20;

    std::uint16_t Id = 0;
    std::uint16_t CategoryId = 0;
    std::string Unit;       // counting word
    std::int16_t Type = 0;  // 5 special, 7 a group gift
    std::string Name;
    std::int32_t Value = 0;  // price
    bool Simple = false;
    // The gift's cell in the catalogue's picture list; -1 without a picture.
    int PictureIndex = -1;
};

struct TGiftFile {
    TKeyedList<TGiftInfo> Gifts;  // under each gift's "id" text
    // Per gift, in list order: the path of its picture, empty when there is none.
    std::vector<std::string> PicturePaths;
};

// Empty when the file is missing or does not parse.
TGiftFile ReadGiftFile(const std::string& path);

// "%3d.bmp": gift 7 gives "  7.bmp".
std::string GiftPictureName(std::uint16_t id);
