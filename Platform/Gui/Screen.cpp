/*
 * Keeps the list of forms, the active form and the application-wide cursor, and answers for
 * monitors and fonts from Qt. Qt's screen signals lead through DisplayChanged to a
 * WM_DISPLAYCHANGE for the listed forms. Sizes and monitors are read from Qt at each call, while
 * the font list is kept once filled. Forms are held as plain pointers, so a form must be taken out
 * with RemoveForm before it goes.
 */
#include "Platform/Gui/Screen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <algorithm>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/WindowWidget.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

TScreen::TScreen(TComponent* owner) : TComponent(owner), screenWatch_(std::make_unique<QObject>()) {
    fonts_.SetSorted(true);
    // The connections are made only here, so the Qt application must exist before this object for
    // display changes to be heard.
    if (!qGuiApp)
        return;
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
    // With screenWatch_ as the context object, its destruction cuts the connections, and no lambda
    // runs with a dead `this`.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, screenWatch_.get(), [this](QScreen* screen) {
        WatchScreen(screen);
        DisplayChanged();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, screenWatch_.get(),
                     [this] { DisplayChanged(); });
}

// Defined here because the header only declares QObject, and unique_ptr needs the whole type to
// delete it.
TScreen::~TScreen() = default;

void TScreen::WatchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, screenWatch_.get(), [this] { DisplayChanged(); });
}

void TScreen::DisplayChanged() {
    const LPARAM size = MakeLParam(Width(), Height());
    // A form may go while another handles the message.
    const std::vector<TCustomForm*> forms = forms_;
    // The copy may hold a pointer to a form already gone, so each is looked up in forms_ before it
    // is used. A form added by a handler is not in the copy and gets no message this round.
    for (TCustomForm* form : forms)
        if (std::find(forms_.begin(), forms_.end(), form) != forms_.end())
            SendMessage(form->Handle(), WM_DISPLAYCHANGE, 24, size);
}

TCustomForm* TScreen::Forms(int index) const {
    CheckListIndex(index, FormCount());
    return forms_[static_cast<std::size_t>(index)];
}

TWinControl* TScreen::ActiveControl() const {
    return activeForm_ ? activeForm_->ActiveControl() : nullptr;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_)
        return;
    // Qt stacks override cursors. Taking the old one off before the new one goes on leaves at most
    // one entry from here, so a single restore brings back the default.
    if (cursor_ != crDefault)
        QApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor != crDefault)
        QApplication::setOverrideCursor(QtCursorFor(cursor));
}

int TScreen::Width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

TRect TScreen::WorkAreaRect() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? FromQRect(s->availableGeometry()) : TRect{};
}

int TScreen::MonitorCount() const {
    return static_cast<int>(QGuiApplication::screens().size());
}

TMonitor TScreen::Monitors(int index) const {
    auto screens = QGuiApplication::screens();
    // A bad index gives a default TMonitor with empty rectangles.
    if (index < 0 || index >= screens.size())
        return {};
    QScreen* s = screens[index];
    return {index, s == QGuiApplication::primaryScreen(), FromQRect(s->geometry()),
            FromQRect(s->availableGeometry())};
}

TMonitor TScreen::MonitorFromPoint(TPoint p) const {
    auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        if (screens[i]->geometry().contains(ToQPoint(p)))
            return Monitors(i);
    // The nearest is the primary one when the point is on none.
    for (int i = 0; i < screens.size(); ++i)
        if (screens[i] == QGuiApplication::primaryScreen())
            return Monitors(i);
    return {};
}

const TStringList& TScreen::Fonts() {
    // Filled at the first call; families installed after that do not appear.
    if (fonts_.Count() == 0)
        for (const QString& family : QFontDatabase::families())
            fonts_.Add(family.toStdString());
    return fonts_;
}

void TScreen::AddForm(TCustomForm* form) {
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end())
        forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    // The form has left the list by now, so a handler of OnActiveFormChange no longer finds it
    // there.
    if (activeForm_ == form)
        SetActiveForm(nullptr);
}

void TScreen::SetActiveForm(TCustomForm* form) {
    if (form == activeForm_)
        return;
    // Stored before the event, so the handler reads the new form from ActiveForm.
    activeForm_ = form;
    if (OnActiveFormChange)
        OnActiveFormChange(this);
}

}  // namespace corvane
