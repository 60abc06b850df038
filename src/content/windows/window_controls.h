#pragma once

#include <string>

#include "content/hud_elements.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace content {

// A rectangle of one colour with corners rounded by `radius`, sharp at any size: two crossed bands
// and a disc in each corner. The pieces overlap, so the colour must be opaque. With `catchesPointer`
// the pieces take presses (a window's back, which keeps them from what lies under it).
engine::RectTransform& AddRoundedBox(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                                     float radius, const engine::Color& color, bool catchesPointer = false);

// Makes `object` a button on a back rounded by `cornerRadius`, shrinking a little while pressed.
engine::Button& MakeButton(engine::GameObject& object, float cornerRadius, const engine::Color& color);
// A button on a new child, its ends fully round (a disc when it is square). Its name is what the
// autoplay bot looks for, so it says what the button does ("Buy Button").
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                          const engine::Color& color);
// The same with a white word across it.
engine::Button& AddTextButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                              const engine::Color& color, const std::string& word);
// A round button showing a white picture.
engine::Button& AddIconButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                              const engine::Color& color, const std::string& sprite);

// A switch: a knob on a track that is green and on the right while on. 2.4 : 1 like its pictures.
engine::Toggle& AddSwitch(engine::GameObject& parent, const std::string& name, const ElementPlace& place);

// A slider from 0 to 1 along a track, filled green up to a round handle. The whole of its place
// takes the finger, so make it a button's height even where the track is thinner.
engine::Slider& AddShareSlider(engine::GameObject& parent, const std::string& name, const ElementPlace& place);

} // namespace content
