#pragma once
// A call run from the event loop once the repaints asked for before it are
// done. Qt posts its windows' update requests below the normal priority, so
// a plain post (or a queued call) would run before them: this one is posted
// lower still.

#include <QObject>
#include <functional>

class TPostedAfterPaints final : public QObject {
public:
    static void Post(std::function<void()> call);

protected:
    bool event(QEvent* event) override;

private:
    explicit TPostedAfterPaints(std::function<void()> call);

    std::function<void()> call_;
};
