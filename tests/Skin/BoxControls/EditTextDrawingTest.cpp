// What the skinned edits draw after their font or colour changes: the size,
// face and colour of the drawn text, read from the rendered pixels and set
// against the same text drawn with the font the change asked for.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <functional>

#include "BoxFixture.h"
#include "DrawnInk.h"
#include "Platform/Gui/QtBridge.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"

namespace corvane::test {
namespace {

constexpr const char* kSample = "Hkg";

TFont MakeFont(const char* name, int height, TColor color) {
    TFont f;
    f.SetName(name);
    f.SetHeight(height);
    f.SetColor(color);
    return f;
}

// The fonts each edit is taken through, each change from the one before.
const std::vector<TFont>& Fonts() {
    static const std::vector<TFont> fonts = {
        MakeFont("DejaVu Sans", 12, clRed),
        MakeFont("DejaVu Serif", 20, clBlue),
        MakeFont("DejaVu Sans Mono", 28, TColor(0x008000)),
        MakeFont("DejaVu Sans", 14, clRed),
    };
    return fonts;
}

class EditTextDrawingTest : public BoxTest {
protected:
    // The ink inside a control's client area as the form shows it, on the
    // colour of the area's top-left inner pixel.
    TInk Drawn(TWinControl* c) {
        gui.ProcessMessages();
        const QImage shot = gui.Render(form);
        const TRect client = c->ClientRectInWindow();
        TPoint origin{c->Left() + client.Left, c->Top() + client.Top};
        for (TWinControl* p = c->Parent(); p && p != form; p = p->Parent())
            origin = {origin.X + p->Left() + p->ClientRectInWindow().Left,
                      origin.Y + p->Top() + p->ClientRectInWindow().Top};
        const QRect area(origin.X + 1, origin.Y + 1, client.Width() - 2, client.Height() - 2);
        const QColor background = shot.pixelColor(area.topLeft());
        return InkOf(shot, area, background);
    }

    void ExpectDrawnIn(TWinControl* c, const TFont& font, const std::string& what) {
        ExpectDrawnIn(c, font, font.Color(), what);
    }
    void ExpectDrawnIn(TWinControl* c, const TFont& font, TColor color, const std::string& what) {
        SCOPED_TRACE(what + " in " + font.Name() + " " + std::to_string(font.Height()));
        const TInk drawn = Drawn(c), reference = ReferenceInk(font, kSample);
        ASSERT_FALSE(drawn.box.isEmpty());
        EXPECT_NEAR(drawn.box.height(), reference.box.height(), 1);
        EXPECT_NEAR(drawn.box.width(), reference.box.width(), 2);
        EXPECT_LT(Distance(drawn.strongest, ToQColor(color)), 60) << drawn.strongest.name().toStdString();
    }
};

struct TFontRoute {
    const char* name;
    std::function<void(TskSkinCustomEdit*, const TFont&)> apply;
};

TEST_F(EditTextDrawingTest, EditsDrawTheirTextInTheFontTheyWereGivenLast) {
    const std::vector<TFontRoute> routes = {
        {"DefaultFont", [](TskSkinCustomEdit* e, const TFont& f) { e->SetDefaultFont(f); }},
        {"DefaultFont edited", [](TskSkinCustomEdit* e, const TFont& f) { e->DefaultFont().Assign(f); }},
        {"Font", [](TskSkinCustomEdit* e, const TFont& f) { e->SetFont(f); }},
    };
    for (const auto& route : routes)
        for (bool framed : {false, true}) {
            auto* e = Place<TskSkinEdit>(form, 10, 10, 300, 40, nullptr);
            e->SetUseSkinFont(false);
            e->SetText(kSample);
            if (framed) {
                // Skinned without the skin's font: the text sits inside a drawn frame.
                e->SetSkinData(&skin);
            }
            for (const TFont& f : Fonts()) {
                if (framed && std::string(route.name) == "Font")
                    continue;  // a skinned edit's own font follows its state colours
                route.apply(e, f);
                if (framed)
                    e->ChangeSkinData();
                // Skinned, the colour is the element's whatever the font says.
                ExpectDrawnIn(e, f, framed ? TColor(boxskin::EditText) : f.Color(),
                              std::string(route.name) + (framed ? " skinned" : " plain"));
            }
            delete e;
        }
}

TEST_F(EditTextDrawingTest, MemoAndComboEditDrawTheirTextInTheNewFont) {
    auto* memo = Place<TskSkinMemo>(form, 10, 10, 300, 80, nullptr);
    memo->SetUseSkinFont(false);
    memo->SetText(kSample);
    for (const TFont& f : Fonts()) {
        memo->SetDefaultFont(f);
        ExpectDrawnIn(memo, f, "memo");
    }
    delete memo;

    auto* combo = Place<TskSkinComboBox>(form, 10, 10, 300, 44, nullptr);
    combo->SetStyle(skcbEditStyle);
    combo->EditControl()->SetText(kSample);
    for (const TFont& f : Fonts()) {
        combo->SetFont(f);
        ExpectDrawnIn(combo->EditControl(), f, "combo edit");
    }
    delete combo;
}

TEST_F(EditTextDrawingTest, SkinnedEditDrawsTheStateColoursOfItsElement) {
    auto* e = Place<TskSkinEdit>(form, 10, 10, 200, 20, &skin);
    e->SetText("HHHH");
    EXPECT_LT(Distance(Drawn(e).strongest, ToQColor(TColor(boxskin::EditText))), 60);
    gui.MouseMove(e, {50, 8});
    EXPECT_LT(Distance(Drawn(e).strongest, ToQColor(TColor(boxskin::EditActiveText))), 60);
}

TEST_F(EditTextDrawingTest, PasswordEditDrawsItsGlyphsInTheDefaultFontsColour) {
    auto* p = Place<TskSkinPasswordEdit>(form, 10, 10, 200, 24, nullptr);
    p->SetText("secret");
    for (TColor color : {clRed, clBlue, TColor(0x008000)}) {
        p->DefaultFont().SetColor(color);
        EXPECT_LT(Distance(Drawn(p).strongest, ToQColor(color)), 60);
    }
}

}  // namespace
}  // namespace corvane::test
