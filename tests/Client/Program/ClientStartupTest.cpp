// The start-up order with parts that record what happens to them: the data
// module, the login window, then (once the login window has painted, or at
// once when a login asks for it) the hall and the quick-gift pop-up; the
// message loop only after the login window's result 1, and everything gone
// in a fixed order, the data module last.

#include "Client/Program/ClientStartup.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

using TLog = std::vector<std::string>;

// The hall's side of the login: logs what it is asked.
struct TLoggedLogin : ILoginHall {
    explicit TLoggedLogin(TLog& log) : log_(log) {}
    void ConnectLoginServer(const std::string& account, const std::string&) override {
        log_.push_back("connect " + account);
    }
    bool LockAccount(const std::string& account) override {
        log_.push_back("lock " + account);
        return true;
    }
    void ReleaseAccountMutex() override { log_.push_back("release"); }
    TLog& log_;
};

// A form that logs its end under a name, counts its paints and calls
// OnFirstPaint after its first.
class TLoggedForm : public TForm {
public:
    TLoggedForm(TLog& log, std::string name) : TForm(nullptr), log_(log), name_(std::move(name)) {
        WindowProc = [this, own = WindowProc](TMessage& m) {
            own(m);
            if (m.Msg == WM_PAINT && ++paints == 1 && OnFirstPaint)
                OnFirstPaint();
        };
    }
    ~TLoggedForm() override { log_.push_back("~" + name_); }

    int paints = 0;
    std::function<void()> OnFirstPaint;

private:
    TLog& log_;
    std::string name_;
};

struct TRecordedHall : IStartupHall {
    explicit TRecordedHall(TLog& log)
        : log_(log), form_(std::make_unique<TLoggedForm>(log, "hall")), login_(log) {
        // Shown means the loop runs: the user closes the hall at once.
        form_->OnShow = [this](TObject*) {
            log_.push_back("hall shown");
            QTimer::singleShot(0, [this] { form_->Close(); });
        };
    }
    TCustomForm& Form() override { return *form_; }
    ILoginHall& LoginHall() override { return login_; }

    TLog& log_;
    std::unique_ptr<TCustomForm> form_;
    TLoggedLogin login_;
};

// What the login window does once it shows.
enum class TLoginAct {
    AnswerOnceTheHallExists,  // the user answers while the hall is being built
    LogInAtOnce,              // a login before the first paint
    ReleaseAtOnce,            // the lock let go before there is a hall
};

struct TStartCase {
    const char* name;
    TModalResult login;
    TLoginAct act;
    TLog expected;
};

class ClientStartupTest : public ::testing::TestWithParam<TStartCase> {
protected:
    TClientStartup::TParts Parts() {
        TClientStartup::TParts parts;
        parts.CreateDataModule = [this] { log_.push_back("data module"); };
        parts.CreateHall = [this] {
            log_.push_back(login_ && login_->paints > 0 ? "hall (login painted)" : "hall");
            return std::make_unique<TRecordedHall>(log_);
        };
        parts.CreateLogin = [this](ILoginHall& hall) {
            log_.push_back("login");
            auto login = std::make_unique<TLoggedForm>(log_, "login");
            login_ = login.get();
            login->OnShow = [this, &hall](TObject*) {
                log_.push_back("login shown");
                Act(hall);
            };
            return login;
        };
        parts.BindLogin = [this](IStartupHall&, TCustomForm& login) {
            log_.push_back(&login == login_ ? "bound" : "bound elsewhere");
        };
        parts.CreateSimpleGift = [this] {
            log_.push_back("simple gift");
            return std::make_unique<TLoggedForm>(log_, "simple gift");
        };
        parts.DestroyDataModule = [this] { log_.push_back("~data module"); };
        parts.Post = [](std::function<void()> call) { QTimer::singleShot(0, std::move(call)); };
        return parts;
    }

    void Act(ILoginHall& hall) {
        switch (GetParam().act) {
            case TLoginAct::LogInAtOnce:
                hall.LockAccount("10001");
                hall.ConnectLoginServer("10001", "pw");
                break;
            case TLoginAct::ReleaseAtOnce:
                hall.ReleaseAccountMutex();
                break;
            case TLoginAct::AnswerOnceTheHallExists:
                break;
        }
        AnswerOnceTheHallExists();
    }

    // Answers once the hall exists, or after a deadline (the log then tells).
    void AnswerOnceTheHallExists() {
        QTimer::singleShot(1, [this] {
            if ((!startup_ || !startup_->Hall()) && !deadline_.hasExpired()) {
                AnswerOnceTheHallExists();
                return;
            }
            login_->SetModalResult(GetParam().login);
        });
    }

    TGuiHarness gui_;
    TLog log_;
    TLoggedForm* login_ = nullptr;
    TClientStartup* startup_ = nullptr;
    QDeadlineTimer deadline_{20000};
};

TEST_P(ClientStartupTest, BuildsTheHallAfterTheLoginWindowRunsItOnlyAfterALoginAndEndsInOrder) {
    TClientStartup startup(gui_.App(), Parts());
    startup_ = &startup;
    EXPECT_EQ(startup.Run(), GetParam().login);
    EXPECT_EQ(log_, GetParam().expected);
    EXPECT_EQ(startup.Hall(), nullptr);
    EXPECT_EQ(gui_.App().MainForm(), nullptr);
}

const TLog kPainted{"data module", "login", "login shown", "hall (login painted)", "bound", "simple gift"};
const TLog kAsked{"data module", "login",       "login shown", "hall",
                  "bound",       "simple gift", "lock 10001",  "connect 10001"};
const TLog kReleased{"data module", "login", "login shown", "hall (login painted)", "bound", "simple gift"};
const TLog kDestroyed{"~simple gift", "~login", "~hall", "~data module"};

TLog Joined(std::initializer_list<TLog> parts) {
    TLog all;
    for (const TLog& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    LoginResults, ClientStartupTest,
    ::testing::Values(
        TStartCase{"LoggedIn", mrOk, TLoginAct::AnswerOnceTheHallExists,
                   Joined({kPainted, {"hall shown"}, kDestroyed})},
        TStartCase{"Closed", mrCancel, TLoginAct::AnswerOnceTheHallExists, Joined({kPainted, kDestroyed})},
        TStartCase{"Other", mrAbort, TLoginAct::AnswerOnceTheHallExists, Joined({kPainted, kDestroyed})},
        // A login before the first paint builds the hall for itself, once.
        TStartCase{"LoginBeforeThePaint", mrOk, TLoginAct::LogInAtOnce,
                   Joined({kAsked, {"hall shown"}, kDestroyed})},
        // Without a hall there is no lock to let go; the hall still follows the paint.
        TStartCase{"ReleaseBeforeTheHall", mrCancel, TLoginAct::ReleaseAtOnce,
                   Joined({kReleased, kDestroyed})}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the login window tells when its look is final (its banner page
// came), the hall waits for that rather than for its first paint.
TEST(ClientStartupWithASettlingLogin, BuildsTheHallOnceTheLoginWindowHasSettled) {
    TGuiHarness gui;
    TLog log;
    std::function<void()> settle;
    TClientStartup* running = nullptr;
    TClientStartup::TParts parts;
    parts.CreateHall = [&] {
        log.push_back("hall");
        return std::make_unique<TRecordedHall>(log);
    };
    parts.CreateLogin = [&](ILoginHall&) {
        log.push_back("login");
        auto login = std::make_unique<TLoggedForm>(log, "login");
        TLoggedForm* form = login.get();
        // Painted, and the loop went round a while after: still no hall.
        form->OnFirstPaint = [&, form] {
            QTimer::singleShot(50, [&, form] {
                log.push_back(running->Hall() ? "painted, hall built" : "painted, no hall");
                settle();
                QTimer::singleShot(0, [form] { form->SetModalResult(mrCancel); });
            });
        };
        return login;
    };
    parts.BindLogin = [&](IStartupHall&, TCustomForm&) { log.push_back("bound"); };
    parts.Post = [](std::function<void()> call) { QTimer::singleShot(0, std::move(call)); };
    parts.WhenLoginSettled = [&](TCustomForm&, std::function<void()> settled) {
        log.push_back("asked to settle");
        settle = [&log, settled] {
            log.push_back("settled");
            settled();
        };
    };
    TClientStartup startup(gui.App(), std::move(parts));
    running = &startup;
    EXPECT_EQ(startup.Run(), mrCancel);
    EXPECT_EQ(log, (TLog{"login", "asked to settle", "painted, no hall", "settled", "hall", "bound", "~login",
                         "~hall"}));
}

// Without a way to post, the hall comes first, as it must exist for the login.
TEST(ClientStartupWithoutPosting, BuildsTheHallBeforeTheLoginWindow) {
    TGuiHarness gui;
    TLog log;
    TClientStartup::TParts parts;
    parts.CreateDataModule = [&] { log.push_back("data module"); };
    parts.CreateHall = [&] {
        log.push_back("hall");
        return std::make_unique<TRecordedHall>(log);
    };
    parts.CreateLogin = [&](ILoginHall&) {
        log.push_back("login");
        auto login = std::make_unique<TLoggedForm>(log, "login");
        TCustomForm* form = login.get();
        form->OnShow = [&log, form](TObject*) {
            log.push_back("login shown");
            QTimer::singleShot(0, [form] { form->SetModalResult(mrCancel); });
        };
        return login;
    };
    parts.BindLogin = [&](IStartupHall&, TCustomForm&) { log.push_back("bound"); };
    parts.CreateSimpleGift = [&] {
        log.push_back("simple gift");
        return std::make_unique<TLoggedForm>(log, "simple gift");
    };
    TClientStartup startup(gui.App(), std::move(parts));
    EXPECT_EQ(startup.Run(), mrCancel);
    EXPECT_EQ(log, (TLog{"data module", "hall", "login", "bound", "simple gift", "login shown",
                         "~simple gift", "~login", "~hall"}));
}

}  // namespace
