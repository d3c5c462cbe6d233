/*
 * Drives windowless controls, edits, a popup menu, message boxes, a throwing handler and control
 * painting through mouse, key and render calls on a small form. A test adds its controls to the
 * fixture's `form`, shows it before any click, typing or rendering, and compares what was recorded
 * with what was expected. Handlers and probe controls write into local vectors, so the order of
 * events can be checked as well as their content. Drawing is checked against a stored picture with
 * some tolerance, or pixel by pixel against a picture computed in the test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <vector>

#include "CorvaneTestPaths.h"
#include "GuiTestForms.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bevel.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Memo.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

// A windowless control that records what reaches it.
class TSpot : public TGraphicControl {
public:
    // Spots can share one log, so the order of its lines shows which control was served first. The
    // pointer is not owned: the log must stay valid while the spot can still paint or get the
    // mouse.
    TSpot(TComponent* owner, TColor color, std::vector<std::string>* log, std::string name)
        : TGraphicControl(owner), color_(color), log_(log), name_(std::move(name)) {}

protected:
    void Paint() override {
        log_->push_back(name_ + " paint");
        Canvas().Brush().SetColor(color_);
        Canvas().FillRect(ClientRect());
    }
    void MouseDown(TMouseButton, TShiftState, int x, int y) override {
        log_->push_back(name_ + " down " + std::to_string(x) + "," + std::to_string(y));
    }
    void MouseUp(TMouseButton, TShiftState, int x, int y) override {
        log_->push_back(name_ + " up " + std::to_string(x) + "," + std::to_string(y));
    }
    void MouseMove(TShiftState, int x, int y) override {
        log_->push_back(name_ + " move " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    TColor color_;
    std::vector<std::string>* log_;
    std::string name_;
};

class ControlsTest : public TOneFormTest {
protected:
    ControlsTest() : TOneFormTest(Bounds(0, 0, 200, 120), bsNone) {}
};

TEST_F(ControlsTest, WindowlessControlsPaintInListOrderAndTakeMouseInTheirCoordinates) {
    std::vector<std::string> log;
    auto* a = AddControl<TSpot>(form, clRed, &log, "a");
    a->SetBounds(10, 10, 40, 40);
    auto* b = AddControl<TSpot>(form, clBlue, &log, "b");
    b->SetBounds(30, 30, 40, 40);  // overlaps a; later in the list, so on top
    EXPECT_EQ(form->ControlCount(), 2);
    EXPECT_EQ(form->Controls(0), a);
    form->Show();
    QImage shot = gui.Render(form);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a paint"), 1);
    EXPECT_LT(std::find(log.begin(), log.end(), "a paint"), std::find(log.begin(), log.end(), "b paint"));
    // a covers 10 to 49 and b covers 30 to 69 in both directions, so (35,35) lies in both and
    // shows the later paint, while (15,15) lies in a alone.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 35, 35), clBlue);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 15, 15), clRed);

    log.clear();
    b->OnMouseEnter = [&](TObject*) { log.push_back("b enter"); };
    b->OnMouseLeave = [&](TObject*) { log.push_back("b leave"); };
    gui.MouseMove(form, {35, 35});
    // This point is outside both spots, so b hears that the mouse left and gets no second move.
    // The first move is (35,35) less b's corner (30,30): 5,5.
    gui.MouseMove(form, {190, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"b enter", "b move 5,5", "b leave"}));

    log.clear();
    gui.MouseDown(form, {35, 35});    // on both: the topmost gets it
    gui.MouseMove(form, {150, 100});  // captured by b while the button is down
    // Captured coordinates may run past the control's 40 by 40 area: (150,100) less (30,30) is
    // 120,70. The release must reach b as well.
    gui.MouseUp(form, {150, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"b down 5,5", "b move 120,70", "b up 120,70"}));

    log.clear();
    a->BringToFront();
    gui.Render(form);
    EXPECT_LT(std::find(log.begin(), log.end(), "b paint"), std::find(log.begin(), log.end(), "a paint"));
    log.clear();
    gui.Click(form, {35, 35});
    // The same point now belongs to a and arrives as 35 - 10 = 25 in both directions. The click
    // logs more than this move, so just its first entry is compared.
    EXPECT_EQ(log.front(), "a move 25,25");
    a->SetEnabled(false);  // disabled windowless controls let the parent have the mouse
    log.clear();
    gui.Click(form, {15, 15});
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, EditMaxLengthCountsGbkBytesAndNeverSplitsACharacter) {
    struct TCase {
        const char* previous;
        const char* proposed;
        int max;
        const char* expected;
    };
    // A Chinese character takes two bytes in GBK. "ab中文" cut at 5 keeps "ab中" (4 bytes), as 文
    // would make 6. In "x中文y" the old x and y stay and the inserted middle shrinks to the 3 bytes
    // left, which hold one character. A maximum of 0 means no limit.
    for (const TCase& t :
         {TCase{"", "abcdef", 4, "abcd"}, TCase{"ab", "ab中文", 5, "ab中"}, TCase{"ab", "ab中文", 4, "ab中"},
          TCase{"ab", "ab中文", 3, "ab"}, TCase{"xy", "x中文y", 5, "x中y"}, TCase{"", "abc", 0, "abc"}}) {
        EXPECT_EQ(TEdit::LimitEdit(t.previous, t.proposed, t.max), t.expected)
            << t.proposed << " / " << t.max;
    }
    auto* edit = AddControl<TEdit>(form);
    edit->SetMaxLength(5);
    form->Show();
    std::vector<std::string> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };
    gui.Type(edit, "ab中文字");
    EXPECT_EQ(edit->Text(), "ab中");
    EXPECT_EQ(GbkByteLength(edit->Text()), 4u);
    EXPECT_EQ(changes.back(), "ab中");
    edit->SetText("程序可以写更长的文字");  // the program's own text is not limited
    EXPECT_EQ(edit->Text(), "程序可以写更长的文字");

    auto* memo = AddControl<TMemo>(form);
    memo->SetMaxLength(6);
    // This goes straight into the Qt editor, past the control's key handling, and the limit must
    // hold there too: three characters are 6 bytes. Lines added by the program are exempt.
    memo->TextEdit()->insertPlainText(QString::fromStdString("一二三四"));
    EXPECT_EQ(memo->Text(), "一二三");
    memo->Lines().Add("more");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], "more");
}

TEST_F(ControlsTest, KeyPressZeroedDropsTheCharacterFromAnEdit) {
    auto* edit = AddControl<TEdit>(form);
    form->Show();
    edit->OnKeyPress = [](TObject*, char16_t& key) {
        if (key == u'x')
            key = 0;
    };
    gui.Type(edit, "axb");
    EXPECT_EQ(edit->Text(), "ab");
}

TEST_F(ControlsTest, PopupMenuItemsSeparatorsRadioGroupsAndClicks) {
    auto* menu = new TPopupMenu(form);
    std::vector<std::string> clicks;
    auto add = [&](TMenuItem* parent, const std::string& caption) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        // The caption is copied because the parameter is gone once `add` returns, long before the
        // handler runs; `clicks` lives in the test and can be captured by reference.
        item->OnClick = [&clicks, caption](TObject*) { clicks.push_back(caption); };
        parent->Add(item);
        return item;
    };
    auto* small = add(menu->Items(), "Small");
    add(menu->Items(), "-");
    auto* large = add(menu->Items(), "Large");
    auto* images = new TImageList(form);
    images->SetSize(4, 4);
    TBitmap cell(4, 4, pf24bit);
    images->Add(cell, nullptr);
    menu->SetImages(images);
    large->SetImageIndex(0);
    small->SetRadioItem(true);
    large->SetRadioItem(true);
    // small is checked first so that checking large has something to undo. Radio items under one
    // parent exclude each other, and the separator between these two does not split the group.
    small->SetChecked(true);
    large->SetChecked(true);
    EXPECT_FALSE(small->Checked());
    // The handler runs before the visible menu is built, so its item is already among the four
    // actions: Small, the separator, Large and the new one.
    menu->OnPopup = [&](TObject*) { add(menu->Items(), "Added at run time"); };
    auto* panel = AddControl<TPanel>(form);
    panel->SetPopupMenu(menu);
    form->Show();
    gui.Click(panel, {5, 5}, mbRight);
    ASSERT_NE(menu->ShownMenu(), nullptr);
    EXPECT_EQ(menu->PopupComponent(), panel);
    auto actions = menu->ShownMenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_FALSE(actions[2]->icon().isNull());  // the image list's cell
    EXPECT_TRUE(actions[0]->icon().isNull());
    actions[3]->trigger();
    EXPECT_EQ(clicks, std::vector<std::string>{"Added at run time"});
    menu->Free();  // the panel forgets the freed menu
    EXPECT_EQ(panel->PopupMenu(), nullptr);
}

TEST_F(ControlsTest, MessageBoxesGoThroughTheResponder) {
    std::vector<TDialogRequest> asked;
    // The responder answers in place of a dialog that would wait for a user. The previous one is
    // kept and put back at the end, because this one refers to the local `asked`.
    auto old = SetDialogResponder([&](const TDialogRequest& r) {
        asked.push_back(r);
        return TDialogAnswer{r.kind == TDialogRequest::InputBox ? IDOK : IDNO, "typed"};
    });
    EXPECT_EQ(MessageBox(form->Handle(), "Delete?", "Title", MB_YESNO | MB_ICONWARNING), IDNO);
    EXPECT_EQ(InputBox("Cap", "Name:", "def"), "typed");
    ASSERT_EQ(asked.size(), 2u);
    // The mask keeps the icon bits and drops the button choice: MB_YESNO | MB_ICONWARNING is 0x34,
    // and 0x34 & 0xF0 leaves 0x30.
    EXPECT_EQ(asked[0].flags & 0xF0, MB_ICONWARNING);
    EXPECT_EQ(asked[1].value, "def");
    SetDialogResponder(old);
}

TEST_F(ControlsTest, ExceptionsInHandlersBecomeOneLogLine) {
    std::vector<std::string> lines;
    gui.App().SetLogWriter([&](const std::string& l) { lines.push_back(l); });
    auto* panel = AddControl<TPanel>(form);
    // The exception must end inside the platform's dispatch and not come out of gui.Click; the
    // single log line has to carry its text.
    panel->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
    form->Show();
    gui.Click(panel, {3, 3});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

// The sample form of the golden image: aligned panels, labels, an image, an
// edit, a custom control painting through its canvas, a windowless control.
class TSwatch : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {
        TCanvas& c = Canvas();
        c.Brush().SetColor(clWhite);
        c.FillRect(ClientRect());
        c.Pen().SetColor(clNavy);
        c.Brush().SetColor(clYellow);
        c.Rectangle(4, 4, Width() - 4, Height() - 4);
        c.MoveTo(4, 4);
        c.LineTo(Width() - 4, Height() - 4);
        // With a clear brush the text does not fill a background of its own over the box and the
        // diagonal. DT_VCENTER needs DT_SINGLELINE to work.
        c.Brush().SetStyle(bsClear);
        c.Font().SetName("Arial");
        c.Font().SetHeight(-11);
        TRect r = ClientRect();
        c.DrawText("Canvas", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

// The stored picture depends on the sizes, colours and captions set here, and the golden test's
// two exact pixel checks on the positions. Changing them means renewing the picture and perhaps
// those points.
TForm* BuildSampleForm(TApplication& app) {
    auto* form = PlainForm(app, 240, 160);
    form->Font().SetName("宋体");
    form->Font().SetHeight(-12);
    auto* top = AddControl<TPanel>(form);
    top->SetHeight(28);
    top->SetAlign(alTop);
    top->SetCaption("Title 标题");
    auto* left = AddControl<TPanel>(form);
    left->SetWidth(70);
    left->SetAlign(alLeft);
    left->SetBevelOuter(bvLowered);
    auto* label = AddControl<TLabel>(left);
    label->SetBounds(6, 6, 60, 16);
    label->SetCaption("&Name");
    auto* wrapped = AddControl<TLabel>(left);
    wrapped->SetAutoSize(false);
    wrapped->SetWordWrap(true);
    wrapped->SetTransparent(true);
    wrapped->SetBounds(6, 24, 60, 36);
    wrapped->SetCaption("聊天室 word wrap");
    auto* image = AddControl<TImage>(left);
    image->SetBounds(6, 64, 32, 32);
    // The reference edits the image's own bitmap in place. Red covers 4 to 11 of its 16 pixels;
    // stretched to 32 it covers 8 to 23, so the centre of the image is red, which the golden test
    // probes.
    TBitmap& bmp = image->Picture().Bitmap();
    bmp.SetPixelFormat(pf24bit);
    bmp.SetSize(16, 16);
    bmp.Canvas().Brush().SetColor(clGreen);
    bmp.Canvas().FillRect(Rect(0, 0, 16, 16));
    bmp.Canvas().Brush().SetColor(clRed);
    bmp.Canvas().FillRect(Rect(4, 4, 12, 12));
    image->SetStretch(true);
    auto* bottom = AddControl<TPanel>(form);
    bottom->SetHeight(30);
    bottom->SetAlign(alBottom);
    auto* edit = AddControl<TEdit>(bottom);
    edit->SetBounds(4, 4, 120, 22);
    edit->SetText("edit 编辑");
    auto* swatch = AddControl<TSwatch>(form);
    swatch->SetBounds(80, 36, 100, 60);
    auto* bevel = AddControl<TBevel>(form);
    bevel->SetBounds(190, 36, 40, 60);
    return form;
}

TEST_F(ControlsTest, SampleFormMatchesTheGoldenImage) {
    TForm* sample = BuildSampleForm(gui.App());
    // The faces are pinned: a missing one fails here, not as stray pixels.
    TFont latin;
    latin.SetName("Arial");
    ASSERT_EQ(QFontInfo(ToQFont(sample->Font())).family(), "WenQuanYi Micro Hei");
    ASSERT_EQ(QFontInfo(ToQFont(latin)).family(), "DejaVu Sans");
    sample->Show();
    QImage shot = gui.Render(sample).convertToFormat(QImage::Format_RGB32);
    const QString golden = QStringLiteral(CORVANE_TEST_DATA "/Platform/Gui/data/sample-form.png");
    // With the variable set, the current render replaces the stored picture and the test goes on,
    // so the comparison below then sets the render against itself. The two exact pixel checks
    // still mean something.
    if (qEnvironmentVariableIsSet("CORVANE_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        ASSERT_TRUE(shot.save(golden));
    }
    QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << "missing " << golden.toStdString();
    // Text edges may move by a shade between FreeType builds: a channel may be
    // off by 48 anywhere, and at most 1% of the pixels may differ by more.
    auto diff = TGuiHarness::Compare(shot, expected.convertToFormat(QImage::Format_RGB32), 48);
    EXPECT_LE(diff.differingPixels, shot.width() * shot.height() / 100)
        << "max channel delta " << diff.maxChannelDelta;
    // The unmistakable parts, exactly: the custom control's fill and the image.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 80 + 10, 36 + 40), clYellow);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 6 + 16, 28 + 64 + 16), clRed);
}

// The bevel's lines as a picture of W x H colours: an outline draws its left
// column and top row in `top` colour, then its right column and bottom row
// in `bottom` colour over them.
struct TBevelPicture {
    int w, h;
    std::vector<TColor> pixels;
    TBevelPicture(int width, int height, TColor background)
        : w(width), h(height), pixels(static_cast<std::size_t>(width * height), background) {}
    // Pixels lie row by row: with w 20, (3,2) is pixel 2 * 20 + 3 = 43. Callers must keep x below
    // w and y below h.
    void Set(int x, int y, TColor c) { pixels[static_cast<std::size_t>(y * w + x)] = c; }
    void Row(int y, int x0, int x1, TColor c) {
        for (int x = x0; x <= x1; ++x)
            Set(x, y, c);
    }
    void Column(int x, int y0, int y1, TColor c) {
        for (int y = y0; y <= y1; ++y)
            Set(x, y, c);
    }
    // The upper strokes stop one pixel short, so three corners take the lower colour and the top
    // left one alone keeps the upper. In a 20 by 12 box, (19,0) and (0,11) are `lower`.
    void Outline(int left, int top, int right, int bottom, TColor upper, TColor lower) {
        Column(left, top, bottom - 1, upper);
        Row(top, left, right - 1, upper);
        Column(right, top, bottom - 1, lower);
        Row(bottom, left, right, lower);
    }
};

TEST_F(ControlsTest, BevelLinesInEveryShapeAndStyle) {
    constexpr int kW = 20, kH = 12;
    form->SetColor(clWhite);
    auto* bevel = AddControl<TBevel>(form);
    bevel->SetBounds(10, 10, kW, kH);
    form->Show();
    for (TBevelStyle style : {bsLowered, bsRaised})
        for (TBevelShape shape :
             {bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer}) {
            bevel->SetStyle(style);
            bevel->SetShape(shape);
            const TColor c1 = style == bsLowered ? clBtnShadow : clBtnHighlight;
            const TColor c2 = style == bsLowered ? clBtnHighlight : clBtnShadow;
            TBevelPicture want(kW, kH, clWhite);
            switch (shape) {
                case bsBox:
                    want.Outline(0, 0, kW - 1, kH - 1, c1, c2);
                    break;
                case bsFrame:
                    want.Outline(0, 0, kW - 2, kH - 2, c1, c1);
                    // The second frame lies one pixel further right and down and crosses the
                    // first, for instance at (18,1) and (1,10). Drawn later, c2 must win there.
                    want.Outline(1, 1, kW - 1, kH - 1, c2, c2);
                    break;
                case bsTopLine:
                    want.Row(0, 0, kW - 1, c1);
                    want.Row(1, 0, kW - 1, c2);
                    break;
                case bsBottomLine:
                    want.Row(kH - 2, 0, kW - 1, c1);
                    want.Row(kH - 1, 0, kW - 1, c2);
                    break;
                case bsLeftLine:
                    want.Column(0, 0, kH - 1, c1);
                    want.Column(1, 0, kH - 1, c2);
                    break;
                case bsRightLine:
                    want.Column(kW - 2, 0, kH - 1, c1);
                    want.Column(kW - 1, 0, kH - 1, c2);
                    break;
                default:
                    break;
            }
            // One render per style and shape. System colours such as clBtnShadow go through
            // ColorToRGB before they can equal a pixel, and ASSERT stops at the first wrong one of
            // the 240.
            const QImage shot = gui.Render(form);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(TGuiHarness::PixelAt(shot, 10 + x, 10 + y),
                              ColorToRGB(want.pixels[static_cast<std::size_t>(y * kW + x)]))
                        << "style " << style << " shape " << shape << " at " << x << "," << y;
        }
}

}  // namespace
}  // namespace corvane
