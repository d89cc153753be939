#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/storage/PlayerPrefKeys.h"

namespace brix {

class HalvEncryptionManager;

struct PlayerPrefsStringKey {
    /// Follows the account's id in the key of a team configuration that has not been sent yet.
    static constexpr char TeamConfigurationString[] = "TeamConfigurationKey";
};

/// The game's front to the device's preferences. Every setter saves at once; a deletion is saved with the frame.
class PlayerPrefWrapper {
public:
    /// A `PlayerPrefKeys` member, or a text for values kept per account.
    struct Key {
        Key(PlayerPrefKeys key) : name(ToString(key)) {}
        Key(std::string name) : name(std::move(name)) {}
        Key(const char* name) : name(name) {}

        std::string name;
    };

    PlayerPrefWrapper() = delete;

    static void SetPlayerPrefsInt(const Key& key, int value);
    static int GetPlayerPrefsInt(const Key& key, int defaultValue = 0);
    static void SetPlayerPrefsBool(const Key& key, bool value);
    static bool GetPlayerPrefsBool(const Key& key, bool defaultValue = false);
    static void SetPlayerPrefsFloat(const Key& key, float value);
    static float GetPlayerPrefsFloat(const Key& key, float defaultValue = 0);
    static void SetPlayerPrefsAsString(const Key& key, const std::string& value);

    /// The list is stored joined by commas, without escaping.
    static void AddPlayerPrefsStringCollection(const Key& key, const std::string& value);
    /// An empty list reads as one empty text.
    static std::vector<std::string> GetPlayerPrefsStringCollectionAsArray(const Key& key);

    static bool HasKey(const Key& key);
    static void DeletePlayerPrefsKey(const Key& key);
    static void DeletePlayerPrefs();
    static void SavePlayerPrefs();

    /// The secure operations throw until this has been called.
    static void InitSecurePlayerPrefs(std::shared_ptr<const HalvEncryptionManager> manager);
    static void SetSecurePlayerPrefsStrings(const Key& key, std::string_view value);
    static void SetSecurePlayerPrefsInt(const Key& key, int value);
    static void SetSecurePlayerPrefsFloat(const Key& key, float value);
    static void SetSecurePlayerPrefsBool(const Key& key, bool value);
    /// The default stands in for a missing or blank value only: one that does not decrypt reads as empty, or as 0.
    static std::string GetSecurePlayerPrefsString(const Key& key, const std::string& defaultValue = {});
    static int GetSecurePlayerPrefsInt(const Key& key, int defaultValue = 0);
    static float GetSecurePlayerPrefsFloat(const Key& key, float defaultValue = 0);
    static bool GetSecurePlayerPrefsBool(const Key& key, bool defaultValue = false);
};

}  // namespace brix
