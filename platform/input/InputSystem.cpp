/*
 * Queues pointer, key and world-tap input as it comes and hands it out in DeliverInput. A pointer
 * event is tested against a freshly built interface layout. A press is remembered in presses_ by
 * pointer id, so that its later moves and its release go to the handler it began on, wherever the
 * pointer is by then. A press that hits no element becomes a tap on the level. OnObjectDestroyed
 * keeps presses_ from holding handlers of objects that are gone.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiLayout.h"

namespace wr {

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {}

void InputSystem::Push(const PointerEvent& event) {
    queue_.emplace_back(event);
}
void InputSystem::Push(const KeyEvent& event) {
    queue_.emplace_back(event);
}
void InputSystem::PushWorldTap(Vec2 world) {
    queue_.emplace_back(WorldTap{world});
}

void InputSystem::Tap(Vec2 pixel, int pointerId) {
    Push(PointerEvent{PointerPhase::Down, pointerId, pixel});
    Push(PointerEvent{PointerPhase::Up, pointerId, pixel});
}

Vec2 InputSystem::screen() const {
    return {static_cast<float>(runtime_.device().screenWidth),
            static_cast<float>(runtime_.device().screenHeight)};
}

Vec2 InputSystem::ScreenToWorld(Vec2 pixel) const {
    if (const Camera* camera = Camera::Main(runtime_))
        return camera->ScreenToWorld(pixel, screen());
    // Ten world units fill the screen's height: at 1280 × 720 a unit is 72 pixels, so the pixel
    // (640, 0) lies at world (0, 5). The minus turns y down into y up.
    const float ppu = screen().y / 10;
    return {(pixel.x - screen().x / 2) / ppu, -(pixel.y - screen().y / 2) / ppu};
}

void InputSystem::DeliverInput() {
    // Swipe distances grow on dense screens and never shrink: 192 dpi gives 2, while 72 dpi stays
    // at 1.
    swipes_.dpiScale = std::max(1.0f, runtime_.device().dpi / 96.0f);
    std::deque<Input> batch;
    // The swap leaves queue_ empty, so a handler that pushes input adds to the next batch and does
    // not disturb this loop.
    batch.swap(queue_);
    for (const Input& input : batch) {
        if (const auto* pointer = std::get_if<PointerEvent>(&input)) {
            Deliver(*pointer);
        } else if (const auto* key = std::get_if<KeyEvent>(&input)) {
            Deliver(*key);
        } else {
            TapWorld(std::get<WorldTap>(input).world);
        }
    }
}

void InputSystem::Deliver(const KeyEvent& event) {
    switch (event.key) {
        case Key::Escape:
            onBack.Fire();
            break;
        case Key::R:
            if (!event.alt) onRestartKey.Fire();
            break;
        case Key::F11:
            onToggleFullScreen.Fire();
            break;
        case Key::Enter:
            if (event.alt) onToggleFullScreen.Fire();
            break;
        case Key::Other:
            break;
    }
}

void InputSystem::Deliver(const PointerEvent& event) {
    // The layout is taken afresh for every event: a click before may have opened a screen.
    const std::vector<UiNode> nodes = UiLayout::Build(runtime_, screen());
    const UiNode* hit = UiLayout::Raycast(nodes, event.position);

    auto dataFor = [&](Component* handler, Vec2 pressPosition) {
        PointerEventData data;
        data.pointerId = event.pointerId;
        data.position = event.position;
        data.pressPosition = pressPosition;
        // A handler whose object has no node in the layout keeps the default local and normalised
        // positions. Otherwise the normalised position is the share of the rectangle: with
        // rectMin.x -50 and a width of 100, a local x of 25 gives 0.75. A side of zero length is
        // skipped to avoid dividing by it.
        const UiNode* node = UiLayout::Find(nodes, &handler->gameObject());
        if (node) {
            data.localPosition = node->ToLocal(event.position);
            if (node->rectSize.x != 0)
                data.normalizedPosition.x =
                    (data.localPosition.x - node->rectMin.x) / node->rectSize.x;
            if (node->rectSize.y != 0)
                data.normalizedPosition.y =
                    (data.localPosition.y - node->rectMin.y) / node->rectSize.y;
        }
        // Compares handlers rather than elements, so a label inside a button still counts as being
        // over the button.
        data.over = hit && UiLayout::HandlerFor(*hit->object) == handler;
        return data;
    };

    switch (event.phase) {
        case PointerPhase::Down: {
            if (auto lost = presses_.find(event.pointerId); lost != presses_.end()) {
                // Its release never came (focus lost mid-press): let the old press go, unclicked.
                Component* old = lost->second.handler;
                presses_.erase(lost);
                if (old && old->isActiveAndEnabled())
                    dynamic_cast<PointerHandler*>(old)->OnPointerUp(dataFor(old, event.position));
            }
            if (hit) {
                ++interfacePresses_;
                // May be nullptr, for a plain panel say. The press is recorded all the same; its
                // moves and release then do nothing, and the level gets no tap.
                Component* handler = UiLayout::HandlerFor(*hit->object);
                // Stored before OnPointerDown runs, so that if the handler destroys its own
                // object, OnObjectDestroyed finds this entry and clears it.
                presses_[event.pointerId] = {handler, event.position};
                if (handler)
                    dynamic_cast<PointerHandler*>(handler)->OnPointerDown(
                        dataFor(handler, event.position));
            } else {
                // A press on the level has no handler: the tap goes out at once on the press, and
                // the Move and Up cases pass over it.
                presses_[event.pointerId] = {nullptr, event.position};
                TapWorld(ScreenToWorld(event.position));
            }
            break;
        }
        case PointerPhase::Move: {
            auto it = presses_.find(event.pointerId);
            if (it == presses_.end() || !it->second.handler) break;
            Component* handler = it->second.handler;
            if (handler->isActiveAndEnabled())
                dynamic_cast<PointerHandler*>(handler)->OnDrag(
                    dataFor(handler, it->second.pressPosition));
            break;
        }
        case PointerPhase::Up: {
            auto it = presses_.find(event.pointerId);
            if (it == presses_.end()) break;
            // Copied because the erase invalidates `it`. The entry goes first, so the press is
            // over whatever the handler does next.
            const Press press = it->second;
            presses_.erase(it);
            if (!press.handler || !press.handler->isActiveAndEnabled()) break;
            auto* handler = dynamic_cast<PointerHandler*>(press.handler);
            const PointerEventData data = dataFor(press.handler, press.pressPosition);
            handler->OnPointerUp(data);
            // `over` was worked out before OnPointerUp, but the active check is repeated because
            // that call may have switched the handler off. A press on one button released over
            // another clicks neither.
            if (data.over && press.handler->isActiveAndEnabled()) handler->OnPointerClick(data);
            break;
        }
    }
    // The breaks above leave only the switch, so the recogniser sees every pointer event,
    // including those the interface took.
    swipes_.Feed(event);
}

void InputSystem::TapWorld(Vec2 world) {
    ++worldTaps_;
    // The tap is counted even when no hook is set or nothing lies at the point.
    GameObject* object = topColliderAt ? topColliderAt(world) : nullptr;
    if (!object || !object->activeInHierarchy()) return;
    // The pointers are copied first, so an OnTap that adds a component to the object cannot upset
    // the loop. Each one's state is checked just before its call, so one component can switch off
    // a later one.
    std::vector<Component*> receivers;
    for (const auto& c : object->components()) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (c->isActiveAndEnabled()) c->OnTap();
}

void InputSystem::OnObjectDestroyed(GameObject& object) {
    // Only the handler is cleared; the entry stays until the pointer's release or next press
    // removes it, with no callback made.
    for (auto& [id, press] : presses_)
        if (press.handler && &press.handler->gameObject() == &object) press.handler = nullptr;
}

}  // namespace wr
