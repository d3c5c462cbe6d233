#pragma once
// Our engine behind the audio/video control's contract. Calls come on the
// main thread; the stream itself runs on the hub's media thread. Open on an
// open engine closes the old stream first; every event of a closed stream
// that is still on its way is dropped.

#include <memory>

#include "Platform/Media/Engine/IAVEngine.h"
#include "Platform/Media/Engine/StreamShared.h"

namespace corvane::media {

class TMediaHub;

class TMediaEngine final : public IAVEngine {
public:
    TMediaEngine(const TAVIdentity& identity, TMediaHub& hub);
    ~TMediaEngine() override;

    void Open(const std::string& address, std::uint16_t port, std::int32_t value,
              std::uint8_t ownMic) override;
    void Close() override;
    void PresetA(std::int32_t) override {}
    void PresetB(std::int32_t) override {}
    void EnableVideo(std::int32_t flag) override;
    void EnableAudio(std::int32_t flag) override;
    void Zoom() override;
    std::uint8_t Snapshot(const std::string& path) override;
    void SetEvents(IAVEngineEvents* events) override;
    std::shared_ptr<const TAVPicture> LatestPicture() const override;

    bool IsOpen() const { return open_; }

private:
    TAVIdentity identity_;
    TMediaHub& hub_;
    std::shared_ptr<TStreamShared> shared_;
    bool open_ = false;
};

}  // namespace corvane::media
