/*
 * Keeps one static search tree for the whole program, so callers share it without an object.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/batting/fielding/KdTree.h"

namespace brix {

/// The nearest-fielder search of the current match.
class KdtreeHandler {
public:
    KdtreeHandler() = delete;

    // Emptying the tree first keeps fielders of an earlier call out of the search, so this can run
    // again with a new list.
    static void InitKdTree(const std::vector<Ref<GameObject>>& fielderTransforms) {
        enemyKdTree.Clear();
        enemyKdTree.AddAll(fielderTransforms);
    }
    static Ref<GameObject> GetNearestEnemy(Vector3 ball3Position) { return enemyKdTree.FindClosest(ball3Position); }
    static void RemoveTransformFromKdTree(int index) { enemyKdTree.RemoveAt(index); }
    static void AddTransformToKdTree(Ref<GameObject> wicketKeeperTransform) { enemyKdTree.Add(wicketKeeperTransform); }

private:
    static inline KdTree<GameObject> enemyKdTree{false};
};

}  // namespace brix
