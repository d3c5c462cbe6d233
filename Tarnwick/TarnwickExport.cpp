// The library's one export.

#include "Tarnwick/TarnwickSocket.h"

#include <new>

extern "C" __attribute__((visibility("default"))) ITarnwick* CreateTarnwick() {
    try {
        const auto socket = TTarnwickSocket::Create();
        // The caller's reference.
        socket->AddRef();
        return socket.Get();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
