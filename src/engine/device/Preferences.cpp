/*
 * Keeps all preferences as one flat JSON object in the engine state, loaded when the store is
 * made. Setters change memory only and mark it changed; Save then writes the whole object. Between
 * HoldPreferenceSaves and SavePreferences a call to Save does nothing, and the changes wait for
 * SavePreferences. After a failed write SavePreferences also waits until retryAt, whereas a direct
 * Save outside the hold tries at once.
 */
#include "engine/device/Preferences.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/core/LoopPhases.h"
#include "engine/core/LoopState.h"
#include "engine/device/Files.h"

namespace brix {
namespace {

using nlohmann::json;

constexpr double kRetrySeconds = 2;

// A single boolean, null, array or nested object makes the whole file count as damaged.
bool IsFlatObject(const json& document) {
    return document.is_object() && std::all_of(document.begin(), document.end(), [](const json& value) {
               return value.is_number() || value.is_string();
           });
}

/// Without its preferences the next start counts as a first one and would overwrite the saves, so they go aside too:
/// first, in case the process dies half way.
void SetAsideWithSaves(const std::string& path) {
    // The names are gathered before any renaming, because it is unspecified whether a directory
    // iterator shows changes made to the folder during the walk.
    std::vector<std::string> saves;
    for (const auto& file : std::filesystem::directory_iterator(Loop().config.dataFolder)) {
        if (file.path().extension() == ".dat") saves.push_back(file.path());
    }
    for (const std::string& save : saves) Files::SetAside(save);
    Files::SetAside(path);
}

struct Store {
    Store() {
        // Without a data folder the path stays empty, and Save then writes nothing: values last
        // only in memory.
        if (Loop().config.dataFolder.empty()) return;
        path = Files::InDataFolder("preferences.json");
        if (!Files::Exists(path)) return;
        // With exceptions turned off, bad JSON parses to a discarded value, which is no object. An
        // unreadable file reads as empty text and ends the same way.
        json document = json::parse(Files::Read(path).value_or(""), nullptr, false);
        if (IsFlatObject(document)) {
            values = std::move(document);
        } else {
            SetAsideWithSaves(path);
        }
    }

    const json& Get(std::string_view key) const {
        // A null passes none of the getters' type checks, so a missing key leads to their
        // fallback.
        static const json kMissing;
        const auto found = values.find(key);
        return found == values.end() ? kMissing : *found;
    }

    void Set(std::string_view key, json value) {
        json& stored = values[std::string(key)];
        // To json the integer 1 equals the float 1.0. Without the second test, SetFloat over a
        // stored integer 1 would change nothing, and GetFloat would go on giving its fallback.
        if (stored == value && stored.is_number_float() == value.is_number_float()) return;
        stored = std::move(value);
        isChanged = true;
    }

    std::string path;
    json values = json::object();
    bool isChanged = false;
    bool isHeld = false;
    bool isFailing = false;
    double retryAt = 0;
};

Store& State() {
    return EngineState<Store>();
}

}  // namespace

void phases::HoldPreferenceSaves() {
    State().isHeld = true;
}

void phases::SavePreferences() {
    State().isHeld = false;
    if (Loop().realTime >= State().retryAt) Preferences::Save();
}

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    const json& value = State().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const json& value = State().Get(key);
    // A whole float is written as "1.0", so it is still a float after loading.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const json& value = State().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool HasKey(std::string_view key) {
    return !State().Get(key).is_null();
}

void SetInt(std::string_view key, int value) {
    State().Set(key, value);
}
// JSON has no way to write a number that is not finite.
void SetFloat(std::string_view key, float value) {
    State().Set(key, std::isfinite(value) ? value : 0.0F);
}
void SetString(std::string_view key, std::string_view value) {
    State().Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (State().values.erase(std::string(key)) > 0) State().isChanged = true;
}

void DeleteAll() {
    State().values = json::object();
    State().isChanged = true;
}

void Save() {
    Store& store = State();
    if (store.isHeld || !store.isChanged || store.path.empty()) return;
    try {
        // Text that is not valid UTF-8 gets replacement characters. The strict handler would throw
        // json's own exception, which the catch below does not take.
        Files::WriteAtomically(store.path, store.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
        store.isChanged = false;
        store.isFailing = false;
    } catch (const std::system_error&) {
        // Only the first failure in a row is reported; a success clears the flag. isChanged stays
        // set, so the changes are still there to be written on the next try.
        if (!std::exchange(store.isFailing, true)) Diagnostics::ReportCurrentException("preferences");
        store.retryAt = Loop().realTime + kRetrySeconds;
    }
}

}  // namespace Preferences

}  // namespace brix
