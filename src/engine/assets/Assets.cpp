/*
 * Serves the files of the assets folder and a registry of values by key, and answers loads and
 * instantiations on a later frame. A request is enqueued with its value already looked up;
 * CompleteAssetRequests takes requests from the front, fulfils them, marks them done and runs
 * their callbacks. Handles share the request with the queue, so releasing one copy of a handle
 * affects the others. Path, Exists and Read work at once.
 */
#include "engine/assets/Assets.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/core/FatalError.h"
#include "engine/core/LoopPhases.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/scene/GameObject.h"

namespace brix {

struct AssetRequest {
    std::any value;
    bool isInstantiation = false;
    // Tells a parent that was destroyed meanwhile from one that was not asked for, as both leave
    // `parent` null.
    bool hasParent = false;
    Ref<GameObject> parent;
    Ref<GameObject> instance;
    std::int64_t frame = 0;
    bool isDone = false;
    bool succeeded = false;
    bool isReleased = false;
    Signal<const AssetHandle&> done;
};

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::any asset;
    std::string label;
};

struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::shared_ptr<AssetRequest>> requests;
};

Library& State() {
    return EngineState<Library>();
}

// The nearest folder wins, and the root itself is not tried: for /opt/game/bin/app the search
// covers /opt/game/bin, /opt/game and /opt.
fs::path FindAssetsFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    }
    throw std::runtime_error("no assets folder beside or above " + program.string());
}

std::any Registered(std::string_view key) {
    const auto found = State().entries.find(key);
    return found == State().entries.end() ? std::any() : found->second.asset;
}

std::shared_ptr<AssetRequest> Enqueue(std::any value) {
    auto request = std::make_shared<AssetRequest>();
    request->value = std::move(value);
    request->frame = Time::FrameCount();
    State().requests.push_back(request);
    return request;
}

// Yields the key object itself, not the file's contents. The file is looked for now, though the
// result is reported later.
template <class T>
AssetHandle LoadFile(const T& asset) {
    return AssetHandle(Enqueue(Assets::Exists(asset.File()) ? std::any(asset) : std::any()));
}

bool Fulfil(AssetRequest& request) {
    if (request.isReleased) return false;
    if (!request.isInstantiation) return request.value.has_value();
    const auto* recipe = std::any_cast<Template>(&request.value);
    if (!recipe || (request.hasParent && !request.parent)) return false;
    // A Release made during this call finds no instance yet, as the assignment comes after it;
    // hence the check below.
    request.instance = Instantiate(*recipe, request.parent.Get());
    // The instance's own hooks may have released the request.
    if (request.isReleased) request.instance->Destroy();
    return !request.isReleased;
}

/// Our sounds are plain PCM with the usual 44-byte header.
float ReadWaveLength(const std::string& path) {
    constexpr std::streamoff kByteRateOffset = 28;
    constexpr std::uintmax_t kHeaderSize = 44;
    std::uint32_t byteRate = 0;
    std::ifstream file(path, std::ios::binary);
    file.seekg(kByteRateOffset).read(reinterpret_cast<char*>(&byteRate), sizeof byteRate);
    if (!file || byteRate == 0) throw FatalError("cannot read the sound " + path);
    // The byte rate is the sound data of one second: 176444 bytes at 88200 a second give 176400 /
    // 88200 = 2 seconds.
    return static_cast<float>(fs::file_size(path) - kHeaderSize) / static_cast<float>(byteRate);
}

}  // namespace

void phases::CompleteAssetRequests() {
    auto& requests = State().requests;
    // Requests stand in frame order, so the front one decides. Those made by hooks and callbacks
    // during this loop carry the present frame and wait for a later one.
    while (!requests.empty() && requests.front()->frame < Time::FrameCount()) {
        // Held and taken out first, because the code run below may add to the list.
        const auto request = requests.front();
        requests.erase(requests.begin());
        Guarded("asset request", [&request] { request->succeeded = Fulfil(*request); });
        // Set before the callbacks, so that an OnDone called by one of them runs at once instead
        // of joining a signal already emptied.
        request->isDone = true;
        Guarded("asset callback", [&request] { std::exchange(request->done, {})(AssetHandle(request)); });
    }
}

// Reads the file once per key. A failed read throws before anything is stored, so the next call
// tries again.
float AudioClip::Length() const {
    static std::map<std::string, float> lengths;
    if (key.empty()) return 0;
    if (!lengths.contains(key)) lengths.emplace(key, ReadWaveLength(Assets::Path(File())));
    return lengths.at(key);
}

bool AssetHandle::IsValid() const {
    return request && !request->isReleased;
}
bool AssetHandle::IsDone() const {
    return request && request->isDone;
}
bool AssetHandle::Succeeded() const {
    return IsValid() && request->succeeded;
}
Ref<GameObject> AssetHandle::Instance() const {
    return request ? request->instance : nullptr;
}
// Points into the request, so it must not be used after the last handle is gone.
const std::any* AssetHandle::Value() const {
    return Succeeded() ? &request->value : nullptr;
}

void AssetHandle::OnDone(Action<const AssetHandle&> action) const {
    if (request && !request->isDone) {
        request->done.Add(std::move(action));
    } else {
        action(*this);
    }
}

// On a running request this just sets the flag: Fulfil then fails, and the callbacks still run.
void AssetHandle::Release() const {
    if (!request) return;
    request->isReleased = true;
    if (request->instance) request->instance->Destroy();
}

namespace Assets {

std::string Path(std::string_view file) {
    static const fs::path folder = FindAssetsFolder();
    return folder / file;
}

bool Exists(std::string_view file) {
    return Files::Exists(Path(file));
}

std::string Read(std::string_view file) {
    auto bytes = Files::Read(Path(file));
    if (!bytes) throw FatalError("cannot read the asset " + Path(file));
    return std::move(*bytes);
}

// A second registration under a key replaces the first, label included. Requests already made keep
// the value they copied.
void Register(std::string key, std::any asset, std::string label) {
    State().entries[std::move(key)] = {std::move(asset), std::move(label)};
}

bool IsRegistered(std::string_view key) {
    return State().entries.contains(key);
}

std::vector<std::string> KeysWithLabel(std::string_view label) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : State().entries) {
        if (entry.label == label) keys.push_back(key);
    }
    return keys;
}

AssetHandle LoadAny(std::string_view key) {
    return AssetHandle(Enqueue(Registered(key)));
}
AssetHandle Load(const Sprite& sprite) {
    return LoadFile(sprite);
}
AssetHandle Load(const Texture& texture) {
    return LoadFile(texture);
}
AssetHandle Load(const AudioClip& clip) {
    return LoadFile(clip);
}

AssetHandle Instantiate(std::string_view key, GameObject* parent) {
    const auto request = Enqueue(Registered(key));
    request->isInstantiation = true;
    request->hasParent = parent != nullptr;
    request->parent = parent;
    return AssetHandle(request);
}

}  // namespace Assets

}  // namespace brix
