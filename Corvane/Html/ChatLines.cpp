#include "Corvane/Html/ChatLines.h"

#include <algorithm>

#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlAppend.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

// A member's text, sanitized as text inside a line built around it (it
// cannot break the line or take the colours of its marks), with the emotion
// codes of its text runs turned into the engine's pictures as it goes
// (pictures the sanitizer would only parse again to let them through
// unchanged).
void AppendChatText(const THtmlContext& context, std::string_view text, std::string& out) {
    context.Sanitizer().AppendMemberText(text, out, [&context](std::string_view run, std::string& line) {
        AppendEmotionCodes(context, run, line);
    });
}

std::string ChatText(const THtmlContext& context, std::string_view text) {
    std::string out;
    AppendChatText(context, text, out);
    return out;
}

// The pieces of a chat line that carry its class ("nickrgb", or "red" for a
// whisper), each written whole.
struct TLineMarks {
    std::string_view LinkEnd;    // closes a user link's start tag
    std::string_view SenderEnd;  // after the sender's name
    std::string_view FontStart;
    std::string_view Says;
};

constexpr TLineMarks kSaidMarks = {"\" class=\"nickrgb\">", ")</a><FONT class=\"nickrgb\"> 对 </FONT>",
                                   "<FONT class=\"nickrgb\">", "<FONT class=\"nickrgb\"> 说: </FONT>"};
constexpr TLineMarks kWhisperedMarks = {"\" class=\"red\">", ")</a><FONT class=\"red\"> 对 </FONT>",
                                        "<FONT class=\"red\">", "<FONT class=\"red\"> 悄悄说: </FONT>"};

// A nickname as EscapeChatText writes it: the name itself when it holds
// nothing to escape and no line break to cut it at (most do not), else its
// escaped copy kept in `escaped`.
std::string_view ChatNick(std::string_view nick, std::string& escaped) {
    if (std::none_of(nick.begin(), nick.end(), [](char c) {
            return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r';
        }))
        return nick;
    escaped = EscapeChatText(nick);
    return escaped;
}

std::string Picture(const THtmlContext& context, std::string_view tagPattern, std::string_view relativePath) {
    return Format(tagPattern, {context.PictureUrl(relativePath)});
}

}  // namespace

std::string FormatRoomNotice(const THtmlContext& context, std::string_view text, std::string_view author,
                             std::int64_t authorId) {
    if (!author.empty() || authorId != 0) {
        return Format(
            "<FONT STYLE=\"font:bold; color: black\">〖临时公告〗:</FONT>%s<FONT STYLE=\"font:11pt 宋体; "
            "color: red\"> －－〖%s〗(%d)发布</FONT>",
            {ChatText(context, text), EscapeChatText(author), authorId});
    }
    return Format("<FONT STYLE=\"font:bold; color: black\">【房间公告】:</FONT>%s",
                  {context.Sanitizer().Sanitize(text)});
}

// Built in one buffer, the member's text sanitized straight into it, the rest
// written piece by piece: the chat line, made for every line a room shows, is
// not read from a pattern.
std::string FormatChatLine(const THtmlContext& context, const TChatLineArgs& a) {
    const bool toMe = a.ReceiverId == a.OwnId;
    // A whisper always names its receiver.
    const bool toSomeone = !toMe && (a.Stealthily || a.ReceiverId != 0);
    const TLineMarks& marks = a.Stealthily ? kWhisperedMarks : kSaidMarks;
    std::string escapedSender;
    const std::string_view sender = ChatNick(a.SenderNick, escapedSender);
    std::string line;
    line.reserve(512 + 2 * sender.size() + 2 * a.ReceiverNick.size() + a.Text.size() + a.Text.size() / 2);
    AppendSealImageTag(context, a.SenderSeal, line);
    AppendLevelIconTag(context, a.SenderRole, a.SenderLevel, line);
    TDecimalDigits senderDigits;
    const std::string_view senderId = DecimalText(a.SenderId, senderDigits);
    AppendPieces(line, {"<a href=\"id:", senderId, ":", sender, marks.LinkEnd, sender, "(", senderId,
                        marks.SenderEnd});
    if (toSomeone) {
        AppendSealImageTag(context, a.ReceiverSeal, line);
        AppendLevelIconTag(context, a.ReceiverRole, a.ReceiverLevel, line);
        std::string escapedReceiver;
        const std::string_view receiver = ChatNick(a.ReceiverNick, escapedReceiver);
        TDecimalDigits receiverDigits;
        AppendPieces(line, {"<a href=\"id:", DecimalText(a.ReceiverId, receiverDigits), ":", receiver,
                            marks.LinkEnd, receiver, "</a>", marks.Says});
    } else if (toMe) {
        AppendPiece(line, marks.FontStart);
        AppendSealImageTag(context, a.ReceiverSeal, line);
        AppendPieces(line, {"你</FONT>", marks.Says});
    } else {
        // Said to everyone (a whisper names its receiver).
        AppendPiece(line, "<FONT class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: </FONT>");
    }
    AppendChatText(context, a.Text, line);
    // A whisper between others carries no time.
    if (!(a.Stealthily && toSomeone))
        AppendPieces(line, {" (", context.ClockText(), ")"});
    return line;
}

std::string FormatVideoRequest(const THtmlContext& context, std::string_view nickname, std::int64_t userId) {
    return Format(
        "<IMG SRC=\"%s\" align=\"texttop\"> <SPAN ID=\"action_%2:d\" STYLE=\"color:#545454\"><FONT "
        "STYLE=\"font: "
        "10pt 宋体; color:red\">%1:s(%2:d) 请求连接你的视频, <a href=\"rm:agree_%2:d\" "
        "title=\"同意观看视频\">同意</a>还是<a href=\"rm:refuse_%2:d\" "
        "title=\"拒绝观看视频\">拒绝</a>该请求?</FONT></SPAN><BR>",
        {context.PictureUrl("Dat/chat_info.gif"), EscapeChatText(nickname), userId});
}

std::string FormatSystemNotice(const THtmlContext& context, std::string_view text) {
    return Format("%s<BR>%s", {Picture(context, "<img src=\"%s\">", "Dat/SystemNotice.gif"),
                               context.Sanitizer().Sanitize(text)});
}

std::string FormatHornLine(const THtmlContext& context, const THornLineArgs& a) {
    std::string nick = EscapeChatText(a.Nickname);
    const std::string& time = context.ClockText();
    if (a.UserId <= 0) {
        return Format(
            "<FONT STYLE=\"FONT:bold 10pt 宋体; color: red\">【系统消息】</FONT><BR>%s<FONT STYLE=\"font: "
            "10pt 宋体; "
            "color: #000000\"> %s</FONT>",
            {context.Sanitizer().Sanitize(a.Text), time});
    }
    if (a.HornKind == 0) {
        return Format(
            "<IMG SRC=\"%s\">%s%s<FONT STYLE=\"font:bold 9pt 宋体; color: "
            "#fd332f\">%s(%d)：</FONT><BR>%s<FONT "
            "STYLE=\"font: 10pt 宋体; color: #000000\">(%d房间 %s)</FONT>",
            {context.PictureUrl("Dat/laba.gif"), SealImageTag(context, a.SealId),
             LevelIconTag(context, a.Role, a.Level), nick, a.UserId, ChatText(context, a.Text), a.RoomId,
             time});
    }
    if (a.HornKind == 1) {
        return Format(
            "<IMG SRC=\"%s\"><a href=\"id:%d:%s\" class=\"nickrgb\" title=\"%s世界喇叭 房间ID： %d\" "
            ">%s(%d)</a><BR>%s<FONT STYLE=\"font: 10pt 宋体; color: #000000\">(%s)</FONT>",
            {context.PictureUrl(Format("Dat/%s.gif", {GetPlatformKey(a.Platform)})), a.UserId, nick,
             GetPlatformName(a.Platform), a.RoomId, nick, a.UserId, ChatText(context, a.Text), time});
    }
    return {};
}

std::string FormatDiceLine(const THtmlContext& context, int value, std::int64_t userId,
                           std::string_view nickname) {
    std::string nick = EscapeChatText(nickname);
    return Format(
        "<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a><FONT class=\"nickrgb\">掷出了: </FONT><IMG "
        "SRC=\"%s\" "
        "align=\"absMiddle\" alt=\"%d\">",
        {userId, nick, nick, userId, context.PictureUrl(Format("Dat/dice%d.gif", {value})), value});
}

}  // namespace corvane
