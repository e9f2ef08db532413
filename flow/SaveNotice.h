#pragma once

#include <set>

#include "platform/core/Component.h"
#include "platform/store/Store.h"

namespace wr {

class InformMenu;

/// Tells the player, over the menus, when the progress is not being saved and why: another
/// game holds it, it cannot be written, it cannot be read, its file went away, or the disk
/// refuses writes. Each kind is shown once per run, in the information dialog, as soon as the
/// main menu is up and the dialog free; the log has the details.
class SaveNotice : public Component {
  public:
    /// The dialog the notice is shown in (scene reference).
    InformMenu* dialog = nullptr;

    void Update() override;

    /// The text id of the notice for `kind`; nullptr for none.
    static const char* TextId(SaveProblem::Kind kind);

  private:
    /// How often the store is asked, in real seconds: a lost file shows at a write, not at once.
    static constexpr double kCheckEverySeconds = 0.5;

    double nextCheck_ = 0;
    std::set<SaveProblem::Kind> shown_;
};

}  // namespace wr
