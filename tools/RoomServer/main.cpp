// roomserver [port]: the room server of the demo community on 127.0.0.1.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::uint16_t port = TDemoRoomServer::DefaultPort;
    if (args.size() > 1) {
        bool ok = false;
        const uint value = args[1].toUInt(&ok);
        if (!ok || value > 65535) {
            std::fprintf(stderr, "usage: roomserver [port]\n");
            return 2;
        }
        port = static_cast<std::uint16_t>(value);
    }
    TDemoRoomServer server;
    server.SetVerbose(true);
    if (!server.Listen(port))
        return 1;
    TRoomInfo info;
    info.RoomName = "演示房间";
    info.GiftIntervalMs = 100;
    info.ShowEnterLeave = 1;
    info.PublicChatOn = 1;
    info.PrivateChatOn = 1;
    info.TempNoticeOn = 1;
    info.AllowDice = 1;
    info.AllowColorWords = 1;
    info.FreePublicMic = 1;
    info.FreePrivateMic = 1;
    TDemoRoom room(server, info);
    room.SetNotice(0, "欢迎来到演示房间");
    std::printf("roomserver: listening on 127.0.0.1:%u\n", server.Port());
    std::fflush(stdout);
    return app.exec();
}
