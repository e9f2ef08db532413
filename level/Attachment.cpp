#include "level/Attachment.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

void Attachment::AddAttachementOnScene() {
    if (attachement.empty()) {
        spdlog::error("'{}': Attachment has nothing to spawn (attachement)", gameObject().Path());
        return;
    }
    const Vec2 at = gameObject().local.position;
    runtime().Instantiate(attachement, nullptr, Json{{"position", {at.x, at.y}}});
}

}  // namespace wr
