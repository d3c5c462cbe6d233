/*
 * Stands in for the real engine so that tests can compare calls as plain text. Each action method
 * turns its arguments into strings, and one private helper joins them to the method name and
 * appends the line to a public log. The three record getters leave no line and hand out the public
 * records, which a test fills beforehand. Nothing flows from the actions back into those records,
 * so a saved setting is seen in the log but not in a later read.
 */
#pragma once
// An IClientEngine that writes every call down as a line: the method name and
// its arguments separated by spaces, texts in square brackets, records by
// their fields of interest. The probe's commands are checked against it.

#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"

// Meant to be owned by the test, usually as a local variable: the reference counting below does
// nothing.
class TRecordingEngine final : public IClientEngine {
public:
    // In call order, oldest first. Nothing here clears it, so a test that wants a single call's
    // line needs a new engine or must clear the log itself.
    std::vector<std::string> calls;
    // The getters return the addresses of these three members, so a change made by the test is
    // visible at once through a pointer already handed out, and such a pointer is valid only as
    // long as the engine.
    TMyselfInfo myself;
    TRoomInfo room;
    TRoomNotices notices;

    // Refuses every interface and leaves the out pointer unwritten, so a caller must look at the
    // result before using it.
    std::int32_t QueryInterface(const corvane::TGUID&, void**) override { return corvane::E_NOINTERFACE; }
    // A constant count: Release never deletes, which would be wrong for an engine living on the
    // stack.
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }

    // The sink is neither kept nor shown in the line, so no event is ever sent back through it.
    void SetViewSink(IClientViewSink* const*) override { Call("SetViewSink", {}); }
    // Logged as the plain 32-bit number, not in dotted form, which makes the byte order visible to
    // the test.
    void AddServerAddress(std::uint32_t ip) override { Call("AddServerAddress", {N(ip)}); }
    void ClearServerAddresses() override { Call("ClearServerAddresses", {}); }
    void EnterRoom(std::int32_t roomId, std::int32_t userId, const char* password, const char* digest,
                   std::uint16_t port, std::uint8_t hidden) override {
        Call("EnterRoom", {N(roomId), N(userId), T(password), T(digest), N(port), N(hidden)});
    }
    void LeaveRoom() override { Call("LeaveRoom", {}); }
    void RequestMic(std::int16_t mode) override { Call("RequestMic", {N(mode)}); }
    void InviteToMic(std::int16_t kind, std::int32_t userId) override {
        Call("InviteToMic", {N(kind), N(userId)});
    }
    void ReleaseMic() override { Call("ReleaseMic", {}); }
    void CancelUserMic(std::int32_t userId) override { Call("CancelUserMic", {N(userId)}); }
    void SetHasVideoDevice(std::uint8_t value) override { Call("SetHasVideoDevice", {N(value)}); }
    void SendChat(std::int32_t to, const char* nick, std::uint8_t stealthily, std::uint8_t autoReply,
                  const char* html) override {
        Call("SendChat", {N(to), T(nick), N(stealthily), N(autoReply), T(html)});
    }
    void SendGift(std::int32_t receiver, std::int32_t gift, std::int32_t count, const char* text,
                  std::uint8_t world) override {
        Call("SendGift", {N(receiver), N(gift), N(count), T(text), N(world)});
    }
    void GiveCheque(std::int32_t receiver, std::uint16_t picture, std::uint16_t amount,
                    const char* nick) override {
        Call("GiveCheque", {N(receiver), N(picture), N(amount), T(nick)});
    }
    const TMyselfInfo* GetMyself() override { return &myself; }
    void ModifyMyInfo(const char* digest, const char* nick, const char* newDigest,
                      std::uint16_t face) override {
        Call("ModifyMyInfo", {T(digest), T(nick), T(newDigest), N(face)});
    }
    void ExchangeScore(std::int32_t amount) override { Call("ExchangeScore", {N(amount)}); }
    void PlayDice(std::uint16_t value) override { Call("PlayDice", {N(value)}); }
    void AddFavoriteRoom() override { Call("AddFavoriteRoom", {}); }
    void QueryUserInfo(std::int32_t userId) override { Call("QueryUserInfo", {N(userId)}); }
    void SealUser(std::int32_t userId, std::int32_t sealId, const char* nick) override {
        Call("SealUser", {N(userId), N(sealId), T(nick)});
    }
    void ClearSeal(std::int32_t userId, const char* nick) override {
        Call("ClearSeal", {N(userId), T(nick)});
    }
    void QueryUserIP(std::int32_t userId) override { Call("QueryUserIP", {N(userId)}); }
    void AddTempManager(std::int32_t userId) override { Call("AddTempManager", {N(userId)}); }
    void RemoveTempManager(std::int32_t userId) override { Call("RemoveTempManager", {N(userId)}); }
    void AddRoomManager(std::int32_t userId) override { Call("AddRoomManager", {N(userId)}); }
    void PunishUser(std::uint8_t kind, std::int32_t userId) override {
        Call("PunishUser", {N(kind), N(userId)});
    }
    void SendTempNotice(const char* text) override { Call("SendTempNotice", {T(text)}); }
    void SendSystemNotice(const char* text) override { Call("SendSystemNotice", {T(text)}); }
    void SendHorn(const char* text, std::uint16_t kind) override { Call("SendHorn", {T(text), N(kind)}); }
    const TRoomInfo* GetRoomInfo() override { return &room; }
    const TRoomNotices* GetRoomNotices() override { return &notices; }
    void SaveRoomSettings(const TRoomInfo* info, std::uint8_t infoChanged, const TRoomNotices* saved,
                          std::uint8_t noticesChanged) override {
        // Picks a few fields from each record; a change in another field of the settings would not
        // show in the line. Both pointers are read even when their changed flag is 0, so neither
        // may be null. Index 1 is the second vice owner and index 2 the third notice. A save that
        // changes only the interval to 40 and this vice owner to 9 ends its room part with "40 9
        // 1" and the whole line with 0.
        Call("SaveRoomSettings",
             {T(info->RoomName.c_str()), N(info->GiftIntervalMs), N(info->ViceOwnerIds[1]), N(infoChanged),
              T(saved->Notices[2].c_str()), N(noticesChanged)});
    }
    void RequestVideo(std::int32_t userId) override { Call("RequestVideo", {N(userId)}); }
    void CloseVideo(std::int32_t userId) override { Call("CloseVideo", {N(userId)}); }
    void CutPersonMic(std::int32_t userId) override { Call("CutPersonMic", {N(userId)}); }
    void AnswerVideoRequest(std::int32_t userId, std::uint8_t agree) override {
        Call("AnswerVideoRequest", {N(userId), N(agree)});
    }
    void BanChat(std::int32_t userId, std::int32_t kind, std::int32_t duration, std::uint8_t on) override {
        Call("BanChat", {N(userId), N(kind), N(duration), N(on)});
    }
    void DetachSocket() override { Call("DetachSocket", {}); }
    void ShakeWindow(std::int32_t userId) override { Call("ShakeWindow", {N(userId)}); }

private:
    // One template serves all the integer widths of the interface. An 8-bit value is promoted to
    // int by to_string, so a flag of 1 is written as the digit 1 and not as a character. Inside
    // this template the parameter T hides the text helper of the same name.
    template <class T>
    static std::string N(T value) {
        return std::to_string(value);
    }
    // Appended, not "literal + string": GCC 12 warns falsely (-Wrestrict) on that at -O3.
    static std::string T(const char* text) {
        // The brackets keep an empty text visible as [] and apart from a null pointer, which gives
        // [(nil)]. The text itself is not escaped.
        return std::string("[").append(text ? text : "(nil)").append("]");
    }
    // The space is put before each argument, so a call without arguments is the bare name with
    // nothing after it. EnterRoom with an empty password gives "EnterRoom 66 1001 [] [abc] 10086
    // 1".
    void Call(const char* name, std::initializer_list<std::string> args) {
        std::string line = name;
        for (const std::string& arg : args)
            line += " " + arg;
        calls.push_back(line);
    }
};
