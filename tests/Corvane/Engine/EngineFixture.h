#pragma once
// An engine on a manual host and a fake socket, with a printing sink whose
// lines the tests compare.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/ClientEngine.h"
#include "Platform/Host/ManualHost.h"
#include "tests/support/Engine/FakeSocket.h"
#include "tools/RoomAnswers/RoomAnswers.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

// 10.0.0.N in network byte order.
constexpr std::uint32_t ServerIp(std::uint8_t n) {
    // The first octet sits in the lowest byte, which a little-endian host stores first:
    // ServerIp(1) is 0x0100000A, bytes 0A 00 00 01.
    return 10u | (n << 24);
}

inline TRoomUserInfo MakeUser(std::uint32_t id, std::string nick, std::uint16_t role = 1,
                              std::uint16_t level = 100) {
    TRoomUserInfo user;
    user.UserId = id;
    user.Nickname = std::move(nick);
    user.Role = role;
    user.Level = level;
    return user;
}

class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::int32_t MyId = 1001;
    static constexpr std::int32_t RoomId = 77;
    static constexpr std::uint16_t Port = 7400;

    EngineFixture()
        : host_("/prog/", 1000), sink_([this](const std::string& line) { lines_.push_back(line); }) {
        socket_ = corvane::TInterfacePtr<TFakeSocket>(new TFakeSocket());
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
    }

    // Also used by derived fixtures to replace the engine on the same socket. The sink is passed
    // as the address of a pointer, so sinkVar_ must stay in place as long as the engine.
    void CreateEngine(corvane::TInterfacePtr<ITarnwick> socket) {
        TClientEngine::TOptions options;
        options.MacAddress = "00-11-22-33-44-55";
        options.Log = [this](const std::string& line) { log_.push_back(line); };
        engine_ = TClientEngine::Create(host_, std::move(socket), std::move(options));
        engine_->SetViewSink(&sinkVar_);
    }

    // The cast holds because CreateEngine fills engine_ with a TClientEngine; after a Reset there
    // is no object to refer to.
    TClientEngine& Engine() { return *static_cast<TClientEngine*>(engine_.Get()); }

    // Asks to enter with the given servers; nothing is answered yet.
    void StartEntering(std::initializer_list<std::uint8_t> servers = {1}) {
        for (std::uint8_t n : servers)
            engine_->AddServerAddress(ServerIp(n));
        engine_->EnterRoom(RoomId, MyId, "roompw", "0123456789abcdef0123456789abcdef", Port, 0);
    }

    TRoomInfo Room() const {
        TRoomInfo room;
        room.RoomId = RoomId;
        room.RoomName = "大厅一";
        room.OwnerId = 5;
        room.GiftIntervalMs = 100;
        room.ShowEnterLeave = 1;
        return room;
    }

    TMyselfInfo Me() const {
        TMyselfInfo me;
        me.UserId = MyId;
        me.Nickname = "我自己";
        me.EnterKey = "key-42";
        me.Gold = 500;
        me.Score = 60;
        me.Role = 1;
        me.Level = 100;
        return me;
    }

    // Enters the room through the first server.
    void EnterFully(const TRoomInfo& room) {
        StartEntering();
        socket_->DeliverConnectResult(0);
        socket_->DeliverPacket(room_answers::LoginAccepted(9999, room, Me()));
        lines_.clear();
        socket_->ClearRecord();
    }
    void EnterFully() { EnterFully(Room()); }

    // Leaves lines_ empty, so each call returns the lines printed since the previous one.
    std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }
    // Lines that start with `method`.
    std::vector<std::string> LinesOf(const std::string& method) const {
        std::vector<std::string> out;
        // The added space keeps a method name from matching a longer name that begins with it.
        for (const auto& line : lines_)
            if (line.rfind(method + " ", 0) == 0 || line == method)
                out.push_back(line);
        return out;
    }

    // Members are destroyed in reverse order: engine_ goes first, while the socket, sink, line
    // buffers and host still exist.
    corvane::TManualHost host_;
    std::vector<std::string> lines_;
    std::vector<std::string> log_;
    TViewSinkPrinter sink_;
    IClientViewSink* sinkVar_ = &sink_;
    corvane::TInterfacePtr<TFakeSocket> socket_;
    corvane::TInterfacePtr<IClientEngine> engine_;
};
