// The start-up order with parts that record what happens to them: created in
// order, the message loop only after the login window's result 1, and
// everything gone in the reverse order, the data module last.

#include "Client/Program/ClientStartup.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

using TLog = std::vector<std::string>;

struct TNoLogin : ILoginHall {
    void ConnectLoginServer(const std::string&, const std::string&) override {}
    bool LockAccount(const std::string&) override { return true; }
    void ReleaseAccountMutex() override {}
};

// A form that logs its end under a name.
class TLoggedForm : public TForm {
public:
    TLoggedForm(TLog& log, std::string name) : TForm(nullptr), log_(log), name_(std::move(name)) {}
    ~TLoggedForm() override { log_.push_back("~" + name_); }

private:
    TLog& log_;
    std::string name_;
};

std::unique_ptr<TCustomForm> LoggedForm(TLog& log, const std::string& name) {
    return std::make_unique<TLoggedForm>(log, name);
}

struct TRecordedHall : IStartupHall {
    TRecordedHall(TLog& log) : log_(log), form_(LoggedForm(log, "hall")) {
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
    TNoLogin login_;
};

struct TStartCase {
    const char* name;
    TModalResult login;
    TLog expected;
};

class ClientStartupTest : public ::testing::TestWithParam<TStartCase> {
protected:
    TClientStartup::TParts Parts() {
        TClientStartup::TParts parts;
        parts.CreateDataModule = [this] { log_.push_back("data module"); };
        parts.CreateHall = [this] {
            log_.push_back("hall");
            return std::make_unique<TRecordedHall>(log_);
        };
        parts.CreateLogin = [this](IStartupHall& hall) {
            log_.push_back(hall.Form().Visible() ? "login (hall shown)" : "login");
            auto login = LoggedForm(log_, "login");
            TCustomForm* form = login.get();
            const TModalResult result = GetParam().login;
            form->OnShow = [this, form, result](TObject*) {
                log_.push_back("login shown");
                QTimer::singleShot(0, [form, result] { form->SetModalResult(result); });
            };
            return login;
        };
        parts.CreateSimpleGift = [this] {
            log_.push_back("simple gift");
            return LoggedForm(log_, "simple gift");
        };
        parts.DestroyDataModule = [this] { log_.push_back("~data module"); };
        return parts;
    }

    TGuiHarness gui_;
    TLog log_;
};

TEST_P(ClientStartupTest, CreatesInOrderRunsTheHallOnlyAfterALoginAndEndsInReverse) {
    TClientStartup startup(gui_.App(), Parts());
    EXPECT_EQ(startup.Run(), GetParam().login);
    EXPECT_EQ(log_, GetParam().expected);
    EXPECT_EQ(startup.Hall(), nullptr);
    EXPECT_EQ(gui_.App().MainForm(), nullptr);
}

const TLog kCreated{"data module", "hall", "login", "simple gift", "login shown"};
const TLog kDestroyed{"~simple gift", "~login", "~hall", "~data module"};

TLog Joined(std::initializer_list<TLog> parts) {
    TLog all;
    for (const TLog& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(LoginResults, ClientStartupTest,
                         ::testing::Values(TStartCase{"LoggedIn", mrOk,
                                                      Joined({kCreated, {"hall shown"}, kDestroyed})},
                                           TStartCase{"Closed", mrCancel, Joined({kCreated, kDestroyed})},
                                           TStartCase{"Other", mrAbort, Joined({kCreated, kDestroyed})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
