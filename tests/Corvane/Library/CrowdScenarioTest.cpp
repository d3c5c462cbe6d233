// A crowded room: a window entering a room of 2,000 hears of every one of
// them, though the list does not fit one packet, and a window past the
// server's places is told that the room is full instead of waiting for
// nothing. The crowd is bare links that log in and enter by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Records/MyselfInfo.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"
#include "tests/support/RawLink.h"

using namespace engine_test;
using corvane::test::TRawLink;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::int32_t kFirstCrowdId = 40001;

// Members on bare links from many loopback addresses, each logged in and
// entered; what the room sends them is read now and then and forgotten.
class TCrowd {
public:
    TCrowd(std::uint16_t port, std::int32_t roomId, int count) : port_(port), roomId_(roomId) {
        for (int i = 0; i < count; ++i) {
            const std::string source = "127.0.2." + std::to_string(1 + i % 200);
            links_.push_back(std::make_unique<TRawLink>(source.c_str(), port_));
        }
    }

    bool LogIn() {
        // A link takes its login once its connection is through.
        std::vector<bool> sent(links_.size(), false);
        const bool allSent = PumpUntil(
            [&] {
                bool all = true;
                for (std::size_t i = 0; i < links_.size(); ++i) {
                    if (!sent[i])
                        sent[i] = links_[i]->Send(Login(Id(i)));
                    all = all && sent[i];
                }
                return all;
            },
            10000);
        if (!allSent)
            return false;
        return PumpUntil(
            [&] {
                for (auto& link : links_) {
                    link->Read();
                    if (link->Packets().empty())
                        return false;
                }
                return true;
            },
            30000);
    }

    bool EnterAll() {
        for (std::size_t i = 0; i < links_.size(); ++i) {
            if (!links_[i]->Send(Entry(*links_[i], Id(i))))
                return false;
            if (i % 64 == 63)
                Drain();
        }
        return true;
    }

    // Reads what came, keeping only the login answers.
    void Drain() {
        QCoreApplication::processEvents();
        for (auto& link : links_) {
            link->Read();
            link->KeepFirst();
        }
    }

    static std::int32_t Id(std::size_t i) { return kFirstCrowdId + static_cast<std::int32_t>(i); }

private:
    Bytes Login(std::int32_t userId) const {
        corvane::ByteWriter w(125);
        TMsgHeader header;
        header.Cmd = CMD_ROOM_LOGIN;
        header.Write(w);
        w.Seek(24).I32(userId).ShortString("0123456789abcdef0123456789abcdef", 33).ShortString("", 18);
        w.Seek(85).I32(roomId_).ShortString("", 33).U8(0).U8(0);
        return w.Take();
    }
    static Bytes Entry(const TRawLink& link, std::int32_t userId) {
        corvane::ByteReader answer(link.Packets().front());
        const std::uint32_t session = answer.Seek(20).U32();
        const TMyselfInfo myself = TMyselfInfo::Read(answer.Seek(267));
        corvane::ByteWriter w(62);
        TMsgHeader header;
        header.Cmd = CMD_ENTER_ROOM;
        header.SessionA = myself.SessionA;
        header.SessionB = myself.SessionB;
        header.Write(w);
        w.Seek(20).U32(session).I32(userId).ShortString(myself.EnterKey, 33);
        return w.Take();
    }

    std::uint16_t port_;
    std::int32_t roomId_;
    std::vector<std::unique_ptr<TRawLink>> links_;
};

class CrowdScenario : public RoomScenario {
protected:
    // The ids of the users the window was told of.
    static std::set<std::int32_t> UsersSeen(const TWindow& window) {
        std::set<std::int32_t> ids;
        for (const std::string& line : window.Starting("OnUserEnter "))
            ids.insert(std::stoi(line.substr(12)));
        return ids;
    }
};

}  // namespace

TEST_F(CrowdScenario, AWindowEnteringARoomOf2000HearsOfEveryone) {
    ASSERT_TRUE(corvane::test::AllowOpenFiles(8192)) << "the test holds about 4,000 descriptors";
    constexpr int kCrowd = 1999;
    TCrowd crowd(server_.Port(), RoomId, kCrowd);
    ASSERT_TRUE(crowd.LogIn());
    ASSERT_TRUE(crowd.EnterAll());
    ASSERT_TRUE(PumpUntil(
        [&] {
            crowd.Drain();
            return room_->Members().size() == static_cast<std::size_t>(kCrowd);
        },
        30000));

    TWindow& window = Enter(Ming);
    ASSERT_TRUE(PumpUntil([&] { return UsersSeen(window).size() >= kCrowd + 1u; }, 20000))
        << UsersSeen(window).size() << " users seen";
    std::set<std::int32_t> expected{Ming};
    for (std::size_t i = 0; i < kCrowd; ++i)
        expected.insert(TCrowd::Id(i));
    EXPECT_EQ(UsersSeen(window), expected);
    EXPECT_EQ(window.Starting("OnUserEnter ").size(), kCrowd + 1u) << "each user reported once";
}

TEST_F(CrowdScenario, AWindowPastTheServersPlacesIsToldTheRoomIsFull) {
    TDemoRoomServer::TLimits limits;
    limits.MaxLinks = 2;
    server_.ServeWithLimits(limits, [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
    Enter(Ming);
    Enter(Hong);
    auto late = std::make_unique<TWindow>(createEngine_);
    late->engine->AddServerAddress(Loopback(1));
    StartEntering(*late, RoomId, Owner);
    ASSERT_TRUE(WaitLine(*late, "OnEnterFailed"));
    EXPECT_EQ(late->Starting("OnEnterFailed"),
              std::vector<std::string>{"OnEnterFailed \"" + std::string(TDemoRoom::RoomFullText) + "\""});
    EXPECT_EQ(room_->ConnectionOf(Owner), 0);
}
