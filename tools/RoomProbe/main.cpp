// The room probe: enters a room through libCorvane.so's exports, exactly as
// the program does, prints every view-sink call as one line on standard
// output and calls the engine's methods that its input lines name. It leaves
// the room at the end of its input or on SIGINT/SIGTERM.

#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "tools/RoomProbe/EngineCommands.h"
#include "tools/RoomProbe/InputLines.h"
#include "tools/RoomProbe/ProbeHost.h"
#include "tools/RoomProbe/RequestArgs.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace {

const char* const Usage =
    "usage: RoomProbe --servers IP[,IP...] --port PORT --room ID --user ID --digest MD5\n"
    "                 [--password TEXT] [--hidden] [--leave-delay MS]\n"
    "Enters the room through libCorvane.so and prints every view-sink call as a line\n"
    "on standard output: the method name and its arguments, texts in double quotes\n"
    "(UTF-8, with \\\\, \\\", \\n and \\r escaped).\n"
    "\n"
    "Each line of standard input names an IClientEngine method and its arguments,\n"
    "and the probe calls it, for example:\n"
    "  RequestMic 1\n"
    "  SendChat 0 \"\" 0 0 \"你好, 大家\"\n"
    "  SaveRoomSettings RoomName=\"新的名字\" GiftIntervalMs=40 Notice1=\"今晚有活动\"\n"
    "Words are separated by spaces. A text with spaces, or an empty text, is written\n"
    "in double quotes, where \\\" \\\\ \\n \\r \\t stand for a quote, a backslash, a line\n"
    "feed, a carriage return and a tab; quoted and plain parts written together make\n"
    "one word (Name=\"a b\"). Numbers are decimal, addresses dotted IPv4. Method names\n"
    "ignore letter case. Empty lines and lines starting with # are skipped. GetMyself,\n"
    "GetRoomInfo and GetRoomNotices print the record as Name=Value words after the\n"
    "method name. SaveRoomSettings sends the engine's records with the fields named\n"
    "in its words changed. Lines wait until entering has ended (OnRoomEntered or\n"
    "OnEnterFailed), then run in order; a second after the end of the input (or\n"
    "--leave-delay milliseconds) the probe leaves the room.\n"
    "A line that cannot be run prints\n"
    "\"RoomProbe: line N: ...\" on standard error and the probe goes on. The methods:\n";

// The moment the answers to the last lines get before the probe leaves.
constexpr int DefaultLeaveDelayMs = 1000;

// Zero in Port, RoomId or UserId marks an option that was absent or refused: the ranges ParseArgs
// accepts for them start at 1.
struct TProbeArgs {
    std::vector<std::uint32_t> Servers;
    std::uint16_t Port = 0;
    std::int32_t RoomId = 0;
    std::int32_t UserId = 0;
    std::string Digest;
    std::string Password;
    bool Hidden = false;
    int LeaveDelayMs = DefaultLeaveDelayMs;
};

// Starts at index 1 because index 0 is the program's own name. Gives nothing for an unknown
// option, a bad address or delay, or when port, room or user is still 0 at the end. A repeated
// option replaces its earlier value, except --servers, which adds to the list.
std::optional<TProbeArgs> ParseArgs(const QStringList& list) {
    TProbeArgs args;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const std::string name = list[i].toStdString();
        // Moves `i` on to the option's value, so a branch may call it only once. It takes the next
        // word whatever it looks like ("--password --hidden" makes "--hidden" the password) and
        // gives an empty text at the end of the list.
        auto value = [&]() -> std::string {
            return i + 1 < list.size() ? list[++i].toStdString() : std::string();
        };
        if (name == "--servers") {
            std::istringstream in(value());
            for (std::string ip; std::getline(in, ip, ',');) {
                auto parsed = TRequestArgs::ParseIp(ip);
                if (!parsed)
                    return std::nullopt;
                args.Servers.push_back(*parsed);
            }
        } else if (name == "--port") {
            // A refused number becomes 0, which the check after the loop catches. The upper bound
            // 65535 is what keeps the cast to 16 bits from cutting anything off.
            args.Port = static_cast<std::uint16_t>(TRequestArgs::ParseNumber(value(), 1, 65535).value_or(0));
        } else if (name == "--room") {
            args.RoomId =
                static_cast<std::int32_t>(TRequestArgs::ParseNumber(value(), 1, INT32_MAX).value_or(0));
        } else if (name == "--user") {
            args.UserId =
                static_cast<std::int32_t>(TRequestArgs::ParseNumber(value(), 1, INT32_MAX).value_or(0));
        } else if (name == "--digest") {
            args.Digest = value();
        } else if (name == "--password") {
            args.Password = value();
        } else if (name == "--hidden") {
            args.Hidden = true;
        } else if (name == "--leave-delay") {
            // Here 0 is a valid delay, so a refused value cannot be folded into 0 as with the port
            // and the ids; it ends the parsing at once.
            const auto ms = TRequestArgs::ParseNumber(value(), 0, 60000);
            if (!ms)
                return std::nullopt;
            args.LeaveDelayMs = static_cast<int>(*ms);
        } else {
            return std::nullopt;
        }
    }
    if (args.Port == 0 || args.RoomId == 0 || args.UserId == 0)
        return std::nullopt;
    return args;
}

// Read end, then write end. Global because a signal handler is handed no context of its own.
int gSignalPipe[2] = {-1, -1};

// Runs in signal context, where Qt and stream calls are not allowed but write() is. The byte only
// wakes the event loop; the leaving itself happens in the notifier's slot in main.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = write(gSignalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Checked before ParseArgs, so --help works beside incomplete or wrong arguments and ends with
    // status 0, while a failed parse prints the same text on standard error and ends with 2.
    if (arguments.contains("--help")) {
        std::cout << Usage << TEngineCommands::MethodList();
        return 0;
    }
    const auto args = ParseArgs(arguments);
    if (!args) {
        std::cerr << Usage << TEngineCommands::MethodList();
        return 2;
    }

    const std::string programFolder = TProbeHost::FindProgramFolder();
    auto library = corvane::TLibrary::Load("Corvane.dll", programFolder);
    // Without a library both pointers become null, so the one check below covers a failed load as
    // well as a missing export.
    auto setApplication = library ? library->Function<TSetApplication>("SetApplication") : nullptr;
    auto createEngine = library ? library->Function<TCreateClientEngine>("CreateClientEngine") : nullptr;
    if (setApplication == nullptr || createEngine == nullptr) {
        std::cerr << "RoomProbe: libCorvane.so or its exports are missing\n";
        return 1;
    }

    TProbeHost host(programFolder);
    host.Loop().SetExceptionHandler(
        [](std::string_view what) { std::cerr << "exception: " << what << "\n"; });
    // Hands over a plain pointer to a local of main. Both ways out after this line reset it to
    // null before `host` is destroyed; a new early return must do the same.
    setApplication(&host);

    // Input lines wait until entering has ended one way or the other: the
    // engine drops requests made before the room is entered.
    std::function<void()> onEntered;
    // Each line is flushed at once, so a reader at the other end of a pipe sees calls as they
    // happen. The space in the prefixes makes the whole method name match. `onEntered` is still
    // empty here and is captured by reference: the zero timer fires from the event loop, which
    // main starts only after assigning it.
    TViewSinkPrinter printer([&](const std::string& line) {
        std::cout << line << std::endl;
        if (line.starts_with("OnRoomEntered ") || line.starts_with("OnEnterFailed "))
            QTimer::singleShot(0, &app, [&] { onEntered(); });  // not from inside the engine's call
    });
    // SetViewSink takes the address of an interface pointer, so the conversion needs a named
    // variable, which lives here until main ends.
    IClientViewSink* sink = &printer;
    IClientEngine* engine = nullptr;
    // The engine comes back through the pointer's address; starting from null is what lets the
    // check below notice that none was made.
    createEngine(&engine);
    if (engine == nullptr) {
        setApplication(nullptr);
        std::cerr << "RoomProbe: no engine\n";
        return 1;
    }
    engine->SetViewSink(&sink);
    for (std::uint32_t ip : args->Servers)
        engine->AddServerAddress(ip);
    engine->EnterRoom(args->RoomId, args->UserId, args->Password.c_str(), args->Digest.c_str(), args->Port,
                      args->Hidden ? 1 : 0);

    // Leaving: the request goes out, then the loop runs a moment so that the
    // socket library can write it before the engine is released.
    bool leaving = false;
    // Reached from the timer after the input's end and from every signal; the exchange lets only
    // the first call through, so LeaveRoom is requested once. The quit 200 ms later makes exec()
    // return, and the engine is released after that.
    auto leave = [&] {
        if (std::exchange(leaving, true))
            return;
        engine->LeaveRoom();
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    };

    // The pipe has to exist before the handlers that write to it are installed. If it cannot be
    // made, both signals keep the action they had.
    if (pipe(gSignalPipe) == 0) {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }
    QSocketNotifier signalNotifier(gSignalPipe[0], QSocketNotifier::Read);
    // Taking the byte out keeps the notifier from firing again for the same signal. Two signals
    // leave two bytes, and the second call of `leave` does nothing.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        [[maybe_unused]] auto got = read(gSignalPipe[0], &byte, 1);
        leave();
    });
    TEngineCommands commands(*engine, [](const std::string& line) { std::cout << line << std::endl; });
    // Lines that come after leaving has begun are dropped. An error is reported with the line's
    // number and does not stop the lines after it.
    auto runLine = [&](int number, const std::string& line) {
        if (leaving || line.empty() || line[0] == '#')
            return;
        if (const auto error = commands.RunLine(line))
            std::cerr << "RoomProbe: line " << number << ": " << *error << std::endl;
    };
    // True once entering has ended, also when it failed: lines run after OnEnterFailed too.
    bool entered = false;
    bool inputEnded = false;
    // The answers to the last lines get a moment to arrive and be printed.
    auto leaveSoon = [&] { QTimer::singleShot(args->LeaveDelayMs, &app, leave); };
    // Each line keeps the number it had when read, so a late error still names the right line.
    std::deque<std::pair<int, std::string>> waiting;
    onEntered = [&] {
        if (std::exchange(entered, true))
            return;
        for (; !waiting.empty(); waiting.pop_front())
            runLine(waiting.front().first, waiting.front().second);
        if (inputEnded)
            leaveSoon();
    };
    int lineNumber = 0;
    TInputLines input(
        STDIN_FILENO,
        [&](const std::string& line) {
            // Counted before runLine skips empty and # lines, so the numbers match the input's
            // own, starting at 1.
            ++lineNumber;
            if (entered)
                runLine(lineNumber, line);
            else
                waiting.emplace_back(lineNumber, line);
        },
        [&] {
            inputEnded = true;
            if (entered)
                leaveSoon();
        });

    const int result = app.exec();
    // The engine is let go while the host is still set as the application, and the host is unset
    // last.
    engine->DetachSocket();
    engine->Release();
    setApplication(nullptr);
    return result;
}
