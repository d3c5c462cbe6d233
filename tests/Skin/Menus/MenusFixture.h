#pragma once
// A shown form with a fake skinned frame (the menus' host) on the offscreen
// harness, a fixed work area, and a log every test reads the order of
// messages and events from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuHost.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "tests/Skin/Menus/MenuTestSkin.h"

namespace corvane::test {

using TLog = std::vector<std::string>;

// The form: logs the menu-closed message its frame would handle.
class TLogForm : public TForm {
public:
    using TForm::TForm;
    TLog* log = nullptr;

protected:
    void WndProc(TMessage& m) override {
        if (log && m.Msg == WM_SKINMENU_CLOSED)
            log->push_back("form 1228");
        TForm::WndProc(m);
    }
};

// A control that drops menus and logs what the engine tells it.
class TDropControl : public TCustomControl {
public:
    TDropControl(TComponent* owner, std::string name, TLog& log)
        : TCustomControl(owner), name_(std::move(name)), log_(log) {}

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_SKINMENU_CLOSED || m.Msg == WM_SKINMENU_COMMAND)
            log_.push_back(name_ + " " + std::to_string(m.Msg));
        TCustomControl::WndProc(m);
    }

private:
    std::string name_;
    TLog& log_;
};

// What a skinned frame offers the menus.
class TFakeMenuHost : public TComponent, public ISkinMenuHost {
public:
    TFakeMenuHost(TCustomForm* form, TLog& log) : TComponent(form), form_(form), log_(log) {
        engine_ = new TskSkinMenu(this, form);
    }
    TskSkinMenu* SkinMenu() override { return engine_; }
    TskSkinData* SkinData() const override { return skin; }
    TskSkinData* MenusSkinData() const override { return nullptr; }
    TCustomForm* HostForm() const override { return form_; }
    void SkinMenuOpen() override { log_.push_back("open"); }
    void SkinMenuClose() override {
        log_.push_back("frame close");
        engine_->CloseMenu();
    }
    TskSkinData* skin = nullptr;

private:
    TCustomForm* form_;
    TLog& log_;
    TskSkinMenu* engine_;
};

// Whether any pixel of `area` in `shot` is `colour`.
inline bool HasColour(const QImage& shot, const TRect& area, TColor colour) {
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (TGuiHarness::PixelAt(shot, x, y) == colour)
                return true;
    return false;
}

// A 16 x 16 image list holding one image of `colour`.
inline void AddSolidImage(TCustomImageList& images, TColor colour) {
    images.SetSize(16, 16);
    TBitmap image(16, 16, pf32bit);
    image.Canvas().Brush().SetColor(colour);
    image.Canvas().FillRect(Rect(0, 0, 16, 16));
    images.Add(image, nullptr);
}

inline skin::TRect& TestWorkArea() {
    static skin::TRect area;
    return area;
}

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        TWindowSystem::Instance().SetKeyShift(0);
        saved_ = skin::SystemBindings();
        skin::SystemBindings().MonitorCount = nullptr;
        skin::SystemBindings().PrimaryMonitorRect = [](bool) { return TestWorkArea(); };
        TestWorkArea() = Rect(0, 0, 1024, 768);
        form = gui.App().CreateForm<TLogForm>();
        form->log = &log;
        form->SetBounds(100, 100, 400, 300);
        form->Show();
        host = new TFakeMenuHost(form, log);
        engine = host->SkinMenu();
        gui.ProcessMessages();
    }
    void TearDown() override { skin::SystemBindings() = saved_; }

    // A child item of `parent` with `caption`; `log` records its clicks.
    TMenuItem* AddItem(TMenuItem* parent, const std::string& caption) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        item->OnClick = [this, caption](TObject*) { log.push_back("click " + caption); };
        parent->Add(item);
        return item;
    }
    TskSkinPopupWindow* Level(int i) const { return engine->LevelCount() > i ? engine->Levels(i) : nullptr; }
    // Moves the pointer to a client point of a level and lets its polling see it.
    void HoverLevel(TskSkinPopupWindow* level, TPoint p) {
        gui.MouseMove(level, p);
        gui.Advance(50);
    }
    TPoint ItemCentre(TskSkinPopupWindow* level, int index) const {
        const TRect& r = level->Items(index)->ItemRect;
        return Point(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }

    TGuiHarness gui;
    TLog log;
    TLogForm* form = nullptr;
    TFakeMenuHost* host = nullptr;
    TskSkinMenu* engine = nullptr;

private:
    skin::TSystemBindings saved_;
};

}  // namespace corvane::test
