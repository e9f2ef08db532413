#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the components of economy/ for scene files: the energy timer, the base type
/// GiftTimer, the two gift locks TimerCoins and TimerVideo, and LocalNotification.
void RegisterEconomyTypes(ComponentRegistry& registry);

}  // namespace wr
