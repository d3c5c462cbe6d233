#pragma once
// The castle page of the room note: who holds the castle and for how long.

#include <string>

#include "Common/Records/CastleRecord.h"
#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// A whole page over the note background "Dat/NoteBK.bmp". Without a king it
// calls the community to take the castle. With one it names king, queen and
// cavalry, followed by a script that counts how long the castle has been held
// into the element "time" every second from the start date it carries
// ("yyyy-mm-dd hh:mm:ss"). The views run no scripts: a note window that wants
// the running clock takes that date and fills "time" itself (ElapsedText).
std::string FormatCastleMarquee(const THtmlContext& context, const TCastleRecord& castle);

}  // namespace corvane
