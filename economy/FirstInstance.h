#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

/// The timers' class-wide `instance`: the first object created keeps it; a later one destroys
/// its own game object (the rest of its creation still runs, and it does nothing after).
template <class T>
void KeepFirstInstance(T*& instance, T& self) {
    if (!instance) {
        instance = &self;
    } else if (instance != &self) {
        self.runtime().Destroy(&self.gameObject());
    }
}

/// Empties `instance` when `self` holds it (at destruction).
template <class T>
void ReleaseInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace wr
