/*
 * Stands in for a real media engine behind IAVEngine. The factory builds engines that all write
 * into one shared record, so a test can still read the calls after an engine has been destroyed.
 * Code under test drives the overridden methods; the test drives the Raise methods, which call
 * straight back into the sink given to SetEvents, on the caller's thread, before they return. A
 * picture is stored before its event goes out, so a sink that asks for LatestPicture inside the
 * event gets the new one.
 */
#pragma once
// A media engine that records every call as a line, throws EAVEngineError
// from the calls it is told to fail, and raises its events and pictures
// when the test says so. The engines of one factory share one record.
//
//   FakeAVEngines engines;
//   frame->SetEngineFactory(engines.Factory(), {});
//   ... engines.Last()->RaiseVideoOut();  engines.calls == {"PresetA 2500", ...}

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media::test {

struct FakeAVEngineRecord {
    std::vector<std::string> calls;
    // Matched against the bare method name, not the recorded line: "PresetA" fails every PresetA
    // call, whatever its value, until the test takes the entry out.
    std::set<std::string> failing;  // method names that throw
    std::uint8_t snapshotResult = 1;
    std::vector<std::string> snapshots;
    std::vector<TAVIdentity> identities;
    // Counts living engines over the whole record, not per engine. At zero, every pointer that
    // FakeAVEngines still keeps is dangling.
    int alive = 0;
    int made = 0;
};

class FakeAVEngine final : public IAVEngine {
public:
    FakeAVEngine(std::shared_ptr<FakeAVEngineRecord> record, TAVIdentity identity)
        : record_(std::move(record)), identity_(identity) {
        ++record_->alive;
        ++record_->made;
        record_->identities.push_back(identity);
    }
    // Destruction adds no line to the calls, so a "Close" line there comes from an explicit Close.
    ~FakeAVEngine() override { --record_->alive; }

    void Open(const std::string& address, std::uint16_t port, std::int32_t value,
              std::uint8_t ownMic) override {
        Call("Open", "Open " + address + " " + std::to_string(port) + " " + std::to_string(value) + " " +
                         std::to_string(ownMic));
        // Reached only when Call did not throw: a failing Open leaves IsOpen false, and a failing
        // Close leaves it true.
        open_ = true;
    }
    void Close() override {
        Call("Close", "Close");
        open_ = false;
    }
    void PresetA(std::int32_t value) override { Call("PresetA", "PresetA " + std::to_string(value)); }
    void PresetB(std::int32_t value) override { Call("PresetB", "PresetB " + std::to_string(value)); }
    void EnableVideo(std::int32_t flag) override {
        Call("EnableVideo", "EnableVideo " + std::to_string(flag));
    }
    void EnableAudio(std::int32_t flag) override {
        Call("EnableAudio", "EnableAudio " + std::to_string(flag));
    }
    void Zoom() override { Call("Zoom", "Zoom"); }
    std::uint8_t Snapshot(const std::string& path) override {
        Call("Snapshot", "Snapshot " + path);
        // A Snapshot told to fail appears in calls but not here, because Call throws first.
        record_->snapshots.push_back(path);
        return record_->snapshotResult;
    }
    // The sink is borrowed, not owned. Passing null detaches it, and the Raise methods then do
    // nothing but store pictures.
    void SetEvents(IAVEngineEvents* events) override { events_ = events; }
    std::shared_ptr<const TAVPicture> LatestPicture() const override { return picture_; }

    // --- what the test plays ----------------------------------------------------
    void RaiseVideoOut() {
        if (events_)
            events_->OnVideoOut();
    }
    void RaiseRefused() {
        if (events_)
            events_->OnRefused();
    }
    void RaiseVolume(std::uint32_t volume) {
        if (events_)
            events_->OnVolumeOut(volume);
    }
    void RaiseFFT(const std::vector<std::int16_t>& values) {
        // The sink gets a pointer into the test's own vector, with the number of values rather
        // than bytes.
        if (events_)
            events_->OnFFTOut(values.data(), static_cast<std::uint32_t>(values.size()));
    }
    // A new picture as given.
    void RaisePicture(TAVPicture picture) {
        picture_ = std::make_shared<TAVPicture>(std::move(picture));
        if (events_)
            events_->OnPicture();
    }
    // A new picture of one colour (0x00BBGGRR).
    void RaisePicture(int width, int height, std::uint32_t color) {
        auto picture = std::make_shared<TAVPicture>();
        picture->Width = width;
        picture->Height = height;
        // The cast comes first so that the product is computed in size_t. A 2 by 2 picture takes
        // 16 bytes.
        picture->Bgra.resize(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < picture->Bgra.size(); i += 4) {
            // Bytes go in the order blue, green, red, alpha: colour 0x00112233 is stored as 11 22
            // 33 FF, always opaque.
            picture->Bgra[i] = static_cast<std::uint8_t>(color >> 16);
            picture->Bgra[i + 1] = static_cast<std::uint8_t>(color >> 8);
            picture->Bgra[i + 2] = static_cast<std::uint8_t>(color);
            picture->Bgra[i + 3] = 255;
        }
        // Swaps in a new object instead of changing the old one, so a reader still holding the
        // previous picture keeps it intact.
        picture_ = std::move(picture);
        if (events_)
            events_->OnPicture();
    }

    bool IsOpen() const { return open_; }
    bool HasEvents() const { return events_ != nullptr; }
    const TAVIdentity& Identity() const { return identity_; }

private:
    void Call(const std::string& method, std::string line) {
        // Recorded before the failure check, so a call that throws still shows up in the record.
        record_->calls.push_back(std::move(line));
        if (record_->failing.count(method) != 0)
            throw EAVEngineError(method + " failed");
    }

    std::shared_ptr<FakeAVEngineRecord> record_;
    TAVIdentity identity_;
    IAVEngineEvents* events_ = nullptr;
    std::shared_ptr<const TAVPicture> picture_;
    bool open_ = false;
};

// The factory a room window or a test hands to the video windows.
class FakeAVEngines {
public:
    std::shared_ptr<FakeAVEngineRecord> record = std::make_shared<FakeAVEngineRecord>();

    AVEngineFactory Factory() {
        // Captures this, so the FakeAVEngines object must neither move nor go away while the
        // factory can still be called.
        return [this](const TAVIdentity& identity) -> std::unique_ptr<IAVEngine> {
            auto engine = std::make_unique<FakeAVEngine>(record, identity);
            // Keeps only a plain pointer; the caller owns the engine, and entries are not removed
            // when it is freed.
            engines_.push_back(engine.get());
            return engine;
        };
    }
    // The engine made last (it may have been freed since: check record->alive).
    FakeAVEngine* Last() const { return engines_.empty() ? nullptr : engines_.back(); }
    std::vector<std::string>& Calls() { return record->calls; }

private:
    std::vector<FakeAVEngine*> engines_;
};

}  // namespace corvane::media::test
