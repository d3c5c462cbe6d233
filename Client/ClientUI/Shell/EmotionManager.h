#pragma once
// The emotion pictures of the emotion picker, from "faceconfig.xml" (GBK):
// the picker's tabs and the emotions on them.

#include <string>

#include "Client/ClientUI/Shell/KeyedList.h"

// One tab of the picker, keyed by its Type.
struct TFaceTabInfo {
    std::string Type;     // 2 bytes
    std::string TabName;  // 10 bytes
};

// One emotion, keyed by its File.
struct TFaceInfo {
    std::string File;  // 10 bytes: the picture's file name
    std::string Type;  // 2 bytes: the tab it belongs to
    std::string Name;  // 20 bytes: the tool tip
};

// Emotions of type 1 are the members' own: registered users and guests may
// not send them.
bool IsMembersEmotion(const std::string& type);

class TEmotionManager {
public:
    // Fills both lists from folder + "faceconfig.xml": the root's "FaceTab"
    // children, then its "FC" children. Loaded afterwards, also when the file
    // is missing or does not parse.
    void LoadFromFolder(const std::string& folder);

    bool Loaded() const { return loaded_; }
    const TKeyedList<TFaceTabInfo>& Tabs() const { return tabs_; }
    const TKeyedList<TFaceInfo>& Faces() const { return faces_; }

private:
    TKeyedList<TFaceTabInfo> tabs_;
    TKeyedList<TFaceInfo> faces_;
    bool loaded_ = false;
};
