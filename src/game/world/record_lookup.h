#pragma once

#include <string>
#include <vector>

namespace game {

// The first record of `list` whose `field` equals key (ordinal, case-sensitive), or null.
template <typename Record>
[[nodiscard]] Record* FindRecord(std::vector<Record>& list, std::string Record::*field, const std::string& key) {
    for (Record& record : list) {
        if (record.*field == key) {
            return &record;
        }
    }
    return nullptr;
}

// The first record under key, or a new one appended with only its key set.
template <typename Record>
[[nodiscard]] Record& FindOrAddRecord(std::vector<Record>& list, std::string Record::*field, const std::string& key) {
    if (Record* found = FindRecord(list, field, key)) {
        return *found;
    }
    Record& added = list.emplace_back();
    added.*field = key;
    return added;
}

} // namespace game
