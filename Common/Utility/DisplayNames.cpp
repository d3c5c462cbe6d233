/*
 * Maps microphone modes and platform numbers to fixed texts, with a fallback for unknown numbers.
 */
#include "Common/Utility/DisplayNames.h"

std::string GetMicModeName(int mode) {
    switch (mode) {
        case 1:
            return "公麦";
        case 2:
            return "私麦(所有人可连接麦)";
        case 3:
            return "私麦(仅VIP可连接麦)";
        case 4:
            return "私麦(需确认可连接麦)";
        default:
            return "不在麦";
    }
}

std::string GetPlatformName(int platformType) {
    // Both platforms share one display name; only GetPlatformKey tells them apart.
    return platformType == 1 || platformType == 2 ? "芷语" : "";
}

std::string GetPlatformKey(int platformType) {
    switch (platformType) {
        case 1:
            return "Platform1";
        case 2:
            return "Platform2";
        default:
            return "";
    }
}
