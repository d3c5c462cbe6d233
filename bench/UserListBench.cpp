// The room's user list with 5,000 users: one second of a busy room (one user
// entering and one leaving every millisecond, the rank icons animating on
// the clock) per iteration, and searches typed letter by letter over all
// 5,000, next to a plain QListWidget of the same nicknames filtered by hiding
// rows with the same matching (nickname, id, pinyin initials and syllables,
// microphone and title), in one run. Prints the time per update and the
// search / QListWidget ratio.

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <cstdio>
#include <deque>
#include <string>

#include "Client/ClientUI/Pinyin/IMCode.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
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

// What a user types: each query letter by letter, then the box emptied.
const char* const kTyped[] = {"w", "wa", "wan", "wang", "",  "l",  "lz",  "lzd",
                              "",  "z",  "zw",  "",     "1", "12", "123", ""};
constexpr int kTypedCount = sizeof kTyped / sizeof kTyped[0];

void UserListSearch(benchmark::State& state) {
    TRoom room;
    TskSkinEdit* edit = room.Panel().SearchEdit();
    edit->SetFocus();
    Gui().ProcessMessages();
    int n = 0;
    for (auto _ : state) {
        edit->SetText(kTyped[n++ % kTypedCount]);  // a change the user made
    }
}

// The same search in plain Qt: every row's readings worked out once when it
// is added (the nickname and id, the pinyin initials and syllables, the
// microphone and title texts, lower-cased), each change filters all rows.
enum TReadingRole { InitialsRole = Qt::UserRole, FullPinyinRole, ExtraRole };

void QListWidgetFilter(benchmark::State& state) {
    Gui();
    QListWidget list;
    list.resize(260, 560);
    for (int i = 0; i < kUsers; ++i) {
        const int id = 10000 + i;
        const std::string text = Nickname(id) + "\t" + std::to_string(id);
        auto* item = new QListWidgetItem(QString::fromStdString(Nickname(id)), &list);
        item->setData(Qt::ToolTipRole, QString::fromStdString(text).toLower());
        item->setData(InitialsRole,
                      QString::fromStdString(GbkToPinyin(text, kPinyinMarkUnknown, 255)).toLower());
        item->setData(FullPinyinRole,
                      QString::fromStdString(GbkToPinyin(text, kPinyinWholeSyllables, 255)).toLower());
        const std::string extra = std::string(id % 5 == 0 ? "摄像头" : "") + "\t" +
                                  GetUserTitle(static_cast<std::uint8_t>(kRoles[id % 12]),
                                               static_cast<std::uint16_t>(kLevels[id % 10]), 0);
        item->setData(ExtraRole, QString::fromStdString(extra).toLower());
    }
    list.show();
    int n = 0;
    for (auto _ : state) {
        const QString query = QString::fromUtf8(kTyped[n++ % kTypedCount]).toLower();
        for (int i = 0; i < list.count(); ++i) {
            QListWidgetItem* item = list.item(i);
            const bool match = query.isEmpty() || item->data(Qt::ToolTipRole).toString().contains(query) ||
                               item->data(InitialsRole).toString().contains(query) ||
                               item->data(FullPinyinRole).toString().contains(query) ||
                               item->data(ExtraRole).toString().contains(query);
            item->setHidden(!match);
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
