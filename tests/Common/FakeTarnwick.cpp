// Stand-ins for the socket library, built three ways: with the factory, with a
// factory that gives nothing (FAKE_TARNWICK_NULL) and without the factory
// export (FAKE_TARNWICK_NO_EXPORT). They count their live sockets so a test
// can see the loader release what it holds.

#include <atomic>

#include "Common/SocketInterfaces.h"

namespace {

std::atomic<int> gLiveSockets{0};

class TFakeTarnwick final : public corvane::TInterfacedObject<ITarnwick> {
public:
    TFakeTarnwick() { ++gLiveSockets; }
    ~TFakeTarnwick() override { --gLiveSockets; }

    void SetSink(corvane::IInterface*) override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Connect(const char*, std::uint16_t) override {}
    void Reserved10() override {}
    void Send(const void*, std::int32_t) override {}
    void Close(std::int32_t) override {}
};

}  // namespace

extern "C" {

int FakeTarnwickLiveSockets() {
    return gLiveSockets;
}

#if defined(FAKE_TARNWICK_NULL)
ITarnwick* CreateTarnwick() {
    return nullptr;
}
#elif !defined(FAKE_TARNWICK_NO_EXPORT)
ITarnwick* CreateTarnwick() {
    auto* socket = new TFakeTarnwick;
    socket->AddRef();
    return socket;
}
#endif
}
