/*
 * Tracks the hot state of one menu bar object and blends its picture between two looks. Entering
 * or leaving sets Active and calls ReDraw, which either has the bar start a morph or draws at
 * once. DoMorph then moves MorphKf by 0.2 towards the end that Active selects and draws that step.
 */
#include "Skin/MenuBar/MenuBarObject.h"

#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"

namespace corvane {
namespace {

// One tick of the morph timer moves this far.
constexpr double kMorphStep = 0.2;

}  // namespace

TskMenuBarObject::TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* d,
                                   const TskSkinData* skin)
    : Parent(parent) {
    // Without a description the defaults stay: no picture and no morphing.
    if (!d)
        return;
    IDName = d->IDName;
    SkinRect = ToSkRect(d->SkinRect);
    ActiveSkinRect = DownRect = ToSkRect(d->ActiveSkinRect);
    Morphing = d->Morphing && !ActiveSkinRect.IsEmpty();
    MorphKind = static_cast<int>(d->MorphKind);
    ObjectRect = SkinRect;
    if (skin)
        Picture = skin->ActivePicture(d->ActivePictureIndex);
}

bool TskMenuBarObject::EnableMorphing() const {
    const TskSkinData* skin = Parent.SkinData();
    return Morphing && skin && !skin->Empty() && skin->EnableSkinEffects;
}

// A pressed object with a down look does not blend; MorphUnderWay ignores the press.
bool TskMenuBarObject::CanMorphing() const {
    return (!Down || DownRect.IsEmpty()) && ((Active && MorphKf < 1) || (!Active && MorphKf > 0));
}

bool TskMenuBarObject::MorphUnderWay() const {
    return (Active && MorphKf != 1) || (!Active && MorphKf != 0);
}

void TskMenuBarObject::SetMorphKf(double value) {
    // Steps of 0.2 do not add up exactly: the ends are snapped to, so that
    // the morph stops after its five steps.
    constexpr double kEnd = 1e-9;
    MorphKf = value < kEnd ? 0.0 : value > 1 - kEnd ? 1.0 : value;
}

void TskMenuBarObject::DoMorph() {
    // Active is read at each step, so leaving at 0.6 turns back to 0.4 without a jump.
    SetMorphKf(MorphKf + (Active ? kMorphStep : -kMorphStep));
    Parent.DrawObject(*this);
}

void TskMenuBarObject::ReDraw() {
    if (EnableMorphing() && CanMorphing())
        Parent.StartMorph();
    else
        Parent.DrawObject(*this);
}

void TskMenuBarObject::MouseEnter() {
    MouseIn = Active = true;
    ReDraw();
}

void TskMenuBarObject::MouseLeave() {
    MouseIn = Active = false;
    ReDraw();
}

}  // namespace corvane
