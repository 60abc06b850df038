#pragma once

namespace game {

// Settings for the people making the game, read from the environment. There is no authoring editor, so
// editor-only features (creative mode) are allowed only where ISLEWRIGHT_CREATIVE=1 is set.
class DevelopmentSettings {
public:
    [[nodiscard]] static bool CreativeModeAllowed();
};

} // namespace game
