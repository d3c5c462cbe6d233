// Seeded random input over the skinned controls: resizes, outside scroll bars
// lying over their controls, mouse and keys, font and skin changes. After
// every step the event loop must come to rest; a watchdog thread ends the
// run when one step never returns. The seed comes from CORVANE_STRESS_SEED
// (default 47) and is printed with every failure, so a run can be replayed.

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "BoxFixture.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane::test {
namespace {

constexpr int kSteps = 400;
// Far below the watchdog's limit, so a control that repaints forever but still returns to the loop
// fails as an ordinary assertion.
constexpr int kRestDeadlineMs = 5000;
constexpr auto kWatchdogLimit = std::chrono::seconds(60);

// Aborts the process when no step finished for too long: a handler that
// never returns cannot fail a test any other way.
class TWatchdog {
public:
    explicit TWatchdog(unsigned seed) : seed_(seed), thread_([this] { Watch(); }) {}
    // The flag is set under the mutex so the watching thread cannot miss it. The inner block
    // releases the lock before the join, since that thread needs the mutex to wake up and leave
    // its loop.
    ~TWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // Progress is signalled by beats_ and not by step_, because the first call passes 0, the value
    // step_ already has.
    void Step(int step) {
        std::lock_guard lock(mutex_);
        step_ = step;
        ++beats_;
        wake_.notify_one();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const long before = beats_;
            // Waiting releases the mutex so that Step can get in. The predicate absorbs spurious
            // wake-ups, and the result is false only when the whole limit passed with no new beat
            // and no shutdown.
            if (!wake_.wait_for(lock, kWatchdogLimit, [&] { return done_ || beats_ != before; })) {
                std::fprintf(stderr, "hang: seed %u, step %d never ended\n", seed_, step_);
                std::abort();
            }
        }
    }

    unsigned seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    long beats_ = 0;
    int step_ = 0;
    bool done_ = false;
    // Declared last so that it is initialised last: the thread starts running Watch at once and
    // needs the mutex, the condition and the flags to exist.
    std::thread thread_;
};

// Counts every paint Qt delivers, to see when the loop has come to rest.
class TPaintCounter : public QObject {
public:
    // Installed on the application object, the filter sees events for every widget, not just for
    // one.
    TPaintCounter() { qApp->installEventFilter(this); }
    ~TPaintCounter() override { qApp->removeEventFilter(this); }
    long Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count_;
        // Returning false lets the event go on to its widget, so counting does not suppress
        // painting.
        return false;
    }

private:
    long count_ = 0;
};

// Text that does not start with a number gives seed 0; only an unset variable gives the default.
unsigned Seed() {
    const char* text = std::getenv("CORVANE_STRESS_SEED");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 47u;
}

class RandomInputStressTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        edit = Place<TskSkinEdit>(form, 10, 10, 120, 20, &skin);
        password = Place<TskSkinPasswordEdit>(form, 10, 40, 120, 21, &skin);
        combo = Place<TskSkinComboBox>(form, 10, 70, 120, 20, &skin);
        combo->SetStyle(skcbEditStyle);
        for (const char* item : {"Apple", "Banana", "Cherry", "Damson"})
            combo->Items().Add(item);
        memo = Place<TskSkinMemo>(form, 150, 10, 150, 100, &skin);
        list = new TskSkinListView(form);
        list->SetParent(form);
        list->SetBounds(150, 120, 200, 120);
        list->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Size"}) {
            TListColumn* c = list->Columns().Add();
            c->SetCaption(caption);
            c->SetWidth(90);
        }
        for (TskSkinScrollBar*& bar : bars) {
            bar = Place<TskSkinScrollBar>(form, 0, 0, 19, 80, &skin);
        }
        // Bars 0 and 1 belong to the memo, 2 and 3 to the list, the vertical one first in each
        // pair. PlaceBar calls in RandomStep rely on this order.
        bars[0]->SetKind(sbVertical);
        bars[2]->SetKind(sbVertical);
        memo->SetVScrollBar(bars[0]);
        memo->SetHScrollBar(bars[1]);
        list->SetVScrollBar(bars[2]);
        list->SetHScrollBar(bars[3]);
        gui.ProcessMessages();
    }

    std::vector<TWinControl*> Controls() {
        return {edit, password, combo, memo, list, bars[0], bars[1], bars[2], bars[3]};
    }

    // Returns 0 to n - 1, so n must be at least 1. Callers whose count can be zero have to guard
    // it themselves.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    // The braces fix the order of the two draws, x before y, which keeps a replay on the same
    // sequence.
    TPoint PointIn(TControl* c) { return {Pick(std::max(c->Width(), 1)), Pick(std::max(c->Height(), 1))}; }

    // Bars lie over their control or beside it, at random.
    void PlaceBar(TskSkinScrollBar* bar, TControl* over) {
        const bool vertical = bar->Kind() == sbVertical;
        // The offset runs from 10 pixels before the control's edge to 9 past its far side. For a
        // control at 150 that is 150 wide, x falls between 140 and 309.
        const int x = over->Left() + Pick(over->Width() + 20) - 10;
        const int y = over->Top() + Pick(over->Height() + 20) - 10;
        const int length = 20 + Pick(200);
        bar->SetBounds(x, y, vertical ? 19 : length, vertical ? length : 19);
        bar->BringToFront();
    }

    void RandomStep() {
        auto controls = Controls();
        TWinControl* c = controls[Pick(int(controls.size()))];
        switch (Pick(9)) {
            case 0:
                // Width and height are at least 1 but may be smaller than any border, and the
                // scroll bars can be chosen here too.
                c->SetBounds(Pick(300), Pick(240), 1 + Pick(260), 1 + Pick(200));
                break;
            case 1:
                PlaceBar(bars[Pick(2)], memo);
                PlaceBar(bars[2 + Pick(2)], list);
                break;
            case 2:
                gui.MouseMove(c, PointIn(c));
                break;
            case 3:
                gui.Click(c, PointIn(c));
                break;
            case 4:
                if (c->CanFocus())
                    c->SetFocus();
                gui.Type(c, std::string(1, char('a' + Pick(26))));
                break;
            case 5: {
                TListItem* item = list->Items().Add();
                item->SetCaption("row " + std::to_string(Pick(1000)));
                item->SubItems().Add(std::string(Pick(40), 'w'));
                // Deletes in about one step out of four, so the list tends to grow. The count
                // check keeps the argument of Pick above zero.
                if (Pick(4) == 0 && list->Items().Count() > 0)
                    list->Items().Delete(Pick(list->Items().Count()));
                break;
            }
            case 6:
                memo->SetText(std::string(Pick(400), 'x') + "\n" + std::string(Pick(40), 'y'));
                break;
            case 7:
                edit->DefaultFont().SetHeight(8 + Pick(30));
                edit->SetUseSkinFont(Pick(2) == 0);
                edit->ChangeSkinData();
                break;
            case 8: {
                // A null skin switches these four controls to their unskinned look; the password
                // field and the bars keep theirs throughout.
                TskSkinData* data = Pick(2) ? &skin : nullptr;
                edit->SetSkinData(data);
                memo->SetSkinData(data);
                combo->SetSkinData(data);
                list->SetSkinData(data);
                break;
            }
        }
    }

    // True when a whole pass of the event loop paints nothing.
    bool ComeToRest(TPaintCounter& paints) {
        // No count can equal -1, so the first check always fails and rest is only reported after a
        // second look finds the count unchanged.
        long seen = -1;
        return gui.ProcessEventsUntil(
            [&] {
                const bool still = paints.Count() == seen;
                seen = paints.Count();
                return still;
            },
            kRestDeadlineMs);
    }

    std::mt19937 random;
    TskSkinEdit* edit = nullptr;
    TskSkinPasswordEdit* password = nullptr;
    TskSkinComboBox* combo = nullptr;
    TskSkinMemo* memo = nullptr;
    TskSkinListView* list = nullptr;
    TskSkinScrollBar* bars[4] = {};
};

TEST_F(RandomInputStressTest, EveryStepEndsAndTheLoopComesToRest) {
    const unsigned seed = Seed();
    // Nothing in SetUp draws a random number, so seeding here covers the whole sequence.
    random.seed(seed);
    TWatchdog watchdog(seed);
    TPaintCounter paints;
    for (int step = 0; step < kSteps; ++step) {
        RandomStep();
        ASSERT_TRUE(ComeToRest(paints)) << "seed " << seed << ": still painting after step " << step;
        // Reported only once the loop is at rest, so the watchdog's time covers the step and its
        // repainting. A failed assertion returns from the body, and the destructor still stops the
        // thread.
        watchdog.Step(step);
    }
}

}  // namespace
}  // namespace corvane::test
