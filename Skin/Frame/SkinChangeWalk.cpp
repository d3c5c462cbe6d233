/*
 * Carries a skin change to the controls below a root window. The three entry points share one
 * depth-first walk and differ in the handler they run on each control: one before the load, one
 * after it, and one when the skin object goes away. Each handler finds the control's kind by a
 * chain of dynamic casts and makes at most one branch act, so a control fitting several kinds is
 * not notified twice. The first two accept a null skin as a wildcard, while the last needs an
 * exact match.
 */
#include "Skin/Frame/SkinChangeWalk.h"

#include <functional>
#include <vector>

#include "Skin/BoxControls/SkinCustomEdit.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/Controls/GraphicSkinControl.h"
#include "Skin/Controls/SkinBevel.h"
#include "Skin/Controls/SkinChangeable.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Controls/SkinCustomListView.h"
#include "Skin/Controls/SkinSplitter.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "Skin/Tabs/SkinPageControl.h"

namespace corvane {

namespace {

// With a null `skin` even a control that has no skin data counts as bound.
bool Bound(const TskSkinData* controlSkin, const TskSkinData* skin) {
    return !skin || controlSkin == skin;
}

// Every control below `root`, depth first; a copy of each child list, since a
// handler may change the tree (a size change realigns).
void Walk(TWinControl* root, const std::function<void(TControl*)>& visit) {
    if (!root)
        return;
    // The copy holds bare pointers, so a visit may move or resize controls but must not destroy
    // one still waiting in the list.
    std::vector<TControl*> children;
    for (int i = 0; i < root->ControlCount(); ++i)
        children.push_back(root->Controls(i));
    for (TControl* child : children) {
        // The child is visited before its own list is read, so controls its handler adds or
        // removes below it are taken into account. `root` itself is never visited.
        visit(child);
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            Walk(windowed, visit);
    }
}

// The controls that re-read their skin through a plain ChangeSkinData of
// their own class: true when `c` is a T (whether bound to `skin` or not).
template <class T>
bool ChangeIf(TControl* c, TskSkinData* skin) {
    auto* t = dynamic_cast<T*>(c);
    if (t && Bound(t->SkinData(), skin))
        t->ChangeSkinData();
    // The result reports the type, not whether anything was done, so a T bound to another skin
    // still ends the caller's chain.
    return t != nullptr;
}

// Their fallback when their skin goes away: no skin, the plain look.
template <class T>
bool DropIf(TControl* c, TskSkinData* skin) {
    auto* t = dynamic_cast<T*>(c);
    if (t && t->SkinData() == skin) {
        // The skin must be cleared first: ChangeSkinData then runs with no skin set instead of the
        // one going away.
        t->SetSkinData(nullptr);
        t->ChangeSkinData();
    }
    return t != nullptr;
}

}  // namespace

void NotifyBeforeChangeSkinData(TskSkinData* skin, TWinControl* root) {
    Walk(root, [skin](TControl* c) {
        // Type and binding are tested together here, so a control failing either one goes on to
        // the interface test.
        if (auto* sc = dynamic_cast<TskSkinControl*>(c); sc && Bound(sc->SkinData(), skin))
            sc->BeforeChangeSkinData();
        else if (auto* box = dynamic_cast<IskSkinChangeable*>(c); box && Bound(box->SkinData(), skin))
            box->BeforeChangeSkinData();
    });
}

void NotifyChangeSkinData(TskSkinData* skin, TWinControl* root) {
    Walk(root, [skin](TControl* c) {
        // Here the type alone picks the branch and the binding is tested inside it. A control
        // bound to another skin therefore stops at its first matching type and gets no call. The
        // order matters for a class that fits two of the casts: the earlier one wins.
        if (auto* sc = dynamic_cast<TskSkinControl*>(c)) {
            if (Bound(sc->SkinData(), skin))
                sc->ChangeSkinData();
        } else if (auto* gc = dynamic_cast<TskGraphicSkinControl*>(c)) {
            if (Bound(gc->SkinData(), skin))
                gc->ChangeSkinData();
        } else if (auto* edit = dynamic_cast<TskSkinCustomEdit*>(c)) {
            if (Bound(edit->SkinData(), skin))
                edit->ChangeSkinData();
        } else if (auto* memo = dynamic_cast<TskSkinMemo*>(c)) {
            if (Bound(memo->SkinData(), skin))
                memo->ChangeSkinData();
        } else if (auto* label = dynamic_cast<TskSkinStdLabel*>(c)) {
            if (Bound(label->SkinData(), skin))
                label->ChangeSkinData();
        } else if (auto* splitter = dynamic_cast<TskSkinSplitter*>(c)) {
            if (Bound(splitter->SkinData(), skin))
                splitter->ChangeSkinData();
        } else if (auto* bevel = dynamic_cast<TskSkinBevel*>(c)) {
            if (Bound(bevel->SkinData(), skin))
                bevel->ChangeSkinData();
        } else if (auto* box = dynamic_cast<IskSkinChangeable*>(c)) {
            if (Bound(box->SkinData(), skin))
                box->ChangeSkinData();
        } else if (!ChangeIf<TskSkinCustomListView>(c, skin) && !ChangeIf<TskSkinPageControl>(c, skin)) {
            ChangeIf<TskSkinLinkLabel>(c, skin);
        }
    });
}

void NotifySkinDataFreed(TskSkinData* skin, TWinControl* root) {
    // Null is no wildcard here: the equality tests below would match the controls that have no
    // skin at all.
    if (!skin)
        return;
    Walk(root, [skin](TControl* c) {
        // Kinds with a SkinDataFreed of their own are left to let go of the skin themselves;
        // labels, splitters and bevels just have their pointer cleared, and the last three kinds
        // are also refreshed through DropIf.
        if (auto* sc = dynamic_cast<TskSkinControl*>(c); sc && sc->SkinData() == skin)
            sc->SkinDataFreed();
        else if (auto* gc = dynamic_cast<TskGraphicSkinControl*>(c); gc && gc->SkinData() == skin)
            gc->SkinDataFreed();
        else if (auto* label = dynamic_cast<TskSkinStdLabel*>(c); label && label->SkinData() == skin)
            label->SetSkinData(nullptr);
        else if (auto* splitter = dynamic_cast<TskSkinSplitter*>(c); splitter && splitter->SkinData() == skin)
            splitter->SetSkinData(nullptr);
        else if (auto* bevel = dynamic_cast<TskSkinBevel*>(c); bevel && bevel->SkinData() == skin)
            bevel->SetSkinData(nullptr);
        else if (auto* box = dynamic_cast<IskSkinChangeable*>(c); box && box->SkinData() == skin)
            box->SkinDataFreed();
        else if (!DropIf<TskSkinCustomListView>(c, skin) && !DropIf<TskSkinPageControl>(c, skin))
            DropIf<TskSkinLinkLabel>(c, skin);
    });
}

}  // namespace corvane
