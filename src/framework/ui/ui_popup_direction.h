#pragma once

namespace Quillon::UI {

// The side of the pointed element on which a popup's body stands.
enum class UIPopupDirection { Top = 0, Bot = 1, Left = 2, Right = 3 };

} // namespace Quillon::UI
