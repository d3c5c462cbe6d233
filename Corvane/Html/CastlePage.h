#pragma once
// The castle page of the room note: who holds the castle and for how long.

#include <string>

#include "Common/Records/CastleRecord.h"
#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// A whole page over the note background "Dat/NoteBK.bmp". Without a king it
// calls the community to take the castle. With one it names king, queen and
// cavalry and shows in the element "time" how long the castle has been held,
// counted when the page is built: the views run no scripts, so the note
// window refreshes it (ElapsedText) if it wants a running clock.
std::string FormatCastleMarquee(const THtmlContext& context, const TCastleRecord& castle);

}  // namespace corvane
