#include "tests/support/Skin/ContactSheetWriter.h"

#include <QPainter>
#include <algorithm>

namespace corvane::test {
namespace {

constexpr int kHeaderH = 36;

QImage Cell(TGuiHarness& gui, TForm* form, const TContactRow& row, TskSkinData* skin,
            const std::string& state, const TApplyContactState& apply, const TContactSheetLayout& layout) {
    TControl* c = row.make(form, skin);
    apply(gui, form, c, state);
    QImage shot = gui.Render(form).copy(0, 0, layout.cellWidth, layout.cellHeight);
    // Released and moved away outside the cell, so that the next control starts cold.
    const TPoint away{layout.formWidth - 60, layout.formHeight - 60};
    gui.MouseUp(form, away);
    gui.MouseMove(form, away);
    // The form would otherwise keep pointing at a freed focused control.
    form->SetActiveControl(nullptr);
    delete c;
    return shot;
}

}  // namespace

bool WriteContactSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path,
                       const std::vector<TContactRow>& rows, const TApplyContactState& apply,
                       TContactSheetLayout layout) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, layout.formWidth, layout.formHeight);
    form->SetColor(TColor(0xE8E8E8));
    form->Show();
    gui.ProcessMessages();
    std::size_t columns = 0;
    for (const TContactRow& r : rows)
        columns = std::max(columns, r.states.size());
    const int blockW = layout.labelWidth + int(columns) * layout.cellWidth;
    const int rowH = layout.cellHeight + 16;
    QImage sheet(2 * blockW + 20, kHeaderH + int(rows.size()) * rowH + 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    for (int block = 0; block < 2; ++block) {
        TskSkinData* data = block == 0 ? skin : nullptr;
        const int x0 = block * (blockW + 20);
        p.drawText(x0 + 4, 20, QString::fromStdString(block == 0 ? "skinned: " + title : "plain look"));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = kHeaderH + int(r) * rowH;
            p.drawText(x0 + 4, y + 30, QString::fromStdString(rows[r].name));
            for (std::size_t s = 0; s < rows[r].states.size(); ++s) {
                const int x = x0 + layout.labelWidth + int(s) * layout.cellWidth;
                p.drawText(x, y + 12, QString::fromStdString(rows[r].states[s]));
                p.drawImage(x, y + 14, Cell(gui, form, rows[r], data, rows[r].states[s], apply, layout));
            }
        }
    }
    p.end();
    delete form;
    return sheet.save(path);
}

}  // namespace corvane::test
