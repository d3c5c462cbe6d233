#pragma once
// A room window with its real parts (chat frame, user list, tip, note, horn
// view) on a scripted engine and the shipped skins, entered as an ordinary
// member of role 2 and level 100 in a room whose chat switches are on.

#include <memory>

#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"

namespace roomtest {

inline constexpr std::uint32_t kEnteredAt = 100000;

class RoomPartsFixture : public RoomFixture {
protected:
    void SetUp() override {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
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
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }

    std::unique_ptr<TgKestrine> module_;
    TRoomPartViews* parts_ = nullptr;
    // How the room makes its views; a fixture may set it before SetUp.
    TfrmRoom::TViewsFactory makeViews_ = &TRoomPartViews::Make;
};

}  // namespace roomtest
