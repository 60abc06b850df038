#pragma once

namespace Quillon::UI {

// Where a panel is in its open-close cycle. A panel counts as open while Opening or Opened.
enum class UIPanelState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

} // namespace Quillon::UI
