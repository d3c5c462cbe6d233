// Peak memory of the real program with the hall and one room open, beside
// the same two windows built of plain Qt widgets (PlainHallRoom), each in a
// process of its own. The program logs in to the demo community with real
// input, opens the hall page's first room and is measured ("VmHWM") once the
// room lists its own user and its chat area has settled. Each repetition
// measures both; at the end it prints the medians, the ratio program / plain
// with its range. Other builds of the program may be measured beside it, in
// the same repetitions, by naming their "Client" files.
//
//   scripts/xvfb-run-tests's X server, in a network namespace of its own:
//   ClientMemoryBench [--gtest_repeat=N] [other Client files...]

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// The program files measured: the build's first, then those named on the command line.
std::vector<std::string> gClients{""};
// Peak kB of each measured program (by its place in gClients) and of the plain windows.
std::map<std::string, std::vector<double>> gPeaks;

long PeakKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// The program's memory map (what each mapping holds) beside the screenshots,
// when they are kept, to see what the peak is made of.
void KeepMemoryMap(qint64 pid, const std::string& name) {
    const char* artifacts = std::getenv("CORVANE_ARTIFACTS");
    if (!artifacts || !*artifacts)
        return;
    QFile map(QString("/proc/%1/smaps").arg(pid));
    QFile kept(QString::fromStdString(std::string(artifacts) + "/memory-smaps-" + name + ".txt"));
    if (map.open(QIODevice::ReadOnly) && kept.open(QIODevice::WriteOnly))
        kept.write(map.readAll());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class ClientMemoryBench : public ClientXvfbFixture {
protected:
    // The program of `file` (empty: the build's) with the hall and one room
    // open; its peak kB, 0 when it did not get there.
    long MeasureProgram(const std::string& name, const std::string& file) {
        const std::string program = ProgramFolder(name);
        if (!file.empty())
            fs::copy_file(file, program + "/Client", fs::copy_options::overwrite_existing);
        QProcess& client = StartClient(program);
        const qint64 pid = client.processId();
        if (!LogIn("10001", "demo123", pid))
            return 0;
        const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)", pid);
        if (!hall)
            return 0;
        std::optional<TPoint> link;
        WaitUntil([&] {
            link = FirstLink(Screenshot("memory-hall"), {hall->x, hall->y, hall->w, hall->h});
            return link.has_value();
        });
        if (!link || !ClickAt(*link))
            return 0;
        const std::optional<TXWindow> room =
            WaitForWindowMatching("^[0-9]+房间\\(演示用户\\)$", nullptr, pid);
        if (!room)
            return 0;
        const TPoint origin = room->ClientOrigin(kRoomW, kRoomH);
        SteadyPart("memory-room", {origin.X, origin.Y, kRoomW, kRoomH});
        const long peak = PeakKb(pid);
        KeepMemoryMap(pid, name);
        // Ended as its user ends it, after the peak was read: a program that
        // does not end cleanly is no measurement.
        if (!ExitClient(client)) {
            ADD_FAILURE() << "the program did not end with status 0: "
                          << (client.exitStatus() == QProcess::CrashExit ? "crashed, " : "") << "status "
                          << client.exitCode();
            return 0;
        }
        return peak;
    }

    long MeasurePlain() {
        QProcess plain;
        plain.start(CORVANE_PLAIN_HALL_ROOM, {});
        if (!plain.waitForFinished(kWaitMs))
            return 0;
        return plain.readAllStandardOutput().trimmed().toLong();
    }
};

TEST_F(ClientMemoryBench, HallAndOneRoom) {
    ASSERT_TRUE(StartCommunity());
    for (std::size_t n = 0; n < gClients.size(); ++n) {
        const long peak = MeasureProgram("program" + std::to_string(n), gClients[n]);
        ASSERT_GT(peak, 0) << "the program did not open a room or did not end cleanly: "
                           << (n == 0 ? "the build's" : gClients[n]);
        gPeaks[std::to_string(n)].push_back(static_cast<double>(peak));
    }
    const long plain = MeasurePlain();
    ASSERT_GT(plain, 0) << "the plain windows did not report";
    gPeaks["plain"].push_back(static_cast<double>(plain));
}

// Prints the medians and ratios once every repetition has run.
class TReport : public ::testing::Environment {
public:
    void TearDown() override {
        const std::vector<double>& plain = gPeaks["plain"];
        if (plain.empty())
            return;
        const double plainKb = Median(plain);
        std::printf("plain Qt hall and room: %.0f kB (median of %zu)\n", plainKb, plain.size());
        for (std::size_t n = 0; n < gClients.size(); ++n) {
            const std::vector<double>& peaks = gPeaks[std::to_string(n)];
            if (peaks.size() != plain.size())
                continue;
            std::vector<double> ratios;
            for (std::size_t run = 0; run < peaks.size(); ++run)
                ratios.push_back(peaks[run] / plain[run]);
            std::printf("%s: %.0f kB, program / plain %.2f (%.2f-%.2f)\n",
                        n == 0 ? "the build's program" : gClients[n].c_str(), Median(peaks), Median(ratios),
                        *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()));
        }
    }
};

}  // namespace
}  // namespace corvane::test

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("ClientMemoryBench needs an X server with a window manager (scripts/xvfb-run-tests)\n");
        return 77;
    }
    ::testing::InitGoogleTest(&argc, argv);
    for (int n = 1; n < argc; ++n)
        corvane::test::gClients.push_back(argv[n]);
    ::testing::AddGlobalTestEnvironment(new corvane::test::TReport);
    return RUN_ALL_TESTS();
}
