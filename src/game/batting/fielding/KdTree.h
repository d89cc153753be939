#pragma once

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace brix {

/// An unbalanced kd-tree over objects that have a `Position()`, which also keeps them in insertion order. Positions are
/// read when needed and never stored, so the tree's shape fits only the places of its last build.
template <class T>
class KdTree {
public:
    using Item = Ref<T>;

    /// `just2D` splits and measures on x and z only.
    explicit KdTree(bool just2D) : just2D(just2D) {}

    int Count() const { return static_cast<int>(items.size()); }
    /// Throws when `key` is out of range.
    Item operator[](int key) const { return items.at(key); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::vector<Item> ToList() const { return items; }

    /// Running averages of the nodes that a search visits and of the level of the node that it finds.
    float AverageSearchLength() const { return averageSearchLength; }
    float AverageSearchDeep() const { return averageSearchDeep; }

    void Add(Item item) {
        const int added = Count();
        int level = 0;
        for (int parent = items.empty() ? kNone : 0; parent != kNone; ++level) {
            const bool goesLeft = SplitValue(item->Position(), level) < SplitValue(items[parent]->Position(), level);
            int& child = goesLeft ? nodes[parent].left : nodes[parent].right;
            parent = child;
            if (child == kNone) child = added;
        }
        items.push_back(item);
        nodes.push_back({level});
    }

    void AddAll(const std::vector<Item>& list) {
        for (const Item& item : list) Add(item);
    }

    template <class Match>
    Item Find(Match match) const {
        for (const Item& item : items) {
            if (match(item)) return item;
        }
        return {};
    }

    template <class Match>
    KdTree FindAll(Match match) const {
        KdTree found(just2D);
        for (const Item& item : items) {
            if (match(item)) found.Add(item);
        }
        return found;
    }

    template <class Match>
    int CountAll(Match match) const {
        int count = 0;
        for (const Item& item : items) count += match(item) ? 1 : 0;
        return count;
    }

    /// Throws when `index` is out of range.
    void RemoveAt(int index) {
        items.erase(items.begin() + (&items.at(index) - items.data()));
        UpdatePositions();
    }

    template <class Match>
    void RemoveAll(Match match) {
        std::erase_if(items, match);
        UpdatePositions();
    }

    void Clear() {
        items.clear();
        nodes.clear();
    }

    /// Rebuilds the tree for the items' present places.
    void UpdatePositions() {
        const std::vector<Item> list = items;
        Clear();
        AddAll(list);
    }

    /// The same, at most `rate` times a second.
    void UpdatePositions(float rate) {
        if (Time::Now() - lastUpdate < 1 / rate) return;
        lastUpdate = Time::Now();
        UpdatePositions();
    }

    /// Absent when the tree is empty or no distance is finite.
    Item FindClosest(Vector3 position) {
        open.clear();
        if (items.empty()) return {};
        open.push_back(0);
        float bestDistance = std::numeric_limits<float>::max();
        int best = kNone;
        for (std::size_t read = 0; read < open.size(); ++read) {
            const int index = open[read];
            const Node& node = nodes[index];
            const Vector3 place = items[index]->Position();
            if (const float distance = SquaredDistance(position, place); distance < bestDistance) {
                bestDistance = distance;
                best = index;
            }
            const float gap = SplitValue(position, node.level) - SplitValue(place, node.level);
            const int nearChild = gap < 0 ? node.left : node.right;
            const int farChild = gap < 0 ? node.right : node.left;
            if (nearChild != kNone) open.push_back(nearChild);
            if (farChild != kNone && gap * gap < bestDistance) open.push_back(farChild);
        }
        if (best == kNone) return {};
        Average(averageSearchLength, static_cast<int>(open.size()));
        Average(averageSearchDeep, nodes[best].level);
        return items[best];
    }

    /// The items that the search for the closest one visits, in that order.
    std::vector<Item> FindClose(Vector3 position) {
        FindClosest(position);
        std::vector<Item> visited;
        for (const int index : open) visited.push_back(items[index]);
        return visited;
    }

private:
    static constexpr int kNone = -1;

    /// Of the item with the same index.
    struct Node {
        int level = 0;
        int left = kNone;
        int right = kNone;
    };

    static void Average(float& average, int sample) {
        constexpr float kWindow = 100;
        average = (average * (kWindow - 1) + static_cast<float>(sample)) / kWindow;
    }

    float SplitValue(Vector3 position, int level) const {
        if (just2D) return level % 2 == 0 ? position.x : position.z;
        const float axes[] = {position.x, position.y, position.z};
        return axes[level % 3];
    }

    float SquaredDistance(Vector3 a, Vector3 b) const { return (just2D ? (a - b).WithY(0) : a - b).LengthSquared(); }

    bool just2D;
    std::vector<Item> items;
    std::vector<Node> nodes;
    /// The search queue, kept so that searches do not allocate.
    std::vector<int> open;
    double lastUpdate = -std::numeric_limits<double>::infinity();
    float averageSearchLength = 0;
    float averageSearchDeep = 0;
};

}  // namespace brix
