/*
 * Stores single typed values in the device's preferences, either as they are or encrypted. The
 * plain setters write and then save, with bool going through the int form. The secure setters turn
 * a value into text, encrypt it and store the result as a plain string; the secure getters decrypt
 * that string and parse it back. All secure calls share one cipher, which InitSecurePlayerPrefs
 * must supply before the first secure write or the first secure read of a stored value.
 */
#include "game/frame/storage/PlayerPrefWrapper.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/device/Preferences.h"
#include "game/frame/storage/HalvEncryptionManager.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {
namespace {

constexpr char kListSeparator = ',';

// Null until InitSecurePlayerPrefs. Shared ownership keeps the cipher alive for as long as it is
// set here.
std::shared_ptr<const HalvEncryptionManager> encryptionManager;

const HalvEncryptionManager& Cipher() {
    if (!encryptionManager) throw std::logic_error("A secure preference was used before start-up set the cipher");
    return *encryptionManager;
}

/// Nothing when no value is stored.
std::optional<std::string> ReadSecure(const PlayerPrefWrapper::Key& key) {
    const std::string stored = Preferences::GetString(key.name);
    // Blank text counts as not stored, so the getters fall back to their default. The cipher is
    // not touched in that case, so such a read works even before InitSecurePlayerPrefs.
    if (StringExtensions::Trim(stored).empty()) return std::nullopt;
    return Cipher().DecryptString(stored);
}

}  // namespace

void PlayerPrefWrapper::SetPlayerPrefsInt(const Key& key, int value) {
    Preferences::SetInt(key.name, value);
    SavePlayerPrefs();
}

int PlayerPrefWrapper::GetPlayerPrefsInt(const Key& key, int defaultValue) {
    return Preferences::GetInt(key.name, defaultValue);
}

void PlayerPrefWrapper::SetPlayerPrefsBool(const Key& key, bool value) {
    SetPlayerPrefsInt(key, value ? 1 : 0);
}

bool PlayerPrefWrapper::GetPlayerPrefsBool(const Key& key, bool defaultValue) {
    // Only a stored 1 is true: a stored 2 reads as false, even with a default of true.
    return GetPlayerPrefsInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefWrapper::SetPlayerPrefsFloat(const Key& key, float value) {
    Preferences::SetFloat(key.name, value);
    SavePlayerPrefs();
}

float PlayerPrefWrapper::GetPlayerPrefsFloat(const Key& key, float defaultValue) {
    return Preferences::GetFloat(key.name, defaultValue);
}

void PlayerPrefWrapper::SetPlayerPrefsAsString(const Key& key, const std::string& value) {
    Preferences::SetString(key.name, value);
    SavePlayerPrefs();
}

void PlayerPrefWrapper::AddPlayerPrefsStringCollection(const Key& key, const std::string& value) {
    const std::string list = Preferences::GetString(key.name);
    // The first value gets no comma before it: adding "a" and then "b" stores "a,b". A value that
    // itself holds a comma reads back as several items.
    SetPlayerPrefsAsString(key, list.empty() ? value : list + kListSeparator + value);
}

std::vector<std::string> PlayerPrefWrapper::GetPlayerPrefsStringCollectionAsArray(const Key& key) {
    // Starting with one empty item means back() always exists. Each comma opens the next item, so
    // "a,,b" gives "a", "" and "b".
    std::vector<std::string> items(1);
    for (const char c : Preferences::GetString(key.name)) {
        if (c == kListSeparator) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

bool PlayerPrefWrapper::HasKey(const Key& key) {
    return Preferences::HasKey(key.name);
}

void PlayerPrefWrapper::DeletePlayerPrefsKey(const Key& key) {
    Preferences::DeleteKey(key.name);
}

void PlayerPrefWrapper::DeletePlayerPrefs() {
    Preferences::DeleteAll();
}

void PlayerPrefWrapper::SavePlayerPrefs() {
    Preferences::Save();
}

void PlayerPrefWrapper::InitSecurePlayerPrefs(std::shared_ptr<const HalvEncryptionManager> manager) {
    encryptionManager = std::move(manager);
}

void PlayerPrefWrapper::SetSecurePlayerPrefsStrings(const Key& key, std::string_view value) {
    // The encrypted text sits under the same key a plain string would use, so a key must be used
    // either securely or plainly, not both.
    SetPlayerPrefsAsString(key, Cipher().EncryptString(value));
}

void PlayerPrefWrapper::SetSecurePlayerPrefsInt(const Key& key, int value) {
    SetSecurePlayerPrefsStrings(key, std::to_string(value));
}

void PlayerPrefWrapper::SetSecurePlayerPrefsFloat(const Key& key, float value) {
    // The "{}" format writes the shortest text that parses back to the same float, such as "0.1",
    // where std::to_string would stop at six decimals. An infinity is written as "inf", which
    // reads back as 0.
    SetSecurePlayerPrefsStrings(key, fmt::format("{}", value));
}

void PlayerPrefWrapper::SetSecurePlayerPrefsBool(const Key& key, bool value) {
    SetSecurePlayerPrefsInt(key, value ? 1 : 0);
}

std::string PlayerPrefWrapper::GetSecurePlayerPrefsString(const Key& key, const std::string& defaultValue) {
    return ReadSecure(key).value_or(defaultValue);
}

int PlayerPrefWrapper::GetSecurePlayerPrefsInt(const Key& key, int defaultValue) {
    const auto text = ReadSecure(key);
    return text ? StringExtensions::ToInt(*text) : defaultValue;
}

float PlayerPrefWrapper::GetSecurePlayerPrefsFloat(const Key& key, float defaultValue) {
    const auto text = ReadSecure(key);
    return text ? StringExtensions::ToFloat(*text) : defaultValue;
}

bool PlayerPrefWrapper::GetSecurePlayerPrefsBool(const Key& key, bool defaultValue) {
    return GetSecurePlayerPrefsInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace brix
