#pragma once
// The one road back to the main thread: a worker hands its result to a call
// posted through the host, and the call runs only while its owner lives.
// The owner keeps the token; the worker keeps a poster taken from it before it
// starts (copyable, usable from any thread, harmless once the owner is gone).
//
//   token_ = std::make_unique<TLifeToken>();
//   auto post = token_->Poster(host);
//   worker_ = std::thread([post] { auto result = Work(); post([result] { ... }); });
//
// The token is made, destroyed and checked on the main thread only.

#include <functional>
#include <memory>

#include "Platform/Host/HostApplication.h"

namespace corvane {

class TLifeToken {
public:
    using TPoster = std::function<void(std::function<void()> call)>;

    TLifeToken() = default;
    ~TLifeToken() { *alive_ = false; }
    TLifeToken(const TLifeToken&) = delete;
    TLifeToken& operator=(const TLifeToken&) = delete;

    // Posts calls through `host` that run on its main loop while this token lives.
    TPoster Poster(IHostApplication& host) const {
        return [&host, alive = alive_](std::function<void()> call) {
            host.Post([alive, call = std::move(call)] {
                if (*alive)
                    call();
            });
        };
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvane
