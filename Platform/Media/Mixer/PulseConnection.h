#pragma once
// A connection to the PulseAudio server (or PipeWire's PulseAudio service):
// the default sink's and source's volumes and mute, and word of their changes.
// Calls wait for the server's answer; change word comes on the connection's
// own thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

namespace corvane::media {

class TPulseContext;

struct TPulseDevice {
    std::string Name;
    std::string Description;
    // The server's volume per channel (0 silent, 65536 full).
    std::vector<std::uint32_t> Volumes;
    bool Muted = false;
};

class TPulseConnection {
public:
    // Null with the server's reason when no server answers.
    static std::unique_ptr<TPulseConnection> Connect(std::string& error);
    ~TPulseConnection();
    TPulseConnection(const TPulseConnection&) = delete;
    TPulseConnection& operator=(const TPulseConnection&) = delete;

    std::optional<TPulseDevice> DefaultSink();
    std::optional<TPulseDevice> DefaultSource();
    bool SetSinkVolumes(const std::vector<std::uint32_t>& volumes);
    bool SetSinkMute(bool muted);
    bool SetSourceVolumes(const std::vector<std::uint32_t>& volumes);
    // `onChange` runs on the connection's thread whenever a sink or source,
    // or the server's defaults, change; empty stops the word.
    void Subscribe(std::function<void()> onChange);

    // The server's full volume.
    static std::uint32_t NormalVolume();

private:
    TPulseConnection();
    bool Start(std::string& error);
    void Stop();
    std::optional<TPulseDevice> ReadDevice(bool sink);
    bool Wait(void* operation);

    std::unique_ptr<TPulseContext> pulse_;
    // The connection's loop and context, for the calls.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::function<void()> onChange_;
};

}  // namespace corvane::media
