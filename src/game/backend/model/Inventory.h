#pragma once

#include <vector>

namespace brix {

/// The jerseys that the player owns. None is ever taken away.
struct Inventory {
    std::vector<int> Jersey;
    int selectedJerseyId = 0;

    void SetAllJersey(const std::vector<int>& ids, int selectedId) {
        selectedJerseyId = selectedId;
        for (const int id : ids) SetJersey(id);
    }

    void SetJersey(int id) {
        for (const int owned : Jersey) {
            if (owned == id) return;
        }
        Jersey.push_back(id);
    }

    std::vector<int> GetAllJersey() const { return Jersey; }
    int GetSelectedJerseyId() const { return selectedJerseyId; }
};

}  // namespace brix
