/*
 * Runs the quit dialog. OK goes through the close path first, so taps and game speed are restored
 * before onQuit fires and the runtime is asked to quit.
 */
#include "flow/QuitMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace wr {

void QuitMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
}

void QuitMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void QuitMenu::BT_Ok() {
    BT_Close();
    onQuit.Fire();
    runtime().RequestQuit();
}

void QuitMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
