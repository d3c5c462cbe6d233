// Writes the fuzz targets' seed inputs (corpus/<target>/) from valid inputs:
// the room server's own packets, the test skins and their pictures, chat
// markup and texts; and the inputs that once showed a fault
// (regressions/<target>/). Run by scripts/fuzz-corpus; its output is kept in
// the repository, so it is deterministic.
//
//   fuzz-corpus <fuzz folder> <test data folder>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Common/Commands.h"
#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"
#include "Common/Messages/LoginMessages.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/PacketFramer.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/Vp8Payload.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "tools/RoomAnswers/ChatAnswers.h"
#include "tools/RoomAnswers/RoomAnswers.h"

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

namespace {

// Writes one input file below the fuzz folder.
class TCorpusWriter {
public:
    // The root is the fuzz folder; each file goes to root/kind/target/name. A name used twice for
    // one target and kind overwrites the earlier file, so names must differ there.
    explicit TCorpusWriter(fs::path root) : root_(std::move(root)) {}

    void Seed(const std::string& target, const std::string& name, const TBytes& bytes) const {
        Write("corpus", target, name, bytes);
    }
    void Regression(const std::string& target, const std::string& name, const TBytes& bytes) const {
        Write("regressions", target, name, bytes);
    }

private:
    void Write(const std::string& kind, const std::string& target, const std::string& name,
               const TBytes& bytes) const {
        const fs::path dir = root_ / kind / target;
        fs::create_directories(dir);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the next one starts. Binary mode keeps line ends and zero bytes as they are.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root_;
};

// A plain literal ends at its first zero byte on the way into the view; an input with a zero
// inside has to pass a view with an explicit length.
TBytes Text(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

// The stream buffer iterators skip no white space, so the bytes come out exactly as stored. A file
// that cannot be opened gives an empty result.
TBytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
}

// The engine target's input: a mode byte, then packets with 16-bit lengths.
TBytes EngineInput(std::uint8_t mode, const std::vector<TBytes>& packets) {
    // Lengths are written low byte first, so 300 becomes 0x2C 0x01. A packet must stay below 65536
    // bytes, or its length would wrap and the target would cut the packets in the wrong places.
    TBytes out{mode};
    for (const TBytes& p : packets) {
        out.push_back(static_cast<std::uint8_t>(p.size()));
        out.push_back(static_cast<std::uint8_t>(p.size() >> 8));
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// The ids match the engine target's room: 11 and 12 are users present there and 1001 is the
// engine's own user, so the messages meet known people. Positions in the list end up in file
// names, so a packet added in the middle renames the seeds after it.
std::vector<TBytes> RoomPackets() {
    using namespace room_answers;
    TRoomInfo room;
    room.RoomId = 77;
    room.RoomName = "大厅一";
    room.OwnerId = 5;
    TRoomUserInfo jia;
    jia.UserId = 11;
    jia.Nickname = "甲";
    return {
        TChatMsg{11, "甲", 0, "", 0, 0, "<font color=red>大家好</font>"}.Write(),
        TChatMsg{11, "甲", 1001, "我自己", 1, 0, "悄悄话 /:01"}.Write(),
        TGiftGiven{11, 12, 7, "玫瑰", 0, 3, 10, 0, 400, 900, 70}.Write(),
        UserEnter(jia),
        UserLeave(11, "甲"),
        RoomNotice(0, "欢迎光临"),
        RoomNotice(1, "<b>公告</b>"),
        DiceMessage({11, "甲"}, 5),
        SystemNoticeMessage("系统维护"),
        SessionInfo(0, 0, 235),
        LoginRefused("房间已关闭"),
        KeepaliveAnswer(),
    };
}

void EngineSeeds(const TCorpusWriter& out) {
    // Each packet is sent alone, once in the room and once while logging in; then all go in one
    // run, where state carries over, such as user 11 leaving before his dice message.
    const std::vector<TBytes> packets = RoomPackets();
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // The mode byte is 11: bit 0 puts the engine in the room, and the upper bits hold 5, which
        // the target multiplies by 20 for 100 ms between packets.
        out.Seed("engine-dispatch", "in-room-" + std::to_string(i), EngineInput(1 | (5 << 1), {packets[i]}));
        out.Seed("engine-dispatch", "entering-" + std::to_string(i), EngineInput(0, {packets[i]}));
    }
    out.Seed("engine-dispatch", "in-room-all", EngineInput(1 | (5 << 1), packets));

    TBytes framed;
    for (const TBytes& p : packets)
        corvane::PacketFramer::AppendFrame(framed, p);
    // AppendFrame adds to the end, so this byte goes in front afterwards, ahead of the first
    // frame.
    framed.insert(framed.begin(), 7);  // the chunk seed
    out.Seed("packet-framer", "room-packets", framed);
    out.Seed("packet-framer", "bad-length", {3, 0, 0, 0, 0, 1, 2, 3});

    using namespace room_answers;
    // The explicit length of 5 keeps "cd" after the zero byte; without it the nickname would be
    // just "ab". Sender 99 is not among the target's users.
    out.Regression("engine-dispatch", "zero-inside-nickname",
                   EngineInput(1, {TChatMsg{99, std::string("ab\0cd", 5), 0, "", 0, 0, "路过"}.Write()}));
    // 0x7FFFFFFF is the largest signed 32-bit value. The packet is sent twice, 100 ms apart, so a
    // sum over both counts would leave that range.
    const TBytes most = TGiftGiven{11, 12, 7, "玫瑰", 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0, 0}.Write();
    out.Regression("engine-dispatch", "gift-counts-at-the-top", EngineInput(1 | (5 << 1), {most, most}));
}

void SkinSeeds(const TCorpusWriter& out, const fs::path& data) {
    // Each skin folder feeds four targets: the packed container, its unpacked stream, the ini file
    // and the pictures.
    for (const char* name : {"testskin", "broken"}) {
        const fs::path folder = data / "Skin/Engine/Data/data" / name;
        corvane::TskCompressedStoredSkin skin;
        skin.SetLog([](const std::string&) {});
        // A skin that does not load is reported and passed over; the other skin and the remaining
        // seeds are still written.
        if (!skin.LoadFromSkinFile((folder / "skin.ini").string()).Ok()) {
            std::cerr << "fuzz-corpus: cannot build " << folder << "\n";
            continue;
        }
        out.Seed("skin-container", name, skin.SaveToSknStream());
        TBytes stream;
        skin.DecompressToStream(stream);
        out.Seed("skin-stream", name, stream);
        out.Seed("skin-ini", name, ReadFile(folder / "skin.ini"));
        // The order in which a folder is listed is not fixed, but each seed is named after its own
        // picture, so the output does not depend on it.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".bmp")
                out.Seed("bmp-codec", std::string(name) + "-" + entry.path().stem().string(),
                         ReadFile(entry.path()));
        }
    }
    out.Seed("skin-ini", "values",
             Text("[A]\r\nrect=1,2,3,4\r\npoint=-5,6\r\nint=$FF\r\nbool=1\r\nfontstyle=fsBold,fsItalic\r\n"
                  "alignment=taCenter\r\ncount=2\r\n0=x\r\n1=y\r\n"));

    // Thirty one-bit 4096 x 4096 pictures: a small file, 1.5 GB decoded.
    corvane::ByteWriter bomb;
    // The picture count of 30 stands in front of the pictures and must equal the number of rounds
    // in the loop below.
    bomb.I32(3).U8(1).U8(1).U8(1).I32(30);
    // At one bit a pixel a row of 4096 takes 512 bytes, already a multiple of four, so it needs no
    // padding. That makes 2 MB a picture, against about 50 MB at three bytes a pixel; the zeros
    // pack down to very little.
    TBytes rows(512 * 4096, 0);
    for (int i = 0; i < 30; ++i) {
        // The pixels start after the 14-byte file header, the 40-byte info header and two colours
        // of 4 bytes, at offset 62.
        bomb.U8('B').U8('M').U32(0).U32(0).U32(14 + 40 + 8);
        bomb.U32(40).I32(4096).I32(4096).U16(1).U16(1).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
        // The two colours a one-bit picture needs, black and white; the offset above counts them.
        bomb.U32(0).U32(0xFFFFFF);
        bomb.Bytes(rows);
    }
    corvane::TskCompressedStoredSkin expanding;
    expanding.SetSkinStream(bomb.Buffer());
    out.Regression("skin-container", "pictures-beyond-the-budget", expanding.SaveToSknStream());
}

void MarkupAndTextSeeds(const TCorpusWriter& out) {
    const char* markup[] = {
        "<FONT STYLE=\"font:10pt 宋体; color=#FF0000\">你好</FONT>",
        "<img src=\"file:///prog/Emotions/5.gif\" alt=\"笑\"><a href=\"id:5:甲\" class=nickrgb>甲</a>",
        "<b><i>x</b>y</i> 1 < 2 & 3 &amp; &#20320; <br/>",
        "<script>alert(1)</script><span style=\"color: red; font-weight: bold\">ok</span>",
        "<p align=center><font color=red size=+2 face=\"宋体\">x</font></p><!-- c -->",
    };
    for (std::size_t i = 0; i < std::size(markup); ++i)
        out.Seed("html-sanitizer", "markup-" + std::to_string(i), Text(markup[i]));
    // The length of 22 covers the whole literal; a view made without it would stop at the zero
    // byte after 13 characters.
    out.Regression("html-sanitizer", "zero-in-attribute",
                   Text(std::string_view("<a href=\"id:1\0x\">n</a>", 22)));
    // Here the zero is spelled as a reference, decimal and hexadecimal, in attribute values and in
    // the text, so the input itself holds no zero byte.
    out.Regression("html-sanitizer", "zero-reference",
                   Text("<a title=\"a&#0;b\" href=\"id:1&#x0;\">x&#00;y</a>"));

    // The literals are split because a hexadecimal escape takes in every hex digit that follows:
    // "\x0Aabc" would be read as one escape instead of the byte 0x0A and "abc".
    const char* texts[] = {
        "\x0A"
        "abc 公麦",
        "\x05"
        "\xB9\xAB\xC2\xF3"
        "abc",
        "\x03"
        "a公b",
        "\x10"
        "\xF0\x9F\x98\x80 emoji"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        out.Seed("text", "text-" + std::to_string(i), Text(texts[i]));
    const char* notices[] = {
        "\x20"
        "hi<br>two{style}font:bold 12pt Arial;color:#00FF00",
        "\x40"
        "\xBB\xB6\xD3\xAD&lt;{style}font:italic 99pt ;color:#GG",
        "\x05"
        "\\e112&amp;<b>x</b>{style}"};
    for (std::size_t i = 0; i < std::size(notices); ++i)
        out.Seed("welcome-notice", "notice-" + std::to_string(i), Text(notices[i]));
    // 0xE4 announces a three-byte UTF-8 character, but "AB" are no continuation bytes, and the
    // text ends soon after. The split again keeps "AB" out of the escape.
    out.Regression("text", "bad-lead-byte",
                   Text("\x08"
                        "\xE4"
                        "AB<"));
}

// Packets each preceded by its length in two bytes.
TBytes LengthPrefixed(const std::vector<TBytes>& packets) {
    // The login-service target reads the length back as first byte plus second byte times 256, so
    // a packet must stay below 65536 bytes.
    TBytes out;
    for (const TBytes& p : packets) {
        out.push_back(static_cast<std::uint8_t>(p.size() & 0xFF));
        out.push_back(static_cast<std::uint8_t>(p.size() >> 8));
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// A room request of `size` bytes: the header and the standard prefix (the
// fuzz target writes the sender's session values over them), the writer
// standing after the prefix.
corvane::ByteWriter RoomRequest(std::uint32_t cmd, std::size_t size) {
    corvane::ByteWriter w(size);
    w.U32(PACKET_MARKER).U32(cmd);
    // The marker and the command fill bytes 0 to 7; bytes 8 to 27 are left for the session values.
    // A request therefore needs a size of at least 28, and one of exactly 28 has no fields of its
    // own.
    w.Seek(28);
    return w;
}

// Packets for the room-dispatch target: each a sender byte (bit 0: member,
// bit 1: his session values written over the prefix), a length in two bytes.
TBytes FromMembers(const std::vector<std::pair<std::uint8_t, TBytes>>& packets) {
    // The sender byte 3 means member 1 with his session values, 2 means member 0 with his, and 1
    // means member 1 without them. A 28-byte packet sent with 2 starts with the bytes 2, 28, 0.
    TBytes out;
    for (const auto& [sender, p] : packets) {
        out.push_back(sender);
        out.push_back(static_cast<std::uint8_t>(p.size() & 0xFF));
        out.push_back(static_cast<std::uint8_t>(p.size() >> 8));
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

void RoomDispatchSeeds(const TCorpusWriter& out) {
    const auto chat = [](const std::string& text) {
        corvane::ByteWriter w = RoomRequest(CMD_CHAT, 70);
        w.I32(0).ShortString("大家", 31).U8(0).U8(0).CountedText(text);
        return w.Take();
    };
    TBytes shortChat = chat("短");
    // Cuts the message 12 bytes after the 28-byte prefix, so the command is whole but the fields
    // are not.
    shortChat.resize(40);
    const TBytes keepalive = RoomRequest(CMD_KEEPALIVE, 28).Take();
    const TBytes dice = RoomRequest(CMD_DICE, 28).Take();
    const TBytes leave = RoomRequest(CMD_LEAVE_ROOM, 28).Take();
    out.Seed("room-dispatch", "chat",
             FromMembers({{2, chat("你好")}, {3, chat("<b>大家好</b>")}, {2, keepalive}}));
    // Three ways to be wrong: a chat cut short, a chat without its sender's session values, and
    // three bytes that do not even hold the marker.
    out.Seed("room-dispatch", "refused",
             FromMembers({{2, shortChat}, {1, chat("冒名")}, {3, TBytes{1, 2, 3}}}));
    // The order matters: member 1 leaves first and then still sends a chat, with session values
    // that were his.
    out.Seed("room-dispatch", "leave", FromMembers({{2, dice}, {3, leave}, {3, chat("还在吗")}}));
}

void CommunitySeeds(const TCorpusWriter& out) {
    // The digest of the demo account's password "demo123".
    const std::string digest = "62cc2d8b4bf2d8728120d052163a77df";
    const TBytes version = TVersionReq{.ServerIp = 0x0100007F, .Port = 7400, .Account = 10001}.Write();
    const TBytes byNumber =
        TLoginReq{.Account = 10001, .PasswordDigest = digest, .Password = "demo123"}.Write();
    // This login gives a name and no account number; the fields not named here keep their
    // defaults.
    const TBytes byName = TLoginReq{.ByName = 1, .AccountName = "demo", .PasswordDigest = digest}.Write();
    const TBytes deposit =
        TBankReq{.UserId = 10001, .PasswordDigest = digest, .Operation = 0, .Amount = 500}.Write();
    const TBytes withdraw =
        TBankReq{.UserId = 10001, .PasswordDigest = digest, .Operation = 1, .Amount = 500}.Write();
    out.Seed("login-service", "version", LengthPrefixed({version}));
    out.Seed("login-service", "logins", LengthPrefixed({version, byNumber, byName}));
    // The withdrawal asks for exactly the 500 that the deposit before it moved, and the last
    // deposit starts again from there.
    out.Seed("login-service", "bank", LengthPrefixed({deposit, withdraw, deposit}));

    out.Seed("site-pages", "hall", Text("UserID=10001&UserPass=" + digest));
    out.Seed("site-pages", "search", Text("key=1001&UserID=10001&UserPass=" + digest));
    out.Seed("site-pages", "sign-up", Text("mode=0&name=newbie&password=secret7&nickname=<b>新人</b>"));
    out.Seed("site-pages", "visitor", Text("mode=2&promotion=0"));
    RoomDispatchSeeds(out);
    // The nickname carries markup that must not come out as an element when a page shows it.
    out.Regression("site-pages", "tag-in-a-nickname-does-not-reach-the-page",
                   Text("mode=0&name=newbie&password=secret7&nickname=<script>x</script>"));
}

// Datagrams of the media port, separated as the media-packets target splits them.
void MediaSeeds(const TCorpusWriter& out) {
    using namespace corvane::media;
    const TBytes separator{0xFF, 0x00};
    auto join = [&](const std::vector<TBytes>& datagrams) {
        TBytes all;
        // Separators stand only between datagrams, so a single one is written without any.
        for (std::size_t i = 0; i < datagrams.size(); ++i) {
            if (i > 0)
                all.insert(all.end(), separator.begin(), separator.end());
            all.insert(all.end(), datagrams[i].begin(), datagrams[i].end());
        }
        return all;
    };
    // The sequence number wraps from 65535 to 0 in the middle of the picture, and the marker on
    // the second packet ends it. A reader that compares the numbers without the wrap would put the
    // packets in the wrong order.
    out.Seed("media-packets", "vp8-picture",
             join({EncodeRtp({.PayloadType = Vp8PayloadType, .Sequence = 65535, .Ssrc = 1},
                             TBytes{0x90, 0x80, 0x80, 0x01, 0x00, 0x9D, 0x01, 0x2A}),
                   EncodeRtp({.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = 0, .Ssrc = 1},
                             TBytes{0x80, 0x80, 0x80, 0x01, 0x11, 0x22})}));
    std::vector<TBytes> frames;
    // Timestamps advance by 960, which is 20 ms on Opus's 48 kHz clock: 0, 960, 1920, 2880.
    for (std::uint16_t i = 0; i < 4; ++i)
        frames.push_back(EncodeRtp(
            {.Marker = true, .PayloadType = OpusPayloadType, .Sequence = i, .Timestamp = 960u * i, .Ssrc = 1},
            TBytes{0xF8, 0xFF, 0xFE}));
    out.Seed("media-packets", "opus-frames", join(frames));
    // The loss report's sender, 7, is the short session of the subscription before it, and its
    // media source, 1, is the one used by the picture and sound seeds above.
    out.Seed("media-packets", "control",
             join({EncodeMediaControl({.Kind = EMediaControl::Subscribe,
                                       .UserId = 1001,
                                       .Session = 0x12345678,
                                       .SessionShort = 7}),
                   EncodePictureLoss({.SenderSsrc = 7, .MediaSsrc = 1})}));
}

// The viewer's video and sound paths: records of [flags][sequence step]
// [payload length][payload] (see Vp8PicturesFuzz.cpp and OpusJitterFuzz.cpp).
void MediaPathSeeds(const TCorpusWriter& out) {
    using namespace corvane::media;
    auto record = [](TBytes& to, std::uint8_t flags, std::uint8_t step, const TBytes& payload) {
        to.push_back(flags);
        to.push_back(step);
        // The length has a single byte, so a payload may hold at most 255 bytes; 300 would be
        // written as 44 and the records after it misread.
        to.push_back(static_cast<std::uint8_t>(payload.size()));
        to.insert(to.end(), payload.begin(), payload.end());
    };
    // Bit 0 of the flags is the sender and bit 1 marks the last piece of a picture: for sender 1
    // the pieces carry 0x21 and the last one 0x23. A step of 1 leaves no gap in the sequence.
    auto picture = [&](TBytes& all, std::uint8_t sender, const TBytes& coded) {
        const auto pieces = PacketizeVp8(coded, 3, 9);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            record(all, static_cast<std::uint8_t>(sender | (i + 1 == pieces.size() ? 2 : 0) | 0x20), 1,
                   pieces[i]);
    };
    // Only the high bytes of the size vary; the low ones are fixed at 0x80 and 0xE0. 0x02 and 0x01
    // give 0x0280 by 0x01E0, and 0x20 twice gives 0x2080 by 0x20E0.
    auto keyOf = [](std::uint8_t widthHigh, std::uint8_t heightHigh) {
        return TBytes{0x00, 0x10, 0x00, 0x9D, 0x01, 0x2A, 0x80, widthHigh, 0xE0, heightHigh, 0x55, 0x66};
    };
    // The lowest bit of the first byte is set, which in VP8 means a picture built on an earlier
    // one. It has no size of its own, so it follows a key picture from the same sender.
    const TBytes delta{0x01, 0x10, 0x00, 0x77};
    TBytes within, over;
    for (std::uint8_t sender : {0, 1}) {
        picture(within, sender, keyOf(0x02, 0x01));  // 640 x 480
        picture(within, sender, delta);
        picture(over, sender, keyOf(0x20, 0x20));  // 8320 x 8416
        picture(over, sender, delta);
    }
    out.Seed("vp8-pictures", "two-senders-within-the-bound", within);
    out.Seed("vp8-pictures", "over-the-bound", over);

    TBytes sound;
    // The first four frames come from sender 0 with flags 0x22, the last four from sender 1 with
    // 0x23.
    for (int i = 0; i < 8; ++i)
        record(sound, static_cast<std::uint8_t>((i < 4 ? 0 : 1) | 0x02 | 0x20), 1, TBytes{0xF8, 0xFF, 0xFE});
    out.Seed("opus-jitter", "two-senders", sound);
}

// The relay's switch: records of [operation][a][b] (see RelaySwitchFuzz.cpp).
void RelaySeeds(const TCorpusWriter& out) {
    // The order tells a story: watchers join before the first media, and the second media follows
    // member 2's new entry. In the records with operation 0 the low hex digit of the second byte
    // is the endpoint, so 0x21 is endpoint 1 again.
    out.Seed("relay-switch", "publish-watch-ask-and-leave",
             TBytes{0, 0x00, 0x04,    // endpoint 0 publishes mic 10 as member 1
                    0, 0x11, 0x08,    // endpoint 1 watches it as member 2
                    0, 0x12, 0x08,    // endpoint 2 as member 2 too
                    0, 0x13, 0x88,    // endpoint 3 with member 2's id and guessed values
                    1, 0x00, 0x00,    // media from the publisher
                    2, 0x11, 0x00,    // a key picture request from endpoint 1
                    3, 0x10, 0x00,    // time passes
                    2, 0x12, 0x00,    // and another
                    4, 0x01, 0x00,    // member 2 enters again
                    1, 0x00, 0x00,    // media
                    0, 0x21, 0x05,    // endpoint 1 leaves mic 11
                    5, 0x4D, 0x07});  // a raw datagram
}

void FormSeeds(const TCorpusWriter& out) {
    // The third line is empty, so the form names no charset and only the page's "gbk" is left. The
    // target picks the submitter from the input's size, so changing this text can also change
    // which field submits.
    out.Seed("form-submission", "sign-up",
             Text("register.html\npost\n\ngbk\ninput\ttype=hidden\tname=mode\tvalue=0\n"
                  "input\tname=name\tmaxlength=31\tvalue=newbie\ninput\tname=nickname\tvalue=新人\n"
                  "input\ttype=password\tname=password\tvalue=secret7\ninput\ttype=submit\tvalue=注册"));
    // The action already has a query and a fragment, which a get has to bring down to one '?'. The
    // name "a b&c" and the value "1=2" need escaping, while -3 and 99999999999 test the number
    // ranges. In this format "selected" belongs to the select itself, not to the option before it.
    out.Seed("form-submission", "every-kind",
             Text("http://h/r?x=1#top\nget\nutf-8, gbk\nutf-8\ninput\tname=a b&c\tvalue=1=2\n"
                  "input\ttype=checkbox\tname=c\tchecked\ninput\ttype=checkbox\tname=d\tvalue=v\n"
                  "select\tname=s\toption=1\toption=2\tselected\nbutton\tname=go\n"
                  "input\ttype=radio\tname=r\ninput\tname=off\tdisabled\tsize=-3\ttabindex=99999999999"));
    out.Regression("form-submission", "numbers-read-from-an-attribute-that-outlives-them",
                   Text("r\nget\n\n\ninput\ttype= text \tmaxlength= 31 \tsize=12"));
    // A body as it came, then fields to post (see PostedGbkFormFuzz.cpp).
    TBytes posted = Text("mode=0&name=%D0%A1%C3%F7&nickname=%D0%C2+%C8%CB&x=%ZZ&&=1");
    // A zero byte parts the body from the fields. It is added on its own because Text would end a
    // literal there.
    posted.push_back(0);
    // The second value holds a space, '&' and '=', which must not be taken for separators once
    // posted. The body before it has a broken escape, an empty pair and a pair without a name.
    const TBytes fields = Text("name\t小明\nnickname\t新 人&=\npassword\tsecret7\nmode\t0");
    posted.insert(posted.end(), fields.begin(), fields.end());
    out.Seed("posted-gbk-form", "sign-up", posted);
}

}  // namespace

// The hall's reading of login-server and bank answers: a byte picking the
// command (login-server-answer: 0 version, 1 login, 2 bank; bank-answer: 0
// bank), then the packet.
void HallAnswerSeeds(const TCorpusWriter& out) {
    auto picked = [](std::uint8_t command, const TBytes& packet) {
        TBytes input{command};
        input.insert(input.end(), packet.begin(), packet.end());
        return input;
    };
    // The error stays empty, which is what makes this an accepted login. The line code 1 matches
    // the first server's ",1", so the login's own line stands first, as the target demands; the
    // second host is a name instead of a dotted address.
    TLoginAns accepted;
    accepted.UserId = 10001;
    accepted.Nickname = "演示";
    accepted.Gold = 1000;
    accepted.LineCode = 1;
    accepted.RoomServers[0] = "127.0.0.1,1";
    accepted.RoomServers[1] = "rooms.example,2";
    // Only the error is set: the target allows no room servers beside one.
    TLoginAns refused;
    refused.Error = "密码错误，请重新输入！";
    out.Seed("login-server-answer", "version",
             picked(0, TVersionAns{.ServerValue = 9, .RequiredVersion = 0x01000000}.Write()));
    out.Seed("login-server-answer", "accepted", picked(1, accepted.Write()));
    out.Seed("login-server-answer", "refused", picked(1, refused.Write()));
    out.Seed("bank-answer", "done", picked(0, TBankAns{.Error = "", .Carried = 300, .Bank = 700}.Write()));
    out.Seed("bank-answer", "refused",
             picked(0, TBankAns{.Error = "银行里没有这么多金币", .Carried = 0, .Bank = 0}.Write()));
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz-corpus <fuzz folder> <test data folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Both folders are emptied first, so a seed that was renamed or dropped here does not linger.
    // Anything added to them by hand is lost as well; a folder that does not exist is no error.
    for (const char* kind : {"corpus", "regressions"})
        fs::remove_all(root / kind);
    const TCorpusWriter out(root);
    EngineSeeds(out);
    // Only the skins need the second argument. The calls share nothing but the writer and use
    // different targets or names, so their order is free.
    SkinSeeds(out, argv[2]);
    MarkupAndTextSeeds(out);
    CommunitySeeds(out);
    MediaSeeds(out);
    FormSeeds(out);
    MediaPathSeeds(out);
    RelaySeeds(out);
    HallAnswerSeeds(out);
    return 0;
}
