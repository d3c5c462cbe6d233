#pragma once
// A page read into its element tree and rendered on a worker thread, so a
// large page never holds up the window; the result comes back through the
// event loop of the main thread. Destroying the reading drops its result at
// once (the callback never runs after that) without waiting for the worker:
// the worker finishes on its own, the application waits for it at exit.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/PreparedRendering.h"

namespace corvane {

class TPageParse {
public:
    using TDone = std::function<void(THtmlDocument::TParsedPage page)>;

    // `url`: where the page will show; `settings`: those of the document
    // that will show it (none: a new document's).
    TPageParse(std::string bytes, std::string charset, std::string url,
               std::optional<TRenderSettings> settings, TDone done);
    ~TPageParse();
    TPageParse(const TPageParse&) = delete;
    TPageParse& operator=(const TPageParse&) = delete;

private:
    // What the worker's result reaches: shared with the worker and the
    // posted delivery, so it outlives this reading if need be. Done is
    // touched on the main thread only.
    struct TReceiver {
        TDone Done;
        std::atomic<bool> Dropped = false;
    };

    std::shared_ptr<TReceiver> receiver_;
};

}  // namespace corvane
