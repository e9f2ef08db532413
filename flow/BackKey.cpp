/*
 * Finds the screen on top and acts for its back button. TopScreen walks the canvas depth first and
 * keeps the last screen that is up; Press then opens the quit dialog from the main menu or tries
 * the screen's button operations in turn.
 */
#include "flow/BackKey.h"

#include <spdlog/spdlog.h>

#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace wr {

namespace {

// Reads the MenuManager instance unchecked; TopScreen returns before calling this when there is
// none.
bool IsUp(const Menu* menu) {
    return menu->onScene && menu->gameObject().activeInHierarchy() &&
           menu != MenuManager::instance->HUDMenu;
}

/// The last screen that is up under `object`, in drawing order (parents before children,
/// earlier siblings before later ones).
void LastUp(const GameObject& object, Menu*& top) {
    if (!object.activeInHierarchy()) return;
    for (Menu* menu : object.GetComponents<Menu>())
        if (IsUp(menu)) top = menu;
    for (const auto& child : object.children()) LastUp(*child, top);
}

}  // namespace

Menu* BackKey::TopScreen() {
    MenuManager* menus = MenuManager::instance;
    if (!menus) return nullptr;
    Menu* top = nullptr;
    if (menus->canvas) {
        LastUp(*menus->canvas, top);
    } else {
        // Without a canvas the last match in the order of `screens` wins, whatever is drawn on
        // top.
        for (const auto& [name, menu] : menus->screens)
            if (IsUp(menu)) top = menu;
    }
    return top;
}

void BackKey::Press() {
    MenuManager* menus = MenuManager::instance;
    if (!menus) return;
    if (menus->shutter && menus->shutter->gameObject().activeSelf()) return;
    Menu* top = TopScreen();
    if (!top) return;
    if (top == menus->mainMenu) {
        if (menus->quitMenu) menus->quitMenu->Show();
        return;
    }
    // The order of kBackButtons decides: the first operation the screen accepts ends the key
    // press, so BT_Back goes before BT_Close.
    for (const char* button : kBackButtons)
        if (top->CallOperation(button, OperationArg::None())) return;
    spdlog::debug("back key: '{}' has no back button", top->gameObject().Path());
}

}  // namespace wr
