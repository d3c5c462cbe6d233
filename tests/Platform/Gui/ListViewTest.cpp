/*
 * Drives a list view on a shown form, mostly in report style, and checks its geometry, scrolling,
 * events, selection and painting. Row and header heights are read from the control, so expected
 * positions are built from them, while the column widths and icon spacings are fixed numbers.
 * Window messages and direct methods are often asked the same question, and their answers must
 * agree. Drawing is checked through rendered pixels, the order of the drawing events and the
 * region a widget is asked to repaint. Scroll and selection steps build on one another within a
 * test.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/HeaderWindow.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// A 200 x 100 report view at (10, 10) with the columns "Name" (80) and
// "Value" (60).
class ListViewTest : public TOneFormTest {
protected:
    // The two columns end at x 140 in a view 200 wide. The strip to the right of them belongs to
    // no column, and several tests use it as empty space.
    ListViewTest() : TOneFormTest(Bounds(0, 0, 300, 300), bsNone) {
        view = AddControl<TListView>(form);
        view->SetBounds(10, 10, 200, 100);
        view->SetViewStyle(vsReport);
        AddColumn("Name", 80);
        AddColumn("Value", 60);
        form->Show();
    }
    void AddColumn(const std::string& caption, int width) {
        TListColumn* c = view->Columns().Add();
        c->SetCaption(caption);
        c->SetWidth(width);
    }
    // Appends items with a caption and one sub-item, the text of the "Value" column. The numbering
    // restarts at 0 on each call, so repeated calls give equal captions.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            TListItem* item = view->Items().Add();
            item->SetCaption("item " + std::to_string(i));
            item->SubItems().Add("value " + std::to_string(i));
        }
    }
    // Builds a list of square pictures from a strip three pictures wide, which gives the image
    // indexes 0 to 2. The form is passed as the owner, so the tests do not delete the list.
    TImageList* Images(int size) {
        auto* images = new TImageList(form);
        images->SetSize(size, size);
        TBitmap strip;
        strip.SetSize(size * 3, size);
        images->AddMasked(strip, clNone);
        return images;
    }
    // Expected positions in the report tests are multiples of this height below the header, such
    // as top + 2 * h for the lower edge of the second row.
    int RowH() const { return view->Layout().RowHeight(); }
    int HeaderH() const { return view->Header()->Height(); }
    // Reads all the scroll values of one bar. A failure is recorded without ending the test, since
    // ASSERT cannot be used in a function that returns a value.
    TScrollInfo Info(int bar) {
        TScrollInfo info{SIF_ALL};
        EXPECT_TRUE(GetScrollInfo(view->Handle(), bar, info));
        return info;
    }

    TListView* view;
};

TEST_F(ListViewTest, ItemsCarryCaptionsSubItemsAndSelectionEvents) {
    Fill(3);
    EXPECT_EQ(view->Items().Count(), 3);
    EXPECT_EQ(view->Items()[1]->SubItems()[0], "value 1");
    EXPECT_EQ(view->Perform(LVM_GETITEMCOUNT), 3);

    std::vector<std::string> log;
    view->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
        log.push_back(item->Caption() + (selected ? " on" : " off"));
    };
    view->SetItemIndex(0);
    view->Items()[2]->SetSelected(true);  // single selection: item 0 goes first
    EXPECT_EQ(log, (std::vector<std::string>{"item 0 on", "item 0 off", "item 2 on"}));
    EXPECT_EQ(view->Selected(), view->Items()[2]);
    EXPECT_EQ(view->SelCount(), 1);

    // Deleting the selected item must still report its deselection, and while the item can be
    // read: the handler takes the caption "item 2" from it.
    view->Items().Delete(2);
    EXPECT_EQ(view->Selected(), nullptr);
    EXPECT_EQ(log.back(), "item 2 off");

    int changes = 0;
    // The comparison yields 0 or 1, so only text changes are counted. A sub-item added and a
    // caption changed count one each, which makes the 2 below.
    view->OnChange = [&](TObject*, TListItem*, TItemChange change) { changes += change == ctText; };
    view->Items()[0]->SubItems().Add("more");
    view->Items()[1]->SetCaption("renamed");
    EXPECT_EQ(changes, 2);
}

// Collects what a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    // The recorder sees the widget's events from here on. Qt drops the filter by itself when the
    // recorder is destroyed.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    // The union of all regions painted since the last reset. It grows until a test empties it.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints as usual while being watched.
        return false;
    }
};

TEST_F(ListViewTest, AChangedRowOfAReportRepaintsAloneAndARowOutOfViewNothing) {
    view->SetSmallImages(Images(16));
    Fill(20);
    // Paints still pending from the filling are worked off before the recorder is attached.
    // Otherwise they would be counted as part of the first case.
    gui.ProcessMessages();
    PaintRecorder recorder(view->ClientWidget());
    const struct {
        const char* name;
        int item;
        bool image;  // else the caption
        bool paints;
    } cases[] = {
        {"picture of row 1", 1, true, true},
        {"caption of row 2", 2, false, true},
        {"picture of a row below the view", 19, true, false},
    };
    for (const auto& c : cases) {
        recorder.painted = QRegion();
        TListItem* item = view->Items()[c.item];
        // Both branches make a real change: the image index becomes 2 if it was 1 and 1 otherwise,
        // and the caption gets longer. Setting an equal value might rightly repaint nothing.
        if (c.image)
            item->SetImageIndex(item->ImageIndex() == 1 ? 2 : 1);
        else
            item->SetCaption(item->Caption() + "!");
        // Repaints are delivered when messages are processed, so the region is complete only after
        // this call.
        gui.ProcessMessages();
        // Row 19 lies far below the view: with pictures 16 high it starts at least 19 * 16 = 304
        // pixels under the header, in a view 100 high.
        if (!c.paints) {
            EXPECT_TRUE(recorder.painted.isEmpty()) << c.name;
            continue;
        }
        // The painted area must be exactly the row, neither the whole view nor just the changed
        // cell. QRect takes a width and a height where TRect holds the right and bottom edges.
        const TRect row = item->DisplayRect(drBounds);
        EXPECT_EQ(recorder.painted.boundingRect(), QRect(row.Left, row.Top, row.Width(), row.Height()))
            << c.name;
    }
}

TEST_F(ListViewTest, ReportRectanglesAndHitTest) {
    view->SetSmallImages(Images(16));
    Fill(3);
    int h = RowH(), top = HeaderH();
    ASSERT_GT(top, 0);
    EXPECT_GE(h, 16);
    TListItem* second = view->Items()[1];
    // The bounds span both columns, 80 + 60 = 140. The icon takes the first 16 pixels and the
    // label the rest of the first column, up to 80.
    EXPECT_EQ(second->DisplayRect(drBounds), Rect(0, top + h, 140, top + 2 * h));
    EXPECT_EQ(second->DisplayRect(drIcon), Rect(0, top + h, 16, top + 2 * h));
    EXPECT_EQ(second->DisplayRect(drLabel), Rect(16, top + h, 80, top + 2 * h));
    TRect sub;
    // The message reads its input from the rectangle it later fills: Top holds the column, where 1
    // is the first sub-item, and Left holds the part wanted. Both must be set before the call.
    sub.Top = 1;
    sub.Left = LVIR_BOUNDS;
    EXPECT_EQ(view->Perform(LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&sub)), 1);
    EXPECT_EQ(sub, Rect(80, top + h, 140, top + 2 * h));

    struct Case {
        TPoint p;
        bool rowSelect;
        int item;
        UINT flags;
    };
    // x 100 is over the "Value" column, which counts as part of the item only with row selection.
    // x 150 is past the last column and never does. Points on the header or under the last row are
    // nowhere, while y 120 is outside the 100-pixel view and therefore below.
    for (const Case& c : std::vector<Case>{{{5, top + 1}, false, 0, LVHT_ONITEMICON},
                                           {{30, top + h + 1}, false, 1, LVHT_ONITEMLABEL},
                                           {{100, top + 1}, false, -1, LVHT_NOWHERE},
                                           {{100, top + 1}, true, 0, LVHT_ONITEMLABEL},
                                           {{150, top + 1}, true, -1, LVHT_NOWHERE},
                                           {{5, top + 3 * h + 1}, true, -1, LVHT_NOWHERE},
                                           {{5, 1}, true, -1, LVHT_NOWHERE},
                                           {{5, 120}, true, -1, LVHT_BELOW}}) {
        view->SetRowSelect(c.rowSelect);
        TLVHitTestInfo info;
        info.pt = c.p;
        EXPECT_EQ(view->Perform(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item)
            << c.p.X << "," << c.p.Y;
        EXPECT_EQ(info.flags, c.flags) << c.p.X << "," << c.p.Y;
        // GetItemAt has to agree with the message, with null standing for the -1 of a miss.
        TListItem* at = view->GetItemAt(c.p.X, c.p.Y);
        EXPECT_EQ(at ? at->Index() : -1, c.item);
    }
}

TEST_F(ListViewTest, CountPerPageScrollInformationAndScrolling) {
    Fill(20);
    // Only whole rows count, and the header takes its share of the 100 pixels first. The integer
    // division drops a row that is partly visible.
    int perPage = (100 - HeaderH()) / RowH();
    ASSERT_GE(perPage, 2);
    EXPECT_EQ(view->VisibleRowCount(), perPage);
    TScrollInfo v = Info(SB_VERT);
    EXPECT_EQ(v.nMax, 19);
    EXPECT_EQ(v.nPage, static_cast<std::uint32_t>(perPage));
    EXPECT_TRUE(IsScrollBarVisible(view->Handle(), SB_VERT));
    EXPECT_FALSE(IsScrollBarVisible(view->Handle(), SB_HORZ));

    struct Case {
        int code;
        int thumb;
        int top;
    };
    int last = 20 - perPage;
    // The rows run in order from the top. A page moves by the number of whole rows, the thumb
    // position is taken as it is, and nothing scrolls past 20 - perPage, the start of the last
    // full page.
    for (const Case& c : std::vector<Case>{{SB_LINEDOWN, 0, 1},
                                           {SB_PAGEDOWN, 0, 1 + perPage},
                                           {SB_THUMBPOSITION, 3, 3},
                                           {SB_BOTTOM, 0, last},
                                           {SB_LINEDOWN, 0, last},
                                           {SB_TOP, 0, 0}}) {
        SendMessage(view->Handle(), WM_VSCROLL, static_cast<WPARAM>(MakeLParam(c.code, c.thumb)), 0);
        EXPECT_EQ(view->TopItem()->Index(), c.top) << "code " << c.code;
        EXPECT_EQ(Info(SB_VERT).nPos, c.top) << "code " << c.code;
    }
    // Scroll takes pixels, although the vertical bar counts rows: two row heights from the top
    // make item 2 the first one, directly under the header.
    view->Scroll(0, 2 * RowH());
    EXPECT_EQ(view->TopItem()->Index(), 2);
    EXPECT_EQ(view->Items()[2]->DisplayRect(drBounds).Top, HeaderH());
    // A notch moves three rows, from 2 to 5.
    gui.WheelAt(form, {50, 60}, -120);
    EXPECT_EQ(view->TopItem()->Index(), 5);

    // Wider columns than the view: sideways scrolling, the header follows.
    view->Columns()[0]->SetWidth(300);
    // Sideways the bar counts pixels. The columns are now 300 + 60 = 360 wide, so the range ends
    // at 359 and the page is the view's width, 200.
    TScrollInfo h = Info(SB_HORZ);
    EXPECT_EQ(h.nMax, 359);
    EXPECT_EQ(h.nPage, 200u);
    EXPECT_TRUE(IsScrollBarVisible(view->Handle(), SB_HORZ));
    SendMessage(view->Handle(), WM_HSCROLL, SB_PAGEDOWN, 0);
    // A full page would go to 200, but the last position is 360 - 200 = 160. The header and the
    // rows must both shift by it, or captions would no longer stand over their columns.
    EXPECT_EQ(Info(SB_HORZ).nPos, 160);
    EXPECT_EQ(view->Header()->Left(), -160);
    EXPECT_EQ(view->Items()[5]->DisplayRect(drBounds).Left, -160);
}

// In list style the count per page is what fits wholly in the client area,
// however many items there are; the icon views answer the item count.
TEST_F(ListViewTest, CountPerPageOfListStyleIsTheCellsThatFit) {
    view->SetIconSpacing(43, 54);
    Fill(3);
    const int cells = (view->ClientWidth() / 43) * (view->ClientHeight() / 54);
    // The count has to differ from the three items of the first case. Otherwise that case could
    // not tell cells that fit from the number of items.
    ASSERT_GT(cells, 3);
    struct Case {
        TViewStyle style;
        int items;
        int perPage;
    };
    // Items are only ever added between the cases, so a case must not need fewer than the one
    // before it.
    for (const Case& c : std::vector<Case>{
             {vsList, 3, cells}, {vsList, 30, cells}, {vsIcon, 30, 30}, {vsSmallIcon, 30, 30}}) {
        view->SetViewStyle(c.style);
        // Set again after the style change, so that each case is measured with cells of 43 x 54.
        view->SetIconSpacing(43, 54);
        while (view->Items().Count() < c.items)
            Fill(1);
        EXPECT_EQ(view->Perform(LVM_GETCOUNTPERPAGE), c.perPage) << "style " << c.style;
    }
    view->SetBounds(10, 10, 20, 20);
    view->SetViewStyle(vsList);
    // Not one cell fits into 20 x 20, and the plain division would give 0, but the answer is at
    // least 1.
    EXPECT_EQ(view->Perform(LVM_GETCOUNTPERPAGE), 1);
}

TEST_F(ListViewTest, IconViewCellsHitTestAndScrolling) {
    view->SetViewStyle(vsIcon);
    view->SetLargeImages(Images(30));
    view->SetIconSpacing(43, 54);
    Fill(10);
    EXPECT_FALSE(view->Header()->Visible());
    TListItem* sixth = view->Items()[5];  // four to a row: column 1, row 1
    // 200 / 43 gives four cells to a row, so item 5 starts at x 43, y 54. The cell splits into 34
    // pixels for the icon part, which holds a picture of 30, and 20 for the label.
    EXPECT_EQ(sixth->DisplayRect(drBounds), Rect(43, 54, 86, 108));
    EXPECT_EQ(sixth->DisplayRect(drIcon), Rect(43, 54, 86, 88));
    EXPECT_EQ(sixth->DisplayRect(drLabel), Rect(43, 88, 86, 108));
    EXPECT_EQ(view->Perform(LVM_GETCOUNTPERPAGE), 10);
    // Counting visible rows has no meaning for icon cells, so this is 0 while the message above
    // answers the number of items.
    EXPECT_EQ(view->VisibleRowCount(), 0);
    struct Case {
        TPoint p;
        int item;
        UINT flags;
    };
    // The cells end at x 172, so 180 is beside them. In the last case the cell of item 5 reaches
    // down to y 108, but the view ends at 100, and a point outside the view is below it whatever
    // cell would be there.
    for (const Case& c : std::vector<Case>{{{60, 60}, 5, LVHT_ONITEMICON},
                                           {{60, 95}, 5, LVHT_ONITEMLABEL},
                                           {{100, 90}, 6, LVHT_ONITEMLABEL},
                                           {{180, 10}, -1, LVHT_NOWHERE},
                                           {{60, 100}, -1, LVHT_BELOW}}) {
        TLVHitTestInfo info;
        info.pt = c.p;
        EXPECT_EQ(view->Perform(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item)
            << c.p.X << "," << c.p.Y;
        EXPECT_EQ(info.flags, c.flags) << c.p.X << "," << c.p.Y;
    }
    TScrollInfo v = Info(SB_VERT);
    // Ten items at four to a row need three rows, 3 * 54 = 162 pixels. In icon style the vertical
    // bar counts pixels, not rows.
    EXPECT_EQ(v.nMax, 161);  // three rows of 54
    EXPECT_EQ(v.nPage, 100u);
    view->Scroll(0, 30);
    EXPECT_EQ(Info(SB_VERT).nPos, 30);
    EXPECT_EQ(view->Items()[0]->DisplayRect(drBounds).Top, -30);
    // Far more than the range, so it stops at 162 - 100 = 62. The first row ends at 54 and is out
    // of view, which makes item 4, the first of the second row, the top item.
    view->Scroll(0, 1000);
    EXPECT_EQ(Info(SB_VERT).nPos, 62);
    EXPECT_EQ(view->TopItem()->Index(), 4);
}

TEST_F(ListViewTest, HeaderHitTestColumnClickAndDividerDrag) {
    Fill(2);
    HWND header = view->HeaderHandle();
    ASSERT_TRUE(header);
    EXPECT_EQ(reinterpret_cast<HWND>(view->Perform(LVM_GETHEADER)), header);
    EXPECT_EQ(FindControl(header)->ClassName(), "SysHeader32");
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT), 2);
    TRect r;
    EXPECT_EQ(SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_EQ(r, Rect(80, 0, 140, HeaderH()));
    struct Case {
        TPoint p;
        UINT flags;
        int item;
    };
    // A divider can be caught on both sides of its edge and belongs to the column on its left: x
    // 83 is already over the second column but still gives divider 0. At 85 the second column
    // itself begins to answer.
    for (const Case& c : std::vector<Case>{{{40, 5}, HHT_ONHEADER, 0},
                                           {{79, 5}, HHT_ONDIVIDER, 0},
                                           {{83, 5}, HHT_ONDIVIDER, 0},
                                           {{85, 5}, HHT_ONHEADER, 1},
                                           {{138, 5}, HHT_ONDIVIDER, 1},
                                           {{170, 5}, HHT_NOWHERE, -1},
                                           {{40, -1}, HHT_ABOVE, -1}}) {
        THDHitTestInfo info;
        info.pt = c.p;
        EXPECT_EQ(SendMessage(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item) << c.p.X;
        EXPECT_EQ(info.flags, c.flags) << c.p.X;
    }

    std::vector<TListColumn*> clicked;
    view->OnColumnClick = [&](TObject*, TListColumn* column) { clicked.push_back(column); };
    // The plain click at x 100 hits the second column. The press after it ends over the first
    // column, so just one click is expected.
    gui.Click(view->Header(), {100, 5});
    gui.MouseDown(view->Header(), {100, 5});
    gui.MouseUp(view->Header(), {30, 5});  // released elsewhere: no click
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], view->Columns()[1]);

    // Pulling the first divider widens the column and moves the rows' cells.
    gui.MouseDown(view->Header(), {80, 5});
    // The width grows by the distance pulled: 80 + (110 - 80) = 110.
    gui.MouseMove(view->Header(), {110, 5});
    gui.MouseUp(view->Header(), {110, 5});
    // Still one entry: pulling a divider must not be taken for a click on the column.
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(view->Columns()[0]->Width(), 110);
    EXPECT_EQ(view->Items()[0]->DisplayRect(drLabel).Right, 110);
    EXPECT_EQ(SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_EQ(r.Left, 110);
}

TEST_F(ListViewTest, AReplacedHeaderProcedurePaintsTheHeader) {
    // A second view is needed because the fixture's own already has its header. This one gets the
    // report style only after its window procedure is replaced, so the header's creation can be
    // caught.
    auto* skinned = AddControl<TListView>(form);
    skinned->SetBounds(10, 150, 200, 100);
    skinned->Columns().Add()->SetWidth(80);
    TWndMethod headerOld;
    int headerPaints = 0;
    TWndMethod viewOld = skinned->WindowProc;
    // As a skinned list view does: it takes over the header when it is made.
    skinned->WindowProc = [&](TMessage& m) {
        // The parent is told of a new child window by this message, with WM_CREATE in the low word
        // of WParam and the child's handle in LParam.
        if (m.Msg == WM_PARENTNOTIFY && LoWord(m.WParam) == WM_CREATE) {
            TWinControl* header = FindControl(reinterpret_cast<HWND>(m.LParam));
            ASSERT_TRUE(header);
            EXPECT_EQ(header->ClassName(), "SysHeader32");
            headerOld = header->WindowProc;
            // The header pointer is captured by value because it is a local of the outer handler,
            // which has returned by the time the header paints.
            header->WindowProc = [&, header](TMessage& hm) {
                if (hm.Msg == WM_PAINT) {
                    // The window's own paint comes without a DC: begin it.
                    ++headerPaints;
                    TPaintStruct ps;
                    // A DC passed in WParam belongs to the sender and is used as it is. Without
                    // one, BeginPaint supplies it, and the matching EndPaint below must run in
                    // just that case.
                    HDC dc = hm.WParam ? reinterpret_cast<HDC>(hm.WParam) : BeginPaint(header->Handle(), ps);
                    TCanvas c;
                    c.SetHandle(dc);
                    c.Brush().SetColor(clRed);
                    c.FillRect(Rect(0, 0, 300, 100));
                    // The canvas lets go of the DC before EndPaint releases it and before the
                    // canvas itself is destroyed.
                    c.SetHandle(nullptr);
                    if (!hm.WParam)
                        EndPaint(header->Handle(), ps);
                    // Returning here keeps the header's own painting from covering the red.
                    return;
                }
                headerOld(hm);
            };
        }
        viewOld(m);
    };
    skinned->SetViewStyle(vsReport);
    ASSERT_TRUE(headerOld);
    QImage shot = gui.Render(skinned);
    EXPECT_GE(headerPaints, 1);
    // x 100 is past the single column of 80, so the replaced procedure paints the empty part of
    // the header too. The next sample shows that the fill, though 100 high, does not spill into
    // the rows.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 100, 3), clRed);
    EXPECT_NE(TGuiHarness::PixelAt(shot, 100, 90), clRed);
    FindControl(skinned->HeaderHandle())->WindowProc = headerOld;
}

TEST_F(ListViewTest, CustomDrawEventsComeInThePlatformsOrder) {
    Fill(2);
    std::vector<std::string> log;
    // Anything but the stage before painting reads as "post", so other stages would show up in the
    // log as extra "post" entries.
    auto stage = [](TCustomDrawStage s) { return s == cdPrePaint ? "pre" : "post"; };
    view->OnCustomDraw = [&](TCustomListView*, const TRect&, bool&) { log.push_back("view"); };
    view->OnAdvancedCustomDraw = [&](TCustomListView*, const TRect&, TCustomDrawStage s, bool&) {
        log.push_back(std::string("view adv ") + stage(s));
    };
    view->OnCustomDrawItem = [&](TCustomListView*, TListItem* item, TCustomDrawState, bool&) {
        log.push_back(item->Caption());
    };
    view->OnAdvancedCustomDrawItem = [&](TCustomListView*, TListItem* item, TCustomDrawState,
                                         TCustomDrawStage s,
                                         bool&) { log.push_back(item->Caption() + " adv " + stage(s)); };
    view->OnCustomDrawSubItem = [&](TCustomListView*, TListItem* item, int sub, TCustomDrawState, bool&) {
        log.push_back(item->Caption() + " sub " + std::to_string(sub));
    };
    gui.Render(view);
    // At each level the plain event comes before its advanced counterpart. Column 0 raises a
    // sub-item event as well, and the closing stage of an item comes after its sub-items.
    EXPECT_EQ(log,
              (std::vector<std::string>{"view", "view adv pre", "item 0", "item 0 adv pre", "item 0 sub 0",
                                        "item 0 sub 1", "item 0 adv post", "item 1", "item 1 adv pre",
                                        "item 1 sub 0", "item 1 sub 1", "item 1 adv post", "view adv post"}));

    // A handler that draws the whole control itself stops everything else.
    log.clear();
    view->OnCustomDraw = [&](TCustomListView*, const TRect&, bool& defaultDraw) { defaultDraw = false; };
    gui.Render(view);
    // The plain handler was replaced and no longer logs. The advanced event before painting still
    // comes, but the items and the view's closing stage do not.
    EXPECT_EQ(log, (std::vector<std::string>{"view adv pre"}));
}

TEST_F(ListViewTest, CheckBoxesToggleByClickAndSpace) {
    view->SetCheckboxes(true);
    Fill(2);
    int changes = 0;
    view->OnChange = [&](TObject*, TListItem*, TItemChange change) { changes += change == ctState; };
    // The middle of the second row. With a state box 16 wide, x 8 hits the box and x 40 the label.
    int y = HeaderH() + RowH() + RowH() / 2;
    TRect state = view->Layout().StateRect(1);
    EXPECT_EQ(state.Width(), 16);
    gui.Click(view, {8, y});
    EXPECT_TRUE(view->Items()[1]->Checked());
    EXPECT_EQ(view->Selected(), nullptr);  // the box alone changes
    EXPECT_EQ(changes, 1);
    gui.Click(view, {8, y});
    EXPECT_FALSE(view->Items()[1]->Checked());
    gui.Click(view, {40, y});  // the label selects and focuses
    EXPECT_EQ(view->ItemFocused(), view->Items()[1]);
    // The space key works on the focused item, so the label click before it is needed.
    gui.Key(view, Qt::Key_Space);
    EXPECT_TRUE(view->Items()[1]->Checked());
}

TEST_F(ListViewTest, MouseAndKeysSelect) {
    Fill(10);
    int clicks = 0, doubles = 0;
    view->OnClick = [&](TObject*) { ++clicks; };
    view->OnDblClick = [&](TObject*) { ++doubles; };
    // Two pixels below the upper edge of a row, to be clearly inside it.
    auto y = [&](int row) { return HeaderH() + row * RowH() + 2; };
    gui.Click(view, {30, y(1)});
    EXPECT_EQ(view->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    gui.DoubleClick(view, {30, y(2)});
    EXPECT_EQ(view->ItemIndex(), 2);
    EXPECT_EQ(doubles, 1);
    gui.Click(view, {150, y(1)});  // empty space clears the selection
    EXPECT_EQ(view->SelCount(), 0);

    view->SetMultiSelect(true);
    gui.Click(view, {30, y(0)});
    gui.MouseDown(view, {30, y(2)}, mbLeft, Qt::ShiftModifier);
    gui.MouseUp(view, {30, y(2)}, mbLeft, Qt::ShiftModifier);
    // The shift click has selected rows 0 to 2, and this takes row 1 out again, leaving two. The
    // focus moves to row 1 although it is no longer selected.
    gui.MouseDown(view, {30, y(1)}, mbLeft, Qt::ControlModifier);
    gui.MouseUp(view, {30, y(1)}, mbLeft, Qt::ControlModifier);
    EXPECT_EQ(view->SelCount(), 2);
    EXPECT_FALSE(view->Items()[1]->Selected());
    EXPECT_EQ(view->ItemFocused(), view->Items()[1]);

    view->SetMultiSelect(false);
    // The key moves on from the focused row 1, hence 2.
    gui.Key(view, Qt::Key_Down);
    EXPECT_EQ(view->ItemIndex(), 2);
    gui.Key(view, Qt::Key_End);
    EXPECT_EQ(view->ItemIndex(), 9);
    EXPECT_GT(view->TopItem()->Index(), 0);  // scrolled into view
    gui.Key(view, Qt::Key_Home);
    EXPECT_EQ(view->TopItem()->Index(), 0);
}

// A context menu acts on the selected row: the right press selects the row
// under it and focuses the list before the release asks for the menu.
TEST_F(ListViewTest, ARightPressSelectsTheRowUnderItBeforeTheMenu) {
    Fill(4);
    // A second control to hold the focus, so that the handler's check shows the right press really
    // brought it back to the view.
    auto* other = AddControl<TListView>(form);
    other->SetBounds(220, 10, 60, 60);
    other->SetFocus();
    auto y = [&](int row) { return HeaderH() + row * RowH() + 2; };
    gui.Click(view, {30, y(1)});
    // Row 1 stays selected while the focus is elsewhere. The right press on row 3 then has both to
    // change the selection and to take the focus.
    other->SetFocus();
    std::vector<int> selectedAtMenu;
    view->OnContextPopup = [&](TObject*, TPoint, bool& handled) {
        // Records the selection as it is when the menu is asked for, with -1 for none. Checking it
        // after the click alone would not show the order.
        selectedAtMenu.push_back(view->Selected() ? view->Selected()->Index() : -1);
        EXPECT_TRUE(view->Focused());
        handled = true;
    };
    gui.Click(view, {30, y(3)}, mbRight);
    EXPECT_EQ(view->ItemIndex(), 3);
    EXPECT_EQ(view->ItemFocused(), view->Items()[3]);
    // The four rows end at index 3, so this point is in the empty space. The menu event must come
    // all the same, which gives the -1 in the log.
    gui.Click(view, {30, y(4)}, mbRight);  // below the rows: nothing selected
    EXPECT_EQ(view->SelCount(), 0);
    EXPECT_EQ(selectedAtMenu, (std::vector<int>{3, -1}));

    // Several selected rows stay selected when one of them is pressed.
    view->SetMultiSelect(true);
    gui.Click(view, {30, y(0)});
    gui.MouseDown(view, {30, y(2)}, mbLeft, Qt::ShiftModifier);
    gui.MouseUp(view, {30, y(2)}, mbLeft, Qt::ShiftModifier);
    // Row 1 lies within the selected rows 0 to 2, so all three stay and only the focus moves. On
    // an unselected row, as above, the press replaces the selection.
    gui.Click(view, {30, y(1)}, mbRight);
    EXPECT_EQ(view->SelCount(), 3);
    EXPECT_EQ(view->ItemFocused(), view->Items()[1]);
}

TEST_F(ListViewTest, SelectedRowPaintsInHighlightColours) {
    Fill(3);
    view->SetFocus();
    view->SetItemIndex(1);
    int y = HeaderH() + RowH() + RowH() / 2;
    auto highlight = static_cast<TColor>(ColorToRGB(clHighlight));
    auto window = static_cast<TColor>(ColorToRGB(clWindow));
    QImage shot = gui.Render(view);
    // The samples sit near the right ends of the columns, 75 of 80 and 130 of 140, to stay clear
    // of the texts.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 75, y), highlight);  // the label
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 130, y), window);    // the sub-item: not without RowSelect
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 75, y + RowH()), window);
    view->SetRowSelect(true);
    shot = gui.Render(view);
    // Row selection carries the highlight across the second column, but it ends with the columns
    // at 140 and leaves the rest of the view in the window colour.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 130, y), highlight);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 170, y), window);  // past the last column
}

}  // namespace
}  // namespace corvane
