// The room's user list with 5,000 users: one second of a busy room (one user
// entering and one leaving every millisecond, the rank icons animating on
// the clock) per iteration, and a search over all 5,000, next to a plain
// QListWidget of the same nicknames filtered by hiding rows, in one run.
// Prints the time per update and the search / QListWidget ratio.

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <cstdio>
#include <deque>
#include <string>

#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "bench/RatioReporter.h"

namespace {

using namespace corvane;

constexpr int kUsers = 5000;
constexpr int kMillisecondsPerSecond = 1000;
const int kRoles[] = {1, 1, 1, 1, 25, 30, 49, 50, 60, 70, 80, 255};
const int kLevels[] = {100, 100, 100, 1010, 1020, 1030, 1040, 2010, 2015, 2025};
const char* const kSyllables[] = {"张", "王", "李", "赵", "刘", "陈", "杨", "黄", "周", "吴", "小", "大"};

TGuiHarness& Gui() {
    static TGuiHarness gui;
    return gui;
}

std::string Nickname(int n) {
    return std::string(kSyllables[n % 12]) + kSyllables[(n / 12) % 12] + kSyllables[(n / 144) % 12] +
           std::to_string(n);
}

class TRoom {
public:
    TRoom() {
        form_ = Gui().App().CreateForm<TForm>();
        form_->SetBounds(0, 0, 300, 600);
        auto* icons = new TImageList(form_);
        icons->SetSize(16, 16);
        panel_ = new TUserListPanel(form_);
        panel_->SetParent(form_);
        panel_->SetBounds(0, 0, 260, 560);
        panel_->SetImageLists(icons, nullptr, nullptr);
        form_->Show();
        for (int i = 0; i < kUsers; ++i)
            Enter();
    }
    ~TRoom() { delete form_; }
    TRoom(const TRoom&) = delete;
    TRoom& operator=(const TRoom&) = delete;

    void Enter() {
        const int id = nextId_++;
        panel_->AddUser(id, Nickname(id), -1, false, false, id % 5 == 0, id % 39, id % 9 == 0 ? 1 : -1, 0,
                        kLevels[id % 10], kRoles[id % 12]);
        present_.push_back(id);
    }
    void Leave() {
        panel_->RemoveUser(present_.front());
        present_.pop_front();
    }
    TUserListPanel& Panel() { return *panel_; }

private:
    TForm* form_ = nullptr;
    TUserListPanel* panel_ = nullptr;
    std::deque<int> present_;
    int nextId_ = 10000;
};

void UserListBusySecond(benchmark::State& state) {
    TRoom room;
    for (auto _ : state) {
        for (int ms = 0; ms < kMillisecondsPerSecond; ++ms) {
            room.Enter();
            room.Leave();
            Gui().Advance(1);
        }
    }
    const double updates = 2.0 * kMillisecondsPerSecond * static_cast<double>(state.iterations());
    state.counters["per_update"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const char* const kQueries[] = {"zw", "wang", "123", "lzd"};

void UserListSearch(benchmark::State& state) {
    TRoom room;
    TskSkinEdit* edit = room.Panel().SearchEdit();
    edit->SetFocus();
    Gui().ProcessMessages();
    int n = 0;
    for (auto _ : state) {
        edit->SetText(kQueries[n++ % 4]);  // a change the user made: refill and search
    }
}

void QListWidgetFilter(benchmark::State& state) {
    Gui();
    QListWidget list;
    list.resize(260, 560);
    for (int i = 0; i < kUsers; ++i)
        list.addItem(QString::fromStdString(Nickname(10000 + i)));
    list.show();
    int n = 0;
    for (auto _ : state) {
        const QString query = QString::fromLatin1(kQueries[n++ % 4]);
        for (int i = 0; i < list.count(); ++i) {
            QListWidgetItem* item = list.item(i);
            item->setHidden(!item->text().contains(query, Qt::CaseInsensitive));
        }
    }
}

BENCHMARK(UserListBusySecond)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(UserListSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(QListWidgetFilter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    corvane::bench::TRatioReporter reporter("UserListSearch", "QListWidgetFilter");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Ratio() > 0)
        std::printf("user search / QListWidget filter over %d users: %.2f\n", kUsers, reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}
