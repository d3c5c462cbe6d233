#pragma once
// The hall's navigation list: the site's area list fetched when the hall is
// first shown and then every RefreshIntervalMs, merged into the view so that
// shown entries are updated in place, new ones added and vanished ones
// removed. The fetch runs on the worker; parsing and merging run on the main
// thread, reached through the host's posting. The worker goes with the
// manager, and a reply posted before that is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/HallGui/NavigateItem.h"
#include "Client/ClientUI/HallGui/NavigateView.h"
#include "Platform/Host/LifeToken.h"

class TThrdHTTP;
namespace corvane {
class IHostApplication;
class TTimer;
}  // namespace corvane

class TNavigateManager {
public:
    static constexpr std::uint32_t RefreshIntervalMs = 30000;
    static constexpr const char* CountCaption = "当前在线人数:";

    // Replies come back through `host`, which must outlive the manager.
    TNavigateManager(INavigateView& view, std::string address, corvane::IHostApplication& host);
    ~TNavigateManager();
    TNavigateManager(const TNavigateManager&) = delete;
    TNavigateManager& operator=(const TNavigateManager&) = delete;

    // The hall is shown: a fetch now, then one per interval.
    void Start();
    void Refresh();
    // A reply on the main thread: the count, then the merged areas.
    void OnResult(const std::string& reply);

    // The shown areas in the order of the replies.
    const std::vector<TNavigateItem>& Shown() const { return shown_; }
    // The page of a clicked entry with the user's credentials; empty when the
    // entry is not shown.
    std::string EntryAddress(int entry, std::uint32_t userId, const std::string& passwordDigest) const;
    // The url with "UserID" and "UserPass" appended as its query's parameters.
    static std::string WithCredentials(const std::string& url, std::uint32_t userId,
                                       const std::string& passwordDigest);

private:
    void Merge(std::vector<TNavigateItem> incoming);
    void Show(TNavigateItem& item);
    void Update(TNavigateItem& shown, const TNavigateItem& incoming);
    int Cell(const TNavigateItem& item) const;
    static std::string Caption(const TNavigateItem& item);

    INavigateView& view_;
    std::string address_;
    std::vector<TNavigateItem> shown_;
    std::unique_ptr<corvane::TTimer> timer_;
    // Goes after the worker: replies it posted and that have not run yet are dropped.
    corvane::TLifeToken life_;
    std::unique_ptr<TThrdHTTP> http_;
};
