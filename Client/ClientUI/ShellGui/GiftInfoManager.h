#pragma once
// A gift catalogue: the gifts of one gift file and their pictures (30 x 30
// cells). Filled once, then only read, on the main thread. The file is read
// and its pictures decoded into plain images by ReadFile, on any thread; the
// main thread takes the result over in one step (Adopt), so no reader ever
// sees a half-filled catalogue.

#include <cstdint>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/GiftFile.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/ImageList.h"

// A gift file read and its pictures decoded, ready to be taken over.
struct TGiftCatalogueData {
    TGiftFile File;
    // Per gift, in list order; empty when the gift has no picture or it did not load.
    std::vector<corvane::TPixelImage> Pictures;
};

class TGiftInfoManager {
public:
    static constexpr int PictureSize = 30;

    TGiftInfoManager();

    // Any thread; touches no catalogue.
    static TGiftCatalogueData ReadFile(const std::string& file);
    // Main thread: appends the gifts and their pictures.
    void Adopt(TGiftCatalogueData data);
    // ReadFile and Adopt at once, on the main thread.
    void LoadFromFile(const std::string& file) { Adopt(ReadFile(file)); }

    // The id is in the list and no gift is dearer (ties are top gifts too).
    bool IsTopGift(std::uint16_t id) const;
    bool IsTopGift(std::uint32_t id) const;
    // The chosen quick gift; else the first simple gift; else 0.
    std::uint16_t GetDefaultGiftId() const;
    void SetDefaultGiftId(std::uint16_t id) { defaultGiftId_ = id; }
    std::int32_t GetDefaultCount() const { return defaultCount_; }
    void SetDefaultCount(std::int32_t count) { defaultCount_ = count; }
    // The gift's counting word; "个" for an unknown gift or a blank unit.
    std::string GetGiftUnit(std::uint32_t id) const;

    const TKeyedList<TGiftInfo>& Gifts() const { return gifts_; }
    const corvane::TImageList& Pictures() const { return pictures_; }

private:
    TKeyedList<TGiftInfo> gifts_;
    corvane::TImageList pictures_;
    std::uint16_t defaultGiftId_ = 0;
    std::int32_t defaultCount_ = 1;
};
