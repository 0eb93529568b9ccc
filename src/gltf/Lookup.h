#pragma once

// A document's references come straight from the file. These follow one, giving null when it leads nowhere.

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace gltf {

template <class Record>
[[nodiscard]] const Record* lookUp(const std::map<std::string, Record>& records, const std::string& id) {
    const auto entry = records.find(id);
    return entry == records.end() ? nullptr : &entry->second;
}

template <class Record>
[[nodiscard]] const Record* lookUp(const std::vector<Record>& records, int index) {
    return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[index] : nullptr;
}

/// The numbers as a vector; `fallback` if the file gave too few.
template <class Vector>
[[nodiscard]] Vector vectorOr(const std::vector<double>& numbers, Vector fallback) {
    if (numbers.size() >= Vector::num_components) std::copy_n(numbers.begin(), Vector::num_components, fallback.ptr());
    return fallback;
}

}  // namespace gltf
