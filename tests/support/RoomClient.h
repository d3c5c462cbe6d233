#pragma once
// A client of the demo room made of bytes: it logs in and enters with
// requests built by hand, keeps every packet the room sends it, and builds
// further requests with its session values. The room's tests speak to the
// room through it over loopback.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RecordingSocketSink.h"

namespace room_test {

using Bytes = std::vector<std::uint8_t>;

// The packet header of an answer, for writing the bytes a test expects.
inline corvane::ByteWriter Expected(std::uint32_t cmd, std::size_t size) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.Write(w);
    return w;
}

// A packet kept together with a reader over it: a reader over a temporary
// packet would read freed memory.
struct TPacketStore {
    std::vector<std::uint8_t> Packet;
};
class TPacketReader : private TPacketStore, public corvane::ByteReader {
public:
    explicit TPacketReader(std::vector<std::uint8_t> packet)
        : TPacketStore{std::move(packet)}, corvane::ByteReader(std::span<const std::uint8_t>(Packet)) {}
    TPacketReader(const TPacketReader&) = delete;
    TPacketReader& operator=(const TPacketReader&) = delete;
};

class TRoomClient {
public:
    explicit TRoomClient(std::int32_t userId) : userId_(userId) { socket_->SetSink(sink_.Get()); }
    ~TRoomClient() {
        socket_->SetSink(nullptr);
        socket_->Close(0);
    }

    std::int32_t UserId() const { return userId_; }
    // The password digest of the room login (the store's rooms check it).
    void SetDigest(std::string digest) { digest_ = std::move(digest); }
    // The room's password the login carries (none unless set).
    void SetRoomPassword(std::string password) { roomPassword_ = std::move(password); }
    std::uint32_t Session() const { return session_; }

    bool Connect(std::uint16_t port) {
        socket_->Connect("127.0.0.1", port);
        return corvane::test::PumpUntil([&] { return !sink_->events.empty(); }) &&
               sink_->events[0].code == tarnwick::ConnectOk;
    }

    // The room login as the engine sends it.
    void SendLogin(std::int32_t roomId, const std::string& mac = "00-11-22-33-44-55") {
        corvane::ByteWriter w = Request(CMD_ROOM_LOGIN, 125, false);
        w.Seek(24).I32(userId_).ShortString(digest_, 33).ShortString(mac, 18);
        w.Seek(85).I32(roomId).ShortString(roomPassword_, 33).U8(0).U8(0);
        Send(w.Take());
    }

    // Logs in and enters; true once the user list has come.
    bool Enter(std::uint16_t port, std::int32_t roomId, const std::string& mac = "00-11-22-33-44-55") {
        if (!Connect(port))
            return false;
        SendLogin(roomId, mac);
        if (!WaitFor(CMD_ROOM_LOGIN_ANS))
            return false;
        TPacketReader answer(Last(CMD_ROOM_LOGIN_ANS));
        session_ = answer.Seek(20).U32();
        if (answer.Seek(28).U8() != 0)
            return false;
        const TMyselfInfo myself = TMyselfInfo::Read(answer.Seek(267));
        sessionA_ = myself.SessionA;
        sessionB_ = myself.SessionB;
        corvane::ByteWriter w = Standard(CMD_ENTER_ROOM, 62);
        w.ShortString(myself.EnterKey, 33);
        Send(w.Take());
        return WaitFor(CMD_MIC_LIST);
    }

    // A request with the standard prefix; the writer stands at 28.
    corvane::ByteWriter Standard(std::uint32_t cmd, std::size_t size) const {
        corvane::ByteWriter w = Request(cmd, size, true);
        w.Seek(20).U32(session_).I32(userId_);
        return w;
    }
    // A request whose header carries no session values; the writer stands at 20.
    corvane::ByteWriter NoSession(std::uint32_t cmd, std::size_t size) const {
        return Request(cmd, size, false);
    }
    // A request whose header alone carries the session values; the writer stands at 20.
    corvane::ByteWriter HeaderSession(std::uint32_t cmd, std::size_t size) const {
        return Request(cmd, size, true);
    }

    void Send(const Bytes& packet) { socket_->Send(packet.data(), static_cast<std::int32_t>(packet.size())); }

    std::vector<Bytes> Packets() const { return sink_->Packets(); }
    std::vector<Bytes> PacketsOf(std::uint32_t cmd) const {
        std::vector<Bytes> out;
        for (const Bytes& p : Packets())
            if (TMsgHeader::PeekCmd(p) == cmd)
                out.push_back(p);
        return out;
    }
    std::size_t Count(std::uint32_t cmd) const { return PacketsOf(cmd).size(); }
    Bytes Last(std::uint32_t cmd) const {
        const auto packets = PacketsOf(cmd);
        return packets.empty() ? Bytes{} : packets.back();
    }
    // Waits until `count` packets of `cmd` came since the last Forget.
    bool WaitFor(std::uint32_t cmd, std::size_t count = 1) {
        return corvane::test::PumpUntil([&] { return Count(cmd) >= count; });
    }
    bool WaitClosed() {
        return corvane::test::PumpUntil(
            [&] { return sink_->Count(corvane::test::SinkEvent::Kind::Closed) > 0; });
    }
    bool Closed() const { return sink_->Count(corvane::test::SinkEvent::Kind::Closed) > 0; }
    // Forgets what came so far.
    void Forget() {
        std::erase_if(sink_->events, [](const corvane::test::SinkEvent& e) {
            return e.kind == corvane::test::SinkEvent::Kind::Packet;
        });
    }

private:
    corvane::ByteWriter Request(std::uint32_t cmd, std::size_t size, bool session) const {
        corvane::ByteWriter w(size);
        TMsgHeader header;
        header.Cmd = cmd;
        if (session) {
            header.SessionA = sessionA_;
            header.SessionB = sessionB_;
        }
        header.Write(w);
        return w;
    }

    std::int32_t userId_;
    std::string digest_ = "0123456789abcdef0123456789abcdef";
    std::string roomPassword_;
    std::uint32_t session_ = 0;
    std::uint32_t sessionA_ = 0;
    std::uint16_t sessionB_ = 0;
    corvane::TInterfacePtr<TTarnwickSocket> socket_ = TTarnwickSocket::Create();
    corvane::TInterfacePtr<corvane::test::RecordingSocketSink> sink_ =
        corvane::test::RecordingSocketSink::Create();
};

}  // namespace room_test
