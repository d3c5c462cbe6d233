// Malformed packets for every command id the engine knows and some it does
// not: every truncation of a packet, random bodies, and counts and lengths at
// their extremes, fed to an engine in the room with users present and to
// engines that are not in the room. Nothing may crash or read outside the
// packet (the sanitizer build checks that), a packet too short for its handler
// is logged and dropped, and the engine works normally afterwards.
//
// The driver is seeded and bounded, so every run feeds the same packets.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/Corvane/Engine/EngineFixture.h"

namespace {

using TPacket = std::vector<std::uint8_t>;

// Past the largest answer the client reads (CMD_SYSTEM_NOTICE_EX, 532 bytes).
constexpr std::size_t MaxLength = 600;
// Offsets at which counts and text lengths sit in the answers' fixed parts.
constexpr std::size_t ExtremeFieldsEnd = 100;

// Counts and lengths at their extremes: each offset of the fixed part gets one.
const std::vector<std::uint32_t> ExtremeValues = {0x7FFFFFFF, 0xFFFFFFFF, 0x80000000, 0x0000FFFF};

const char* const LogPrefix = "Client Handle the Msg[0x";

// Ids outside the command table: below, between and above its ids.
const std::vector<std::uint32_t> UnknownIds = {0,      1,      0x2016,           0x201A,    0x2048,
                                               0x20B4, 0xFFFF, 0x10000 | 0x2045, 0xFFFFFFFF};

// The answers whose handler reads past the header: a header alone must be
// logged as too short. (The keepalive answer, the room broadcast, the reserved
// id, the release answer and "no right" carry nothing the client reads; the
// system notice for the horn view takes what text the packet holds; the login
// answer counts only while logging in.)
// clang-format off
const std::vector<std::uint32_t> AnswersWithBody = {
    CMD_MODIFY_INFO_ANS, CMD_SESSION_INFO, CMD_PUNISH_ANS, CMD_USER_PUNISHED,
    CMD_CHAT_MSG, CMD_TEMP_MANAGER_ADDED, CMD_USER_ENTER, CMD_USER_LIST,
    CMD_MIC_LIST, CMD_USER_LEAVE, CMD_GIFT_ANS, CMD_EXCHANGE_SCORE_ANS,
    CMD_REQUEST_VIDEO, CMD_ANSWER_VIDEO, CMD_ROOM_INFO_CHANGED, CMD_ROOM_MANAGER_ADDED,
    CMD_TEMP_MANAGER_REMOVED, CMD_GIFT_BROADCAST, CMD_HORN_ANS, CMD_HORN_MSG,
    CMD_SYSTEM_NOTICE_MSG, CMD_GIFT_GIVEN, CMD_TAKE_MIC_ANS, CMD_MIC_RELEASED,
    CMD_INVITE_TO_MIC_ANS, CMD_MIC_TAKEN, CMD_TEMP_NOTICE_MSG, CMD_CHAT_BAN_MSG,
    CMD_DICE_ANS, CMD_DICE_MSG, CMD_ADD_FAVORITE_ANS, CMD_GIFT_RECORD,
    CMD_QUERY_USER_INFO_ANS, CMD_CLOSE_VIDEO, CMD_CUT_PERSON_MIC, CMD_MIC_LIST_UPDATE,
    CMD_MIC_UPDATE, CMD_ROOM_NOTICE_MSG, CMD_SEAL_USER_ANS, CMD_SEAL_APPLIED,
    CMD_CLEAR_SEAL_ANS, CMD_SEAL_CLEARED, CMD_QUERY_USER_IP_ANS, CMD_USER_RENAMED,
    CMD_CASTLE_CHANGED, CMD_LUCKY_GIFT, CMD_GIVE_CHEQUE_ANS, CMD_CHEQUE_MSG,
    CMD_LUCKY_GIFT_MSG, CMD_WORLD_GIFT_MSG, CMD_SHAKE_WINDOW,
};
// clang-format on

std::string LogPrefixOf(std::uint32_t cmd) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%X]", LogPrefix, cmd);
    return text;
}

void Put32(TPacket& packet, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4 && at + i < packet.size(); ++i)
        packet[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Random packets whose bodies are sprinkled with values that steer handlers
// into their interesting paths: the ids of users present, small codes, and
// the extremes of counts and lengths.
class TPacketMaker {
public:
    TPacketMaker(std::uint32_t seed, std::vector<std::uint32_t> userIds)
        : rng_(seed), values_(std::move(userIds)) {
        values_.insert(values_.end(), {0u, 1u, 2u, 3u, 4u, 100u, 200u, 255u, 1022u, 2016u, 0xFFFFu, 0x10000u,
                                       0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu});
    }

    TPacket Make(std::uint32_t cmd, std::size_t length) {
        TPacket packet(length);
        for (auto& byte : packet)
            byte = static_cast<std::uint8_t>(rng_());
        for (std::size_t at = 20; at + 4 <= length; at += 2)
            if (rng_() % 5 == 0)
                Put32(packet, at, values_[rng_() % values_.size()]);
        Put32(packet, 0, PACKET_MARKER);
        Put32(packet, 4, cmd);
        return packet;
    }

    std::size_t Length(std::size_t max) { return rng_() % (max + 1); }

private:
    std::mt19937 rng_;
    std::vector<std::uint32_t> values_;
};

std::vector<std::uint32_t> EveryId() {
    std::vector<std::uint32_t> ids;
    for (const TCommandEntry& entry : CommandTable())
        ids.push_back(entry.Id);
    ids.insert(ids.end(), UnknownIds.begin(), UnknownIds.end());
    return ids;
}

}  // namespace

class DispatchFuzzTest : public EngineFixture {
protected:
    // Users of the room: myself, a castle king, a hidden user, a user on a
    // microphone and an ordinary one; the owner (5) among them.
    std::vector<TRoomUserInfo> RoomUsers() const {
        std::vector<TRoomUserInfo> users = {MakeUser(MyId, "我自己"), MakeUser(5, "房主", 100, 1022),
                                            MakeUser(21, "隐身"), MakeUser(22, "麦上"), MakeUser(23, "普通")};
        users[2].Hidden = 1;
        users[3].MicKind = 2;
        return users;
    }

    std::vector<std::uint32_t> RoomUserIds() const {
        std::vector<std::uint32_t> ids;
        for (const TRoomUserInfo& user : RoomUsers())
            ids.push_back(user.UserId);
        return ids;
    }

    void Deliver(const TPacket& packet) { socket_->DeliverPacket(packet); }

    // Truncations (every `lengthStep`-th length), random lengths and bodies,
    // and extreme values at each offset where counts and lengths sit, for
    // every id; the clock moves between ids so that queued gift lines are
    // drawn from whatever was queued.
    void Drive(std::uint32_t seed, std::size_t lengthStep, int randomPackets) {
        TPacketMaker maker(seed, RoomUserIds());
        for (std::uint32_t cmd : EveryId()) {
            SCOPED_TRACE(cmd);
            const TPacket whole = maker.Make(cmd, MaxLength + 1);
            for (std::size_t length = 0; length <= whole.size(); length += lengthStep)
                Deliver(TPacket(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            for (int i = 0; i < randomPackets; ++i)
                Deliver(maker.Make(cmd, maker.Length(MaxLength + 100)));
            for (std::size_t at = 20; at < ExtremeFieldsEnd; ++at) {
                TPacket packet = whole;
                Put32(packet, at, ExtremeValues[at % ExtremeValues.size()]);
                Deliver(packet);
            }
            for (const std::string& line : log_)
                ASSERT_EQ(line.rfind(LogPrefix, 0), 0u) << line;
            log_.clear();
            lines_.clear();
            host_.Advance(40);
        }
        EXPECT_TRUE(host_.Exceptions().empty());
    }

    // A user who enters after all that is listed and reported as usual.
    void ExpectUserEnterStillWorks() {
        lines_.clear();
        TRoomUserInfo late = MakeUser(9001, "后来者");
        Deliver(room_answers::UserEnter(late));
        ASSERT_NE(Engine().Users().FindUser(9001), nullptr);
        const auto entered = LinesOf("OnUserEnter");
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_EQ(entered[0].rfind("OnUserEnter 9001 \"后来者\"", 0), 0u) << entered[0];
    }
};

TEST_F(DispatchFuzzTest, AnEngineInTheRoomWithUsersSurvivesMalformedPackets) {
    EnterFully();
    Deliver(room_answers::UserList(RoomUsers()));
    Drive(20240611, 1, 60);

    ExpectUserEnterStillWorks();
    ASSERT_EQ(Engine().Phase(), TClientEngine::TPhase::InRoom);
    socket_->ClearRecord();
    engine_->QueryUserInfo(9001);
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_QUERY_USER_INFO});
    host_.Advance(TClientEngine::KeepaliveIntervalMs + 100);
    EXPECT_EQ(socket_->LastSent(CMD_KEEPALIVE).size(), 28u);
}

TEST_F(DispatchFuzzTest, EnginesOutsideTheRoomSurviveMalformedPacketsAndCanStillEnter) {
    struct TState {
        const char* Name;
        std::function<void()> Reach;
    };
    const std::vector<TState> states = {
        {"created", [] {}},
        {"logging in",
         [this] {
             StartEntering();
             socket_->DeliverConnectResult(0);
         }},
    };
    std::uint32_t seed = 7;
    for (const TState& state : states) {
        SCOPED_TRACE(state.Name);
        engine_.Reset();
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        state.Reach();
        Drive(seed++, 6, 30);

        lines_.clear();
        EnterFully();
        EXPECT_EQ(Engine().Phase(), TClientEngine::TPhase::InRoom);
        ExpectUserEnterStillWorks();
    }
}

TEST_F(DispatchFuzzTest, ShortPacketsAreLoggedAndDropped) {
    EnterFully();
    Deliver(room_answers::UserList(RoomUsers()));
    lines_.clear();
    log_.clear();

    // Too short for a header: logged, whatever the id.
    for (std::size_t length = 1; length < TMsgHeader::Size; ++length) {
        TPacket packet(length, 0);
        Put32(packet, 4, CMD_USER_ENTER);
        Deliver(packet);
        ASSERT_EQ(log_.size(), 1u) << length;
        EXPECT_EQ(log_[0].rfind(LogPrefix, 0), 0u) << log_[0];
        log_.clear();
    }

    // A header alone for an answer with a body: logged under its own id, and
    // nothing of it reaches the room window or the server.
    std::set<std::uint32_t> unlogged;
    for (std::uint32_t cmd : AnswersWithBody) {
        TPacket packet(TMsgHeader::Size, 0);
        Put32(packet, 0, PACKET_MARKER);
        Put32(packet, 4, cmd);
        socket_->ClearRecord();
        Deliver(packet);
        if (log_.size() != 1 || log_[0].rfind(LogPrefixOf(cmd), 0) != 0)
            unlogged.insert(cmd);
        EXPECT_TRUE(lines_.empty()) << CommandName(cmd) << ": " << lines_.front();
        EXPECT_TRUE(socket_->Sent().empty()) << CommandName(cmd);
        log_.clear();
        lines_.clear();
    }
    EXPECT_TRUE(unlogged.empty()) << "not logged: " << CommandName(*unlogged.begin()) << " and "
                                  << unlogged.size() - 1 << " more";

    // Ids nobody handles are ignored without a word.
    for (std::uint32_t cmd : UnknownIds) {
        TPacket packet(TMsgHeader::Size, 0);
        Put32(packet, 4, cmd);
        Deliver(packet);
    }
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(lines_.empty());
}
