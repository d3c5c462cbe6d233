// The room probe: enters a room through libCorvane.so's exports, exactly as
// the program does, and prints every view-sink call as one line on standard
// output. It leaves the room at the end of its input or on SIGINT/SIGTERM.

#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "Platform/Host/QtHost.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace {

const char* const Usage =
    "usage: RoomProbe --servers IP[,IP...] --port PORT --room ID --user ID --digest MD5\n"
    "                 [--password TEXT] [--hidden]\n"
    "Enters the room through libCorvane.so and prints every view-sink call as a line:\n"
    "the method name and its arguments, texts in double quotes (UTF-8).\n"
    "Leaves the room at the end of standard input or on SIGINT/SIGTERM.\n";

struct TProbeArgs {
    std::vector<std::uint32_t> Servers;
    std::uint16_t Port = 0;
    std::int32_t RoomId = 0;
    std::int32_t UserId = 0;
    std::string Digest;
    std::string Password;
    bool Hidden = false;
};

// Dotted IPv4 text to the address in network byte order (first octet lowest).
std::optional<std::uint32_t> ParseIp(const std::string& text) {
    std::uint32_t address = 0;
    std::istringstream in(text);
    for (int i = 0; i < 4; ++i) {
        unsigned octet = 0;
        if (!(in >> octet) || octet > 255)
            return std::nullopt;
        address |= octet << (8 * i);
        if (i < 3 && in.get() != '.')
            return std::nullopt;
    }
    if (in.peek() != EOF)
        return std::nullopt;
    return address;
}

std::optional<TProbeArgs> ParseArgs(const QStringList& list) {
    TProbeArgs args;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const std::string name = list[i].toStdString();
        auto value = [&]() -> std::string {
            return i + 1 < list.size() ? list[++i].toStdString() : std::string();
        };
        if (name == "--servers") {
            std::istringstream in(value());
            for (std::string ip; std::getline(in, ip, ',');) {
                auto parsed = ParseIp(ip);
                if (!parsed)
                    return std::nullopt;
                args.Servers.push_back(*parsed);
            }
        } else if (name == "--port") {
            args.Port = static_cast<std::uint16_t>(std::stoul("0" + value()));
        } else if (name == "--room") {
            args.RoomId = std::stoi("0" + value());
        } else if (name == "--user") {
            args.UserId = std::stoi("0" + value());
        } else if (name == "--digest") {
            args.Digest = value();
        } else if (name == "--password") {
            args.Password = value();
        } else if (name == "--hidden") {
            args.Hidden = true;
        } else {
            return std::nullopt;
        }
    }
    if (args.Port == 0 || args.RoomId == 0 || args.UserId == 0)
        return std::nullopt;
    return args;
}

int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = write(gSignalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains("--help")) {
        std::cout << Usage;
        return 0;
    }
    const auto args = ParseArgs(arguments);
    if (!args) {
        std::cerr << Usage;
        return 2;
    }

    auto library = corvane::TLibrary::Load("Corvane.dll");
    auto setApplication = library ? library->Function<TSetApplication>("SetApplication") : nullptr;
    auto createEngine = library ? library->Function<TCreateClientEngine>("CreateClientEngine") : nullptr;
    if (setApplication == nullptr || createEngine == nullptr) {
        std::cerr << "RoomProbe: libCorvane.so or its exports are missing\n";
        return 1;
    }

    corvane::TQtHost host;
    host.SetExceptionHandler([](std::string_view what) { std::cerr << "exception: " << what << "\n"; });
    setApplication(&host);

    TViewSinkPrinter printer([](const std::string& line) { std::cout << line << std::endl; });
    IClientViewSink* sink = &printer;
    IClientEngine* engine = nullptr;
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
    auto leave = [&] {
        if (std::exchange(leaving, true))
            return;
        engine->LeaveRoom();
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    };

    if (pipe(gSignalPipe) == 0) {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }
    QSocketNotifier signalNotifier(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        [[maybe_unused]] auto got = read(gSignalPipe[0], &byte, 1);
        leave();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            leave();
        }
        // Request lines are not read yet: every other input is ignored.
    });

    const int result = app.exec();
    engine->DetachSocket();
    engine->Release();
    setApplication(nullptr);
    return result;
}
