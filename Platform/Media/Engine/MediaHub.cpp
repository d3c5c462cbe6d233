#include "Platform/Media/Engine/MediaHub.h"

#include <QDebug>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <map>

#include "Platform/Media/Core/AudioLevels.h"
#include "Platform/Media/Engine/AudioOutput.h"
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
        Retire(streams_.extract(key));
        try {
            std::unique_ptr<IMediaSource> source;
            TEntry entry;
            if (setup.Publish) {
                std::unique_ptr<IMediaSource> device;
                if (settings_.Source == EMediaSource::Synthetic)
                    device = std::make_unique<TSyntheticSource>(settings_.Width, settings_.Height);
                else
                    device = std::make_unique<TDeviceSource>(settings_);
                auto switched = std::make_unique<TSwitchedSource>(std::move(device), switches_, played_);
                entry.Switched = switched.get();
                source = std::move(switched);
            }
            entry.Session = std::make_unique<TMediaSession>(std::move(setup), host_, SystemClock::Instance(),
                                                            std::move(source));
            entry.Notifier = std::make_unique<QSocketNotifier>(entry.Session->Fd(), QSocketNotifier::Read);
            TMediaSession* session = entry.Session.get();
            connect(entry.Notifier.get(), &QSocketNotifier::activated, this,
                    [session] { session->OnReadable(); });
            streams_.emplace(key, std::move(entry));
        } catch (const std::exception& e) {
            // Reported where the host reports escaped errors; the window stays waiting.
            host_.Post([what = std::string(e.what()), &host = host_] { host.HandleException(what); });
        }
        UpdateClocks();
    }

    void Stop(TStreamShared* key) {
        auto node = streams_.extract(key);
        UpdateClocks();
        Retire(std::move(node));
    }

    void Shutdown() {
        auto old = std::move(streams_);
        streams_.clear();
        UpdateClocks();
        while (!old.empty())
            Retire(old.extract(old.begin()));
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

    void OnAudio() {
        std::vector<TAudioFrame> frames;
        for (auto& [key, entry] : streams_) {
            if (auto frame = entry.Session->OnAudioTick())
                frames.push_back(std::move(*frame));
            if (entry.Switched != nullptr)
                if (auto own = entry.Switched->TakeSideTone())
                    frames.push_back(std::move(*own));
        }
        played_.clear();
        if (frames.empty())
            return;
        std::vector<std::span<const std::int16_t>> spans(frames.begin(), frames.end());
        TAudioFrame mixed(AudioFrameSamples);
        MixStreams(spans, mixed);
        // What the stereo mix sends with the next frame.
        played_ = mixed;
        if (!settings_.PlayAudio)
            return;
        if (!output_ && !outputTried_) {
            outputTried_ = true;
            output_ = TAudioOutput::Open(settings_.Speaker);
        }
        if (!output_)
            return;
        output_->Write(mixed);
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
            output_.reset();
            outputTried_ = false;
        }
    }

    IHostApplication& host_;
    TMediaSettings settings_;
    const TSendSwitches& switches_;
    TAudioFrame played_;
    QTimer audioTimer_{this};
    QTimer videoTimer_{this};
    QTimer controlTimer_{this};
    std::map<TStreamShared*, TEntry> streams_;
    std::unique_ptr<TAudioOutput> output_;
    bool outputTried_ = false;
};

TMediaHub::TMediaHub(IHostApplication& host, TMediaSettings settings)
    : host_(host), settings_(TMediaSettings::FromEnvironment(std::move(settings))) {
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
