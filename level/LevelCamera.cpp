/*
 * Adds the game manager's camera offset to the orthographic size once; a larger size shows more of
 * the level.
 */
#include "level/LevelCamera.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace wr {

void LevelCamera::Awake() {
    if (!GameManager::instance) return;
    if (auto* camera = gameObject().GetComponent<Camera>())
        camera->orthographicSize += GameManager::instance->coefCamera;
}

}  // namespace wr
