#pragma once
// The timer component: OnTimer every Interval ms while Enabled, on the
// window system's clock (so tests drive it with a manual clock).

#include <cstdint>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t ms);
    // Assigning the handler this way restarts the interval, as the platform does.
    void SetOnTimer(TNotifyEvent handler);
    TNotifyEvent OnTimer;

private:
    void Update();
    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
};

}  // namespace corvane
