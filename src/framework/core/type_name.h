#pragma once

#include <concepts>

namespace Quillon {

// The name a single-instance component type goes by: the name of the object made for it and of the
// template it is loaded from. Such a type declares `static constexpr const char* TypeName`.
template <typename T>
concept NamedType = requires {
    { T::TypeName } -> std::convertible_to<const char*>;
};

} // namespace Quillon
