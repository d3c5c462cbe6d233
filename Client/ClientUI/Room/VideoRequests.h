#pragma once
// The requests to watch the own video that the engine put to the user and
// that are still unanswered. Only these may be answered from a chat link:
// the views show peers' HTML, and a link alone says nothing of who wrote it.

#include <cstdint>
#include <set>
#include <string_view>

class TVideoRequests {
public:
    // Notes the request a system line of the engine puts to the user, if it
    // is one (its answer element "action_<id>" comes first in the line).
    void Announce(std::string_view html);
    // True once for a pending request of the user; it is answered then.
    bool Take(std::int32_t userId);
    // The user left: his request can no longer be answered.
    void Forget(std::int32_t userId) { pending_.erase(userId); }
    void Clear() { pending_.clear(); }
    bool Pending(std::int32_t userId) const { return pending_.contains(userId); }

private:
    std::set<std::int32_t> pending_;
};
