#pragma once
// A pair of arrow buttons stepping an integer Position between Min and Max,
// repeating while a button is held (500 ms before the first repeat, then
// every 100 ms; 50 ms once the mouse comes back onto the held button).
// Skinned from an "updown" element ("hupdown" or "vupdown") whose picture
// shows both buttons at rest; the hot and pressed looks are picture parts
// copied onto the buttons. Without UseSkinSize each button is drawn from
// the skin's "resizebutton" element at any size.
//
// Button 0 steps up (right or top), button 1 steps down (left or bottom).

#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum TUDOrientation { udHorizontal, udVertical };

class TskSkinUpDown : public TskSkinCustomControl {
public:
    explicit TskSkinUpDown(TComponent* owner);
    ~TskSkinUpDown() override;

    int Position() const { return position_; }
    // A value outside Min..Max is ignored; any other fires OnChange, even unchanged.
    void SetPosition(int value);
    int Min() const { return min_; }
    void SetMin(int value);
    int Max() const { return max_; }
    void SetMax(int value);
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation value);
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value);

    // The button rectangles in control coordinates (0 up, 1 down).
    TRect ButtonRect(int i) const { return buttons_[i].rect; }
    bool ButtonActive(int i) const { return buttons_[i].active; }
    bool ButtonPressed(int i) const { return buttons_[i].pressed; }

    TNotifyEvent OnChange;
    TNotifyEvent OnUpButtonClick;
    TNotifyEvent OnDownButtonClick;

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void CalcSkinSize(int& width, int& height) override;
    void UpdateSkinRegion() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;

private:
    struct TButton {
        TRect rect;
        bool active = false;
        bool pressed = false;
    };
    // The element's state parts, kept by the control: the skin stays as loaded.
    struct TStateParts {
        skin::TRect up, activeUp, downUp, down, activeDown, downDown;
    };

    void CalcButtonRects();
    void TestActiveButton(int x, int y);
    void ButtonEnter(int i);
    void ButtonLeave(int i);
    void ButtonDown(int i);
    void ButtonUp(int i);
    void DrawSkinButton(TCanvas& canvas, int i);
    void DrawResizeButton(TCanvas& canvas, int i);
    int ArrowKind(int i) const;
    void StartRepeatTimer(std::uint32_t ms);
    void StopRepeatTimer();
    void RepeatTick();

    TButton buttons_[2];
    TStateParts parts_;
    int activeButton_ = -1;
    int oldActiveButton_ = -1;
    int pressedButton_ = -1;
    int repeatMode_ = 0;  // 0 none, 1 decrease, 2 increase
    bool firstDelay_ = false;
    bool timerRunning_ = false;
    bool useSkinSize_ = true;
    TUDOrientation orientation_ = udHorizontal;
    int increment_ = 1;
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
};

}  // namespace corvane
