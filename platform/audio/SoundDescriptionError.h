#pragma once

#include <stdexcept>

namespace wr {

/// A sound description file that cannot be used. The message reads
/// "<file>: <field path>: <problem>", for example
/// "cookie.json: voices[1].env.attack: must be between 0 and 10".
class SoundDescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace wr
