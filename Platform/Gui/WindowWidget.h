#pragma once
// The Qt side of a windowed control (window layer only): the plain widget a
// control paints itself on, and the filter that hands a widget's events to the
// control's translation.

#include <QObject>
#include <QWidget>

#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;

class TWindowWidget : public QWidget {
public:
    explicit TWindowWidget(QWidget* parent = nullptr);
};

class TEventBridge : public QObject {
public:
    TEventBridge(TWinControl* control, QObject* parent) : QObject(parent), control_(control) {}
    void Watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWinControl* control_;
};

// The handle of the windowed control a widget belongs to, null for none.
HWND HandleOfWidget(QWidget* widget);
// The platform's virtual-key code of a Qt key, 0 when it has none.
std::uint16_t VirtualKeyFromQt(int qtKey);
Qt::CursorShape QtCursorFor(TCursor cursor);

}  // namespace corvane
