#include "Client/Program/PostedAfterPaints.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace {

constexpr QEvent::Type kRun = QEvent::User;
// Below Qt::LowEventPriority, at which update requests are posted.
constexpr int kBelowPaints = Qt::LowEventPriority - 1;

}  // namespace

// Owned by the application until it runs, so that a call that never comes
// to run is freed with it.
TPostedAfterPaints::TPostedAfterPaints(std::function<void()> call)
    : QObject(QCoreApplication::instance()), call_(std::move(call)) {}

void TPostedAfterPaints::Post(std::function<void()> call) {
    QCoreApplication::postEvent(new TPostedAfterPaints(std::move(call)), new QEvent(kRun), kBelowPaints);
}

bool TPostedAfterPaints::event(QEvent* event) {
    if (event->type() != kRun)
        return QObject::event(event);
    const std::function<void()> call = std::exchange(call_, nullptr);
    deleteLater();
    if (call)
        call();
    return true;
}
