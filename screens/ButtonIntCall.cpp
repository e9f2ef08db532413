/*
 * Turns a button's click into an operation sent to a target object, with a non-empty `text` as its
 * argument or else the integer `value`.
 */
#include "screens/ButtonIntCall.h"

#include <spdlog/spdlog.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace wr {

void ButtonIntCall::Awake() {
    auto* button = gameObject().GetComponent<Button>();
    if (!button) {
        spdlog::error("'{}': a ButtonIntCall needs a Button on its object", gameObject().Path());
        return;
    }
    button->onClick.Add([this] { Call(); });
}

void ButtonIntCall::Call() {
    const OperationArg argument =
        text.empty() ? OperationArg::Int(value) : OperationArg::String(text);
    const int answered = target ? target->SendOperation(operation, argument) : 0;
    // A missing target counts as no answer; only the first such click is logged, so repeated
    // clicks do not flood the log.
    if (answered == 0 && !reported_) {
        reported_ = true;
        spdlog::error("'{}': nobody answers '{}'", gameObject().Path(), operation);
    }
}

}  // namespace wr
