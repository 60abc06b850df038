/*
 * Makes the default haptics backend, which ignores every pattern.
 */
#include "engine/platform/haptics.h"

#include "engine/platform/desktop_haptics.h"

namespace engine {

std::unique_ptr<Haptics> Haptics::MakeDefault() { return std::make_unique<DesktopHaptics>(); }

} // namespace engine
