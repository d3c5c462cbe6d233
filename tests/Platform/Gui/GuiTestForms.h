#pragma once
// Forms and controls as the window layer's tests set them up.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <utility>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {

// A form at (0, 0) without a frame, so that its client area is the whole
// width x height window.
inline TForm* PlainForm(TApplication& app, int width, int height) {
    auto* form = app.CreateForm<TForm>();
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, width, height);
    return form;
}

// A new control of type T on `parent`, owned by the parent's form.
template <class T, class... TArgs>
T* AddControl(TWinControl* parent, TArgs&&... args) {
    auto* control = new T(GetParentForm(parent), std::forward<TArgs>(args)...);
    control->SetParent(parent);
    return control;
}

// Runs the loop until what is queued now has been delivered, and what that
// queued in turn: the ordering mark before checking that nothing more happens.
// Paint requests are queued at low priority, so the mark is too; window
// system events (expose, geometry) are delivered after the posted events of
// the same turn, so a second mark follows what they asked for.
inline bool RunQueuedEvents(TGuiHarness& gui) {
    class TMark : public QObject {
    public:
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            arrived = true;
            return true;
        }
        bool arrived = false;
    };
    for (int round = 0; round < 2; ++round) {
        TMark mark;
        QCoreApplication::postEvent(&mark, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!gui.ProcessEventsUntil([&] { return mark.arrived; }, 5000))
            return false;
    }
    return true;
}

// A harness and one form at `bounds`, made before each test.
class TOneFormTest : public ::testing::Test {
protected:
    explicit TOneFormTest(TRect bounds, TFormBorderStyle border = bsSizeable)
        : form(gui.App().CreateForm<TForm>()) {
        form->SetBorderStyle(border);
        form->SetBoundsRect(bounds);
    }

    TGuiHarness gui;
    TForm* form;
};

}  // namespace corvane
