#pragma once
// The form's constant transparency and its fade-in on show. The fade steps
// on a timer of the window system, never in a loop polling the tick count:
// the form stays responsive while it appears, and its layered border fades
// with it.

#include <memory>

namespace corvane {

class TskSkinFrame;
class TTimer;

class TskFrameShowFade {
public:
    explicit TskFrameShowFade(TskSkinFrame& frame);
    ~TskFrameShowFade();
    TskFrameShowFade(const TskFrameShowFade&) = delete;
    TskFrameShowFade& operator=(const TskFrameShowFade&) = delete;

    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value);

    // The form was shown: the fade starts when asked for, else the constant
    // transparency applies.
    void Start();
    bool Running() const;
    void Stop();

private:
    int Target() const;
    void Tick();
    bool AnimateAll() const;

    TskSkinFrame& frame_;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 200;
    int opacity_ = 255;
    // Owned here, not as a component: it must outlive the frame's destructor body.
    std::unique_ptr<TTimer> timer_;
};

}  // namespace corvane
