/*
 * Advances the texture offset each frame, wrapping both ways: 1.1 becomes 0.1 and -0.25 becomes
 * 0.75.
 */
#include "engine/graphics/line_renderer.h"

#include <glm/common.hpp>

#include "engine/core/time.h"

namespace engine {

void LineRenderer::SetTextureOffset(const Vector2& value) { textureOffset = glm::fract(value); }

void LineRenderer::Update() { SetTextureOffset(textureOffset + scrollSpeed * Time::DeltaTime()); }

} // namespace engine
