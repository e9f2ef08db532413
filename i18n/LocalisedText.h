#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class Text;

/// Shows the text of `ID` in the current language on the Text of its own object, in the font
/// the language needs (LocalisationManager::Font). Looked up every frame, so a change of
/// language shows on the next frame; an id the resource lacks shows as the id.
class LocalisedText : public Component {
  public:
    /// The text id.
    std::string ID;
    /// The Text on this object, found at creation.
    Text* textField = nullptr;

    void Awake() override;
    void Update() override;

  private:
    bool reportedMissingText_ = false;
};

}  // namespace wr
