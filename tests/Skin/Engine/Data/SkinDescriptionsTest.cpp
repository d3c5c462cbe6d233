/*
 * Loads skin description classes from small ini texts and compares their fields with expected
 * values. CheckPart drives the table-based tests: SubjectFor turns a table into a Subject, whose
 * closures all act on one description object, and Probe shows its fields as rows to compare with
 * the table. What is left over from one load is deliberately the starting point of the next, so a
 * field that a load fails to reset shows up. The tests after the table-based ones check single
 * classes: defaults, values derived after the keys are read, and what SaveToIni writes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DescriptionTables.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinElementTypes.h"
#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Engine/Data/SkinStdControls.h"

using namespace corvane;
using namespace corvane::test;

namespace {

// A value different from every default for each kind, and how the probe shows it.
std::pair<std::string, std::string> DistinctValue(char kind) {
    switch (kind) {
        case 'i':
            return {"7", "7"};
        case 'c':
            // Colours are written in hexadecimal and shown in decimal: 0x123456 is 1193046.
            return {"0x123456", "1193046"};
        case 's':
            return {"Zz", "Zz"};
        case 'b':
            return {"1", "1"};
        case 'p':
            // The expected text has no minus sign: a point written as 3,-4 is shown as 3,4.
            return {"3,-4", "3,4"};
        case 'r':
            return {"1,2,3,4", "1,2,3,4"};
        case 'f':
            return {"fsitalic", "2"};
        case 'a':
            return {"taleftjustify", "0"};
        case 't':
            return {"stvert", "2"};
        case 'm':
            return {"mkpush", "6"};
        case 'e':
            return {"ieinvert", "5"};
        case 'x':
            return {"cmclose", "0"};
    }
    // A kind without a case gives two empty strings. A new kind needs a pair of its own above,
    // because a text that equals the default proves nothing about the key.
    return {};
}

// Runs `check` with a fresh description of each table: made from the type
// word for list entries, or by `makeFixed` for the fixed sections.
struct Subject {
    std::function<std::vector<KeyRow>()> probe;
    std::function<void(const TskSkinIni&)> load;        // the class's own load
    std::function<void(const TskSkinIni&)> readFields;  // the keys alone, no fix-ups
    // Comes from the object itself for list entries, but from the table for fixed sections, which
    // are picked by that name.
    std::string className;
    std::string section;
};

// The three closures share ownership of `d`, so what load or readFields changes is what probe
// shows, and the description lives as long as the Subject does. The caller fills in className.
template <class T>
Subject MakeSubject(std::shared_ptr<T> d, std::string section, std::function<void(const TskSkinIni&)> load) {
    Subject s;
    s.probe = [d] { return Probe(*d); };
    s.load = std::move(load);
    // Visits the fields with a reader directly and so bypasses LoadFromIni, where values are
    // derived from other keys.
    s.readFields = [d, section](const TskSkinIni& ini) {
        TskIniFieldReader reader(ini, section);
        d->VisitFields(reader);
    };
    s.section = section;
    return s;
}

// Picks the way to build a description by part: "Objects" and the control parts go through the
// factory for the table's type word, "FixedSections" through the class name. List entries get the
// made-up section name "elem", fixed ones their class's kSection.
Subject SubjectFor(const std::string& part, const DescriptionTable& t) {
    const std::string name = "elem";
    if (part == "Objects") {
        // The factory's unique_ptr becomes a shared_ptr here because std::function needs copyable
        // captures and several closures hold the object.
        std::shared_ptr<TskDataSkinObject> d = CreateSkinObject(t.type, name);
        EXPECT_TRUE(d) << t.type;
        Subject s = MakeSubject(d, name, [d](const TskSkinIni& ini) { d->LoadFromIni(ini); });
        s.className = std::string(d->ClassName());
        return s;
    }
    if (part != "FixedSections") {
        std::shared_ptr<TskDataSkinControl> d = CreateSkinControl(t.type, name);
        EXPECT_TRUE(d) << t.type;
        Subject s = MakeSubject(d, name, [d](const TskSkinIni& ini) { d->LoadFromIni(ini); });
        s.className = std::string(d->ClassName());
        return s;
    }
    // Generic so that each fixed class keeps its own static type. TskFormInfo is loaded with a
    // second argument, the mask flag, and the others without one; `if constexpr` compiles just the
    // call that fits the class. With the flag false, the mask area is not filled from the client
    // rectangle.
    auto fixed = [&](auto d) {
        Subject s = MakeSubject(d, d->kSection, [d](const TskSkinIni& ini) {
            if constexpr (std::is_same_v<std::decay_t<decltype(*d)>, TskFormInfo>)
                d->LoadFromIni(ini, false);
            else
                d->LoadFromIni(ini);
        });
        s.className = t.className;
        return s;
    };
    if (t.className == "TskFormInfo")
        return fixed(std::make_shared<TskFormInfo>());
    if (t.className == "TskDataSkinPopupWindow")
        return fixed(std::make_shared<TskDataSkinPopupWindow>());
    if (t.className == "TskDataSkinLayerFrame")
        return fixed(std::make_shared<TskDataSkinLayerFrame>());
    if (t.className == "TskDataSkinHintWindow")
        return fixed(std::make_shared<TskDataSkinHintWindow>());
    // Every class name not matched above ends here, so a new fixed section needs a branch of its
    // own.
    return fixed(std::make_shared<TskSkinColors>());
}

// Uses one Subject per table for both passes. The first goes through the class's own load, the
// second through readFields, one key at a time.
void CheckPart(const std::string& part, const std::vector<DescriptionTable>& tables) {
    for (const DescriptionTable& t : tables) {
        SCOPED_TRACE(part + " " + t.className);
        Subject s = SubjectFor(part, t);
        EXPECT_EQ(s.className, t.className);

        // Every key is read in order, and a missing key gives its default,
        // whatever the constructor or an earlier load put there.
        TskSkinIni full;
        for (const KeyRow& row : t.keys)
            full.WriteString(s.section, row.key, DistinctValue(row.kind).first);
        s.load(full);
        // The section exists but holds none of the table's keys, so the defaults must come from
        // missing keys and not from a missing section.
        TskSkinIni empty = TskSkinIni::FromUtf8("[" + s.section + "]\nunrelated=1\n");
        s.load(empty);
        // Compares whole rows in order, so a key that is added, dropped or moved in the class
        // fails here as well as a wrong default.
        EXPECT_EQ(s.probe(), t.keys);

        // Each key lands in its own field.
        for (const KeyRow& row : t.keys) {
            TskSkinIni one;
            auto [text, shown] = DistinctValue(row.kind);
            one.WriteString(s.section, row.key, text);
            // Clears what the previous key left behind. readFields is used instead of load because
            // derived values would spread one key over several fields: a menu item's
            // checkimagerect, for example, also fills its empty ActiveCheckImageRect.
            s.readFields(empty);
            s.readFields(one);
            std::vector<KeyRow> expected = t.keys;
            // Changes every row with this key, so a key listed twice is expected to show the value
            // in both rows.
            for (KeyRow& e : expected) {
                if (e.key == row.key)
                    e.value = shown;
            }
            EXPECT_EQ(s.probe(), expected) << "key " << row.key;
        }
    }
}

}  // namespace

TEST(SkinDescriptions, FixedSectionsReadEveryKeyWithItsDefault) {
    CheckPart("FixedSections", FixedSectionsTables());
}

TEST(SkinDescriptions, StandardControlTypesReadEveryKeyWithItsDefault) {
    CheckPart("StdControls", StdControlsTables());
}

TEST(SkinDescriptions, BoxControlTypesReadEveryKeyWithItsDefault) {
    CheckPart("BoxControls", BoxControlsTables());
}

TEST(SkinDescriptions, ObjectTypesReadEveryKeyWithItsDefault) {
    CheckPart("Objects", ObjectsTables());
}

TEST(SkinDescriptions, TypeTablesAreCompleteAndExact) {
    EXPECT_EQ(SkinControlTypes().size(), 29u);
    EXPECT_EQ(SkinObjectTypes().size(), 8u);
    // Type words are matched exactly, including case, and an unknown or empty word gives a null
    // pointer.
    EXPECT_FALSE(CreateSkinControl("Button", "x"));
    EXPECT_FALSE(CreateSkinControl("", "x"));
    EXPECT_FALSE(CreateSkinObject("userObject", "x"));
    // Several type words can lead to one class; the cast also accepts a class derived from it.
    EXPECT_TRUE(dynamic_cast<TskDataSkinButtonControl*>(CreateSkinControl("menubutton", "x").get()));
    EXPECT_TRUE(dynamic_cast<TskDataSkinEditControl*>(CreateSkinControl("memo", "x").get()));
    EXPECT_TRUE(dynamic_cast<TskDataSkinStdButton*>(CreateSkinObject("mainmenubarbutton", "x").get()));
    EXPECT_TRUE(dynamic_cast<TskDataSkinMainMenuItem*>(CreateSkinObject("mainmenubaritem", "x").get()));
    EXPECT_EQ(CreateSkinControl("label", "lbl")->IDName, "lbl");
}

TEST(SkinDescriptions, ButtonWithOnlyASkinRect) {
    TskSkinIni ini = TskSkinIni::FromUtf8("[b]\nskinrect=1,2,30,20\n");
    TskDataSkinButtonControl b("b");
    // A value other than the default is put in first, so that 0 after the load proves the missing
    // key was applied.
    b.ActiveFontColor = SkinColorFromValue(5);
    b.LoadFromIni(ini);
    EXPECT_EQ(b.SkinRect, (TskRect{1, 2, 30, 20}));
    EXPECT_EQ(b.FontName, "Arial");
    EXPECT_EQ(b.FontHeight, 14);
    EXPECT_EQ(b.AnimateInterval, 25);
    EXPECT_EQ(b.GlowLayerAlphaBlendValue, 255);
    EXPECT_EQ(b.ActiveFontColor, SkinColorFromValue(0));
    EXPECT_TRUE(b.ActiveSkinRect.IsEmpty());
    EXPECT_EQ(b.PictureIndex, -1);
}

TEST(SkinDescriptions, ListBoxAndTabDefaults) {
    TskSkinIni ini = TskSkinIni::FromUtf8("[l]\n");
    // The three classes read the same empty section, so the differences below come from the
    // classes alone.
    TskDataSkinListBox l("l");
    l.LoadFromIni(ini);
    EXPECT_EQ(l.VScrollBarName, "vscrollbar");
    EXPECT_EQ(l.HScrollBarName, "hscrollbar");
    EXPECT_EQ(l.BothHScrollBarName, "bothhscrollbar");
    TskDataSkinTabControl t("l");
    t.LoadFromIni(ini);
    EXPECT_EQ(t.UpDown, "");
    TskDataSkinStdLabelControl s("l");
    s.LoadFromIni(ini);
    EXPECT_EQ(s.ActiveFontColor, SkinColorFromValue(0xFF0000));  // blue
}

TEST(SkinDescriptions, StdButtonRestoreHint) {
    struct Case {
        const char* ini;
        const char* restoreHint;
        TskSkinCommand command;
    };
    // A missing restorehint becomes "Restore" only when the hint and the command belong together.
    // The hint is compared with its case, so "maximize" gives nothing, and "Maximize" with
    // cmminimize gives nothing either. A restorehint in the ini wins. Command words are
    // case-sensitive too: cmMinimize is not recognised and falls back to MinimizeToTray.
    const Case cases[] = {
        {"hint=Maximize\ncommand=cmmaximize", "Restore", TskSkinCommand::Maximize},
        {"hint=maximize\ncommand=cmmaximize", "", TskSkinCommand::Maximize},
        {"hint=Minimize\ncommand=cmminimize", "Restore", TskSkinCommand::Minimize},
        {"hint=Roll Up\ncommand=cmrollup", "Restore", TskSkinCommand::RollUp},
        {"hint=RollUp\ncommand=cmrollup", "Restore", TskSkinCommand::RollUp},
        {"hint=Maximize\ncommand=cmminimize", "", TskSkinCommand::Minimize},
        {"hint=Maximize\ncommand=cmmaximize\nrestorehint=Back", "Back", TskSkinCommand::Maximize},
        {"hint=Minimize\ncommand=cmMinimize", "", TskSkinCommand::MinimizeToTray},
    };
    for (const Case& c : cases) {
        TskSkinIni ini = TskSkinIni::FromUtf8(std::string("[b]\n") + c.ini + "\n");
        TskDataSkinStdButton b("b");
        b.LoadFromIni(ini);
        EXPECT_EQ(b.RestoreHint, c.restoreHint) << c.ini;
        EXPECT_EQ(b.Command, c.command) << c.ini;
        // The animate class reads the same section and must derive the same restore hint.
        TskDataSkinAnimate a("b");
        a.LoadFromIni(ini);
        EXPECT_EQ(a.RestoreHint, c.restoreHint) << c.ini;
    }
}

TEST(SkinDescriptions, AnimateKeepsItsMorphingAndUserObjectReadsOnlyItsRect) {
    // The animate reader reads "morphing" like every object; it does not switch it off.
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "[a]\nmorphing=1\ncountframes=4\n[u]\nactivepictureindex=3\nskinrect=1,1,5,5\nhint=x\n");
    TskDataSkinAnimate a("a");
    a.LoadFromIni(ini);
    EXPECT_TRUE(a.Morphing);
    EXPECT_EQ(a.CountFrames, 4);
    EXPECT_EQ(a.TimerInterval, 50);
    std::unique_ptr<TskDataSkinObject> u = CreateSkinObject("userobject", "u");
    u->LoadFromIni(ini);
    // The section says 3, but a user object does not read this key.
    EXPECT_EQ(u->ActivePictureIndex, -1);
    EXPECT_EQ(u->SkinRect, (TskRect{1, 1, 5, 5}));
    EXPECT_EQ(u->Hint, "");
    EXPECT_EQ(u->GlowLayerAlphaBlendValue, 255);
    TskSkinIni out;
    // SaveToIni must replace the section, not add to it: this key is gone from the text compared
    // below.
    out.WriteString("u", "stale", "1");
    u->SaveToIni(out);
    EXPECT_EQ(out.Text(), "[u]\r\nskinrect=1,1,5,5\r\n\r\n");
}

TEST(SkinDescriptions, MenuItemActiveImagesFallBackToNormalOnes) {
    // An out-of-range picture index leaves the item's rectangles as they are.
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "[m]\nactivepictureindex=99\nskinrect=0,0,8,8\nactiveskinrect=0,8,8,16\ncheckimagerect=0,0,10,10\n"
        "radioimagerect=1,1,5,5\nactiveradioimagerect=2,2,6,6\narrowimagerect=3,3,7,7\nactivearrowimagerect="
        "0,0,0,5\n");
    TskDataSkinMenuItem m("m");
    m.LoadFromIni(ini);
    // No active rectangle is given for the check image, so it takes the normal one.
    EXPECT_EQ(m.ActiveCheckImageRect, (TskRect{0, 0, 10, 10}));
    EXPECT_EQ(m.ActiveRadioImageRect, (TskRect{2, 2, 6, 6}));
    // The given 0,0,0,5 has no width and counts as empty, so the normal arrow rectangle replaces
    // it. The radio rectangle above is not empty and stays.
    EXPECT_EQ(m.ActiveArrowImageRect, (TskRect{3, 3, 7, 7}));
    EXPECT_EQ(m.SkinRect, (TskRect{0, 0, 8, 8}));
    EXPECT_EQ(m.ActiveSkinRect, (TskRect{0, 8, 8, 16}));
}

TEST(SkinDescriptions, ObjectKeysAndOddlySpeltKeys) {
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "[b]\ndisableskinrsect=1,2,3,4\ndisableskinrect=9,9,9,9\n[i]\nunenabledfontcolor=0x10\n");
    TskDataSkinButton b("b");
    b.LoadFromIni(ini);
    // The key is read exactly as spelt here, and the conventional spelling in the same section has
    // no effect on it. Renaming the key would stop ini files that use it from loading.
    EXPECT_EQ(b.DisableSkinRsect, (TskRect{1, 2, 3, 4}));
    TskDataSkinMainMenuBarItem i("i");
    i.LoadFromIni(ini);
    EXPECT_EQ(i.UnEnabledFontColor, SkinColorFromValue(16));
}

TEST(SkinDescriptions, SaveToIniWritesWhatLoadReads) {
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "[c]\nfontstyle=fsbold\nalignment=tarightjustify\nmorphkind=mkpush\nskinrect=1,2,3,4\ncommand="
        "cmrollup\n"
        "[x]\ncommand=bogus\n");
    TskDataSkinCaption c("c");
    c.LoadFromIni(ini);
    TskSkinIni written;
    c.SaveToIni(written);
    // Loading the written text into a second object and comparing the probes covers every probed
    // field, not just the five set above.
    TskDataSkinCaption back("c");
    back.LoadFromIni(written);
    EXPECT_EQ(Probe(back), Probe(c));
    TskDataSkinStdButton x("x");
    x.LoadFromIni(ini);
    x.SaveToIni(written);
    // An unknown command turns into the fallback on loading, and saving writes the fallback's
    // word, so "bogus" does not survive a round trip.
    EXPECT_EQ(written.ReadString("x", "command", ""), "cmminimizetotray");
}

// Checks what TskFormInfo derives after reading its keys: the mask area and hit-test point when
// there is a mask, and the frame corners with or without one.
TEST(SkinDescriptions, FormInfoPostProcessing) {
    struct Case {
        const char* ini;
        bool mask;
        TskRect maskRectArea;
        TskPoint leftTop, rightBottom, hitLeftTop;
    };
    // Widening takes the outer side each time: area 15,5,90,90 and client 10,20,100,80 give left
    // 10, top 5, right 100, bottom 90. Clamping works inwards: 5,5 rises to 10,20 and 120,90 drops
    // to 100,80. Without a mask the hit-test point stays 0,0 even when a corner is given.
    const Case cases[] = {
        // Mask: an empty mask area becomes the client rectangle (corners equal: no clamping).
        {"clientrect=10,20,100,80", true, {10, 20, 100, 80}, {0, 0}, {0, 0}, {0, 0}},
        // Mask: a given area is widened to hold the client rectangle.
        {"clientrect=10,20,100,80\nmaskrectarea=15,5,90,90", true, {10, 5, 100, 90}, {0, 0}, {0, 0}, {0, 0}},
        // No mask: the mask area stays, hit-test points stay.
        {"clientrect=10,20,100,80", false, {0, 0, 0, 0}, {0, 0}, {0, 0}, {0, 0}},
        // Corners pulled into the client rectangle.
        {"clientrect=10,20,100,80\nlefttoppoint=5,5\nrightbottompoint=120,90",
         false,
         {},
         {10, 20},
         {100, 80},
         {}},
        // Degenerate frame (same X): no clamping.
        {"clientrect=10,20,100,80\nlefttoppoint=5,5\nrightbottompoint=5,40", false, {}, {5, 5}, {5, 40}, {}},
        // A hit-test point with one coordinate 0 takes the (clamped later) corner.
        {"lefttoppoint=4,6\nhittestlefttoppoint=0,9", true, {}, {4, 6}, {0, 0}, {4, 6}},
        {"lefttoppoint=4,6\nhittestlefttoppoint=8,9", true, {}, {4, 6}, {0, 0}, {8, 9}},
    };
    for (const Case& c : cases) {
        TskSkinIni ini = TskSkinIni::FromUtf8(std::string("[FORMINFO]\n") + c.ini + "\n");
        TskFormInfo f;
        f.LoadFromIni(ini, c.mask);
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(f.MaskRectArea, c.maskRectArea);
        EXPECT_EQ(f.LeftTopPoint, c.leftTop);
        EXPECT_EQ(f.RightBottomPoint, c.rightBottom);
        EXPECT_EQ(f.HitTestLeftTopPoint, c.hitLeftTop);
    }
}

TEST(SkinDescriptions, HolderConstructorValues) {
    TskDataSkinHintWindow hint;
    EXPECT_EQ(hint.FontHeight, 12);  // before any load; a load without the key gives 14
    // An ini without any section still sets the field, so the constructor's 12 lasts only until
    // the first load.
    hint.LoadFromIni(TskSkinIni());
    EXPECT_EQ(hint.FontHeight, 14);
    TskDataSkinLayerFrame layer;
    EXPECT_EQ(layer.PictureIndex, -1);
    EXPECT_EQ(layer.BlurMaskPictureIndex, -1);
    EXPECT_EQ(layer.AlphaBlendValue, 255);
    TskSkinColors colors;
    // Changed beforehand so that SetDefaultColors has something to overwrite.
    colors.CBtnFace = SkinColorFromValue(1);
    colors.SetDefaultColors();
    EXPECT_EQ(colors.CBtnFace, SkinSystemColor(15));
    EXPECT_EQ(colors.CBtnShadow, SkinSystemColor(16));
}
