/*
 * Hands the painting to the frame, passing the object's name and rectangle.
 */
#include "Skin/Frame/UserObject.h"

#include "Skin/Frame/SkinFrame.h"

namespace corvane {

void TskUserObject::Draw(TCanvas& canvas, bool /*update*/) {
    Parent.DoObjectPaint(IDName, canvas, ObjectRect);
}

}  // namespace corvane
