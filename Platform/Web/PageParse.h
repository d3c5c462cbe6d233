#pragma once
// A fetched page read into its element tree on a worker thread, so a large
// page never holds up the window; the result comes back through the event
// loop of the main thread. Destroying the reading waits for the worker (the
// read cap bounds how long) and drops its result: the callback never runs
// after that.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Web/HtmlDocument.h"

namespace corvane {

class TPageParse {
public:
    using TDone = std::function<void(THtmlDocument::TParsedPage page)>;

    TPageParse(std::string bytes, std::string charset, TDone done);
    ~TPageParse();
    TPageParse(const TPageParse&) = delete;
    TPageParse& operator=(const TPageParse&) = delete;

private:
    // What the worker's result reaches: shared with the posted delivery,
    // so it outlives this reading if need be. Touched on the main thread only.
    struct TReceiver {
        TDone Done;
    };

    std::shared_ptr<TReceiver> receiver_;
    std::thread worker_;
};

}  // namespace corvane
