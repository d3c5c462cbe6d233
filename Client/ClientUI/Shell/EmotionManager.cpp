/*
 * Reads the emotion catalogue, a GBK XML file, into two keyed lists: the tabs by type and the
 * faces by file. Both kinds of element are direct children of the root and are gathered in
 * separate passes, so their order relative to each other in the file does not matter.
 */
#include "Client/ClientUI/Shell/EmotionManager.h"

#include "Client/ClientUI/Shell/CatalogueXml.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"

bool IsMembersEmotion(const std::string& type) {
    // Compared as text, so " 1 " matches but "01" does not.
    return corvane::TrimControls(type) == "1";
}

void TEmotionManager::LoadFromFolder(const std::string& folder) {
    pugi::xml_document document;
    if (LoadCatalogueXml(document,
                         corvane::WithTrailingSlash(corvane::ToPlatformPath(folder)) + "faceconfig.xml",
                         TXmlEncoding::Gbk)) {
        pugi::xml_node root = document.document_element();
        for (pugi::xml_node tab : root.children("FaceTab")) {
            TFaceTabInfo info{FitField(ChildValue(tab, "nType"), 2),
                              FitField(ChildValue(tab, "TabName"), 10)};
            std::string key = info.Type;
            tabs_.Add(std::move(key), std::move(info));
        }
        for (pugi::xml_node face : root.children("FC")) {
            TFaceInfo info{FitField(ChildValue(face, "FP"), 10), FitField(ChildValue(face, "nType"), 2),
                           FitField(ChildValue(face, "FN"), 20)};
            // Copied first because info is moved from in the same call that takes the key.
            std::string key = info.File;
            faces_.Add(std::move(key), std::move(info));
        }
    }
    // Set even when nothing could be read.
    loaded_ = true;
}
