/*
 * Surrounds a room window with fakes that write down what they are told as lines of text, so that
 * tests compare strings. CreateRoom gives the window a FakeLoader, which makes a FakeEngine and
 * keeps it in the FakeLoaderState held by the fixture. Calls from the window go into that state,
 * and reports go back through FakeEngine::Report and end in RecordingViews. The state, views and
 * splash belong to the fixture, so a test can still read them after the window is freed.
 */
#pragma once
// A room window on a scripted engine: the engine records the window's calls
// and the test plays its reports through the sink variable the window gave
// it; the views record what reaches them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/frmRoom.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace roomtest {

using Calls = std::vector<std::string>;

// Lives by reference count, and its destructor is protected, so it goes when the last interface
// pointer lets go. The call list and live count are references to the loader's state, which must
// outlive the engine: the destructor still writes to both.
class FakeEngine final : public corvane::TInterfacedObject<IClientEngine> {
public:
    // Counted up here and down in the destructor, so the count is 0 again once no engine is left.
    FakeEngine(Calls& calls, int& live) : calls_(calls), live_(live) { ++live_; }

    // Plays a report as the engine would: read the sink variable anew.
    IClientViewSink* Sink() const { return sinkVar_ != nullptr ? *sinkVar_ : nullptr; }
    // True while a report is running, for a test that wants to know whether the window acts from
    // inside one.
    bool InReport() const { return inReport_; }
    template <class F>
    void Report(F&& report) {
        // The flag covers the whole report, so the destructor can tell when the window lets go of
        // the engine from within a handler. Without a sink the report is dropped silently.
        inReport_ = true;
        if (IClientViewSink* sink = Sink())
            report(*sink);
        // Writes to a member after the handler has returned, so the engine must have survived its
        // own report.
        inReport_ = false;
    }

    // Handed out by address from GetMyself and GetRoomInfo, so a change made by a test is there at
    // the window's next look. The loader fills myself; roomInfo starts with its defaults.
    TMyselfInfo myself;
    TRoomInfo roomInfo;

    // Keeps the address of the window's variable and not the sink in it. When the window clears or
    // changes the variable, the next report follows without another call.
    void SetViewSink(IClientViewSink* const* sinkVar) override {
        sinkVar_ = sinkVar;
        calls_.push_back("SetViewSink");
    }
    // The address is written as a plain decimal number: 0x0100007F becomes "AddServerAddress
    // 16777343".
    void AddServerAddress(std::uint32_t ip) override {
        calls_.push_back("AddServerAddress " + std::to_string(ip));
    }
    void ClearServerAddresses() override { calls_.push_back("ClearServerAddresses"); }
    // Room 1234, user 5001, "pw", "digest", port 10090 and hidden 0 give "EnterRoom 1234 5001 pw
    // digest 10090 0". An empty password leaves two spaces in a row, which an expected line must
    // have too.
    void EnterRoom(std::int32_t roomId, std::int32_t userId, const char* roomPassword, const char* digest,
                   std::uint16_t port, std::uint8_t hidden) override {
        calls_.push_back("EnterRoom " + std::to_string(roomId) + " " + std::to_string(userId) + " " +
                         roomPassword + " " + digest + " " + std::to_string(port) + " " +
                         std::to_string(hidden));
    }
    void LeaveRoom() override { calls_.push_back("LeaveRoom"); }
    void DetachSocket() override { calls_.push_back("DetachSocket"); }
    const TMyselfInfo* GetMyself() override { return &myself; }
    const TRoomInfo* GetRoomInfo() override { return &roomInfo; }

    void RequestMic(std::int16_t mode) override { Call("RequestMic", mode); }
    void InviteToMic(std::int16_t kind, std::int32_t id) override { Call("InviteToMic", kind, id); }
    void ReleaseMic() override { calls_.push_back("ReleaseMic"); }
    void CancelUserMic(std::int32_t id) override { Call("CancelUserMic", id); }
    // Leaves no line, so a test that compares the whole call list does not see this call.
    void SetHasVideoDevice(std::uint8_t) override {}
    void SendChat(std::int32_t toUserId, const char* toNickname, std::uint8_t stealthily,
                  std::uint8_t autoReply, const char* html) override {
        calls_.push_back("SendChat " + std::to_string(toUserId) + " " + toNickname + " " +
                         std::to_string(stealthily) + " " + std::to_string(autoReply) + " " + html);
    }
    // The last two arguments are left out of the line; a test cannot check them through the call
    // list.
    void SendGift(std::int32_t to, std::int32_t gift, std::int32_t count, const char*,
                  std::uint8_t) override {
        calls_.push_back("SendGift " + std::to_string(to) + " " + std::to_string(gift) + " " +
                         std::to_string(count));
    }
    void GiveCheque(std::int32_t to, std::uint16_t picture, std::uint16_t amount, const char* nick) override {
        calls_.push_back("GiveCheque " + std::to_string(to) + " " + std::to_string(picture) + " " +
                         std::to_string(amount) + " " + nick);
    }
    // Starts from a std::string because digest is a plain character pointer, and a literal and a
    // pointer cannot be joined with +.
    void ModifyMyInfo(const char* digest, const char* nick, const char* newDigest,
                      std::uint16_t face) override {
        calls_.push_back(std::string("ModifyMyInfo ") + digest + " " + nick + " " + newDigest + " " +
                         std::to_string(face));
    }
    void ExchangeScore(std::int32_t amount) override { Call("ExchangeScore", amount); }
    void PlayDice(std::uint16_t value) override { Call("PlayDice", value); }
    void AddFavoriteRoom() override { calls_.push_back("AddFavoriteRoom"); }
    void QueryUserInfo(std::int32_t id) override { Call("QueryUserInfo", id); }
    void SealUser(std::int32_t id, std::int32_t seal, const char* nick) override {
        calls_.push_back("SealUser " + std::to_string(id) + " " + std::to_string(seal) + " " + nick);
    }
    void ClearSeal(std::int32_t id, const char* nick) override {
        calls_.push_back("ClearSeal " + std::to_string(id) + " " + nick);
    }
    void QueryUserIP(std::int32_t id) override { Call("QueryUserIP", id); }
    void AddTempManager(std::int32_t id) override { Call("AddTempManager", id); }
    void RemoveTempManager(std::int32_t id) override { Call("RemoveTempManager", id); }
    void AddRoomManager(std::int32_t id) override { Call("AddRoomManager", id); }
    void PunishUser(std::uint8_t kind, std::int32_t id) override { Call("PunishUser", kind, id); }
    // The notices, the horn and the room settings below leave no line either.
    void SendTempNotice(const char*) override {}
    void SendSystemNotice(const char*) override {}
    void SendHorn(const char*, std::uint16_t) override {}
    // Null stands for an engine without notices, so the window meets that case in these tests.
    const TRoomNotices* GetRoomNotices() override { return nullptr; }
    void SaveRoomSettings(const TRoomInfo*, std::uint8_t, const TRoomNotices*, std::uint8_t) override {}
    void RequestVideo(std::int32_t id) override { Call("RequestVideo", id); }
    void CloseVideo(std::int32_t id) override { Call("CloseVideo", id); }
    void CutPersonMic(std::int32_t id) override { Call("CutPersonMic", id); }
    void AnswerVideoRequest(std::int32_t id, std::uint8_t agree) override {
        Call("AnswerVideoRequest", id, agree);
    }
    void BanChat(std::int32_t id, std::int32_t kind, std::int32_t ms, std::uint8_t on) override {
        Call("BanChat", id, kind, ms, on);
    }
    void ShakeWindow(std::int32_t userId) override {
        calls_.push_back("ShakeWindow " + std::to_string(userId));
    }

protected:
    // "Name a b c": the call with its numbers.
    template <class... A>
    void Call(const char* name, A... args) {
        // The fold adds the numbers from left to right: Call("InviteToMic", 2, 1002) gives
        // "InviteToMic 2 1002". After the cast to long long a byte is written as a number, and a
        // negative id keeps its sign.
        std::string line = name;
        ((line += " " + std::to_string(static_cast<long long>(args))), ...);
        calls_.push_back(line);
    }
    // Fails the test when the last reference is dropped during a report, since Report would then
    // go on in a destroyed object. The "released" line lets tests check when the engine went, in
    // order with the other calls.
    ~FakeEngine() override {
        EXPECT_FALSE(inReport_) << "engine released inside its own report";
        calls_.push_back("released");
        --live_;
    }

private:
    Calls& calls_;
    int& live_;
    // Null until SetViewSink is called; until then Sink() gives null as well.
    IClientViewSink* const* sinkVar_ = nullptr;
    bool inReport_ = false;
};

// Makes scripted engines; `failAfter` engines made, the next ones fail.
struct FakeLoaderState {
    // One list for the loader and all its engines, so the order of calls across a replaced engine
    // can be read from it.
    Calls calls;
    int live = 0;
    // Counts engines ever made and does not go down when one is released, unlike live.
    int made = 0;
    // Compared with made before each creation: 0 makes the first one fail, 1 lets one through and
    // fails the second.
    int failAfter = 1000;
    // Copied into each engine as it is made; a later change here does not reach an engine that
    // already exists.
    TMyselfInfo myself;
    corvane::TInterfacePtr<IClientEngine> engine;
    // The cast holds because FakeLoader puts nothing but a FakeEngine into this pointer.
    FakeEngine* Current() const { return static_cast<FakeEngine*>(engine.Get()); }
};

// Holds no engine itself: the engine stays in the state, where the test can reach it while the
// window owns the loader.
class FakeLoader final : public IRoomEngineLoader {
public:
    explicit FakeLoader(FakeLoaderState& state) : state_(state) {}
    // A window that goes with its engine still open therefore leaves "DetachSocket" in the call
    // list.
    ~FakeLoader() override { CloseInstance(); }
    bool CreateInstance() override {
        // The old engine goes before the limit is checked, so a failed creation leaves no engine
        // at all. With failAfter at 1, the second call closes the first engine and returns false.
        CloseInstance();
        if (state_.made >= state_.failAfter)
            return false;
        ++state_.made;
        state_.calls.push_back("CreateInstance");
        auto* engine = new FakeEngine(state_.calls, state_.live);
        engine->myself = state_.myself;
        state_.engine = corvane::TInterfacePtr<IClientEngine>(engine);
        return true;
    }
    void CloseInstance() override {
        // Detaches before the reference is dropped, so the socket is let go even if someone else
        // still holds the engine. With no engine this does nothing, and closing twice is allowed.
        if (state_.engine)
            state_.engine->DetachSocket();
        state_.engine.Reset();
    }
    // Gives the address of the pointer, which stays the same when CreateInstance puts another
    // engine into it.
    const corvane::TInterfacePtr<IClientEngine>* GetEngine() const override { return &state_.engine; }

private:
    FakeLoaderState& state_;
};

// Records each call as a line.
class RecordingViews final : public IRoomViews {
public:
    // All kinds of calls share this list in the order they came, so a test can check order
    // between, say, ClearUsers and AddUser.
    Calls lines;

    // The first word tells the three chat views apart; the HTML follows unchanged.
    void AppendPublic(const std::string& html) override { lines.push_back("public " + html); }
    void AppendPrivate(const std::string& html) override { lines.push_back("private " + html); }
    void AppendHorn(const std::string& html) override { lines.push_back("horn " + html); }
    void InitPublicView() override { lines.push_back("InitPublicView"); }
    void ApplyChatFont(const std::string& specText) override { lines.push_back("ApplyChatFont " + specText); }
    void InitHornView() override { lines.push_back("InitHornView"); }
    void SetRollingTip(const std::string& html) override { lines.push_back("tip " + html); }
    void SetRoomNote(const std::string& html) override { lines.push_back("note " + html); }
    void InitRoomNote(const std::string& file, const std::string& colour) override {
        lines.push_back("InitRoomNote " + file + " " + colour);
    }
    // The line holds four of the values; the whole record goes into arrivals for tests that need
    // the others.
    void AddUser(const TRoomUserArrival& u) override {
        lines.push_back("AddUser " + std::to_string(u.UserId) + " " + u.Nickname + " seal " +
                        std::to_string(u.SealImage) + " hidden " + std::to_string(u.Hidden));
        arrivals.push_back(u);
    }
    void RemoveUser(std::int32_t id) override { lines.push_back("RemoveUser " + std::to_string(id)); }
    void ClearUsers() override { lines.push_back("ClearUsers"); }
    void SetOwnIds(std::int32_t id, std::int32_t owner) override {
        lines.push_back("SetOwnIds " + std::to_string(id) + " " + std::to_string(owner));
    }
    void SetMicKind(std::int32_t id, std::int32_t kind) override {
        lines.push_back("SetMicKind " + std::to_string(id) + " " + std::to_string(kind));
    }
    void SetRole(std::int32_t id, std::int32_t role) override {
        lines.push_back("SetRole " + std::to_string(id) + " " + std::to_string(role));
    }
    void RenameUser(std::int32_t id, const std::string& nick, std::int32_t face) override {
        lines.push_back("RenameUser " + std::to_string(id) + " " + nick + " " + std::to_string(face));
    }
    // The bool is written as 0 or 1, so a ban on user 1002 reads "SetChatBanned 1002 1".
    void SetChatBanned(std::int32_t id, bool banned) override {
        lines.push_back("SetChatBanned " + std::to_string(id) + " " + std::to_string(banned));
    }
    void SetSeal(std::int32_t id, std::int32_t image) override {
        lines.push_back("SetSeal " + std::to_string(id) + " " + std::to_string(image));
    }
    void ResetCastleRoles() override { lines.push_back("ResetCastleRoles"); }
    void RemoveTarget(std::int32_t id) override { lines.push_back("RemoveTarget " + std::to_string(id)); }
    void RenameTarget(std::int32_t id, const std::string& nick) override {
        lines.push_back("RenameTarget " + std::to_string(id) + " " + nick);
    }
    void SetMoney(std::int32_t gold, std::int32_t score) override {
        lines.push_back("SetMoney " + std::to_string(gold) + " " + std::to_string(score));
    }
    void RemoveReceiver(std::int32_t id) override { lines.push_back("RemoveReceiver " + std::to_string(id)); }
    void RenameReceiver(std::int32_t id, const std::string& nick) override {
        lines.push_back("RenameReceiver " + std::to_string(id) + " " + nick);
    }
    void SetMicState(std::int32_t kind) override { lines.push_back("SetMicState " + std::to_string(kind)); }
    void SetPrivateMicManagerEnabled(bool on) override {
        lines.push_back("SetPrivateMicManagerEnabled " + std::to_string(on));
    }
    // The address is written as an unsigned decimal number, not in dotted form.
    void ShowUserInfo(std::int32_t id, std::int32_t score, std::int32_t gold, std::uint32_t ip) override {
        lines.push_back("ShowUserInfo " + std::to_string(id) + " " + std::to_string(score) + " " +
                        std::to_string(gold) + " " + std::to_string(ip));
    }

    std::vector<TRoomUserArrival> arrivals;
};

// Hint texts are kept as they come, without a leading word; "hide" marks the moment the splash was
// put away.
class RecordingSplash final : public IRoomSplash {
public:
    Calls lines;
    void SetHintText(const std::string& text) override { lines.push_back(text); }
    void HideSplash() override { lines.push_back("hide"); }
};

// One room window per test, owned by a plain hall form.
class RoomFixture : public testing::Test {
protected:
    void SetUp() override {
        // Put in before any window exists, so dialogs shown during creation are recorded too. The
        // default answer goes back at once and nothing waits for a person.
        previousResponder_ = corvane::SetDialogResponder([this](const corvane::TDialogRequest& r) {
            dialogs_.push_back(r);
            return corvane::TDialogAnswer{};
        });
        // Has to be set before CreateRoom, as the loader copies it when it makes the engine.
        engines_.myself.UserId = 5001;
        engines_.myself.Nickname = "小明";
        engines_.myself.Role = 1;
    }
    void TearDown() override {
        // Null when the test never made a window or the window has already been freed. The
        // responder is restored afterwards, so dialogs shown while freeing are still caught.
        if (room_ != nullptr)
            room_->Free();
        corvane::SetDialogResponder(previousResponder_);
    }

    // Creates the room window; false when creation failed.
    bool CreateRoom() {
        hall_ = gui_.App().CreateForm<corvane::TForm>();
        // The window owns the loader but gets the views and the splash by address, so both must
        // stay alive as long as it does.
        room_ = TfrmRoom::Create(hall_, {std::make_unique<FakeLoader>(engines_), &views_, &splash_});
        if (room_ == nullptr)
            return false;
        // Keeps room_ from pointing at a freed window; TearDown and tests rely on the null.
        room_->OnDestroy = [this](corvane::TObject*) { room_ = nullptr; };
        return true;
    }
    // Created, given two servers as the hall does, and entering room 1234.
    void EnterRoom() {
        // A failure here returns from this helper alone; the calling test goes on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(CreateRoom());
        room_->AddServerAddress(0x0100007F);
        room_->AddServerAddress(0x0200007F);
        room_->SetReconnectInterval(16000);
        room_->EnterRoom({1234, 5001, "pw", "digest", 10090, 0});
    }
    // Plays the engine's report of a successful entry, for the same room 1234 that EnterRoom asks
    // for. The window must have given its sink before, or nothing happens.
    void Entered(std::uint16_t role = 1) {
        Engine().Report([&](IClientViewSink& s) { s.OnRoomEntered("大厅", "", 1234, 300, 40, role, 100); });
    }
    // Needs an engine to exist; after CloseInstance or a failed creation there is none to refer
    // to. Ask again after a reconnect, since the loader may have made another one.
    FakeEngine& Engine() { return *engines_.Current(); }

    // Declared first and so destroyed last, after the state and views below.
    corvane::TGuiHarness gui_;
    FakeLoaderState engines_;
    RecordingViews views_;
    RecordingSplash splash_;
    corvane::TForm* hall_ = nullptr;
    TfrmRoom* room_ = nullptr;  // cleared when the window is freed
    std::vector<corvane::TDialogRequest> dialogs_;
    corvane::TDialogResponder previousResponder_;
};

}  // namespace roomtest
