/*
 * Holds the options as plain values; the defaults here are what a field keeps when the stored text
 * lacks it or holds another type for it.
 */
#pragma once

#include <string>

namespace game {

struct SettingsSaveData {
    int refreshRateIndex = -1;
    int resolutionIndex = -1;
    int screenIndex = 0;
    int vsyncIndex = 0;
    int showFps = 0;
    int shadowQuality = 2;
    int antiAliasingIndex = 2;
    float renderScale = 1;
    int autoShot = 1;
    float masterVolume = 1;
    float effectsVolume = 1;
    float musicVolume = 1;
    float uiVolume = 1;
    float vibrationAmount = 1;
    std::string language = "en";
    bool languageAutoSelected = false;
};

}  // namespace game
