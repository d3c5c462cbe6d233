#include "Platform/Media/Engine/MediaHub.h"

#include <QDebug>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <map>

#include "Platform/Media/Engine/AudioOutput.h"
#include "Platform/Media/Engine/AudioPlayout.h"
#include "Platform/Media/Engine/DeviceSource.h"
#include "Platform/Media/Engine/MediaEngine.h"
#include "Platform/Media/Engine/SwitchedSource.h"
#include "Platform/Media/Engine/SyntheticSource.h"

namespace corvane::media {

namespace {
constexpr int ControlIntervalMs = 50;
}

class TMediaHub::TWorker final : public QObject {
public:
    TWorker(IHostApplication& host, const TMediaSettings& settings, const TSendSwitches& switches)
        : host_(host), settings_(settings), switches_(switches) {
        audioTimer_.setTimerType(Qt::PreciseTimer);
        videoTimer_.setTimerType(Qt::PreciseTimer);
        audioTimer_.setInterval(static_cast<int>(TJitterBuffer::FrameMs));
        videoTimer_.setInterval(1000 / std::max(1, settings_.FramesPerSecond));
        controlTimer_.setInterval(ControlIntervalMs);
        connect(&audioTimer_, &QTimer::timeout, this, [this] { OnAudio(); });
        connect(&videoTimer_, &QTimer::timeout, this, [this] { ForEach(&TMediaSession::OnVideoTick); });
        connect(&controlTimer_, &QTimer::timeout, this, [this] { ForEach(&TMediaSession::OnControlTick); });
    }

    void Start(TSessionSetup setup) {
        TStreamShared* key = setup.Shared.get();
        Retire(Take(key));
        try {
            std::unique_ptr<IMediaSource> source;
            TEntry entry;
            if (setup.Publish) {
                auto switched = std::make_unique<TSwitchedSource>(MakeDevice(), switches_);
                entry.Switched = switched.get();
                source = std::move(switched);
            }
            entry.Session = std::make_unique<TMediaSession>(std::move(setup), host_, SystemClock::Instance(),
                                                            std::move(source));
            entry.Notifier = std::make_unique<QSocketNotifier>(entry.Session->Fd(), QSocketNotifier::Read);
            TMediaSession* session = entry.Session.get();
            connect(entry.Notifier.get(), &QSocketNotifier::activated, this,
                    [session] { session->OnReadable(); });
            if (entry.Switched != nullptr) {
                entry.Switched->SetSentHeard(key->AudioOn);
                entry.Switched->SetSideToneOut(
                    [this](std::span<const std::int16_t> own) { playout_.PushSideTone(own); });
                entry.Switched->SetAudioReady([this, key] { OnCaptured(key); });
            } else
                playout_.AddStream(key, [session] { return session->OnAudioTick(); });
            streams_.emplace(key, std::move(entry));
        } catch (const std::exception& e) {
            // Reported where the host reports escaped errors; the window stays waiting.
            host_.Post([what = std::string(e.what()), &host = host_] { host.HandleException(what); });
        }
        UpdateClocks();
    }

    void Stop(TStreamShared* key) {
        auto node = Take(key);
        UpdateClocks();
        Retire(std::move(node));
    }

    void Shutdown() {
        auto old = std::move(streams_);
        streams_.clear();
        for (const auto& [key, entry] : old)
            playout_.RemoveStream(key);
        UpdateClocks();
        while (!old.empty())
            Retire(old.extract(old.begin()));
    }

    // Publishing streams move to the new devices at once; the speaker
    // reopens with the next sound.
    void SetDevices(const TMediaSettings& devices) {
        settings_.Camera = devices.Camera;
        settings_.Microphone = devices.Microphone;
        settings_.Speaker = devices.Speaker;
        settings_.CameraOff = devices.CameraOff;
        settings_.MicrophoneOff = devices.MicrophoneOff;
        settings_.PlayAudio = devices.PlayAudio;
        std::vector<std::unique_ptr<IMediaSource>> old;
        for (auto& [key, entry] : streams_)
            if (entry.Switched != nullptr)
                old.push_back(entry.Switched->ReplaceInner(MakeDevice()));
        auto output = std::move(output_);
        outputTried_ = false;
        // Closing devices may run a nested event loop: the state is whole by now.
        output.reset();
        old.clear();
        UpdateClocks();
    }

private:
    struct TEntry {
        std::unique_ptr<TMediaSession> Session;
        std::unique_ptr<QSocketNotifier> Notifier;
        TSwitchedSource* Switched = nullptr;  // the session's source when it publishes
        // The notifier goes first: it watches the session's socket.
        TEntry() = default;
        TEntry(TEntry&&) = default;
        TEntry& operator=(TEntry&&) = default;
        ~TEntry() { Notifier.reset(); }
    };
    using TStreams = std::map<TStreamShared*, TEntry>;

    std::unique_ptr<IMediaSource> MakeDevice() const {
        if (settings_.Source == EMediaSource::Synthetic)
            return std::make_unique<TSyntheticSource>(settings_.Width, settings_.Height);
        return std::make_unique<TDeviceSource>(settings_);
    }

    TStreams::node_type Take(TStreamShared* key) {
        playout_.RemoveStream(key);
        return streams_.extract(key);
    }

    // Ends a stream that is already out of the table: closing Qt's audio
    // devices runs a nested event loop, in which other calls of ours may run.
    template <typename Node>
    static void Retire(Node node) {
        node = Node();
    }

    void ForEach(void (TMediaSession::*call)()) {
        for (auto& [key, entry] : streams_)
            (entry.Session.get()->*call)();
    }

    // A publisher's captured frames go out as soon as they are whole.
    void OnCaptured(TStreamShared* key) {
        ForwardPlayed();
        auto it = streams_.find(key);
        if (it != streams_.end())
            while (Publish(key, it->second)) {
            }
    }

    // What the speaker played (less the side tone), for the stereo mix.
    void ForwardPlayed() {
        const std::vector<std::int16_t> played = playout_.TakePlayed();
        if (played.empty())
            return;
        for (auto& [key, entry] : streams_)
            if (entry.Switched != nullptr)
                entry.Switched->Played(played);
    }

    // Sends the source's next frame, if it has one; its side tone goes
    // straight to the speaker.
    bool Publish(TStreamShared* key, TEntry& entry) {
        std::optional<TAudioFrame> captured = entry.Switched->NextAudio();
        if (!captured)
            return false;
        if (auto own = entry.Switched->TakeSideTone())
            playout_.PushSideTone(*own);
        // Heard piece by piece with the side tone where the device allows.
        if (auto played = entry.Session->SendAudio(*captured); played && !entry.Switched->SentHeardInPieces())
            playout_.PushStream(key, *played);
        return true;
    }

    // The 20 ms clock: paces the sources that do not say when they have
    // sound (the synthetic tone), and, without a speaker, stands in for its
    // demand so that levels and the stereo mix go on.
    void OnAudio() {
        ForwardPlayed();
        for (auto& [key, entry] : streams_)
            if (entry.Switched != nullptr)
                Publish(key, entry);
        if (OpenOutput())
            return;
        TAudioFrame scratch(AudioFrameSamples);
        Render(scratch);
    }

    bool OpenOutput() {
        if (!settings_.PlayAudio)
            return false;
        if (!output_ && !outputTried_) {
            outputTried_ = true;
            output_ =
                TAudioOutput::Open(settings_.Speaker, [this](std::span<std::int16_t> out) { Render(out); });
        }
        return output_ != nullptr;
    }

    // On the speaker's thread (or this one without a speaker).
    void Render(std::span<std::int16_t> out) {
        std::vector<std::int16_t> others(out.size(), 0);
        playout_.Render(out, others, switches_.PlayLevel.load());
    }

    void UpdateClocks() {
        const bool any = !streams_.empty();
        bool publishing = false;
        for (const auto& [key, entry] : streams_)
            publishing = publishing || entry.Session->Publishing();
        auto run = [](QTimer& timer, bool on) {
            if (on && !timer.isActive())
                timer.start();
            else if (!on && timer.isActive())
                timer.stop();
        };
        run(audioTimer_, any);
        run(controlTimer_, any);
        run(videoTimer_, publishing);
        if (!any) {
            auto output = std::move(output_);
            outputTried_ = false;
            output.reset();
        } else {
            OpenOutput();
        }
    }

    IHostApplication& host_;
    TMediaSettings settings_;
    const TSendSwitches& switches_;
    TAudioPlayout playout_;
    QTimer audioTimer_{this};
    QTimer videoTimer_{this};
    QTimer controlTimer_{this};
    TStreams streams_;
    std::unique_ptr<TAudioOutput> output_;
    bool outputTried_ = false;
};

TMediaHub::TMediaHub(IHostApplication& host, TMediaSettings settings)
    : host_(host), settings_(TMediaSettings::FromEnvironment(std::move(settings))), devices_(settings_) {
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName("media");
    worker_ = new TWorker(host_, settings_, switches_);
    worker_->moveToThread(thread_.get());
    thread_->start();
}

TMediaHub::~TMediaHub() {
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->Shutdown(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete worker_;
}

void TMediaHub::Start(TSessionSetup setup) {
    QMetaObject::invokeMethod(
        worker_, [w = worker_, s = std::move(setup)]() mutable { w->Start(std::move(s)); },
        Qt::QueuedConnection);
}

void TMediaHub::Stop(const std::shared_ptr<TStreamShared>& shared) {
    // The shared state lives until the media thread has let go of the stream.
    QMetaObject::invokeMethod(
        worker_, [w = worker_, shared] { w->Stop(shared.get()); }, Qt::QueuedConnection);
}

void TMediaHub::SetDevices(const TMediaSettings& devices) {
    {
        std::lock_guard lock(devicesMutex_);
        devices_ = devices;
    }
    QMetaObject::invokeMethod(
        worker_, [w = worker_, devices] { w->SetDevices(devices); }, Qt::QueuedConnection);
}

TMediaSettings TMediaHub::Devices() const {
    std::lock_guard lock(devicesMutex_);
    return devices_;
}

std::unique_ptr<IAVEngine> TMediaHub::CreateEngine(const TAVIdentity& identity) {
    return std::make_unique<TMediaEngine>(identity, *this);
}

AVEngineFactory TMediaHub::Factory() {
    return [this](const TAVIdentity& identity) { return CreateEngine(identity); };
}

std::unique_ptr<IAVEngine> CreateMediaEngine(const TAVIdentity& identity, TMediaHub& hub) {
    return hub.CreateEngine(identity);
}

}  // namespace corvane::media
