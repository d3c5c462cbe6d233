#pragma once
// The value slider: a ruler with a thumb moved along it, tick marks and a
// focus frame. The value runs from MinValue to MaxValue and snaps to
// multiples of Increment unless soSmooth is set. The thumb can be dragged,
// the ruler beside it pressed to step (every 400 ms while held) and the keys
// step it. Skinned from a "slider" element; unskinned from four pictures
// ("SK_HTB", "SK_HRL", "SK_VTB", "SK_VRL") the user may replace, or the thumb
// from an image list.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SliderGeometry.h"

namespace corvane {

enum TskSliderOrientation { soHorizontal, soVertical };
enum TskSliderOption : unsigned {
    soShowFocus = 1,
    soShowPoints = 2,
    soSmooth = 4,
    soRulerOpaque = 8,
    soThumbOpaque = 16,
};
using TskSliderOptions = unsigned;

class TskSkinCustomSlider : public TskSkinControl {
public:
    // Image indexes.
    enum { kHThumb = 0, kHRuler = 1, kVThumb = 2, kVRuler = 3 };

    explicit TskSkinCustomSlider(TComponent* owner);
    ~TskSkinCustomSlider() override;

    void ChangeSkinData() override;

    int MinValue() const { return min_; }
    void SetMinValue(int value) { SetRange(value, max_); }
    int MaxValue() const { return max_; }
    void SetMaxValue(int value) { SetRange(min_, value); }
    // Ignored unless min < max; a range narrower than Increment shrinks it.
    void SetRange(int min, int max);
    int Increment() const { return increment_; }
    void SetIncrement(int value);
    int Value() const { return value_; }
    void SetValue(int value);
    TskSliderOrientation Orientation() const { return orientation_; }
    // Turns the control: width and height change places.
    void SetOrientation(TskSliderOrientation value);
    TskSliderOptions Options() const { return options_; }
    void SetOptions(TskSliderOptions value);
    int EdgeSize() const { return edgeSize_; }
    void SetEdgeSize(int value);
    int NumThumbStates() const { return numThumbStates_; }
    void SetNumThumbStates(int value);
    // Index kHThumb..kVRuler; null restores the built-in picture and clears
    // the matching opaque option.
    void SetImageByIndex(int index, const TBitmap* bitmap);
    const TBitmap& Image(int index) const { return *images_[std::size_t(index)]; }
    // Bit i set: image i was given by the user (else it is the built-in one);
    // only those images are stored with the slider.
    std::uint8_t UserImages() const { return userImages_; }
    bool UseSkinThumb() const { return useSkinThumb_; }
    void SetUseSkinThumb(bool value) { useSkinThumb_ = value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    TCustomImageList* ThumbImageList() const { return thumbImageList_; }
    void SetThumbImageList(TCustomImageList* value);
    int ThumbImageIndex() const { return thumbImageIndex_; }
    void SetThumbImageIndex(int value) { thumbImageIndex_ = value; }
    int ThumbActiveImageIndex() const { return thumbActiveImageIndex_; }
    void SetThumbActiveImageIndex(int value) { thumbActiveImageIndex_ = value; }

    TRect ThumbRect() const { return thumbRect_; }
    TRect RulerRect() const;
    TskSliderTrack Track() const;
    bool Dragging() const { return dragging_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanged;
    TNotifyEvent OnDrawPoints;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void Dispatch(TMessage& m) override;
    void Notification(TComponent* component, TOperation operation) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void ParentBackgroundChanged() override;
    void Loaded() override;
    virtual void UpdateLayout();
    virtual void DrawPoints(int step, int innerLength, int endLength);

private:
    bool Vertical() const { return orientation_ == soVertical; }
    bool SkinnedSlider() const;
    // The thumb's whole picture size and its states.
    void ThumbShape(int& width, int& height, int& states) const;
    int ThumbDrawnLength() const;
    void MoveThumb(int position);
    void PlaceThumb(int position);
    int SideOf(int x, int y) const;
    void Step(int step);
    void Changed();
    void StopStepping();
    void DrawThumb(TCanvas& c);
    void DrawRuler(TCanvas& c);

    int min_ = 0;
    int max_ = 100;
    int increment_ = 10;
    int value_ = 0;
    TskSliderOrientation orientation_ = soHorizontal;
    TskSliderOptions options_ = soShowFocus | soShowPoints | soSmooth;
    int edgeSize_ = 2;
    int numThumbStates_ = 2;
    std::array<std::unique_ptr<TBitmap>, 4> images_;
    std::uint8_t userImages_ = 0;
    bool useSkinThumb_ = true;
    bool transparent_ = false;
    TCustomImageList* thumbImageList_ = nullptr;
    int thumbImageIndex_ = 0;
    int thumbActiveImageIndex_ = 1;

    TPixelImage ruler_;
    TPoint rulerPos_;
    TRect thumbRect_;
    TRect pointsRect_;
    bool dragging_ = false;
    bool thumbPressed_ = false;
    int grabOffset_ = 0;
    bool stepping_ = false;
    bool timerRunning_ = false;
    TPoint lastPointer_;
    int stepSide_ = 0;

    bool hasElement_ = false;
    const TPixelImage* picture_ = nullptr;
    skin::TRect hRulerRect_, hThumbRect_, vRulerRect_, vThumbRect_;
    int skinEdgeSize_ = 0;
    TColor bgColor_ = clBtnFace;
    TColor pointsColor_ = clWindowText;
};

}  // namespace corvane
