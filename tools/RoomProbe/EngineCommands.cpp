/*
 * Turns a typed line into a call on the client engine and reports what went wrong. RunLine splits
 * the line into words, Run finds the method named by the first word, and that entry's function
 * reads the remaining words and calls the engine if Done() allows it. An empty optional means that
 * no error was reported; what the getters return goes to print_ instead. Dispatch and MethodList
 * share the table in Methods(), so a new entry can be run and is listed at once.
 */
#include "tools/RoomProbe/EngineCommands.h"

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Base/Text.h"
#include "tools/RoomProbe/RequestArgs.h"
#include "tools/RoomProbe/RequestLine.h"
#include "tools/RoomProbe/RoomSettingFields.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace {
using E = IClientEngine;
using A = TRequestArgs;

// Gives one line of Name=value pairs. The nickname is free text and goes through Quote; the
// numbers go through to_string, which also shows byte-wide fields as digits rather than
// characters. The media addresses appear as plain integers, not in dotted form.
std::string DescribeMyself(const TMyselfInfo& me) {
    return "UserId=" + std::to_string(me.UserId) +
           " Nickname=" + TViewSinkPrinter::Quote(me.Nickname.c_str()) +
           " FaceIndex=" + std::to_string(me.FaceIndex) + " Score=" + std::to_string(me.Score) +
           " Gold=" + std::to_string(me.Gold) + " Role=" + std::to_string(me.Role) +
           " Level=" + std::to_string(me.Level) + " MicKind=" + std::to_string(me.MicKind) +
           " MicIndex=" + std::to_string(me.MicIndex) + " ChatBanned=" + std::to_string(me.ChatBanned) +
           " MediaIp1=" + std::to_string(me.MediaIp1) + " MediaIp2=" + std::to_string(me.MediaIp2) +
           " MediaPort=" + std::to_string(me.MediaPort);
}

// Methods taking one user id.
template <void (E::*Method)(std::int32_t)>
void ForUser(E& e, A& a) {
    // The engine method is a template argument, so one body serves the methods of the form
    // void(int32). A method with another signature needs its own entry in the table.
    const auto id = a.I32("UserId");
    if (a.Done())
        (e.*Method)(id);
}

// Reads nothing but still asks Done() before the call, so these commands pass the same check as
// those with arguments.
template <void (E::*Method)()>
void Plain(E& e, A& a) {
    if (a.Done())
        (e.*Method)();
}
}  // namespace

// The table is built once, on the first call. Its functions capture nothing and are handed the
// TEngineCommands to work on, so every instance can share it. Arguments is the text shown to the
// user and must be kept in step with the reads in the function beside it. SetViewSink only fails:
// it keeps its place in the list without letting a command replace the probe's sink.
const std::vector<TEngineCommands::TMethod>& TEngineCommands::Methods() {
    // The methods in the interface's slot order.
    static const std::vector<TMethod> methods = {
        {"SetViewSink", "", [](TEngineCommands&, A& a) { a.Fail("the probe's own sink stays installed"); }},
        {"AddServerAddress", "Ip",
         [](TEngineCommands& s, A& a) {
             const auto ip = a.Ip("Ip");
             if (a.Done())
                 s.engine_.AddServerAddress(ip);
         }},
        {"ClearServerAddresses", "",
         [](TEngineCommands& s, A& a) { Plain<&E::ClearServerAddresses>(s.engine_, a); }},
        {"EnterRoom", "RoomId UserId RoomPassword PasswordDigest Port Hidden",
         [](TEngineCommands& s, A& a) {
             // The arguments are read in separate statements because C++ does not fix the order in
             // which a call's arguments are evaluated; this way the reads follow the order of the
             // Arguments text.
             const auto room = a.I32("RoomId");
             const auto user = a.I32("UserId");
             const auto password = a.Text("RoomPassword");
             const auto digest = a.Text("PasswordDigest");
             const auto port = a.U16("Port");
             const auto hidden = a.U8("Hidden");
             // Password and digest are named locals, so the pointers from c_str() stay valid
             // throughout the engine call, though not after this function returns.
             if (a.Done())
                 s.engine_.EnterRoom(room, user, password.c_str(), digest.c_str(), port, hidden);
         }},
        {"LeaveRoom", "", [](TEngineCommands& s, A& a) { Plain<&E::LeaveRoom>(s.engine_, a); }},
        {"RequestMic", "Mode",
         [](TEngineCommands& s, A& a) {
             const auto mode = a.I16("Mode");
             if (a.Done())
                 s.engine_.RequestMic(mode);
         }},
        {"InviteToMic", "MicKind UserId",
         [](TEngineCommands& s, A& a) {
             // The kind is read before the user id, as in PunishUser; BanChat takes the id first.
             const auto kind = a.I16("MicKind");
             const auto id = a.I32("UserId");
             if (a.Done())
                 s.engine_.InviteToMic(kind, id);
         }},
        {"ReleaseMic", "", [](TEngineCommands& s, A& a) { Plain<&E::ReleaseMic>(s.engine_, a); }},
        {"CancelUserMic", "UserId",
         [](TEngineCommands& s, A& a) { ForUser<&E::CancelUserMic>(s.engine_, a); }},
        {"SetHasVideoDevice", "Value",
         [](TEngineCommands& s, A& a) {
             const auto value = a.U8("Value");
             if (a.Done())
                 s.engine_.SetHasVideoDevice(value);
         }},
        {"SendChat", "ToUserId ToNickname Stealthily AutoReply Html",
         [](TEngineCommands& s, A& a) {
             // Id and nickname are passed on separately; neither is looked up from the other here.
             const auto to = a.I32("ToUserId");
             const auto nick = a.Text("ToNickname");
             const auto stealthily = a.U8("Stealthily");
             const auto autoReply = a.U8("AutoReply");
             const auto html = a.Text("Html");
             if (a.Done())
                 s.engine_.SendChat(to, nick.c_str(), stealthily, autoReply, html.c_str());
         }},
        {"SendGift", "ReceiverId GiftId Count Text WorldFlag",
         [](TEngineCommands& s, A& a) {
             const auto receiver = a.I32("ReceiverId");
             const auto gift = a.I32("GiftId");
             const auto count = a.I32("Count");
             const auto text = a.Text("Text");
             const auto world = a.U8("WorldFlag");
             if (a.Done())
                 s.engine_.SendGift(receiver, gift, count, text.c_str(), world);
         }},
        {"GiveCheque", "ReceiverId PictureId Amount ReceiverNick",
         [](TEngineCommands& s, A& a) {
             const auto receiver = a.I32("ReceiverId");
             const auto picture = a.U16("PictureId");
             const auto amount = a.U16("Amount");
             const auto nick = a.Text("ReceiverNick");
             if (a.Done())
                 s.engine_.GiveCheque(receiver, picture, amount, nick.c_str());
         }},
        {"GetMyself", "",
         [](TEngineCommands& s, A& a) {
             // The record goes out through print_, since the text Run returns is kept for errors.
             if (a.Done())
                 s.print_("GetMyself " + DescribeMyself(*s.engine_.GetMyself()));
         }},
        {"ModifyMyInfo", "PasswordDigest Nickname NewPasswordDigest FaceIndex",
         [](TEngineCommands& s, A& a) {
             // Both digests are handed on as text and nothing is hashed here, so the user must
             // type digests, not plain passwords.
             const auto digest = a.Text("PasswordDigest");
             const auto nick = a.Text("Nickname");
             const auto newDigest = a.Text("NewPasswordDigest");
             const auto face = a.U16("FaceIndex");
             if (a.Done())
                 s.engine_.ModifyMyInfo(digest.c_str(), nick.c_str(), newDigest.c_str(), face);
         }},
        {"ExchangeScore", "Amount",
         [](TEngineCommands& s, A& a) {
             const auto amount = a.I32("Amount");
             if (a.Done())
                 s.engine_.ExchangeScore(amount);
         }},
        {"PlayDice", "Value",
         [](TEngineCommands& s, A& a) {
             const auto value = a.U16("Value");
             if (a.Done())
                 s.engine_.PlayDice(value);
         }},
        {"AddFavoriteRoom", "", [](TEngineCommands& s, A& a) { Plain<&E::AddFavoriteRoom>(s.engine_, a); }},
        {"QueryUserInfo", "UserId",
         [](TEngineCommands& s, A& a) { ForUser<&E::QueryUserInfo>(s.engine_, a); }},
        {"SealUser", "UserId SealId TargetNick",
         [](TEngineCommands& s, A& a) {
             const auto id = a.I32("UserId");
             const auto seal = a.I32("SealId");
             const auto nick = a.Text("TargetNick");
             if (a.Done())
                 s.engine_.SealUser(id, seal, nick.c_str());
         }},
        {"ClearSeal", "UserId TargetNick",
         [](TEngineCommands& s, A& a) {
             const auto id = a.I32("UserId");
             const auto nick = a.Text("TargetNick");
             if (a.Done())
                 s.engine_.ClearSeal(id, nick.c_str());
         }},
        {"QueryUserIP", "UserId", [](TEngineCommands& s, A& a) { ForUser<&E::QueryUserIP>(s.engine_, a); }},
        {"AddTempManager", "UserId",
         [](TEngineCommands& s, A& a) { ForUser<&E::AddTempManager>(s.engine_, a); }},
        {"RemoveTempManager", "UserId",
         [](TEngineCommands& s, A& a) { ForUser<&E::RemoveTempManager>(s.engine_, a); }},
        {"AddRoomManager", "UserId",
         [](TEngineCommands& s, A& a) { ForUser<&E::AddRoomManager>(s.engine_, a); }},
        {"PunishUser", "Kind UserId",
         [](TEngineCommands& s, A& a) {
             const auto kind = a.U8("Kind");
             const auto id = a.I32("UserId");
             if (a.Done())
                 s.engine_.PunishUser(kind, id);
         }},
        {"SendTempNotice", "Text",
         [](TEngineCommands& s, A& a) {
             const auto text = a.Text("Text");
             if (a.Done())
                 s.engine_.SendTempNotice(text.c_str());
         }},
        {"SendSystemNotice", "Text",
         [](TEngineCommands& s, A& a) {
             const auto text = a.Text("Text");
             if (a.Done())
                 s.engine_.SendSystemNotice(text.c_str());
         }},
        {"SendHorn", "Text Kind",
         [](TEngineCommands& s, A& a) {
             const auto text = a.Text("Text");
             const auto kind = a.U16("Kind");
             if (a.Done())
                 s.engine_.SendHorn(text.c_str(), kind);
         }},
        {"GetRoomInfo", "",
         [](TEngineCommands& s, A& a) {
             if (a.Done())
                 s.print_("GetRoomInfo " + DescribeRoomInfo(*s.engine_.GetRoomInfo()));
         }},
        {"GetRoomNotices", "",
         [](TEngineCommands& s, A& a) {
             if (a.Done())
                 s.print_("GetRoomNotices " + DescribeNotices(*s.engine_.GetRoomNotices()));
         }},
        {"SaveRoomSettings", "[Name=Value ...]", [](TEngineCommands& s, A& a) { s.SaveRoomSettings(a); }},
        {"RequestVideo", "UserId", [](TEngineCommands& s, A& a) { ForUser<&E::RequestVideo>(s.engine_, a); }},
        {"CloseVideo", "UserId", [](TEngineCommands& s, A& a) { ForUser<&E::CloseVideo>(s.engine_, a); }},
        {"CutPersonMic", "UserId", [](TEngineCommands& s, A& a) { ForUser<&E::CutPersonMic>(s.engine_, a); }},
        {"AnswerVideoRequest", "UserId Agree",
         [](TEngineCommands& s, A& a) {
             const auto id = a.I32("UserId");
             const auto agree = a.U8("Agree");
             if (a.Done())
                 s.engine_.AnswerVideoRequest(id, agree);
         }},
        {"BanChat", "UserId Kind DurationMs On",
         [](TEngineCommands& s, A& a) {
             const auto id = a.I32("UserId");
             const auto kind = a.I32("Kind");
             // Passed on as read, with no conversion of units.
             const auto duration = a.I32("DurationMs");
             const auto on = a.U8("On");
             if (a.Done())
                 s.engine_.BanChat(id, kind, duration, on);
         }},
        {"DetachSocket", "", [](TEngineCommands& s, A& a) { Plain<&E::DetachSocket>(s.engine_, a); }},
        {"ShakeWindow", "UserId", [](TEngineCommands& s, A& a) { ForUser<&E::ShakeWindow>(s.engine_, a); }},
    };
    return methods;
}

// Starts from copies of the engine's current records, so settings not named in the command keep
// their present values and the engine's own records are not edited in place.
void TEngineCommands::SaveRoomSettings(TRequestArgs& args) {
    TRoomInfo room = *engine_.GetRoomInfo();
    TRoomNotices notices = *engine_.GetRoomNotices();
    TSettingChange change;
    // A word that cannot be applied is reported through Fail and the loop goes on to the next one.
    // Done() is asked only after the last word, so nothing is saved halfway through the list.
    for (const std::string& word : args.Rest())
        if (const auto error = ApplySetting(word, room, notices, change))
            args.Fail(*error);
    // Both records are always passed, and the flags tell which one changed: a command that marks
    // only the notices sends 0 for the room and 1 for the notices.
    if (args.Done())
        engine_.SaveRoomSettings(&room, change.InfoChanged ? 1 : 0, &notices, change.NoticesChanged ? 1 : 0);
}

// A line that cannot be split is answered with the splitter's error, and no method runs.
std::optional<std::string> TEngineCommands::RunLine(const std::string& line) {
    const TRequestWords split = SplitRequestLine(line);
    if (!split.Error.empty())
        return split.Error;
    return Run(split.Words);
}

std::optional<std::string> TEngineCommands::Run(const std::vector<std::string>& words) {
    // No words, as from a blank line, counts as success and does nothing; the check also makes
    // words[0] below valid.
    if (words.empty())
        return std::nullopt;
    for (const TMethod& method : Methods()) {
        // ASCII case is ignored, so "leaveroom" finds LeaveRoom.
        if (!corvane::EqualsIgnoreAsciiCase(method.Name, words[0]))
            continue;
        // A name typed alone gives an empty argument list.
        TRequestArgs args(std::vector<std::string>(words.begin() + 1, words.end()));
        method.Call(*this, args);
        // The table's functions return nothing, so failure is read from args afterwards. The
        // message uses the table's spelling of the name and adds the expected arguments if there
        // are some: an error in RequestMic ends with " (arguments: Mode)", one in LeaveRoom has no
        // such ending. The test reads the first character of Arguments, so an entry without
        // arguments needs "" and not a null pointer.
        if (!args.Error().empty())
            return std::string(method.Name) + ": " + args.Error() +
                   (*method.Arguments ? std::string(" (arguments: ") + method.Arguments + ")"
                                      : std::string());
        return std::nullopt;
    }
    // Reached only when no entry matched; the name is quoted as it was typed.
    return "no method is named \"" + words[0] + "\"";
}

std::string TEngineCommands::MethodList() {
    std::string out;
    // Gives "  RequestMic Mode" for a method with arguments and "  LeaveRoom", without a trailing
    // space, for one that has none.
    for (const TMethod& method : Methods())
        out += std::string("  ") + method.Name + (*method.Arguments ? " " : "") + method.Arguments + "\n";
    // The setting names get their own line because the table shows just "[Name=Value ...]" for
    // SaveRoomSettings.
    return out + "SaveRoomSettings names: " + SettingNames() + "\n";
}
