// The contact sheets of the room's gift panel and its dialogs as the program
// shows them: the shipped catalogues, seals and pictures, once on each
// shipped skin and once without a skin (the plain look), one PNG each for a
// person to look at.
//
//   GiftRoomContactSheet <output folder> <program folder>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/Gift/GiftPanel.h"
#include "Client/ClientUI/Gift/frmClearSeal.h"
#include "Client/ClientUI/Gift/frmGiveCheque.h"
#include "Client/ClientUI/Gift/frmGiveGroupGift.h"
#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Client/ClientUI/Gift/frmSeal.h"
#include "Client/ClientUI/Room/SealTable.h"
#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Tabs/PngImageList.h"
#include "tests/Client/ClientUI/Gift/ShotRow.h"

using namespace corvane;

namespace {

using gift_test::ShotRow;
using gift_test::TShot;

// Takes over the form and deletes it once it is rendered, so a caller must set everything up
// beforehand and not touch the pointer afterwards. Messages run after Show so that the layout and
// painting are done before the picture is taken.
template <class T>
QImage Shot(TGuiHarness& gui, T* form) {
    form->Show();
    gui.ProcessMessages();
    QImage shot = gui.RenderWindow(form);
    delete form;
    return shot;
}

// Fills the panel from the global gift catalogue, so main has to load that first. A receiver and
// both money amounts are set so that these fields are not blank on the sheet.
QImage PanelShot(TGuiHarness& gui, TskSkinData* skin) {
    auto* form = new TForm(nullptr);
    form->SetClientSize(250, TGiftPanel::RoomHeight);  // the room's place for it
    auto* panel = new TGiftPanel(form);
    panel->SetAlign(alClient);
    panel->SetSkinData(skin);
    panel->LoadGifts(1, "", const_cast<TImageList*>(&gGiftInfoManager->Pictures()), gGiftInfoManager->Gifts(),
                     AppPath + "GiftItem/");
    panel->SelectReceiver(10003, "鲍勃");
    panel->SetMoney(99950, 1200);
    return Shot(gui, form);
}

// Two received entries and one that is not, the latter with a negative cost, so both sides of the
// statistic have something to show.
TGiftStatistic Tallies() {
    TGiftStatistic statistic;
    const auto add = [&](std::int32_t user, const char* nick, std::int32_t gift, const char* name,
                         std::int32_t kind, std::int64_t count, std::int64_t cost, std::int64_t gain,
                         bool received) {
        // The entry takes the kind before the name, while the lambda's own parameters have the
        // name first.
        statistic.Add({user, nick, gift, kind, name, count, cost, gain}, received);
    };
    add(10002, "爱丽丝", 1, "玫瑰", 1, 5, 50, 50, true);
    add(10004, "管理员", 5, "金币", 3, 2, 200, 100, true);
    add(10003, "鲍勃", 4, "钻戒", 4, 1, -1000, 0, false);
    return statistic;
}

// Five users with different roles, one of them hidden. Sort keys count down from 50 to 46 in table
// order, so no two users share a key.
std::vector<TUserListEntry> Users() {
    std::vector<TUserListEntry> users;
    const struct {
        std::int32_t id;
        const char* nick;
        std::uint16_t role, level;
        bool hidden;
    } rows[] = {{10005, "室主", 50, 1010, false},
                {10004, "管理员", 30, 100, false},
                {10002, "爱丽丝", 10, 1010, false},
                {10003, "鲍勃", 1, 100, false},
                {10006, "隐身的人", 1, 100, true}};
    std::int16_t rank = 50;
    for (const auto& r : rows) {
        TUserListEntry entry;
        entry.UserId = r.id;
        entry.Nickname = r.nick;
        entry.Role = r.role;
        entry.Level = r.level;
        entry.Hidden = r.hidden;
        entry.SortKey = rank--;
        entry.Rank = {0, 0, 0};
        users.push_back(entry);
    }
    return users;
}

// Builds one picture per window for the given skin, in the order they stand on the sheet. It reads
// gKestrine, gGiftInfoManager and gSealList, which main must have filled.
std::vector<TShot> Shots(TGuiHarness& gui, TskSkinData* skin) {
    std::vector<TShot> shots;
    shots.emplace_back("TGiftPanel", PanelShot(gui, skin));

    auto* myGift = new TfrmMyGift(nullptr, TfrmMyGift::TOnClose::Free, skin);
    myGift->LoadStatistic(Tallies());
    shots.emplace_back("TfrmMyGift", Shot(gui, myGift));

    auto* group = new TfrmGiveGroupGift(nullptr, *gGiftInfoManager, AppPath + "GiftItem/", skin);
    // Kept in a local vector because the list below holds pointers into it. The vector must not
    // grow or go away until the dialog has been rendered.
    const std::vector<TUserListEntry> users = Users();
    std::vector<const TUserListEntry*> list;
    for (const TUserListEntry& user : users)
        list.push_back(&user);
    // The last argument, 10005, is the id of the first user in the table.
    group->LoadUsers(gKestrine->imgLstUserOrder, list, 99950, 10005);
    // Ticked after the users are loaded, so the sheet shows the dialog with the manager choice on.
    group->chkSelectManager->SetChecked(true);
    shots.emplace_back("TfrmGiveGroupGift", Shot(gui, group));

    auto* cheque = new TfrmGiveCheque(nullptr, skin);
    cheque->SetTarget(10003, 50, "鲍勃");
    cheque->edtUserID->SetText("1000");
    // The id entered, 1000, differs from the target's 10003. Confirm runs before the shot, so the
    // sheet shows the dialog as it stands after confirming that entry.
    cheque->Confirm();
    shots.emplace_back("TfrmGiveCheque", Shot(gui, cheque));

    std::vector<TSealInfo> seals;
    // Copies the seals out of the keyed list, since the dialog takes a plain vector; they come in
    // the list's own order.
    for (const auto& [key, seal] : *gSealList)
        seals.push_back(seal);
    auto* sealDialog = new TfrmSeal(nullptr, seals, gKestrine->imgSeal, skin);
    shots.emplace_back("TfrmSeal", Shot(gui, sealDialog));
    shots.emplace_back("TfrmClearSeal", Shot(gui, new TfrmClearSeal(nullptr, skin)));
    return shots;
}

}  // namespace

// Loads the program's data once, then writes one sheet per look. Returns 2 for a wrong argument
// count, 1 as soon as a sheet cannot be saved, which skips the remaining looks, and 0 when all are
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: GiftRoomContactSheet <output folder> <program folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string program = argv[2];
    // Declared before the module and the forms, so the harness is there first and is destroyed
    // last.
    TGuiHarness gui;
    TgKestrine module(nullptr);
    // The shot functions reach the module's image lists through this global pointer, which is
    // valid only while main runs.
    gKestrine = &module;
    module.DataModuleCreate(program);
    gGiftInfoManager->LoadFromFile(AppPath + "GiftItem/gift.xml");
    // Comes after DataModuleCreate and before any shot: the table works on the module's seal
    // images, and the seal dialog needs the filled list.
    TSealTable(*gSealList, *module.imgSeal, *module.PngSeal, AppPath).LoadSealTable();
    QDir().mkpath(QString::fromStdString(out));
    // A null skin marks the plain look, which the loop replaces with an empty skin component.
    const std::pair<const char*, TskSkinData*> skins[] = {
        {"skin1", module.skinData1.get()}, {"skin2", module.skinData2.get()}, {"plain", nullptr}};
    for (const auto& [name, skin] : skins) {
        // The plain look: a skin data component without a skin counts as none.
        TskSkinData empty(nullptr);
        // The empty component lives for the whole pass, and Shot has deleted the forms using it
        // before it goes away.
        TskSkinData* used = skin != nullptr ? skin : &empty;
        // With the output folder "sheets" the first file is sheets/gift-room-skin1.png.
        const QString path = QString::fromStdString(out + "/gift-room-" + name + ".png");
        if (!ShotRow(Shots(gui, used)).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
            return 1;
        }
        // Printed only after a successful save, so standard output lists just the files that
        // exist.
        std::printf("%s\n", path.toUtf8().constData());
    }
    return 0;
}
