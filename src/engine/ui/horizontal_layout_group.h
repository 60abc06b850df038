#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// A row of children, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

} // namespace engine
