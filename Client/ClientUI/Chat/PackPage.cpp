/*
 * Fills a document with an HTML page stored as a resource in Kestrine.dll, taken from AppPath or,
 * when that is empty, from the program's folder.
 */
#include "Client/ClientUI/Chat/PackPage.h"

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Platform/Base/Paths.h"
#include "Platform/Web/HtmlDocument.h"

bool LoadPackPage(corvane::THtmlDocument& document, const std::string& name) {
    TResDLL pack((AppPath.empty() ? corvane::ProgramFolder() : AppPath) + "Kestrine.dll");
    auto page = pack.GetResStream(name, "html");
    // A missing page leaves the document untouched.
    if (!page)
        return false;
    document.LoadFromStream(std::string_view(reinterpret_cast<const char*>(page->data()), page->size()));
    return true;
}
