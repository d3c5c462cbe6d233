// The probe's request lines: how a line is split into words, and which engine
// call each line makes, with the errors of lines that cannot be run.

#include "tools/RoomProbe/EngineCommands.h"

#include <gtest/gtest.h>

#include "tests/tools/RoomProbe/RecordingEngine.h"
#include "tools/RoomProbe/RequestLine.h"

namespace {

// Spaces and tabs both separate words, and a run of them counts once. A quoted part is joined to
// whatever touches it, so Name="a b"c is the single word "Name=a bc"; the Name=Value settings
// further down rely on this. An empty pair of quotes still yields a word, which is how an empty
// argument keeps its place, while an empty line yields no words.
TEST(RequestLineTest, SplitsOnSpacesAndKeepsQuotedTextsWhole) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"RequestMic 1", {"RequestMic", "1"}},
        {"  SendChat\t0  \"\" 0 0 \"a b\"  ", {"SendChat", "0", "", "0", "0", "a b"}},
        {R"(x "say \"hi\"\\ \n")", {"x", "say \"hi\"\\ \n"}},
        {"Name=\"a b\"c", {"Name=a bc"}},
        {"你好 世界", {"你好", "世界"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const TRequestWords split = SplitRequestLine(c.line);
        // The error is checked first because an empty error text is what tells a successful split
        // from a failed one.
        EXPECT_EQ(split.Error, "") << c.line;
        EXPECT_EQ(split.Words, c.words) << c.line;
    }
    EXPECT_EQ(SplitRequestLine("SendHorn \"open").Error, "a quoted text is not closed");
    EXPECT_EQ(SplitRequestLine("SendHorn \"a\\qb\"").Error, "an unknown escape in a quoted text");
}

TEST(EngineCommandsTest, EachLineCallsItsMethodWithItsArguments) {
    struct Case {
        const char* line;
        const char* call;
    } cases[] = {
        {"AddServerAddress 127.0.0.2", "AddServerAddress 33554559"},
        {"ClearServerAddresses", "ClearServerAddresses"},
        {"EnterRoom 66 1001 \"\" abc 10086 1", "EnterRoom 66 1001 [] [abc] 10086 1"},
        {"LeaveRoom", "LeaveRoom"},
        {"requestmic -1", "RequestMic -1"},
        {"InviteToMic 3 1002", "InviteToMic 3 1002"},
        {"ReleaseMic", "ReleaseMic"},
        {"CancelUserMic 1002", "CancelUserMic 1002"},
        {"SetHasVideoDevice 1", "SetHasVideoDevice 1"},
        {"SendChat 1002 小红 1 0 \"你好 <b>呀</b>\"", "SendChat 1002 [小红] 1 0 [你好 <b>呀</b>]"},
        {"SendGift 1002 4 99 \"生日 快乐\" 1", "SendGift 1002 4 99 [生日 快乐] 1"},
        {"GiveCheque 1002 6 5 小红", "GiveCheque 1002 6 5 [小红]"},
        {"ModifyMyInfo d1 \"新 名\" \"\" 7", "ModifyMyInfo [d1] [新 名] [] 7"},
        {"ExchangeScore 2000", "ExchangeScore 2000"},
        {"PlayDice 1", "PlayDice 1"},
        {"AddFavoriteRoom", "AddFavoriteRoom"},
        {"QueryUserInfo 1002", "QueryUserInfo 1002"},
        {"SealUser 1002 3 小红", "SealUser 1002 3 [小红]"},
        {"ClearSeal 1002 小红", "ClearSeal 1002 [小红]"},
        {"QueryUserIP 1002", "QueryUserIP 1002"},
        {"AddTempManager 1002", "AddTempManager 1002"},
        {"RemoveTempManager 1002", "RemoveTempManager 1002"},
        {"AddRoomManager 1002", "AddRoomManager 1002"},
        {"PunishUser 2 1002", "PunishUser 2 1002"},
        {"SendTempNotice \"今晚 八点\"", "SendTempNotice [今晚 八点]"},
        {"SendSystemNotice 维护", "SendSystemNotice [维护]"},
        {"SendHorn \"大家 好\" 1", "SendHorn [大家 好] 1"},
        {"RequestVideo 1003", "RequestVideo 1003"},
        {"CloseVideo 1003", "CloseVideo 1003"},
        {"CutPersonMic 1001", "CutPersonMic 1001"},
        {"AnswerVideoRequest 1001 1", "AnswerVideoRequest 1001 1"},
        {"BanChat 1002 2 86400000 1", "BanChat 1002 2 86400000 1"},
        {"DetachSocket", "DetachSocket"},
        {"ShakeWindow 1002", "ShakeWindow 1002"},
    };
    for (const Case& c : cases) {
        // A new engine for each line keeps the log to that line's calls alone.
        TRecordingEngine engine;
        TEngineCommands commands(engine, nullptr);
        EXPECT_EQ(commands.RunLine(c.line), std::nullopt) << c.line;
        // Comparing the whole log with a one-element list also catches a line that calls a second
        // method or none at all.
        EXPECT_EQ(engine.calls, std::vector<std::string>{c.call}) << c.line;
    }
}

// The call takes whole records, so fields the line doesn't name must come from what the engine
// returns at that moment. The old values set here let the test tell a kept field from a blank one.
TEST(EngineCommandsTest, SaveRoomSettingsChangesOnlyTheNamedFields) {
    TRecordingEngine engine;
    engine.room.RoomName = "旧名";
    engine.room.GiftIntervalMs = 100;
    engine.notices.Notices[2] = "旧公告";
    TEngineCommands commands(engine, nullptr);
    // Setting names ignore case too, and viceownerid2 lands in ViceOwnerIds[1], since the names
    // count from one and the array from zero. Notice names count from zero: Notice2 is Notices[2].
    EXPECT_EQ(commands.RunLine("SaveRoomSettings GiftIntervalMs=40 viceownerid2=9"), std::nullopt);
    EXPECT_EQ(commands.RunLine("SaveRoomSettings Notice2=\"新 公告\""), std::nullopt);
    EXPECT_EQ(commands.RunLine("SaveRoomSettings RoomName=\"新 名\" Notice2=\"\""), std::nullopt);
    // The recorder doesn't store what is saved, so each line starts again from the old records:
    // the interval is 40 in the first call and back to 100 in the second. The number after the
    // vice owner is the flag for changed room info, the last one the flag for changed notices;
    // each is 1 only when the line names a setting of that record. Clearing a notice with ""
    // counts as a change.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{
                                "SaveRoomSettings [旧名] 40 9 1 [旧公告] 0",
                                "SaveRoomSettings [旧名] 100 0 0 [新 公告] 1",
                                "SaveRoomSettings [新 名] 100 0 1 [] 1",
                            }));
}

// The getters return records instead of acting, so their result goes to the print callback, one
// line for each request. Texts are quoted and a quote inside them is escaped, while numbers stay
// bare.
TEST(EngineCommandsTest, TheRecordsArePrintedAsNamedFields) {
    TRecordingEngine engine;
    engine.myself.UserId = 1001;
    engine.myself.Nickname = "小\"明";
    engine.myself.Gold = 990;
    engine.room.RoomId = 66;
    engine.room.RoomName = "房间";
    engine.notices.Notices[1] = "第二条";
    std::vector<std::string> printed;
    TEngineCommands commands(engine, [&](const std::string& line) { printed.push_back(line); });
    EXPECT_EQ(commands.RunLine("GetMyself"), std::nullopt);
    EXPECT_EQ(commands.RunLine("GetRoomInfo"), std::nullopt);
    EXPECT_EQ(commands.RunLine("GetRoomNotices"), std::nullopt);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(
        printed[0],
        "GetMyself UserId=1001 Nickname=\"小\\\"明\" FaceIndex=0 Score=0 Gold=990 Role=0 Level=0 MicKind=-1 "
        "MicIndex=-1 ChatBanned=0 MediaIp1=0 MediaIp2=0 MediaPort=0");
    // Only the two ends of this long record are compared, so fields in the middle can change
    // without touching this test.
    EXPECT_TRUE(printed[1].starts_with("GetRoomInfo RoomId=66 RoomName=\"房间\" OwnerId=0 ViceOwnerId1=0 "))
        << printed[1];
    EXPECT_TRUE(printed[1].ends_with(" TempNoticeOn=0 ShowEnterLeave=0")) << printed[1];
    EXPECT_EQ(printed[2], "GetRoomNotices Notice0=\"\" Notice1=\"第二条\" Notice2=\"\" Notice3=\"\"");
    // The recorder doesn't log its getters, so an entry here would mean that printing had set off
    // some other call.
    EXPECT_TRUE(engine.calls.empty());
}

// The messages follow a pattern: a line that can't be split gives the splitter's error alone,
// otherwise the method name leads, and the argument list is added for methods that take arguments.
// Ranges come from the parameter's type: 40000 is a number but exceeds the 32767 of a 16-bit
// signed Mode. A number must fill the whole word, so 2x is refused.
TEST(EngineCommandsTest, LinesThatCannotRunSayWhyAndCallNothing) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"Fly 1", "no method is named \"Fly\""},
        {"SetViewSink", "SetViewSink: the probe's own sink stays installed"},
        {"LeaveRoom now", "LeaveRoom: too many arguments"},
        {"RequestMic", "RequestMic: missing Mode (arguments: Mode)"},
        {"RequestMic 1 2", "RequestMic: too many arguments (arguments: Mode)"},
        {"RequestMic 40000", "RequestMic: Mode is not a number of its range: \"40000\" (arguments: Mode)"},
        {"PunishUser x 1", "PunishUser: Kind is not a number of its range: \"x\" (arguments: Kind UserId)"},
        {"AddServerAddress 127.0.0",
         "AddServerAddress: Ip is not a dotted IPv4 address: \"127.0.0\" (arguments: Ip)"},
        {"SendChat 0 \"open", "a quoted text is not closed"},
        {"SaveRoomSettings Colour=red",
         "SaveRoomSettings: no setting is named \"Colour\" (arguments: [Name=Value ...])"},
        {"SaveRoomSettings AllowDice=2x",
         "SaveRoomSettings: AllowDice does not take \"2x\" (arguments: [Name=Value ...])"},
        {"SaveRoomSettings AllowDice",
         "SaveRoomSettings: a setting is written Name=Value: \"AllowDice\" "
         "(arguments: [Name=Value ...])"},
    };
    for (const Case& c : cases) {
        TRecordingEngine engine;
        TEngineCommands commands(engine, nullptr);
        EXPECT_EQ(commands.RunLine(c.line), std::optional<std::string>(c.error)) << c.line;
        // A bad argument must be found before the engine is reached, so that no call goes out with
        // only part of its arguments read.
        EXPECT_TRUE(engine.calls.empty()) << c.line;
    }
}

}  // namespace
