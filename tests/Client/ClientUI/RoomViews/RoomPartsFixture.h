#pragma once
// A room window with its real parts (chat frame, user list, tip, note, horn
// view) on a scripted engine and the shipped skins, entered as an ordinary
// member of role 2 and level 100 in a room whose chat switches are on; and
// what tests on users of the room share: users entering, the user menu
// opened on one, the engine calls taken as they come.

#include <memory>
#include <string>
#include <utility>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/ProgramDataModule.h"

namespace roomtest {

inline constexpr std::uint32_t kEnteredAt = 100000;
inline constexpr std::int32_t kOwnId = 5001;   // the own user, as the room fixture signs in
inline constexpr std::int32_t kMember = 5002;  // a member the tests act on

class RoomPartsFixture : public RoomFixture {
protected:
    void SetUp() override {
        module_ = std::make_unique<test_support::TProgramDataModule>();
        RoomFixture::SetUp();
        engines_.myself.Role = 2;
        engines_.myself.Level = 100;
        gui_.Clock().Set(kEnteredAt);
        hall_ = gui_.App().CreateForm<corvane::TForm>();
        room_ =
            TfrmRoom::Create(hall_, {std::make_unique<FakeLoader>(engines_), nullptr, &splash_, makeViews_});
        ASSERT_NE(room_, nullptr);
        room_->OnDestroy = [this](corvane::TObject*) { room_ = nullptr; };
        room_->EnterRoom({1234, 5001, "pw", "digest", 10090, 0});
        Entered(2);
        Engine().roomInfo.PublicChatOn = 1;
        Engine().roomInfo.PrivateChatOn = 1;
        Engine().roomInfo.AllowColorWords = 1;
        gui_.ProcessMessages();
        parts_ = dynamic_cast<TRoomPartViews*>(&room_->Views());
        ASSERT_NE(parts_, nullptr);
        gui_.Clock().Advance(1000);
        engines_.calls.clear();
    }
    void TearDown() override {
        if (room_ != nullptr)
            room_->Free();
        room_ = nullptr;
        RoomFixture::TearDown();
        module_.reset();
    }

    // The own user (kOwnId) at level 100 with `role`.
    void SignInAs(std::uint16_t role) {
        Engine().myself.UserId = kOwnId;
        Engine().myself.Role = role;
        Engine().myself.Level = 100;
    }
    // A user at level 100 entering as the engine reports it, named "用户<id>".
    void EnterUser(std::int32_t id, std::int32_t role = 1, std::int32_t micKind = -1,
                   bool chatBanned = false) {
        Engine().Report([&](IClientViewSink& s) {
            s.OnUserEnter(id, ("用户" + std::to_string(id)).c_str(), 0, role, 100, 0, micKind, 0, 0,
                          chatBanned ? 1 : 0, 0);
        });
    }
    // The user menu, opened on the user's row.
    void OpenUserMenuOn(std::int32_t id) {
        parts_->UserList().LocateUser(id);
        parts_->Commands().UserMenu().Popup(10, 10);
    }
    // The engine calls since the last take.
    Calls TakeCalls() {
        Calls calls = std::move(engines_.calls);
        engines_.calls.clear();
        return calls;
    }
    // What the private chat view shows, as text.
    std::string PrivateText() {
        const corvane::THtmlDocument* document = parts_->ChatFrame().hcvPrivate->wb()->Document();
        return document != nullptr ? document->Body()->InnerText() : "";
    }

    std::unique_ptr<test_support::TProgramDataModule> module_;
    TRoomPartViews* parts_ = nullptr;
    // How the room makes its views; a fixture may set it before SetUp.
    TfrmRoom::TViewsFactory makeViews_ = &TRoomPartViews::Make;
};

}  // namespace roomtest
