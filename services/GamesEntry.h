#pragma once

#include <string>

#include "platform/core/Math.h"

namespace wr {

/// One of the maker's other games on the cross-promotion banner (scene data).
struct GamesEntry {
    /// Show the game's name on the banner.
    bool isNameEnable = false;
    std::string name;
    std::string id_ios;  ///< kept with the others; the desktop and Android builds use id_android
    std::string id_android;
    /// Sprite name of the game's picture (under the art folder).
    std::string image;
    /// The banner's frame and button.
    Color color;
};

}  // namespace wr
