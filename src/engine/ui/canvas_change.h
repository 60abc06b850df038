#pragma once

namespace engine {

// The kinds of change a canvas counts, for the caches of its tree.
enum class CanvasChange {
    // What is drawn, not where: colours, tints, sprites, fills, texts, the alpha of groups.
    Look,
    // Where things are and whether they are there at all: rectangle shapes, switching on and off,
    // raycast targets, masks, groups that let the pointer through. Is a change of look too.
    Layout,
};

} // namespace engine
