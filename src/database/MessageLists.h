#pragma once

// Looking through the lists of the generated messages.

#include <algorithm>
#include <string>

/// The first item that `matches`, or null.
template <class List, class Predicate>
[[nodiscard]] const typename List::value_type* firstItem(const List& items, Predicate matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found == items.end() ? nullptr : &*found;
}

inline constexpr auto kNameOf = [](const auto& item) -> const std::string& { return item.name(); };
inline constexpr auto kENameOf = [](const auto& item) -> const std::string& { return item.ename(); };
