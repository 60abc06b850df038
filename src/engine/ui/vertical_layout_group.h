#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// A column of children, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace engine
