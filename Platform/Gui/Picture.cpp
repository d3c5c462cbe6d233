/*
 * Owns one graphic and passes its change notices on as the picture's own. Loading, assigning and
 * converting each finish the new graphic first and then hand it to SetGraphic, which swaps it in,
 * hooks up its notice and reports the change.
 */
#include "Platform/Gui/Picture.h"

#include "Platform/Gui/Canvas.h"

namespace corvane {

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_)
        graphic_->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

// A picture that holds no bitmap is changed by this call: the new bitmap replaces the GIF, so its
// other frames are gone afterwards.
TBitmap& TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get()))
        return *bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (auto* gif = dynamic_cast<TGifImage*>(graphic_.get()); gif && gif->FrameCount() > 0) {
        bitmap->SetImage(gif->Frame(gif->CurrentFrame()));
        bitmap->SetAlphaFormat(afDefined);
    }
    // Taken before the move; moving the unique_ptr leaves the bitmap at its address.
    TBitmap& ref = *bitmap;
    SetGraphic(std::move(bitmap));
    return ref;
}

void TPicture::Assign(const TPicture& other) {
    if (&other == this)
        return;
    if (auto* bitmap = dynamic_cast<const TBitmap*>(other.graphic_.get())) {
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(*bitmap);
        SetGraphic(std::move(copy));
    } else if (auto* gif = dynamic_cast<const TGifImage*>(other.graphic_.get())) {
        SetGraphic(std::make_unique<TGifImage>(*gif));
    } else {
        SetGraphic(nullptr);
    }
}

bool TPicture::LoadFromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    return !bytes.empty() && LoadFromBytes(bytes);
}

bool TPicture::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    bool isGif = bytes.size() >= 6 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
    if (isGif) {
        auto gif = std::make_unique<TGifImage>();
        // A failed load returns before SetGraphic, so the old graphic stays and no change is
        // reported.
        if (!gif->LoadFromBytes(bytes))
            return false;
        SetGraphic(std::move(gif));
        return true;
    }
    auto bitmap = std::make_unique<TBitmap>();
    if (!bitmap->LoadFromBytes(bytes))
        return false;
    SetGraphic(std::move(bitmap));
    return true;
}

}  // namespace corvane
