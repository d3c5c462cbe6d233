/*
 * Moves the shared start of a packet, the header and the standard prefix, into and out of byte
 * buffers, so that the message types handle just their own bodies.
 */
#include "Common/Messages/MessageCodec.h"

namespace message_codec {

corvane::ByteReader Reader(TPacketView packet, std::size_t size) {
    corvane::ByteReader r(packet);
    // Failing here lets callers read on unchecked and test the outcome once, in Decoded.
    if (packet.size() < size)
        r.Fail();
    return r;
}

corvane::ByteWriter Writer(std::uint32_t cmd, std::size_t size, THeaderSession session) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.SessionA = session.SessionA;
    header.SessionB = session.SessionB;
    header.Write(w);
    return w;
}

THeaderSession ReadHeaderSession(corvane::ByteReader& r) {
    // Seeking to 0 makes the result independent of where the reader stood; afterwards it stands at
    // 20, where the prefix goes on.
    const TMsgHeader header = TMsgHeader::Read(r.Seek(0));
    return {header.SessionA, header.SessionB};
}

TStandardPrefix ReadStandardPrefix(corvane::ByteReader& r) {
    const THeaderSession session = ReadHeaderSession(r);
    TStandardPrefix prefix;
    prefix.SessionA = session.SessionA;
    prefix.SessionB = session.SessionB;
    prefix.Session = r.U32();
    prefix.UserId = r.I32();
    return prefix;
}

corvane::ByteWriter StandardWriter(std::uint32_t cmd, std::size_t size, const TStandardPrefix& prefix) {
    corvane::ByteWriter w = Writer(cmd, size, {prefix.SessionA, prefix.SessionB});
    w.U32(prefix.Session).I32(prefix.UserId);
    return w;
}

std::string TrailingShortString(corvane::ByteReader& r) {
    // The length byte is the capacity: the text is read as a short string of
    // its own length.
    const std::size_t at = r.Position();
    const std::uint8_t length = r.U8();
    // ShortString takes the length byte itself, so step back onto it: a length of 5 consumes 6
    // bytes.
    r.Seek(at);
    return r.ShortString(length);
}

}  // namespace message_codec
