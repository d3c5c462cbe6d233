#pragma once
// One seal of the seal table ("Seal\seal.ini"), keyed in the program-wide
// seal list by its Key in decimal.

#include <cstdint>
#include <string>

struct TSealInfo {
    std::int32_t Key = 0;        // Type * 1000 + ID, as the engine reports seals
    std::int16_t PngIndex = -1;  // picture in the seal PNG list; -1 until loaded
    std::int32_t ID = 0;         // seal number, also that of its picture files
    std::int16_t Type = 0;       // seal kind, 1 to 5
    std::string Name;            // at most 20 GBK bytes
    std::int32_t Value = 0;      // price in gold coins
    std::int32_t Time = 0;       // minutes the seal lasts
    std::int16_t BmpIndex = -1;  // picture in the seal dialog's bitmaps; -1 when its file is missing
};
