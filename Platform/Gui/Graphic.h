#pragma once
// A picture that can draw itself on a canvas: the base of bitmaps and
// animated GIF images.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Gui/Object.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TCanvas;

class TGraphic : public TObject {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const { return Width() == 0 || Height() == 0; }
    // Draws the whole picture scaled into `r`.
    virtual void Draw(TCanvas& canvas, const TRect& r) const = 0;
    // False (and the graphic unchanged) when the file or bytes are not a
    // picture of the graphic's kind.
    virtual bool LoadFromBytes(const std::vector<std::uint8_t>& bytes) = 0;
    bool LoadFromFile(const std::string& path);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    TNotifyEvent OnChange;

protected:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }

private:
    bool transparent_ = false;
};

// The bytes of a file, empty when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace corvane
