// The media engine's costs, each beside the same work done by GStreamer's
// elements (gst-launch-1.0, where installed) in the same run, as shares of
// one core and ratios; nothing is gated.
//   1. a publisher: test picture 320x240 at 15/s into VP8 at 300 kbit/s and a
//      tone into Opus, packed as RTP
//   2. a viewer: the same packets assembled, decoded, converted to BGRA, the
//      sound through the jitter buffer, decoded and measured
//   3. the relay (the mediarelay program) with 13 microphones x 50 viewers
//   4. capture to shown over loopback through the relay (median, 95th percentile)
// Usage: MediaBench [seconds of media per measurement, default 10]

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Host/QtHost.h"
#include "Platform/Media/Core/AudioLevels.h"
#include "Platform/Media/Core/JitterBuffer.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/PictureAssembler.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "Platform/Media/Core/Vp8Payload.h"
#include "Platform/Media/Engine/AudioDecoder.h"
#include "Platform/Media/Engine/AudioEncoder.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "Platform/Media/Engine/ToneSource.h"
#include "Platform/Media/Engine/VideoDecoder.h"
#include "Platform/Media/Engine/VideoEncoder.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane;
using namespace corvane::media;

namespace {

using Packet = std::vector<std::uint8_t>;

// CPU time of the calling thread alone, in seconds, so time spent waiting or used by other threads
// is not in it. The value means something only as a difference of two calls made on the same
// thread, as Publisher and Viewer use it.
double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// CPU seconds a shell command took (its children included); -1 when it failed.
double CommandCpu(const std::string& command) {
    // The child becomes a shell, and wait4 later reports the CPU time of that shell together with
    // the descendants it waited for. The call blocks until the command has ended, so files a
    // command writes are complete on return.
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", (command + " >/dev/null 2>&1").c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit leaves without flushing the stdio buffers copied
        // from the parent, which would print their contents twice; 127 is not 0, so the parent
        // reports -1.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // The pid test comes first because wait4 with -1 would wait for whichever child ends next. A
    // command killed by a signal counts as failed, like one with a non-zero exit status.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool HaveGstreamer() {
    return std::system("command -v gst-launch-1.0 >/dev/null 2>&1") == 0;
}

// The caller chooses the time base: Codecs passes seconds of media, since its work runs faster
// than real time, and Relay passes elapsed wall time. 0.25 s of CPU over 10 s prints 2.50%.
void Share(const char* what, double cpu, double seconds) {
    std::printf("  %-34s %6.2f%% of a core\n", what, 100.0 * cpu / seconds);
}

void Ratio(const char* what, double ours, double theirs) {
    // A failed command gives -1, and taking off a baseline of zero or more keeps it below zero, so
    // no ratio is printed for it.
    if (theirs > 0)
        std::printf("  %-34s %6.2f (ours / GStreamer's)\n", what, ours / theirs);
}

// 1 and 2.
std::vector<Packet> Publisher(int seconds, double& cpu) {
    // The loop runs on audio time, 50 frames of 20 ms a second, and fits 15 pictures a second
    // between them. For 10 s that is 150 pictures and 500 sound frames.
    const int pictures = 15 * seconds;
    const int frames = 50 * seconds;
    std::vector<Packet> out;
    // The measurement starts before the sources and encoders are built, so their set-up and the
    // making of the picture and tone are part of the publisher's cost.
    const double start = ThreadCpu();
    TTestPattern pattern(320, 240);
    TVideoEncoder video(320, 240, 15, 300);
    TToneSource tone;
    TAudioEncoder audio;
    // Video and sound are separate RTP streams with their own Ssrc, so each counts its own
    // sequence numbers; a shared counter would look like lost packets in both.
    std::uint16_t vseq = 0;
    std::uint16_t aseq = 0;
    for (int f = 0; f < frames; ++f) {
        // A picture is due when the whole number f * 15 / 50 changes: at f = 0, 4, 7, 10 it
        // becomes 0, 1, 2, 3. Frame 0 needs its own test because -15 / 50 rounds towards zero and
        // gives 0 as well.
        if (f * 15 / 50 != (f - 1) * 15 / 50 || f == 0) {
            const int n = f * 15 / 50;
            if (n < pictures)
                if (const auto coded = video.Encode(pattern.Next())) {
                    // One coded picture becomes several packets sharing a timestamp, and the
                    // marker is set on the last piece only. The timestamp step of 6000 is RTP's 90
                    // kHz video clock divided by 15 pictures; sound steps by 960, which is 20 ms
                    // at 48 kHz.
                    const auto pieces = PacketizeVp8(coded->Data, static_cast<std::uint16_t>(n), 1200);
                    for (std::size_t i = 0; i < pieces.size(); ++i)
                        out.push_back(EncodeRtp({.Marker = i + 1 == pieces.size(),
                                                 .PayloadType = Vp8PayloadType,
                                                 .Sequence = vseq++,
                                                 .Timestamp = static_cast<std::uint32_t>(n) * 6000u,
                                                 .Ssrc = 1},
                                                pieces[i]));
                }
        }
        if (const auto coded = audio.Encode(tone.Next()))
            out.push_back(EncodeRtp({.PayloadType = OpusPayloadType,
                                     .Sequence = aseq++,
                                     .Timestamp = static_cast<std::uint32_t>(f) * 960u,
                                     .Ssrc = 2},
                                    *coded));
    }
    cpu = ThreadCpu() - start;
    return out;
}

double Viewer(const std::vector<Packet>& packets) {
    const double start = ThreadCpu();
    // Time is moved by hand so that the packets can be worked through at full speed while the
    // buffers still see media time pass.
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TJitterBuffer jitter(clock);
    TVideoDecoder video;
    TAudioDecoder audio;
    std::size_t shown = 0;
    for (const Packet& bytes : packets) {
        const auto packet = DecodeRtp(bytes);
        if (!packet)
            continue;
        if (packet->Header.PayloadType == Vp8PayloadType) {
            // A push may complete no picture or several, so the assembler is emptied after each
            // packet. The converted size is added to the count, which also gives the conversion's
            // result a use.
            assembler.Push(*packet);
            while (const auto coded = assembler.Pop())
                if (const auto picture = video.Decode(coded->Data))
                    shown += YuvToBgra(*picture).Bgra.size() > 0 ? 1 : 0;
        } else {
            jitter.Push(packet->Header.Sequence, packet->Payload);
            // One sound packet stands for 20 ms, so the clock moves one frame for each, and one
            // frame is pulled for each pushed. Video packets do not move the clock.
            clock.Advance(20);
            const TJitterFrame f = jitter.Pull();
            if (f.Kind != EJitterOut::Nothing) {
                // A gap costs CPU as well: when the buffer gives something other than a frame, the
                // decoder makes a substitute, and that is measured in the same way.
                const TAudioFrame frame =
                    f.Kind == EJitterOut::Frame ? audio.Decode(f.Data) : audio.Conceal();
                PeakVolume(frame);
                Spectrum(frame, AudioRate);
            }
        }
    }
    if (shown == 0)
        std::printf("  (the viewer showed no picture!)\n");
    return ThreadCpu() - start;
}

void Codecs(int seconds) {
    std::printf("One stream, %d s of media (320x240 at 15/s, 300 kbit/s; Opus 20 ms):\n", seconds);
    double publisherCpu = 0;
    const auto packets = Publisher(seconds, publisherCpu);
    const double viewerCpu = Viewer(packets);
    Share("publisher", publisherCpu, seconds);
    Share("viewer", viewerCpu, seconds);
    if (!HaveGstreamer()) {
        std::printf("  (GStreamer not installed: no yardstick)\n");
        return;
    }
    // Buffer counts are matched to the media length, so both sides code the same amount: 10 s
    // gives 150 pictures and 500 buffers of 960 samples, each 20 ms at 48 kHz.
    const std::string n = std::to_string(15 * seconds);
    const std::string a = std::to_string(50 * seconds);
    // The text stops at the payloader without a sink, so it can end in fakesink for the
    // measurement or go on into a file below. Size, rate, bitrate and the 1200 packet limit repeat
    // the figures used in Publisher.
    const std::string video = "videotestsrc num-buffers=" + n +
                              " pattern=ball ! video/x-raw,format=I420,width=320,height=240,framerate=15/1 ! "
                              "vp8enc deadline=1 cpu-used=8 end-usage=cbr target-bitrate=300000 threads=1 "
                              "lag-in-frames=0 ! rtpvp8pay mtu=1200";
    const std::string sound =
        "audiotestsrc num-buffers=" + a +
        " samplesperbuffer=960 ! audio/x-raw,rate=48000,channels=1 ! opusenc bitrate=32000 "
        "frame-size=20 ! rtpopuspay";
    // Start-up costs are taken off: a pipeline that does nothing.
    const double baseline = CommandCpu("gst-launch-1.0 -q fakesrc num-buffers=1 ! fakesink");
    // With no "!" between the first fakesink and the sound source, gst-launch runs two independent
    // chains in one process, so the start-up cost occurs once and is taken off once.
    const double gstPublisher =
        CommandCpu("gst-launch-1.0 -q " + video + " ! fakesink " + sound + " ! fakesink") - baseline;
    // The viewer's side from coded files made first (not measured).
    const std::string webm = "/tmp/media-bench-" + std::to_string(getpid()) + ".webm";
    // The process id in both names keeps benches running at the same time from overwriting each
    // other's files.
    const std::string ogg = "/tmp/media-bench-" + std::to_string(getpid()) + ".ogg";
    CommandCpu(
        "gst-launch-1.0 -q " + video + " ! rtpvp8depay ! webmmux ! filesink location=" + webm +
        " audiotestsrc num-buffers=" + a +
        " samplesperbuffer=960 ! audio/x-raw,rate=48000,channels=1 ! opusenc bitrate=32000 frame-size=20 ! "
        "oggmux ! filesink location=" +
        ogg);
    // The files are packed into RTP and unpacked again so that packet handling is part of this
    // side too. Reading the containers is also in the figure.
    const double gstViewer =
        CommandCpu("gst-launch-1.0 -q filesrc location=" + webm +
                   " ! matroskademux ! rtpvp8pay mtu=1200 ! rtpvp8depay ! vp8dec ! videoconvert ! "
                   "video/x-raw,format=BGRA ! fakesink filesrc location=" +
                   ogg + " ! oggdemux ! rtpopuspay ! rtpopusdepay ! opusdec ! fakesink") -
        baseline;
    std::remove(webm.c_str());
    std::remove(ogg.c_str());
    Share("GStreamer publisher", gstPublisher, seconds);
    Share("GStreamer viewer", gstViewer, seconds);
    Ratio("publisher", publisherCpu, gstPublisher);
    Ratio("viewer", viewerCpu, gstViewer);
}

// 3. The relay program, fed by 13 publishers and drained by 650 viewers here.
double ProcessCpu(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The second field of the stat line is the program name in brackets, which may itself hold
    // spaces or brackets, so the search is for the last one. Skipping two characters lands on
    // field 3. The process must still exist, running or not yet waited for.
    const auto close = line.rfind(')');
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double ticks = 0;
    // Fields 14 and 15 are user and system time in clock ticks. With 100 ticks a second, 200 and
    // 50 give 2.5 s.
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Relay(const std::string& relayProgram, int seconds) {
    constexpr int Mics = 13;
    constexpr int ViewersPerMic = 50;
    std::printf("Relay, %d microphones x %d viewers, %d s (100 packets/s in per microphone):\n", Mics,
                ViewersPerMic, seconds);
    int pipeOut[2];
    if (pipe(pipeOut) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        // The relay's standard output goes into the pipe, because that is where the parent learns
        // which port each microphone got.
        dup2(pipeOut[1], 1);
        close(pipeOut[0]);
        execl(relayProgram.c_str(), relayProgram.c_str(), "13", "700", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without closing the parent's copy of the write end, fgets would never see the end of the
    // pipe and would wait forever if the relay exited early.
    close(pipeOut[1]);
    FILE* lines = fdopen(pipeOut[0], "r");
    std::vector<std::uint16_t> ports;
    char buffer[128];
    // Reading stops as soon as 13 ports are known; lines of another form are passed over.
    while (static_cast<int>(ports.size()) < Mics && std::fgets(buffer, sizeof buffer, lines) != nullptr) {
        unsigned holder = 0;
        unsigned port = 0;
        if (std::sscanf(buffer, "mic %u %u", &holder, &port) == 2)
            ports.push_back(static_cast<std::uint16_t>(port));
    }
    if (static_cast<int>(ports.size()) < Mics) {
        std::printf("  (the relay program did not start: %s)\n", relayProgram.c_str());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return;
    }
    // The user number serves as the session too. Publishers are 1 to 13 and viewers 14 to 663, so
    // no two sockets share an identity.
    auto control = [](std::uint32_t user, EMediaControl kind) {
        return EncodeMediaControl({.Kind = kind, .UserId = user, .Session = user});
    };
    std::vector<TUdpSocket> publishers;
    std::vector<TUdpSocket> viewers;
    for (int m = 0; m < Mics; ++m) {
        publishers.push_back(*TUdpSocket::Bind(TUdpSocket::Loopback(), 0));
        publishers.back().SendTo(TUdpSocket::Loopback(), ports[static_cast<std::size_t>(m)],
                                 control(static_cast<std::uint32_t>(m + 1), EMediaControl::Publish));
    }
    for (int v = 0; v < Mics * ViewersPerMic; ++v) {
        viewers.push_back(*TUdpSocket::Bind(TUdpSocket::Loopback(), 0));
        // The remainder deals the viewers out in turn: viewers 0, 13, 26 and so on go to the first
        // port, which gives each microphone 50 of the 650.
        viewers.back().SendTo(TUdpSocket::Loopback(), ports[static_cast<std::size_t>(v % Mics)],
                              control(static_cast<std::uint32_t>(Mics + 1 + v), EMediaControl::Subscribe));
    }
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> received{0};
    // The thread starts after the last viewer socket is bound, since it holds their descriptors
    // and indexes the vector. From here on the main thread uses the publisher sockets only.
    std::thread drain([&] {
        std::vector<pollfd> fds;
        for (const auto& s : viewers)
            fds.push_back({s.Fd(), POLLIN, 0});
        std::array<std::uint8_t, 2048> b;
        while (!stop) {
            // The 50 ms limit lets the loop notice stop when no packets arrive.
            poll(fds.data(), fds.size(), 50);
            for (std::size_t i = 0; i < fds.size(); ++i) {
                if (!(fds[i].revents & POLLIN))
                    continue;
                std::uint32_t a = 0;
                std::uint16_t p = 0;
                // A readable socket is read until it has nothing more, since several packets may
                // wait behind one poll result. RTP is only counted; a check goes back to the
                // address it came from.
                while (const auto n = viewers[i].ReceiveFrom(b, a, p)) {
                    const auto bytes = std::span(b).first(*n);
                    if (IsRtpVersion(bytes)) {
                        ++received;
                    } else if (auto check = DecodeMediaControl(bytes);
                               check && check->Kind == EMediaControl::Check) {
                        // The relay's return check, answered as the engine does.
                        check->Kind = EMediaControl::CheckAnswer;
                        viewers[i].SendTo(a, p, EncodeMediaControl(*check));
                    }
                }
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the answers, once
    // The payloads are filler, 900 bytes for a video packet and 90 for sound; no codec takes part
    // in this measurement.
    const Packet video(900, 0x90);
    const Packet audio(90, 0x80);
    const double cpuBefore = ProcessCpu(pid);
    // Both counters are read just before sending, so the relay's start-up and the subscriptions
    // stay out of the results.
    const std::uint64_t receivedBefore = received;
    const auto start = std::chrono::steady_clock::now();
    std::uint16_t seq = 0;
    for (int tick = 0; tick < seconds * 50; ++tick) {
        ++seq;
        for (int m = 0; m < Mics; ++m) {
            const auto& s = publishers[static_cast<std::size_t>(m)];
            const auto port = ports[static_cast<std::size_t>(m)];
            s.SendTo(TUdpSocket::Loopback(), port,
                     EncodeRtp({.PayloadType = Vp8PayloadType, .Sequence = seq, .Ssrc = 1}, video));
            s.SendTo(TUdpSocket::Loopback(), port,
                     EncodeRtp({.PayloadType = OpusPayloadType, .Sequence = seq, .Ssrc = 2}, audio));
        }
        // Each deadline is reckoned from the start and not from the last wake-up, so a late tick
        // does not shift the later ones: tick 49 ends 1000 ms after the start. Two packets per
        // microphone in each 20 ms make the 100 a second.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(20 * (tick + 1)));
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessCpu(pid) - cpuBefore;
    // Packets still on their way get 200 ms to be counted. Elapsed time and CPU were read before
    // this pause, so it does not thin out the rates.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
    drain.join();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // This closes the read end of the pipe too. It comes after the relay has ended, because
    // writing to a pipe with no reader would raise SIGPIPE in it.
    fclose(lines);
    // The offered rate is 13 x 100 x 50 = 65000 packets a second. The cost per packet below is
    // divided by this figure and not by what arrived: 0.65 s of CPU over 5 s is 2 microseconds.
    const double sent = static_cast<double>(Mics) * 100.0 * ViewersPerMic;
    std::printf("  %-34s %8.0f packets/s\n", "forwarded (offered)", sent);
    std::printf("  %-34s %8.0f packets/s\n", "arrived at the viewers",
                static_cast<double>(received - receivedBefore) / elapsed);
    Share("relay", cpu, elapsed);
    std::printf("  %-34s %8.2f microseconds of CPU\n", "per forwarded packet", 1e6 * cpu / (sent * elapsed));
}

// 4.
struct TTimes final : IAVEngineEvents {
    // Registers itself with the engine, then notes the time in milliseconds at which each
    // picture's counter is first seen. emplace keeps the earliest time when the same picture is
    // reported again, and pictures whose counter cannot be read are left out.
    TTimes(IAVEngine& e, std::map<std::uint16_t, double>& into, const QElapsedTimer& clock)
        : engine(e), times(into), timer(clock) {
        e.SetEvents(this);
    }
    void OnVideoOut() override {}
    void OnVolumeOut(std::uint32_t) override {}
    void OnFFTOut(const std::int16_t*, std::uint32_t) override {}
    void OnPicture() override {
        if (const auto p = engine.LatestPicture())
            if (const auto c = TTestPattern::ReadCounter(*p))
                times.emplace(*c, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // These are references only: the engine, map and timer must outlive this object. Both
    // listeners in Latency share one timer, without which their times could not be subtracted.
    IAVEngine& engine;
    std::map<std::uint16_t, double>& times;
    const QElapsedTimer& timer;
};

// Takes a copy, since it sorts. Indexes round down and stay below the size: 150 samples use
// positions 75 and 142.
void Percentiles(const char* what, std::vector<double> v) {
    if (v.empty()) {
        std::printf("  %-34s no samples\n", what);
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("  %-34s median %6.1f ms, 95th percentile %6.1f ms (%zu pictures)\n", what, v[v.size() / 2],
                v[v.size() * 95 / 100], v.size());
}

void Latency(int seconds) {
    std::printf("Capture to shown over loopback through the relay, %d s:\n", seconds);
    TQtHost host;
    TMediaRelay relay{TRelayConfig{}};
    // User and session numbers here match the identities given to the two engines below.
    relay.SetMember(1, {.Session = 1});
    relay.SetMember(2, {.Session = 2});
    const auto port = *relay.OpenMic(1, TMediaRights::PublicKind);
    TMediaHub hub(host, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = false});
    QElapsedTimer clock;
    clock.start();
    std::map<std::uint16_t, double> captured;
    std::map<std::uint16_t, double> shown;
    auto publisher = hub.CreateEngine({.UserId = 1, .Session = 1});
    auto viewer = hub.CreateEngine({.UserId = 2, .Session = 2});
    // The listeners are attached before Open so that the first pictures are timed too.
    TTimes own(*publisher, captured, clock);
    TTimes seen(*viewer, shown, clock);
    publisher->Open("127.0.0.1", port, 100, 1);
    viewer->Open("127.0.0.1", port, 100, 0);
    QEventLoop loop;
    // The timer is served by this same loop, which runs for the whole measurement and then
    // returns.
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::vector<double> ms;
    // Captured and shown times are paired by the counter drawn in the picture: captured at 100.0
    // ms and shown at 135.5 ms gives 35.5. A picture that was lost, or has no capture time, gives
    // no sample.
    for (const auto& [counter, at] : shown)
        if (const auto it = captured.find(counter); it != captured.end())
            ms.push_back(at - it->second);
    Percentiles("ours (both engines in one process)", ms);

    if (!HaveGstreamer())
        return;
    // GStreamer's latency tracer: from the source to the sink of one
    // pipeline doing the same coding, without the network.
    char path[] = "/tmp/media-bench-XXXXXX";
    // mkstemp creates the file and writes its final name into path, so path must be a writable
    // array. The descriptor is not needed, as GStreamer opens the log by name.
    const int fd = mkstemp(path);
    if (fd < 0)
        return;
    close(fd);
    const std::string n = std::to_string(15 * seconds);
    CommandCpu(
        "GST_TRACERS=latency GST_DEBUG=GST_TRACER:7 GST_DEBUG_FILE=" + std::string(path) +
        " gst-launch-1.0 -q videotestsrc is-live=true num-buffers=" + n +
        " ! video/x-raw,format=I420,width=320,height=240,framerate=15/1 ! vp8enc deadline=1 cpu-used=8 "
        "end-usage=cbr target-bitrate=300000 lag-in-frames=0 ! rtpvp8pay mtu=1200 ! rtpvp8depay ! vp8dec ! "
        "videoconvert ! video/x-raw,format=BGRA ! fakesink sync=false");
    std::ifstream log(path);
    std::vector<double> gst;
    for (std::string line; std::getline(log, line);) {
        // The space before "latency" in the test below matters: a record named element-latency has
        // a hyphen there and is not matched.
        const auto at = line.find("time=(guint64)");
        // Only the whole pipeline's latency, from the source to the sink.
        if (line.find(" latency, ") == std::string::npos || at == std::string::npos)
            continue;
        // 14 is the length of "time=(guint64)", so parsing starts at the first digit and stops at
        // the first character that is not part of a number. 35500000 ns becomes 35.5 ms.
        const double ns = std::strtod(line.c_str() + at + 14, nullptr);
        if (ns > 0)
            gst.push_back(ns / 1e6);
    }
    std::remove(path);
    Percentiles("GStreamer (one pipeline)", gst);
}

}  // namespace

int main(int argc, char** argv) {
    // Latency's event loop and timer need an application object, so it is made first and lives
    // until main ends.
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as it is ready, even when the output goes to a file or
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Text that is not a number reads as 0 and is raised to 1, which keeps the divisions by
    // seconds valid.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string relay = CORVANE_MEDIA_RELAY;
    Codecs(seconds);
    // The relay is fed in real time, and this part is held to 5 s however long the others run.
    Relay(relay, std::min(seconds, 5));
    Latency(seconds);
    return 0;
}
