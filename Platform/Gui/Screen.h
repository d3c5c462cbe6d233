#pragma once
// The screen object: the forms, the active form and control, the cursor, the
// monitors and their work areas.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/Types.h"

class QObject;
class QScreen;

namespace corvane {

class TCustomForm;
class TWinControl;

struct TMonitor {
    int MonitorNum = 0;
    bool Primary = false;
    TRect BoundsRect;
    TRect WorkareaRect;
};

class TScreen : public TComponent {
public:
    // Every form hears of a change of the screens (WM_DISPLAYCHANGE).
    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    int FormCount() const { return static_cast<int>(forms_.size()); }
    TCustomForm* Forms(int index) const;
    TCustomForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const;
    TCursor Cursor() const { return cursor_; }
    // A cursor other than crDefault shows over every window until reset.
    void SetCursor(TCursor cursor);
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    int MonitorCount() const;
    TMonitor Monitors(int index) const;
    TMonitor MonitorFromPoint(TPoint p) const;
    int PixelsPerInch() const { return 96; }
    // Installed font families, sorted.
    const TStringList& Fonts();

    TNotifyEvent OnActiveFormChange;

    // Kept by the forms themselves.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form);

private:
    void DisplayChanged();
    void WatchScreen(QScreen* screen);

    std::vector<TCustomForm*> forms_;
    // Holds the connections to the screens' signals for this object's life.
    std::unique_ptr<QObject> screenWatch_;
    TCustomForm* activeForm_ = nullptr;
    TCursor cursor_ = 0;
    TStringList fonts_;
};

}  // namespace corvane
