/*
 * Turns engine callbacks into lines of text that tests compare as exact lists, and lets a test run
 * its own code inside three of them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace brix {

using Log = std::vector<std::string>;

/// Writes the hooks that it gets into a log, as "<object> <hook>".
class Probe : public Component {
public:
    explicit Probe(Log& log) : log(log) {}

    std::function<void()> onUpdate;
    std::function<void(Collider&)> onEnter;
    std::function<void()> onIK;

private:
    // Copies the text at once, because callers pass views of temporary strings.
    void Note(std::string_view hook) { log.push_back(gameObject->name + " " + std::string(hook)); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAnimationEvent(std::string_view name) override { Note(name); }
    void OnTriggerExit(Collider& other) override { Note("leaves " + other.gameObject->name); }
    void OnCollisionEnter(const Collision& collision) override { Note("hits " + collision.other.gameObject->name); }
    void OnTriggerEnter(Collider& other) override {
        // Logged before the handler runs, so whatever the handler causes comes later in the log.
        Note("enters " + other.gameObject->name);
        if (onEnter) onEnter(other);
    }
    // Leaves no line, since one per frame would swamp the exact lists.
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnAnimatorIK() override {
        if (onIK) onIK();
    }

    // Held by reference, so the log must outlive the probe, including its destroy hook.
    Log& log;
};

}  // namespace brix
