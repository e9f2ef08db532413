/*
 * Polls the store on a real-time timer and turns a save problem into at most one dialog per kind.
 * Update passes through its gates in order: timer, main menu on scene, dialog free, then a kind
 * with a text not yet shown.
 */
#include "flow/SaveNotice.h"

#include "flow/InformMenu.h"
#include "flow/MenuManager.h"
#include "platform/core/Runtime.h"

namespace wr {

const char* SaveNotice::TextId(SaveProblem::Kind kind) {
    switch (kind) {
        case SaveProblem::Kind::InUse:
            return "notice_progress_in_use";
        case SaveProblem::Kind::ReadOnly:
            return "notice_progress_read_only";
        case SaveProblem::Kind::Unusable:
            return "notice_progress_unusable";
        case SaveProblem::Kind::Lost:
            return "notice_progress_lost";
        case SaveProblem::Kind::Refused:
            return "notice_progress_refused";
        case SaveProblem::Kind::None:
            break;
    }
    return nullptr;
}

void SaveNotice::Update() {
    const double now = runtime().time().realTime;
    if (now < nextCheck_ || !dialog) return;
    nextCheck_ = now + kCheckEverySeconds;
    const MenuManager* menus = MenuManager::instance;
    if (!menus || !menus->mainMenu || !menus->mainMenu->onScene || dialog->onScene) return;
    const SaveProblem::Kind kind = runtime().store().Problem().kind;
    const char* id = TextId(kind);
    // The null test comes first, so None never enters the set; a kind is recorded only here, past
    // the busy-dialog return, so a blocked notice is retried.
    if (!id || !shown_.insert(kind).second) return;
    dialog->ShowMessage(id);
}

}  // namespace wr
