#pragma once
// The hall's windows on the offscreen harness with the shipped skins, the
// demo login server and web site on loopback ports of the system's choice,
// and a program folder whose login-server list points at that server.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/HallWindows/frmHall.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/QtHost.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/ProgramDataModule.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginServer.h"
#include "tools/WebSite/DemoWebSite.h"

class HallWindowFixture : public ::testing::Test {
protected:
    // What the login window hears of the hall.
    struct THeard {
        std::vector<std::string> errors;
        std::vector<int> finished;
        int updates = 0;
        bool Any() const { return !errors.empty() || !finished.empty(); }
    };

    void SetUp() override {
        module_ = std::make_unique<test_support::TProgramDataModule>();
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        server_ = std::make_unique<TLoginServer>(*store_, limits_, [] { return std::int64_t{0}; });
        ASSERT_TRUE(server_->Listen(0));
        site_ = std::make_unique<TDemoWebSite>(
            *store_,
            std::vector<TSiteRoom>{{1001, "演示房间", 10086, false, 1}, {1003, "音乐厅", 10088, false, 2}});
        ASSERT_TRUE(site_->Start(0));
        WriteServerList({"127.0.0.1"}, server_->Port());
    }

    void TearDown() override {
        // The windows go first: the data module's skins outlive them.
        for (auto* form : forms_)
            delete form;
        forms_.clear();
        site_->Stop();
        module_.reset();
    }

    void WriteServerList(const std::vector<std::string>& servers, std::uint16_t port) {
        std::ofstream file(folder_ / "loginsl.dat");
        file << "[server]\nServerCount=" << servers.size() << "\nServerPort=" << port << "\n";
        for (std::size_t n = 0; n < servers.size(); ++n)
            file << "Server" << n + 1 << "=" << servers[n] << "\n";
    }

    std::string Site() const { return "http://127.0.0.1:" + std::to_string(site_->Port()); }
    // The built-in site addresses, on the demo site's port.
    std::string SiteUrl(int index) const {
        std::string url = GetSiteUrl(index);
        const std::string builtIn = "http://127.0.0.1:18080";
        if (url.starts_with(builtIn))
            url = Site() + url.substr(builtIn.size());
        return url;
    }

    TfrmHall::TSettings Settings() {
        TfrmHall::TSettings settings;
        settings.ProgramFolder = folder_.Path();
        settings.SiteUrl = [this](int index) { return SiteUrl(index); };
        settings.OpenUrl = [this](const std::string& address) { opened_.push_back(address); };
        settings.CreateSocket = [] {
            return corvane::TInterfacePtr<ITarnwick>(TTarnwickSocket::Create().Get());
        };
        // The program's host: what the hall reads off the loop comes back on it.
        settings.Host = &host_;
        return settings;
    }

    TfrmHall* MakeHall() { return MakeHall(Settings()); }
    TfrmHall* MakeHall(TfrmHall::TSettings settings) {
        auto* hall = new TfrmHall(nullptr, std::move(settings));
        forms_.push_back(hall);
        hall->SetLoginWindow({[this](const std::string& text) { heard_.errors.push_back(text); },
                              [this](int result) { heard_.finished.push_back(result); },
                              [this] { ++heard_.updates; }});
        return hall;
    }

    void Forget(corvane::TCustomForm* form) { std::erase(forms_, form); }

    // Whether a request came on a link to `silent`, a server that never
    // answers: its asker is then connected and waiting.
    bool RequestArrives(QTcpServer& silent) {
        QTcpSocket* link = nullptr;
        return gui_.ProcessEventsUntil(
            [&] {
                if (link == nullptr && silent.hasPendingConnections())
                    link = silent.nextPendingConnection();
                return link != nullptr && link->bytesAvailable() > 0;
            },
            5000);
    }

    corvane::TGuiHarness gui_;
    corvane::TQtHost host_;
    TTempFolder folder_;
    std::unique_ptr<test_support::TProgramDataModule> module_;
    std::unique_ptr<TAccountStore> store_;
    TDemoRoomServer::TLimits limits_;
    std::unique_ptr<TLoginServer> server_;
    std::unique_ptr<TDemoWebSite> site_;
    std::vector<corvane::TCustomForm*> forms_;
    THeard heard_;
    std::vector<std::string> opened_;
};
