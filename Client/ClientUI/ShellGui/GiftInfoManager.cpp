/*
 * Builds a catalogue in two steps and answers questions about its gifts. ReadFile yields the gifts
 * and one image slot for each, in the same order; Adopt walks both together, adds the images to
 * the picture list and notes each cell in its record. Look-ups by id search for its decimal text.
 */
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Graphic.h"

TGiftInfoManager::TGiftInfoManager() : pictures_(nullptr) {
    pictures_.SetSize(PictureSize, PictureSize);
}

TGiftCatalogueData TGiftInfoManager::ReadFile(const std::string& file) {
    TGiftCatalogueData data;
    data.File = ReadGiftFile(file);
    data.Pictures.resize(data.File.PicturePaths.size());
    for (std::size_t i = 0; i < data.File.PicturePaths.size(); ++i) {
        const std::string& path = data.File.PicturePaths[i];
        corvane::TBitmap picture;
        if (!path.empty() && picture.LoadFromBytes(corvane::ReadFileBytes(path)))
            data.Pictures[i] = picture.Image();
    }
    return data;
}

void TGiftInfoManager::Adopt(TGiftCatalogueData data) {
    int index = 0;
    for (const auto& [key, gift] : data.File.Gifts) {
        // The list iterates as const, so PictureIndex is set on a copy.
        TGiftInfo info = gift;
        // The index advances for gifts without a picture too, which keeps images and gifts in
        // step.
        const corvane::TPixelImage& pixels = data.Pictures[static_cast<std::size_t>(index++)];
        if (!pixels.Empty()) {
            corvane::TBitmap picture;
            picture.SetImage(pixels);
            info.PictureIndex = pictures_.Add(picture, nullptr);
        }
        gifts_.Add(key, std::move(info));
    }
}

bool TGiftInfoManager::IsTopGift(std::uint16_t id) const {
    // The cast selects the 32-bit overload; without it the method would call itself forever.
    return IsTopGift(static_cast<std::uint32_t>(id));
}

bool TGiftInfoManager::IsTopGift(std::uint32_t id) const {
    const TGiftInfo* gift = gifts_.Find(std::to_string(id));
    if (gift == nullptr)
        return false;
    return std::none_of(gifts_.begin(), gifts_.end(),
                        [&](const auto& entry) { return entry.second.Value > gift->Value; });
}

std::uint16_t TGiftInfoManager::GetDefaultGiftId() const {
    // 0 means no choice, so setting 0 brings back the first simple gift.
    if (defaultGiftId_ != 0)
        return defaultGiftId_;
    for (const auto& entry : gifts_) {
        if (entry.second.Simple)
            return entry.second.Id;
    }
    return 0;
}

std::string TGiftInfoManager::GetGiftUnit(std::uint32_t id) const {
    const TGiftInfo* gift = gifts_.Find(std::to_string(id));
    // Trimming only tests for a blank unit; the unit is returned as stored.
    if (gift == nullptr || corvane::TrimControls(gift->Unit).empty())
        return "个";
    return gift->Unit;
}
