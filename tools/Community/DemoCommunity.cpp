/*
 * Runs the whole demo community in one process: Start opens the stores, then starts the rooms, the
 * login server and the web site in that order, and Stop takes them down again. Each room's server
 * and room object live on that room's thread, so they are reached through its Call, which waits,
 * or Post, which does not. Rooms pass renames and community-wide lines to one another by Post, and
 * report member counts and password flags to the web site and the memory trimmer. Entries of
 * rooms_ keep the order of config_.Rooms, so one index serves both.
 */
#include "tools/Community/DemoCommunity.h"

#include <QDir>

#include <chrono>
#include <cstdio>

#include "tools/RoomServer/DemoRoomInfo.h"

namespace {

// A steady clock, so the limits that measure time with it are not upset when the wall clock is
// set. Its starting point is arbitrary: only differences between two readings mean anything.
std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TDemoCommunity::TDemoCommunity(TCommunityConfig config) : config_(std::move(config)) {}

// After an explicit Stop this second one finds rooms_ empty and the pointers null, and does
// nothing.
TDemoCommunity::~TDemoCommunity() {
    Stop();
}

std::string TDemoCommunity::StorePath(const std::string& dataFolder) {
    return dataFolder + "/community.db";
}

// A false return leaves what has already started in place; Stop, at the latest from the
// destructor, takes it down. Stop therefore has to cope with servers that were never made.
bool TDemoCommunity::Start() {
    if (!QDir().mkpath(QString::fromStdString(config_.DataFolder))) {
        std::fprintf(stderr, "community: cannot make the data folder %s\n", config_.DataFolder.c_str());
        return false;
    }
    store_ = TAccountStore::Open(StorePath(config_.DataFolder));
    if (!store_)
        return false;
    // Accounts and room settings are two stores over the same file.
    roomStore_ = TRoomSettingsStore::Open(StorePath(config_.DataFolder));
    if (!roomStore_)
        return false;
    if (!StartRooms())
        return false;
    // Needs the full rooms_, since the callbacks reach the other rooms by index. From here on
    // rooms_ must not grow: work posted to a room holds a reference to its entry.
    ShareRenames(true);
    // Its timers belong to the thread that calls Start, so that thread has to run an event loop
    // for the trims to happen.
    trim_ = std::make_unique<TMemoryTrim>(rooms_.size());

    login_ = std::make_unique<TLoginServer>(*store_, config_.Limits, SteadyMs);
    login_->SetVerbose(config_.Verbose);
    login_->Service().SetRequiredVersion(config_.RequiredVersion);
    // One host serves every room; the hall page's links carry the rooms' ports.
    login_->Service().SetRoomServers({"127.0.0.1,1"});
    login_->Service().SetLineCode(1);
    if (!login_->Listen(config_.LoginPort))
        return false;

    std::vector<TSiteRoom> siteRooms;
    // The ports the servers reported after listening, not the configured ones; ports[i] belongs to
    // config_.Rooms[i].
    const std::vector<std::uint16_t> ports = RoomPorts();
    for (std::size_t i = 0; i < config_.Rooms.size(); ++i) {
        const TCommunityRoom& room = config_.Rooms[i];
        TRunningRoom& running = rooms_[i];
        bool hasPassword = false;
        // Read on the room's own thread, after StartRoom attached the saved settings. Capturing by
        // reference works because Call returns only when the work has run.
        running.Thread->Call([&] { hasPassword = running.Room->Room().HasPassword != 0; });
        siteRooms.push_back({room.RoomId, room.Name, ports[i], hasPassword, room.AreaId});
    }
    site_ = std::make_unique<TDemoWebSite>(*store_, std::move(siteRooms));
    site_->SetBannerReady(config_.BannerReady);
    site_->SetVerbose(config_.Verbose);
    if (!site_->Start(config_.SitePort))
        return false;
    // The callbacks come last because they need the running site. They keep raw pointers to the
    // site and the trimmer, which is why Stop destroys the rooms before either of those.
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        const std::uint32_t id = config_.Rooms[i].RoomId;
        TRunningRoom& running = rooms_[i];
        // The site's counts and password flags take calls from any thread.
        running.Thread->Call([this, &running, site = site_.get(), trim = trim_.get(), id, i] {
            running.Room->OnMembersChanged([site, trim, id, i](std::size_t count) {
                site->SetOnline(id, static_cast<int>(count));
                trim->MembersChanged(i, count);
            });
            // A password the owner sets or clears is asked for from the hall's next page on.
            running.Room->OnRoomInfoChanged(
                [site, id](const TRoomInfo& room) { site->SetHasPassword(id, room.HasPassword != 0); });
            running.Room->OnWorldLine(
                [this](const std::vector<std::uint8_t>& line) { SpreadWorldLine(line); });
        });
    }
    return true;
}

// Runs on the sending room's thread and posts to that room as well, so its own members get the
// line through the same path as the others. Each posted piece of work owns a copy of the line.
void TDemoCommunity::SpreadWorldLine(const std::vector<std::uint8_t>& line) {
    // Each room gets the line on its own thread, without holding up the
    // sender's room.
    for (TRunningRoom& room : rooms_)
        room.Thread->Post([&room, line] {
            if (room.Room)
                room.Room->SpreadWorldLine(line);
        });
}

bool TDemoCommunity::StartRooms() {
    const std::string gifts = config_.ProgramFolder + "/GiftItem/";
    // Both files' contents are read once for all rooms, and a failure here ends the start before
    // any room thread exists.
    const auto catalog = TDemoGiftCatalog::ReadFiles({gifts + "gift.xml", gifts + "WorldGift.xml"});
    const auto seals = ReadSealPrices(config_.ProgramFolder + "/Seal/seal.ini");
    if (!catalog || !seals)
        return false;
    for (const TCommunityRoom& config : config_.Rooms) {
        TRunningRoom running;
        // rooms_.size() is still this room's index, as the entry is added below. The third room
        // gets 31000 + 2 * 100 = 31200 as its first port, and its 100 ports end at 31299.
        running.Relay = std::make_unique<corvane::media::TMediaRelay>(corvane::media::TRelayConfig{
            .Addresses = {MediaAddress1, MediaAddress2},
            .FirstPort = static_cast<std::uint16_t>(MediaPortBase + rooms_.size() * MediaPortsPerRoom),
            .PortCount = MediaPortsPerRoom});
        running.Thread = std::make_unique<TRoomThread>();
        // Stored before it is started, so that a room that fails to start is still in rooms_ and
        // Stop destroys its server on the thread that made it.
        rooms_.push_back(std::move(running));
        if (!StartRoom(rooms_.back(), config, *catalog, *seals))
            return false;
    }
    return true;
}

bool TDemoCommunity::StartRoom(TRunningRoom& running, const TCommunityRoom& config,
                               const TDemoGiftCatalog& catalog, const TSealPrices& seals) {
    bool listening = false;
    running.Thread->Call([&] {
        running.Server = std::make_unique<TDemoRoomServer>();
        running.Server->SetVerbose(config_.Verbose);
        running.Server->ServeWithLimits(config_.Limits, SteadyMs);
        // Returning here leaves Room null while Server exists, the state that the null checks in
        // ShareRenames and Stop allow for.
        if (!running.Server->Listen(config.Port))
            return;
        listening = true;
        running.Port = running.Server->Port();
        running.Room = std::make_unique<TDemoRoom>(*running.Server,
                                                   DemoRoomInfo(config.RoomId, config.Name, config.OwnerId));
        running.Room->SetAccountStore(store_.get());
        running.Room->SetGiftCatalog(catalog);
        running.Room->SetSealPrices(seals);
        running.Room->SetNotice(0, "欢迎来到" + config.Name);
        running.Room->SetMediaRelay(running.Relay.get());
        running.Room->SharePasswordChanges(passwordChanges_);
        // What the owner saved before a restart replaces the defaults.
        running.Room->SetRoomStore(roomStore_.get());
    });
    return listening;
}

std::vector<std::uint16_t> TDemoCommunity::RoomPorts() const {
    std::vector<std::uint16_t> ports;
    for (const TRunningRoom& room : rooms_)
        ports.push_back(room.Port);
    return ports;
}

// An index out of range throws from at(). Must not be called from the room's own thread, which
// would then wait for itself.
std::vector<std::int32_t> TDemoCommunity::Members(std::size_t index) {
    TRunningRoom& running = rooms_.at(index);
    std::vector<std::int32_t> members;
    running.Thread->Call([&] { members = running.Room->Members(); });
    return members;
}

TRoomInfo TDemoCommunity::RoomInfo(std::size_t index) {
    TRunningRoom& running = rooms_.at(index);
    TRoomInfo info;
    running.Thread->Call([&] { info = running.Room->Room(); });
    return info;
}

// Installs the callbacks or, with false, clears them. Each is set on its room's thread, so when
// this returns no room is still inside an old callback.
void TDemoCommunity::ShareRenames(bool share) {
    for (std::size_t from = 0; from < rooms_.size(); ++from) {
        TRunningRoom& running = rooms_[from];
        running.Thread->Call([this, &running, from, share] {
            if (!running.Room)
                return;
            if (!share)
                return running.Room->OnRenamed(nullptr);
            running.Room->OnRenamed(
                [this, from](std::int32_t userId, const std::string& nickname, std::uint16_t face) {
                    // The room that saved the rename is skipped: with three rooms, one saved in
                    // room 0 goes to rooms 1 and 2. Post is needed here, as two rooms calling each
                    // other at the same moment would both wait forever.
                    for (std::size_t to = 0; to < rooms_.size(); ++to)
                        if (to != from)
                            rooms_[to].Thread->Post([&room = rooms_[to], userId, nickname, face] {
                                if (room.Room)
                                    room.Room->RenameUser(userId, nickname, face);
                            });
                });
        });
    }
}

// The order matters: first the links between rooms are cut, then the rooms go, then what their
// callbacks and servers point to.
void TDemoCommunity::Stop() {
    if (site_)
        site_->Stop();
    // No room hands lines for the whole community to the others any more:
    // none posts to a room that is going.
    for (TRunningRoom& room : rooms_)
        room.Thread->Call([&room] {
            if (room.Room)
                room.Room->OnWorldLine(nullptr);
        });
    ShareRenames(false);
    // Rooms go before their servers, whose scripts call into them, on the
    // thread they live on; the relay goes after the room that uses it.
    for (TRunningRoom& room : rooms_) {
        // Lines and renames posted earlier are queued ahead of this call, so they run while the
        // room still exists.
        room.Thread->Call([&room] {
            room.Room.reset();
            room.Server.reset();
        });
        room.Thread.reset();
        room.Relay.reset();
    }
    rooms_.clear();
    // No room thread is left to report a count. Reports still queued for the trimmer are dropped
    // along with its timer.
    trim_.reset();
    site_.reset();
    login_.reset();
    // The stores go last, because the rooms, the site and the login server were given pointers or
    // references to them.
    roomStore_.reset();
    store_.reset();
}
