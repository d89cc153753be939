#pragma once

#include <string>
#include <string_view>

/// Persistent integers, floats and texts by key, in preferences.json. A key that is missing or holds another type reads
/// as the fallback. Changes are written together at the end of their frame.
namespace brix::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes: now, or during a frame at its end. A failed write is reported once and tried again later.
void Save();

}  // namespace brix::Preferences
