/*
 * Holds named colours as inline compile-time constants, so every file that includes it uses the
 * same values. The components are red, green, blue and alpha between 0 and 1, and each colour here
 * has alpha 1, so a see-through variant has to be made where it is used.
 */
#pragma once

#include "engine/math/color.h"

namespace content::Palette {

// The default game's colours, kept together so the island reads as one picture: warm light greens,
// sand and wood, cool greys, and a teal sea.
inline constexpr engine::Color Grass{0.47f, 0.74f, 0.31f, 1.0f};
inline constexpr engine::Color Sand{0.93f, 0.82f, 0.58f, 1.0f};
inline constexpr engine::Color Cliff{0.56f, 0.55f, 0.52f, 1.0f};
inline constexpr engine::Color Bark{0.48f, 0.32f, 0.2f, 1.0f};
inline constexpr engine::Color CutWood{0.86f, 0.69f, 0.45f, 1.0f};
inline constexpr engine::Color Leaves{0.25f, 0.6f, 0.26f, 1.0f};
inline constexpr engine::Color LightLeaves{0.36f, 0.7f, 0.3f, 1.0f};
// Blue is the highest component in both stone greys, which keeps them cool beside Cliff, where red
// is highest. DarkStone is Stone at a little over three quarters of its brightness.
inline constexpr engine::Color Stone{0.62f, 0.63f, 0.66f, 1.0f};
inline constexpr engine::Color DarkStone{0.47f, 0.48f, 0.52f, 1.0f};
inline constexpr engine::Color Gold{0.98f, 0.78f, 0.24f, 1.0f};
// Darker than Gold but also stronger: blue is halved from 0.24 to 0.12 while red only drops from
// 0.98 to 0.8.
inline constexpr engine::Color DarkGold{0.8f, 0.56f, 0.12f, 1.0f};
inline constexpr engine::Color Skin{0.96f, 0.76f, 0.6f, 1.0f};
inline constexpr engine::Color Shirt{0.2f, 0.5f, 0.86f, 1.0f};
// Workers wear orange, to stand apart from the player in blue.
inline constexpr engine::Color WorkerShirt{0.93f, 0.52f, 0.16f, 1.0f};
inline constexpr engine::Color Trousers{0.24f, 0.25f, 0.36f, 1.0f};
inline constexpr engine::Color Eyes{0.12f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Color Steel{0.74f, 0.77f, 0.8f, 1.0f};
inline constexpr engine::Color Wall{0.95f, 0.88f, 0.74f, 1.0f};
inline constexpr engine::Color Roof{0.78f, 0.33f, 0.24f, 1.0f};
inline constexpr engine::Color Door{0.42f, 0.27f, 0.17f, 1.0f};
inline constexpr engine::Color Plank{0.72f, 0.52f, 0.32f, 1.0f};
inline constexpr engine::Color Thatch{0.86f, 0.66f, 0.3f, 1.0f};
inline constexpr engine::Color ShedRoof{0.36f, 0.45f, 0.55f, 1.0f};
inline constexpr engine::Color Window{0.26f, 0.42f, 0.56f, 1.0f};
inline constexpr engine::Color Soil{0.36f, 0.25f, 0.17f, 1.0f};
inline constexpr engine::Color Brick{0.7f, 0.36f, 0.27f, 1.0f};
inline constexpr engine::Color Berry{0.82f, 0.14f, 0.3f, 1.0f};
inline constexpr engine::Color DeepWater{0.09f, 0.42f, 0.62f, 1.0f};
// Compared with DeepWater, green rises most, by 0.3 against 0.16 for red and 0.18 for blue, which
// pulls the shallows towards teal.
inline constexpr engine::Color ShallowWater{0.25f, 0.72f, 0.8f, 1.0f};
inline constexpr engine::Color Sunlight{1.0f, 0.96f, 0.88f, 1.0f};
inline constexpr engine::Color SkyAmbient{0.5f, 0.56f, 0.66f, 1.0f};
inline constexpr engine::Color Sky{0.55f, 0.8f, 0.93f, 1.0f};

} // namespace content::Palette
