/*
 * Turns the window's calls on the main thread into stream starts and stops queued to the hub. The
 * engine and the media thread meet in one shared state: switches, the newest picture and a
 * generation number. Raising that number is what silences tasks still queued for an earlier
 * stream.
 */
#include "Platform/Media/Engine/MediaEngine.h"

#include "Platform/Media/Core/UdpSocket.h"
#include "Platform/Media/Engine/BmpFile.h"
#include "Platform/Media/Engine/MediaHub.h"

namespace corvane::media {

TMediaEngine::TMediaEngine(const TAVIdentity& identity, TMediaHub& hub)
    : identity_(identity), hub_(hub), shared_(std::make_shared<TStreamShared>()) {}

TMediaEngine::~TMediaEngine() {
    // Queued tasks can outlive the engine through the shared state, so the event target goes
    // before the stream is closed.
    shared_->Events = nullptr;
    Close();
}

void TMediaEngine::Open(const std::string& address, std::uint16_t port, std::int32_t, std::uint8_t ownMic) {
    const auto parsed = TUdpSocket::ParseAddress(address.c_str());
    // Tested before Close, so a bad address throws and leaves an open stream running.
    if (!parsed || *parsed == 0 || port == 0)
        throw EAVEngineError("no media stream at " + address + ":" + std::to_string(port));
    if (open_)
        Close();
    // On a reopen Close has already raised it once: from 1 it goes to 2, then 3, and tasks
    // carrying 1 no longer match.
    ++shared_->Generation;
    shared_->FirstShown = false;
    {
        std::lock_guard lock(shared_->PictureMutex);
        shared_->Latest.reset();
    }
    hub_.Start(TSessionSetup{.Shared = shared_,
                             .Generation = shared_->Generation,
                             .Address = *parsed,
                             .Port = port,
                             .Publish = ownMic == 1,
                             .Identity = identity_,
                             .Settings = hub_.Settings()});
    open_ = true;
}

void TMediaEngine::Close() {
    if (!open_)
        return;
    open_ = false;
    ++shared_->Generation;
    hub_.Stop(shared_);
}

void TMediaEngine::EnableVideo(std::int32_t flag) {
    shared_->VideoOn = flag != 0;
}

void TMediaEngine::EnableAudio(std::int32_t flag) {
    shared_->AudioOn = flag != 0;
}

void TMediaEngine::Zoom() {
    if (shared_->Events != nullptr)
        shared_->Events->OnZoom();
}

std::uint8_t TMediaEngine::Snapshot(const std::string& path) {
    const auto picture = LatestPicture();
    return picture && WriteBmpFile(path, *picture) ? 1 : 0;
}

void TMediaEngine::SetEvents(IAVEngineEvents* events) {
    shared_->Events = events;
}

std::shared_ptr<const TAVPicture> TMediaEngine::LatestPicture() const {
    std::lock_guard lock(shared_->PictureMutex);
    return shared_->Latest;
}

}  // namespace corvane::media
