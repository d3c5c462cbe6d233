// A call posted after the paints runs once the repaint asked for before it
// is done, where a plain queued call would run first.

#include "Client/Program/PostedAfterPaints.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "Platform/Gui/Testing/GuiHarness.h"

namespace {

// Paints and posted calls write to one shared log, so the test can compare the order in which the
// event loop ran them.
class TLoggedWidget : public QWidget {
public:
    explicit TLoggedWidget(std::vector<std::string>& log) : log_(log) {}

protected:
    void paintEvent(QPaintEvent*) override { log_.push_back("paint"); }

private:
    // Held by reference, so the log must outlive the widget; the test declares it first.
    std::vector<std::string>& log_;
};

TEST(PostedAfterPaintsTest, RunsAfterTheRepaintAskedBeforeIt) {
    corvane::TGuiHarness gui;
    std::vector<std::string> log;
    TLoggedWidget widget(log);
    widget.resize(40, 30);
    widget.show();
    const QDeadlineTimer deadline(10000);
    while (log.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(log.empty()) << "the widget never painted";
    // Drops the paints that showing the widget caused, leaving only the repaint requested next.
    log.clear();
    widget.update();
    TPostedAfterPaints::Post([&] { log.push_back("after paints"); });
    // Posted last but expected first, which shows that the repaint was still pending when queued
    // calls ran.
    QMetaObject::invokeMethod(
        &widget, [&] { log.push_back("queued"); }, Qt::QueuedConnection);
    // Shares the ten seconds with the first wait; on expiry the comparison below fails.
    while (log.size() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "paint", "after paints"}));
}

}  // namespace
