/*
 * Keeps a list of hall areas in step with a web reply that is fetched at once and then on a timer.
 * Each reply is posted to OnResult, parsed and merged into shown_, which mirrors the view's
 * entries and remembers their entry numbers. The view is told only of differences, so unchanged
 * entries are not touched. EntryAddress later finds an area by its entry number and builds the
 * address to open.
 */
#include "Client/ClientUI/HallGui/NavigateManager.h"

#include <algorithm>
#include <utility>

#include "Client/ClientUI/HallGui/NavigateReply.h"
#include "Client/ClientUI/HallGui/ThrdHTTP.h"
#include "Platform/Gui/Timer.h"

TNavigateManager::TNavigateManager(INavigateView& view, std::string address, corvane::IHostApplication& host)
    : view_(view), address_(std::move(address)), timer_(std::make_unique<corvane::TTimer>(nullptr)) {
    timer_->SetEnabled(false);
    timer_->SetInterval(RefreshIntervalMs);
    timer_->OnTimer = [this](corvane::TObject*) { Refresh(); };
    http_ = std::make_unique<TThrdHTTP>([this, post = life_.Poster(host)](const std::string& reply) {
        // The reply is captured by value, since the posted function may run after this callback
        // has returned.
        post([this, reply] { OnResult(reply); });
    });
}

TNavigateManager::~TNavigateManager() {
    // The fetcher goes while the other members are still alive, because its callback holds this
    // object.
    http_.reset();
    timer_->SetEnabled(false);
}

void TNavigateManager::Start() {
    Refresh();
    timer_->SetEnabled(true);
}

void TNavigateManager::Refresh() {
    http_->Fetch(address_);
}

void TNavigateManager::OnResult(const std::string& reply) {
    TNavigateReply parsed = TNavigateReply::Parse(reply);
    // A reply that does not parse leaves the last count and list in place.
    if (!parsed.Total)
        return;
    view_.SetCount(*parsed.Total);
    Merge(std::move(parsed.Areas));
}

void TNavigateManager::Merge(std::vector<TNavigateItem> incoming) {
    // An empty area list leaves the list as it was.
    if (incoming.empty())
        return;
    const auto shownAt = [this](std::int32_t id) {
        return std::find_if(shown_.begin(), shown_.end(),
                            [id](const TNavigateItem& s) { return s.Id == id; });
    };
    // New areas are inserted at their index in the reply, while known ones keep their place. With
    // 1, 2 shown and a reply of 3, 1, the list becomes 3, 1, 2, and the second pass removes 2.
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        if (const auto shown = shownAt(incoming[i].Id); shown != shown_.end()) {
            Update(*shown, incoming[i]);
            continue;
        }
        // Show must run before the move, so that the entry number it stores travels into shown_.
        Show(incoming[i]);
        shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(std::min(i, shown_.size())),
                      std::move(incoming[i]));
    }
    // Going backwards keeps the indices still to be visited valid after an erase, and the loop
    // form ends cleanly at 0 with an unsigned index.
    for (std::size_t i = shown_.size(); i-- > 0;) {
        const std::int32_t id = shown_[i].Id;
        // Inserted items had their texts moved out of incoming, but their integer ids are still
        // intact for this comparison.
        if (std::none_of(incoming.begin(), incoming.end(),
                         [id](const TNavigateItem& n) { return n.Id == id; })) {
            view_.RemoveEntry(shown_[i].Entry);
            shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void TNavigateManager::Show(TNavigateItem& item) {
    item.Entry = view_.AddEntry(item.Name, Caption(item), Cell(item));
}

// Each field is stored before the view call, because Cell and Caption read it from the shown item.
void TNavigateManager::Update(TNavigateItem& shown, const TNavigateItem& incoming) {
    if (shown.Name != incoming.Name) {
        shown.Name = incoming.Name;
        view_.SetTitle(shown.Entry, shown.Name);
    }
    if (shown.ImageId != incoming.ImageId) {
        shown.ImageId = incoming.ImageId;
        view_.SetPicture(shown.Entry, Cell(shown));
    }
    if (shown.Count != incoming.Count) {
        shown.Count = incoming.Count;
        view_.SetCaption(shown.Entry, Caption(shown));
    }
    shown.Kind = incoming.Kind;
    shown.Url = incoming.Url;
}

int TNavigateManager::Cell(const TNavigateItem& item) const {
    // With 10 pictures, image 1 gives cell 0 and image 10 gives cell 9; 0 and 11 give -1.
    const int cell = item.ImageId - 1;
    return cell >= 0 && cell < view_.PictureCount() ? cell : -1;
}

std::string TNavigateManager::Caption(const TNavigateItem& item) {
    // A count of 0 is still shown; only a negative one gives an empty caption.
    return item.Count < 0 ? std::string() : CountCaption + std::to_string(item.Count);
}

std::string TNavigateManager::EntryAddress(int entry, std::uint32_t userId,
                                           const std::string& passwordDigest) const {
    const auto shown = std::find_if(shown_.begin(), shown_.end(),
                                    [entry](const TNavigateItem& s) { return s.Entry == entry; });
    if (shown == shown_.end())
        return {};
    return WithCredentials(shown->Url, userId, passwordDigest);
}

std::string TNavigateManager::WithCredentials(const std::string& url, std::uint32_t userId,
                                              const std::string& passwordDigest) {
    // Concatenated, not formatted: a "%" in the url stays as it is.
    const char* joint = url.find('?') == std::string::npos ? "?" : "&";
    // For user 7, "a" becomes "a?UserID=7&UserPass=" plus the digest, and "a?x=1" continues with
    // "&UserID=7".
    return url + joint + "UserID=" + std::to_string(userId) + "&UserPass=" + passwordDigest;
}
