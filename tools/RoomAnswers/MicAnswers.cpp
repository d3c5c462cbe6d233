#include "tools/RoomAnswers/MicAnswers.h"

#include "Common/Commands.h"
#include "Common/Records/MicInfo.h"

namespace room_answers {

namespace {
TPacket CodeAt24(std::uint32_t cmd, std::uint32_t code) {
    corvane::ByteWriter w = AnswerPacket(cmd, 28);
    w.Seek(24).U32(code);
    return w.Take();
}
}  // namespace

TPacket MicList(std::span<const TMicInfo> mics) {
    corvane::ByteWriter w = AnswerPacket(CMD_MIC_LIST, 32 + mics.size() * TMicInfo::Size);
    w.Seek(28).I32(static_cast<std::int32_t>(mics.size()));
    for (const TMicInfo& mic : mics)
        mic.Write(w);
    return w.Take();
}

TPacket MicTaken(const TMicChange& change) {
    corvane::ByteWriter w = AnswerPacket(CMD_MIC_TAKEN, 110);
    WriteUser(w, change.Actor);
    w.Seek(56);
    WriteUser(w, change.User);
    w.Seek(94).I16(change.OldKind).U16(change.NewKind).U16(change.MicIndex);
    w.U32(change.MediaIp1).U32(change.MediaIp2).U16(change.MediaPort);
    return w.Take();
}

TPacket MicReleased(const TUserRef& actor, const TUserRef& user, std::uint16_t micIndex,
                    std::int16_t reason) {
    corvane::ByteWriter w = AnswerPacket(CMD_MIC_RELEASED, 96);
    WriteUser(w, actor);
    w.Seek(56);
    WriteUser(w, user);
    w.Seek(92).U16(micIndex).I16(reason);
    return w.Take();
}

TPacket TakeMicRefused(std::uint32_t code) {
    return CodeAt24(CMD_TAKE_MIC_ANS, code);
}

TPacket ReleaseMicAnswer() {
    return AnswerPacket(CMD_RELEASE_MIC_ANS, 20).Take();
}

TPacket InviteRefused(std::uint32_t code) {
    return CodeAt24(CMD_INVITE_TO_MIC_ANS, code);
}

TPacket VideoRequest(std::uint32_t requesterId, std::int16_t role, std::int16_t level,
                     const std::string& nickname) {
    corvane::ByteWriter w = AnswerPacket(CMD_REQUEST_VIDEO, 64);
    w.Seek(24).U32(requesterId).I16(role).I16(level).ShortString(nickname, 31);
    return w.Take();
}

TPacket VideoAnswer(const TVideoAnswer& answer) {
    corvane::ByteWriter w = AnswerPacket(CMD_ANSWER_VIDEO, 73);
    WriteUser(w, answer.Holder);
    w.Seek(56).U32(answer.TargetId).U16(answer.MicKind);
    w.U32(answer.MediaIp1).U32(answer.MediaIp2).U16(answer.MediaPort).U8(answer.Agree);
    return w.Take();
}

TPacket VideoClosed(std::uint32_t viewerId) {
    corvane::ByteWriter w = AnswerPacket(CMD_CLOSE_VIDEO, 24);
    w.U32(viewerId);
    return w.Take();
}

TPacket PersonMicCut(const TUserRef& holder) {
    corvane::ByteWriter w = AnswerPacket(CMD_CUT_PERSON_MIC, 56);
    WriteUser(w, holder);
    return w.Take();
}

}  // namespace room_answers
