#include "Client/ClientUI/Room/SealTable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "Platform/Base/IniFile.h"
#include "Platform/Base/IniText.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Graphic.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Tabs/PngImageList.h"

namespace {

// An existing file of the program folder, found whatever the case of its
// name; empty when there is none.
std::string ExistingFile(const std::string& path) {
    std::string found = corvane::FindExistingPath(path);
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found : std::string();
}

int ReadInteger(const corvane::TIniText& ini, const std::string& section, const char* key, int def) {
    std::optional<std::string> value = ini.Value(section, key);
    if (!value)
        return def;
    return corvane::ParseIniInteger(*value).value_or(def);
}

}  // namespace

TSealTable::TSealTable(TSealList& list, corvane::TCustomImageList& imgSeal, corvane::TskPngImageList& pngSeal,
                       std::string appPath)
    : list_(list), imgSeal_(imgSeal), pngSeal_(pngSeal), appPath_(std::move(appPath)) {}

void TSealTable::LoadSealTable() {
    if (!list_.Empty())
        return;
    // The whole file is read at once: a seal table has a few hundred keys.
    const corvane::TIniFile file(corvane::FindExistingPath(appPath_ + "Seal/seal.ini"));
    const corvane::TIniText ini = file.Load();
    const int count = std::clamp(ReadInteger(ini, "Count", "Count", 0), 0, MaxSealCount);
    for (int i = 1; i <= count; ++i) {
        TSealInfo seal = ReadSealSection(ini, i);
        corvane::TBitmap bitmap;
        const std::string bmp = ExistingFile(SealFile(seal.ID, "bmp"));
        // Each seal keeps its own picture's place: a missing file leaves
        // that seal without one instead of shifting the later seals' pictures.
        // The picture is read again when the seal is first drawn: most
        // rooms never show one, and the table keeps only those shown.
        if (!bmp.empty() && bitmap.LoadFromBytes(corvane::ReadFileBytes(bmp)))
            seal.BmpIndex = static_cast<std::int16_t>(
                imgSeal_.AddLater(imgSeal_.CellCount(bitmap.Image()), [&list = imgSeal_, bmp](int column) {
                    corvane::TBitmap again;
                    if (!again.LoadFromBytes(corvane::ReadFileBytes(bmp)))
                        return corvane::TPixelImage();
                    return list.OpaqueCell(again.Image(), column);
                }));
        list_.Add(std::to_string(seal.Key), std::move(seal));
    }
}

TSealInfo TSealTable::ReadSealSection(const corvane::TIniText& ini, int section) {
    const std::string name = std::to_string(section);
    TSealInfo seal;
    seal.PngIndex = -1;
    seal.ID = ReadInteger(ini, name, "ID", 101);
    seal.Type = static_cast<std::int16_t>(ReadInteger(ini, name, "Type", 1));
    seal.Name = corvane::TruncateToGbkBudget(ini.Value(name, "Name").value_or(""), MaxNameBytes);
    seal.Value = ReadInteger(ini, name, "Value", 500);
    seal.Time = ReadInteger(ini, name, "Time", 50);
    seal.Key = seal.Type * 1000 + seal.ID;
    return seal;
}

void TSealTable::LoadSealPicture(std::int32_t key) {
    const int index = list_.IndexOf(std::to_string(key));
    if (index < 0)
        return;
    TSealInfo& seal = list_[index];
    if (seal.PngIndex >= 0)
        return;
    const std::string path = ExistingFile(SealFile(seal.ID, "png"));
    corvane::TskPngImage picture;
    if (path.empty() || !picture.LoadFromBytes(corvane::ReadFileBytes(path)))
        return;
    pngSeal_.PngImages().Add()->SetPngImage(picture);
    seal.PngIndex = static_cast<std::int16_t>(pngSeal_.Count() - 1);
}

std::int16_t TSealTable::SealImageIndex(std::int32_t key) {
    if (key <= 0)
        return -1;
    LoadSealPicture(key);
    const TSealInfo* seal = list_.Find(std::to_string(key));
    return seal != nullptr && seal->PngIndex >= 0 ? seal->PngIndex : std::int16_t{-1};
}

std::string TSealTable::SealFile(std::int32_t id, const char* extension) const {
    char name[32];
    std::snprintf(name, sizeof name, "%.3d.%s", id, extension);
    return appPath_ + "Seal/" + name;
}
