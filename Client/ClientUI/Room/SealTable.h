#pragma once
// The program's seal catalogue, "Seal\seal.ini" of the program folder, with
// the seals' pictures: the seal dialog's bitmaps (65 x 32) and the user
// list's PNG pictures (45 x 22), loaded as seals are first seen. The room
// window reads through this; the list and the image lists belong to the data
// module, which keeps them for the whole run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Client/ClientUI/ShellGui/Kestrine.h"

namespace corvane {
class TCustomImageList;
class TIniText;
class TskPngImageList;
}  // namespace corvane

class TSealTable {
public:
    // A seal.ini asking for more sections than this is read only this far.
    static constexpr int MaxSealCount = 1000;
    // Seal names keep at most this many GBK bytes.
    static constexpr std::size_t MaxNameBytes = 20;

    // `appPath`: the program folder, with its trailing separator.
    TSealTable(TSealList& list, corvane::TCustomImageList& imgSeal, corvane::TskPngImageList& pngSeal,
               std::string appPath);

    // Fills the list and the dialog's bitmaps, once per run: a list that
    // already holds a seal is left alone.
    void LoadSealTable();
    // Makes sure the user-list picture of the seal with that key is loaded;
    // a missing picture is tried again at the next call.
    void LoadSealPicture(std::int32_t key);
    // The seal's picture in the PNG list, -1 for none (keys 0 and below
    // touch no file).
    std::int16_t SealImageIndex(std::int32_t key);

private:
    static TSealInfo ReadSealSection(const corvane::TIniText& ini, int section);
    std::string SealFile(std::int32_t id, const char* extension) const;

    TSealList& list_;
    corvane::TCustomImageList& imgSeal_;
    corvane::TskPngImageList& pngSeal_;
    std::string appPath_;
};
