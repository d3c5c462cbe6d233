/*
 * Renders controls one at a time on a hidden-away working form and pastes the shots into one PNG,
 * with a skinned block on the left and an unskinned one on the right. RunContactSheet sets up the
 * harness and the skins and calls WriteContactSheet once per skin, which asks Cell for each row
 * and state. All cells share one form, so Cell has to undo mouse, focus and control before the
 * next one is made.
 */
#include "tests/support/Skin/ContactSheetWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "Platform/Gui/WinControl.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"

namespace corvane::test {

namespace {

// Space above the first row; the block title is drawn in it with its baseline at 20.
constexpr int kHeaderH = 36;

// One cell: the control in one state, cut out of the form with a margin.
QImage Cell(TGuiHarness& gui, TForm* form, const TSheetRow& row, const TSheetApply& apply, TskSkinData* skin,
            const std::string& state, const TSheetLayout& layout) {
    TControl* c = row.make(form, skin);
    apply(gui, form, c, state);
    // The crop starts at the form's corner, so whatever a row's make function places beyond
    // cellWidth x cellHeight is missing from the sheet.
    QImage shot = gui.Render(form).copy(0, 0, layout.cellWidth, layout.cellHeight);
    // Released and moved away outside the cell, so that the next control starts cold.
    const TPoint away{layout.formWidth - 60, layout.formHeight - 60};
    // With the default layout this point is (300, 200), well outside the 130 x 70 cell. The
    // release is sent for every state, pressed or not.
    gui.MouseUp(form, away);
    gui.MouseMove(form, away);
    // The form would otherwise keep pointing at a freed focused control.
    form->SetActiveControl(nullptr);
    // The control is deleted here, once its picture is taken, so that it does not show up in the
    // next cell.
    delete c;
    return shot;
}

// The label column: the layout's width, or wider for a longer class name.
int LabelWidth(const std::vector<TSheetRow>& rows, int least) {
    // Measures with the default font, which the sheet's painter also uses. A name 150 pixels wide
    // gives 162, one of 80 keeps a least width of 110.
    const QFontMetrics metrics{QFont()};
    int width = least;
    for (const TSheetRow& r : rows)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(r.name)) + 12);
    return width;
}

}  // namespace

// The centre is built from Left and Top, so it fits a control placed directly on the form. "down"
// moves the mouse there before pressing, as a real click would. A name not tested here, such as
// "normal", leaves the control as made.
void ApplyCommonState(TGuiHarness& gui, TForm* form, TControl* c, const std::string& state) {
    const TPoint centre{c->Left() + c->Width() / 2, c->Top() + c->Height() / 2};
    if (state == "hot" || state == "down")
        gui.MouseMove(form, centre);
    if (state == "down")
        gui.MouseDown(form, centre);
    if (state == "disabled")
        c->SetEnabled(false);
    // Only a TWinControl can take the focus; other controls stay unchanged.
    if (state == "focused")
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->SetFocus();
}

bool WriteContactSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path,
                       const std::vector<TSheetRow>& rows, const TSheetApply& apply,
                       const TSheetLayout& layout) {
    const int kCellW = layout.cellWidth, kCellH = layout.cellHeight;
    const int kLabelW = LabelWidth(rows, layout.labelWidth);
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, layout.formWidth, layout.formHeight);
    form->SetColor(TColor(0xE8E8E8));
    form->Show();
    gui.ProcessMessages();
    // The row with the most states sets the width of both blocks; shorter rows leave blank space.
    std::size_t columns = 0;
    for (const TSheetRow& r : rows)
        columns = std::max(columns, r.states.size());
    const int blockW = kLabelW + int(columns) * kCellW;
    // Three rows of at most four states in the default layout give blocks of 110 + 4 * 130 = 630,
    // so a sheet of 1280 x 304.
    QImage sheet(2 * blockW + 20, kHeaderH + int(rows.size()) * (kCellH + 16) + 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    for (int block = 0; block < 2; ++block) {
        // The second block hands a null skin to each row's make function, which must accept it.
        TskSkinData* data = block == 0 ? skin : nullptr;
        const int x0 = block * (blockW + 20);
        p.drawText(x0 + 4, 20, QString::fromStdString(block == 0 ? "skinned: " + title : "plain look"));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = kHeaderH + int(r) * (kCellH + 16);
            p.drawText(x0 + 4, y + 30, QString::fromStdString(rows[r].name));
            for (std::size_t s = 0; s < rows[r].states.size(); ++s) {
                const int x = x0 + kLabelW + int(s) * kCellW;
                p.drawText(x, y + 12, QString::fromStdString(rows[r].states[s]));
                // The shot starts 14 below the row's top, under the state name, and ends 2 pixels
                // before the next row.
                p.drawImage(x, y + 14, Cell(gui, form, rows[r], apply, data, rows[r].states[s], layout));
            }
        }
    }
    // Painting must end before the image is saved.
    p.end();
    delete form;
    return sheet.save(path);
}

// Returns 2 when the output folder is not given, 1 when a sheet cannot be written and 0 otherwise.
int RunContactSheet(int argc, char** argv, const std::string& prefix, const std::vector<TSheetRow>& rows,
                    const TSheetApply& apply, const std::function<void(TskSkinData&)>& testSkin,
                    const TSheetLayout& layout) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [program skin.skn]\n", argv[0]);
        return 2;
    }
    // Comes before anything that measures or paints text, since fonts need the running
    // application. The skins below end before it, which works because WriteContactSheet deletes
    // its form before returning.
    TGuiHarness gui;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QString base = out + "/" + QString::fromStdString(prefix);
    TskSkinData skin;
    testSkin(skin);
    if (!WriteContactSheet(gui, &skin, "test skin", base + "-testskin.png", rows, apply, layout)) {
        std::fprintf(stderr, "cannot write the sheet in %s\n", argv[1]);
        return 1;
    }
    // The second sheet is optional: a path that does not exist leaves the result at 0.
    if (argc > 2 && QFileInfo::exists(QString::fromLocal8Bit(argv[2]))) {
        TskCompressedStoredSkin stored;
        if (stored.LoadFromCompressedFile(argv[2]).Ok()) {
            TskSkinData programSkin;
            programSkin.LoadCompressedStoredSkin(stored);
            if (!WriteContactSheet(gui, &programSkin, "program skin1", base + "-skin1.png", rows, apply,
                                   layout))
                return 1;
        }
    }
    return 0;
}

}  // namespace corvane::test
