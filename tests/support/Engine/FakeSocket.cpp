/*
 * Keeps outgoing calls twice: as text in calls_, in order, and as data in connects_ and sent_. The
 * Deliver methods call the sink directly, before they return, and do nothing while none is set.
 */
#include "tests/support/Engine/FakeSocket.h"

#include <cstdio>

#include "Common/MsgHeader.h"

namespace {
// 0 for a packet too short to name its command.
std::uint32_t CommandOf(const std::vector<std::uint8_t>& packet) {
    return TMsgHeader::PeekCmd(packet).value_or(0);
}
}  // namespace

void TFakeSocket::SetSink(corvane::IInterface* sink) {
    // The reference held by query ends with this method, so the sink must stay alive while events
    // are delivered.
    const auto query = corvane::TInterfacePtr<ISocketSink>::Query(sink);
    sink_ = query.Get();
}

void TFakeSocket::Connect(const char* host, std::uint16_t port) {
    connects_.push_back(TConnect{host ? host : "", port});
    // Reads the host back from the record, where a null one is already an empty string.
    calls_.push_back("Connect " + connects_.back().Host + ":" + std::to_string(port));
}

void TFakeSocket::Send(const void* buffer, std::int32_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    // Copies the bytes, so the caller may reuse its buffer. A length of -1 stores an empty packet
    // and logs "Send 0x0 -1".
    sent_.emplace_back(bytes, bytes + (length > 0 ? length : 0));
    char name[16];
    std::snprintf(name, sizeof name, "0x%X", CommandOf(sent_.back()));
    calls_.push_back(std::string("Send ") + name + " " + std::to_string(length));
}

void TFakeSocket::Close(std::int32_t) {
    calls_.push_back("Close");
}

void TFakeSocket::DeliverConnectResult(std::int32_t errorCode) {
    if (sink_)
        sink_->OnConnectResult(errorCode, 0, this);
}

void TFakeSocket::DeliverPacket(const std::vector<std::uint8_t>& packet) {
    if (sink_)
        sink_->OnPacket(packet.data(), static_cast<std::int32_t>(packet.size()), this);
}

void TFakeSocket::DeliverClosed() {
    if (sink_)
        sink_->OnClosed(this, 0);
}

std::vector<std::uint32_t> TFakeSocket::SentCommands() const {
    std::vector<std::uint32_t> out;
    for (const auto& packet : sent_)
        out.push_back(CommandOf(packet));
    return out;
}

std::vector<std::uint8_t> TFakeSocket::LastSent(std::uint32_t cmd) const {
    // Searches from the newest packet back; cmd 0 also finds packets too short for a command.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
        if (CommandOf(*it) == cmd)
            return *it;
    return {};
}

// The sink stays set, so events still arrive afterwards.
void TFakeSocket::ClearRecord() {
    calls_.clear();
    connects_.clear();
    sent_.clear();
}
