#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and crash-safe writes.
namespace brix::Files {

/// The path of a file in this profile's data folder.
std::string InDataFolder(std::string_view name);

/// Makes the folder if need be. Throws std::system_error, naming it, when it cannot be written.
void PrepareFolder(const std::string& path);

bool Exists(const std::string& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
/// Writes a temporary file, syncs it and renames it, so that a kill or a full disk leaves the old content or the new.
/// Throws std::system_error, naming the file.
void WriteAtomically(const std::string& path, std::string_view bytes);
/// Renames an unreadable file to "<name>.damaged", with a number added if that name is taken.
void SetAside(const std::string& path);
void Remove(const std::string& path);

}  // namespace brix::Files
