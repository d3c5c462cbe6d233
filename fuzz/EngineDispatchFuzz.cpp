// The room engine's incoming packets through its public interface: a fake
// socket delivers them to an engine that is still logging in or one in the
// room with users present, and a recording sink takes every event. Nothing
// may crash, and every chat line stays free of scripts.
//
// Input: one byte (bit 0: in the room; bits 1-7: milliseconds to advance the
// host between packets, times 20), then packets, each a 16-bit little-endian
// length and that many bytes.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/ClientEngine.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"
#include "Platform/Host/ManualHost.h"
#include "ScriptUrl.h"
#include "tests/Corvane/Html/HtmlTokenizer.h"
#include "tests/support/Engine/FakeSocket.h"
#include "tools/RoomAnswers/RoomAnswers.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace {

constexpr std::int32_t MyId = 1001;
constexpr std::int32_t RoomId = 77;

TRoomInfo Room() {
    TRoomInfo room;
    room.RoomId = RoomId;
    room.RoomName = "大厅一";
    room.OwnerId = 5;
    room.GiftIntervalMs = 100;
    room.ShowEnterLeave = 1;
    return room;
}

TMyselfInfo Me() {
    TMyselfInfo me;
    me.UserId = MyId;
    me.Nickname = "我自己";
    me.Gold = 500;
    me.Score = 60;
    me.Role = 1;
    me.Level = 100;
    return me;
}

std::vector<TRoomUserInfo> Users() {
    std::vector<TRoomUserInfo> users;
    const std::pair<std::uint32_t, const char*> people[] = {
        {MyId, "我自己"}, {5, "房主"}, {11, "甲"}, {12, "乙"}};
    for (const auto& [id, nick] : people) {
        TRoomUserInfo user;
        user.UserId = id;
        user.Nickname = nick;
        user.Role = 1;
        user.Level = 100;
        users.push_back(user);
    }
    return users;
}

// What the room window must never be handed in a chat line.
void CheckLine(const std::string& line) {
    if (line.rfind("OnChatLine ", 0) != 0 && line.rfind("OnRollingTip ", 0) != 0)
        return;
    const std::string lower = corvane::AsciiLower(line);
    FUZZ_CHECK(lower.find("<script") == std::string::npos);
    // A script address in a link or picture; the words as text are inert.
    corvane::THtmlTokenizer tokens(line);
    corvane::THtmlToken token;
    while (tokens.Next(token))
        for (const auto& [name, value] : token.Tag.Attributes)
            FUZZ_CHECK(!IsScriptUrl(value));
    FUZZ_CHECK(lower.find("<iframe") == std::string::npos);
    // Markup the engine writes is whole: a text cut short inside a tag (at a
    // zero byte, say) would leave a "<" without its ">".
    FUZZ_CHECK(std::count(line.begin(), line.end(), '<') == std::count(line.begin(), line.end(), '>'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool inRoom = (data[0] & 1) != 0;
    const std::uint32_t stepMs = (data[0] >> 1) * 20u;

    corvane::TManualHost host("/prog/", 1000);
    TViewSinkPrinter sink(CheckLine);
    IClientViewSink* sinkVar = &sink;
    corvane::TInterfacePtr<TFakeSocket> socket(new TFakeSocket());
    TClientEngine::TOptions options;
    options.MacAddress = "00-11-22-33-44-55";
    options.Log = [](const std::string&) {};
    corvane::TInterfacePtr<IClientEngine> engine =
        TClientEngine::Create(host, corvane::TInterfacePtr<ITarnwick>(socket.Get()), std::move(options));
    engine->SetViewSink(&sinkVar);
    engine->AddServerAddress(10u | (1u << 24));
    engine->EnterRoom(RoomId, MyId, "roompw", "0123456789abcdef0123456789abcdef", 7400, 0);
    socket->DeliverConnectResult(0);
    if (inRoom) {
        socket->DeliverPacket(room_answers::LoginAccepted(9999, Room(), Me()));
        const std::vector<TRoomUserInfo> users = Users();
        socket->DeliverPacket(room_answers::UserList(users));
    }

    for (std::size_t pos = 1; pos + 2 <= size;) {
        const std::size_t length = data[pos] | (data[pos + 1] << 8);
        pos += 2;
        const std::size_t take = std::min(length, size - pos);
        // The socket library never hands out an empty packet.
        if (take > 0)
            socket->DeliverPacket(std::vector<std::uint8_t>(data + pos, data + pos + take));
        pos += take;
        if (stepMs != 0)
            host.Advance(stepMs);
    }
    host.Advance(1000);
    engine->LeaveRoom();
    host.RunPending();
    return 0;
}
