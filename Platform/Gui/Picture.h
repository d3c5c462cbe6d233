#pragma once
// Holds one graphic of any kind: a bitmap for BMP, PNG and JPEG files, an
// animated GIF image for GIF files.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/GifImage.h"

namespace corvane {

class TPicture : public TObject {
public:
    TGraphic* Graphic() const { return graphic_.get(); }
    // Takes ownership; nullptr clears.
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // The picture as a bitmap; a GIF's current frame is converted, an empty
    // picture gets an empty bitmap.
    TBitmap& Bitmap();
    void Assign(const TPicture& other);
    bool LoadFromFile(const std::string& path);
    bool LoadFromBytes(const std::vector<std::uint8_t>& bytes);
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }
    bool Empty() const { return !graphic_ || graphic_->Empty(); }

    TNotifyEvent OnChange;

private:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace corvane
