#pragma once
// A reply (or event) of the X server as xcb hands it over: owned, freed once.

#include <cstdlib>
#include <memory>

namespace bench {

struct TXcbFree {
    void operator()(void* reply) const { std::free(reply); }
};

template <class T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

}  // namespace bench
