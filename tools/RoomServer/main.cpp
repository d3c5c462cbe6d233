// roomserver [port]: the room server of the demo community on 127.0.0.1.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomInfo.h"
#include "tools/RoomServer/DemoRoomServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::uint16_t port = TDemoRoomServer::DefaultPort;
    if (args.size() > 1) {
        bool ok = false;
        const uint value = args[1].toUInt(&ok);
        // 65536 parses but would wrap to 0 in the 16-bit port, so it is refused like text that is
        // no number.
        if (!ok || value > 65535) {
            std::fprintf(stderr, "usage: roomserver [port]\n");
            return 2;
        }
        port = static_cast<std::uint16_t>(value);
    }
    // The room is built on the server, so it is declared later and destroyed first.
    TDemoRoomServer server;
    server.SetVerbose(true);
    if (!server.Listen(port))
        return 1;
    // Room id 0: logins for any room id.
    TDemoRoom room(server, DemoRoomInfo(0, "演示房间"));
    room.SetNotice(0, "欢迎来到演示房间");
    std::printf("roomserver: listening on 127.0.0.1:%u\n", server.Port());
    // Piped output is buffered, and exec() does not return while the server runs: unflushed, the
    // line would not reach a waiting reader.
    std::fflush(stdout);
    return app.exec();
}
