/*
 * Counts a text's characters as UTF-8 code points, not bytes.
 */
#include "platform/ui/Text.h"

#include "platform/render/Utf8.h"

namespace wr {

int Text::CharacterCount() const {
    return static_cast<int>(utf8::Count(text));
}

}  // namespace wr
