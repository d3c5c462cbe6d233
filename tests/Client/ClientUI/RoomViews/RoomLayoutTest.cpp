// The room window's layout with its real parts at its smallest, default and
// a maximised size: every visible control whole inside its panel and none
// over another, the note in the top bar, the tip in the chat frame's top
// panel, the empty places of the video windows, microphone frame and gift
// panel named and sized as their parts expect, and the chat editor holding
// the focus once the room is entered.

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <typeinfo>
#include <vector>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Gift/GiftPanel.h"
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"
#include "Client/ClientUI/RoomParts/RollingTipPanel.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"

using namespace corvane;
using namespace roomtest;

namespace {

class RoomLayoutTest : public RoomPartsFixture {
protected:
    // Visible children of `container` lie whole in its client area, none over another.
    static void ExpectLaidOut(const TWinControl& container, const std::string& name) {
        SCOPED_TRACE(name);
        const TRect client = container.ClientRect();
        std::vector<const TControl*> shown;
        for (int i = 0; i < container.ControlCount(); ++i)
            if (const TControl* c = container.Controls(i); c->Visible())
                shown.push_back(c);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const TRect r = shown[i]->BoundsRect();
            EXPECT_FALSE(r.IsEmpty()) << Name(*shown[i]) << " has no room";
            EXPECT_TRUE(r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right &&
                        r.Bottom <= client.Bottom)
                << Name(*shown[i]) << " (" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom
                << ") passes the edge of " << client.Right << " x " << client.Bottom;
            for (std::size_t j = 0; j < i; ++j) {
                const TRect o = shown[j]->BoundsRect();
                const bool apart =
                    r.Left >= o.Right || o.Left >= r.Right || r.Top >= o.Bottom || o.Top >= r.Bottom;
                EXPECT_TRUE(apart) << Name(*shown[j]) << " and " << Name(*shown[i]) << " overlap";
            }
        }
    }
    static std::string Name(const TControl& c) {
        const TRect r = c.BoundsRect();
        return (c.Name().empty() ? std::string(typeid(c).name()) : c.Name()) + " (" + std::to_string(r.Left) +
               "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom) +
               ")";
    }
    static const TWinControl& Parent(const TControl& control) { return *control.Parent(); }
};

TEST_F(RoomLayoutTest, EveryControlWholeAndNoneOverAnotherFromTheSmallestSizeUp) {
    struct Case {
        const char* name;
        int width, height;
    };
    // The smallest is the frame's minimum, the whole window; the others client sizes.
    const Case cases[] = {{"smallest", 0, 0}, {"default", 1008, 720}, {"maximised", 1600, 1000}};
    const TfrmRoom::TPlaces& places = room_->Places();
    TframeChatView& chat = parts_->ChatFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.width == 0)
            room_->SetBounds(0, 0, room_->Frame().MinWidth, room_->Frame().MinHeight);
        else
            room_->SetClientSize(c.width, c.height);
        gui_.ProcessMessages();
        ExpectLaidOut(*places.TopBar, "top bar");
        ExpectLaidOut(Parent(*places.Video[0]), "left column");
        ExpectLaidOut(Parent(*places.UserList), "right column");
        ExpectLaidOut(Parent(*places.ChatFrame), "room");
        ExpectLaidOut(*chat.skknpnlToolBar, "chat tool bar");
        ExpectLaidOut(*chat.pnlBottom, "chat bottom");
        ExpectLaidOut(Parent(*parts_->UserList().SearchEdit()), "user search bar");
        ExpectLaidOut(Parent(room_->AddCardsButton()), "horn buttons");
        EXPECT_TRUE(parts_->LookMeButton().Visible());
        EXPECT_GE(chat.hceChat->Height(), 40) << "the editor keeps its room";

        // The note keeps its place in the top bar and its distance to the bar's right edge.
        const TRect note = parts_->RoomNote().BoundsRect();
        EXPECT_EQ(&Parent(parts_->RoomNote()), places.TopBar);
        EXPECT_EQ(note.Left, TfrmRoom::NoteBounds.Left);
        EXPECT_EQ(note.Top, TfrmRoom::NoteBounds.Top);
        EXPECT_EQ(note.Height(), TfrmRoom::NoteBounds.Height());
        EXPECT_EQ(places.TopBar->ClientWidth() - note.Right, 1008 - TfrmRoom::NoteBounds.Right);

        // The video windows keep their 206 pixels while the microphone frame keeps its 53.
        const int column = places.MicFrame->BoundsRect().Bottom - places.Video[0]->Top();
        for (const TskSkinPanel* video : places.Video)
            EXPECT_EQ(video->Height(), TfrmRoom::VideoHeight(column));
        EXPECT_GE(places.MicFrame->Height(), 53)
            << "column " << column << " video " << places.Video[0]->Height();
    }
}

// The right column from the top: user list, gift panel, horn, each ending
// where the next begins, the gift panel whole from the smallest size up,
// and the same layout at a size however the window came to it.
TEST_F(RoomLayoutTest, TheRightColumnIsLaidOutTheSameAfterAnySequenceOfSizes) {
    const TfrmRoom::TPlaces& places = room_->Places();
    const TControl& horn = Parent(*places.Horn);
    const TWinControl& column = Parent(*places.UserList);
    struct Size {
        const char* name;
        int width, height;  // client size; 0: the frame's minimum
    };
    const Size sizes[] = {{"default", 1008, 720}, {"smallest", 0, 0},    {"maximised", 1600, 1000},
                          {"default", 1008, 720}, {"smallest", 0, 0},    {"tall", 820, 900},
                          {"smallest", 0, 0},     {"default", 1008, 720}};
    std::vector<TRect> atDefault;
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        if (size.width == 0)
            room_->SetBounds(0, 0, room_->Frame().GetMinWidth(), room_->Frame().GetMinHeight());
        else
            room_->SetClientSize(size.width, size.height);
        gui_.ProcessMessages();
        const TRect list = places.UserList->BoundsRect(), gift = places.Gift->BoundsRect(),
                    hornBounds = horn.BoundsRect();
        // Inside the column's border, as wide above as below.
        EXPECT_LE(list.Top, 2);
        EXPECT_EQ(list.Bottom, gift.Top);
        EXPECT_EQ(gift.Bottom, hornBounds.Top);
        EXPECT_EQ(column.ClientHeight() - hornBounds.Bottom, list.Top);
        EXPECT_EQ(gift.Height(), TGiftPanel::RoomHeight) << "the gift panel is whole";
        EXPECT_EQ(hornBounds.Height(), 120);
        if (std::string(size.name) == "default") {
            const std::vector<TRect> now{list, gift, hornBounds};
            if (atDefault.empty())
                atDefault = now;
            EXPECT_EQ(now, atDefault);
        }
    }
    // The window manager is told the smallest size too.
    EXPECT_EQ(room_->Widget()->minimumWidth(), room_->Frame().GetMinWidth());
    EXPECT_EQ(room_->Widget()->minimumHeight(), room_->Frame().GetMinHeight());
}

TEST_F(RoomLayoutTest, PartsAndPlacesAreWhereTheRoomsPartsLookForThem) {
    room_->SetClientSize(1008, 720);
    gui_.ProcessMessages();
    const TfrmRoom::TPlaces& places = room_->Places();
    EXPECT_EQ(places.TopBar->Height(), 49);
    EXPECT_EQ(parts_->RoomNote().BoundsRect(), TfrmRoom::NoteBounds);
    EXPECT_EQ(&Parent(parts_->RollingTip()), parts_->ChatFrame().pnlTop);
    EXPECT_EQ(parts_->ChatFrame().pnlTop->Height(), 64);
    EXPECT_EQ(Parent(*places.Video[0]).Width(), 244);
    EXPECT_EQ(Parent(*places.UserList).Width(), 250);
    const char* names[] = {"frameAV1", "frameAV2", "frameAV3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places.Video[i]->Name(), names[i]);
        if (i > 0) {
            EXPECT_EQ(places.Video[i]->Top(), places.Video[i - 1]->BoundsRect().Bottom)
                << "in order from the top";
        }
    }
    EXPECT_EQ(places.MicFrame->Name(), "frameUserCtr");
    EXPECT_EQ(places.Gift->Name(), "pnlGift");
    EXPECT_EQ(room_->FindComponent("pnlGift"), places.Gift);
    EXPECT_FALSE(room_->OwnInfoPanel().Visible()) << "the own-info panel is hidden";
    EXPECT_EQ(parts_->LookMeButton().Hint(), "我在哪儿");
    EXPECT_EQ(&Parent(parts_->LookMeButton()), &Parent(*parts_->UserList().SearchEdit()));
}

TEST(RoomLayoutRulesTest, VideoWindowsGiveWayToTheMicrophoneFrameOnlyInSmallWindows) {
    struct Case {
        int column, video;
    };
    for (const Case c : {Case{2000, 206}, Case{3 * 206 + 53, 206}, Case{3 * 206 + 52, 205}, Case{427, 124},
                         Case{53, 0}, Case{10, 0}})
        EXPECT_EQ(TfrmRoom::VideoHeight(c.column), c.video) << c.column;
}

TEST(RoomLayoutRulesTest, TheGiftPanelGivesWayToTheUserListOnlyInSmallWindows) {
    struct Case {
        int column, gift;
    };
    for (const Case c : {Case{2000, 170}, Case{120 + 174 + 170, 170}, Case{120 + 174 + 169, 169},
                         Case{400, 106}, Case{294, 0}, Case{10, 0}})
        EXPECT_EQ(TfrmRoom::GiftHeight(c.column), c.gift) << c.column;
    // The whole height the panel needs for a row of gifts with their names.
    EXPECT_EQ(TfrmRoom::GiftHeight(2000), TGiftPanel::RoomHeight);
}

TEST(RoomLayoutRulesTest, TheNoteKeepsItsDistanceToTheTopBarsRightEdge) {
    struct Case {
        int bar, right;
    };
    for (const Case c : {Case{1008, 729}, Case{1600, 1321}, Case{792, 513}, Case{500, 460}}) {
        const TRect note = TfrmRoom::NoteBoundsIn(c.bar);
        EXPECT_EQ(note, (TRect{460, 1, c.right, 25})) << c.bar;
    }
}

TEST_F(RoomLayoutTest, EveryToolButtonHasItsHint) {
    TframeChatView& chat = parts_->ChatFrame();
    for (int i = 0; i < chat.skknpnlToolBar->ControlCount(); ++i) {
        const TControl* c = chat.skknpnlToolBar->Controls(i);
        if (dynamic_cast<const TskSkinSpeedButton*>(c) != nullptr) {
            EXPECT_FALSE(c->Hint().empty()) << c->Name();
        }
    }
    EXPECT_EQ(room_->OwnerButton().Hint(), "室主");
    EXPECT_FALSE(room_->AddCardsButton().Hint().empty());
}

TEST_F(RoomLayoutTest, TheChatEditorHasTheFocusOnceEntered) {
    const HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    const TControl* control = FindControl(focus);
    while (control != nullptr && control != parts_->ChatFrame().hceChat)
        control = control->Parent();
    EXPECT_EQ(control, parts_->ChatFrame().hceChat) << "the focus is not in the chat editor";
}

}  // namespace
