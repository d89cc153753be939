#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Template.h"

namespace brix {

struct AssetRequest;

/// One load or instantiation. It completes on a later frame, in request order, after the scene unloads of its frame.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetRequest> request) : request(std::move(request)) {}

    /// False for an empty or released handle.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;
    /// Runs when the request ends, however it ends; at once if it has.
    void OnDone(Action<const AssetHandle&> action) const;

    /// The loaded asset, or null.
    template <class T>
    const T* Asset() const {
        return std::any_cast<T>(Value());
    }
    Ref<GameObject> Instance() const;
    /// Destroys the instance, if there is one. A request that is still running then fails.
    void Release() const;

private:
    const std::any* Value() const;

    std::shared_ptr<AssetRequest> request;
};

/// The files of the assets folder, and assets by key.
namespace Assets {

/// The absolute path of a file in the assets folder, which lies in or above the program's own folder.
std::string Path(std::string_view file);
bool Exists(std::string_view file);
/// Throws, naming the file, when it cannot be read.
std::string Read(std::string_view file);

/// Makes a value loadable by key. A Template can also be instantiated.
void Register(std::string key, std::any asset, std::string label = "Prefab");
bool IsRegistered(std::string_view key);
std::vector<std::string> KeysWithLabel(std::string_view label);

/// Succeeds with what is registered under `key`, of whatever type.
AssetHandle LoadAny(std::string_view key);
/// Succeed when the file exists.
AssetHandle Load(const Sprite& sprite);
AssetHandle Load(const Texture& texture);
AssetHandle Load(const AudioClip& clip);
/// Fails when `key` names no Template, or when the parent is destroyed meanwhile.
AssetHandle Instantiate(std::string_view key, GameObject* parent);

}  // namespace Assets

}  // namespace brix
