/*
 * Combines the cipher with file access and reports file outcomes through callbacks. Plain texts go
 * to disk as UTF-16; the secure variants encrypt before the plain write and decrypt after the
 * plain read. Set the key material before using a secure variant or the string functions, because
 * the cipher is an empty optional until then.
 */
#include "game/frame/storage/HalvEncryptionManager.h"

#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/device/Files.h"
#include "game/frame/util/TextEncoding.h"

namespace brix {
namespace {

using FileResult = HalvEncryptionManager::FileResult;

std::string PathOf(const std::string& fileName) {
    return Files::InDataFolder(fileName + ".text");
}

FileResult WriteText(const std::string& path, std::string_view text) {
    try {
        Files::WriteAtomically(path, TextEncoding::ToUtf16(text));
        return {.success = true, .fileExists = true};
    } catch (const std::exception& failure) {
        return {.error = std::string(failure.what()) + ":Timeout", .fileExists = Files::Exists(path)};
    }
}

FileResult ReadText(const std::string& path) {
    // `fileExists` stays false here, which is how a callback tells a missing file from one that
    // was read.
    if (!Files::Exists(path)) return {.success = true};
    const auto bytes = Files::Read(path);
    if (!bytes) return {.error = "Could not read " + path, .fileExists = true};
    return {.success = true, .fileExists = true, .text = TextEncoding::FromUtf16(*bytes)};
}

}  // namespace

HalvEncryptionManager& HalvEncryptionManager::SetSecurityForEncription(std::string_view IV, std::string_view KEY,
                                                                       int BlockSize, int KeySize) {
    // `Init` throws before the assignment happens, so unsuitable key material leaves the previous
    // cipher in place.
    aesEncDec = AesEncDec(IV, KEY, BlockSize, KeySize).Init();
    return *this;
}

std::string HalvEncryptionManager::DecryptString(std::string_view data) const {
    std::string ignored;
    return TryDecryptString(data, ignored);
}

std::string HalvEncryptionManager::TryDecryptString(std::string_view data, std::string& error) const {
    error.clear();
    try {
        if (data.empty()) throw std::runtime_error("Data is nill");
        // With no cipher set, `value()` throws `std::bad_optional_access`. That is not a
        // `std::runtime_error`, so it passes the handler below and reaches the caller, as does the
        // `std::invalid_argument` of `Init`.
        return aesEncDec.value().Decrypt(data);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return {};
    }
}

// The parameters are taken by value so that the coroutine owns them across the suspension; a
// reference could outlive the caller's object.
Task HalvEncryptionManager::FileWriteAsync(std::string fileName, std::string text, FileCallback action) {
    const FileResult result = WriteText(PathOf(fileName), text);
    co_await NextFrame();
    action(result);
}

void HalvEncryptionManager::FileWriteSecureAsync(const std::string& fileName, std::string_view text,
                                                 FileCallback action) const {
    // Encryption runs within this call, so its exceptions reach the caller directly and no write
    // is started.
    FileWriteAsync(fileName, EncryptString(text), std::move(action));
}

Task HalvEncryptionManager::FileReadAsync(std::string fileName, FileCallback action) {
    const FileResult result = ReadText(PathOf(fileName));
    co_await NextFrame();
    action(result);
}

void HalvEncryptionManager::FileReadSecureAsync(const std::string& fileName, FileCallback action) const {
    // The callback captures a copy of the manager. It can therefore run after this object is gone,
    // and a key set in the meantime does not affect a read already under way.
    FileReadAsync(fileName, Unowned([cipher = *this, action = std::move(action)](FileResult result) {
                      // A missing file or a failed read skips decryption and is passed on
                      // unchanged. When decryption fails, `success` becomes false while
                      // `fileExists` stays true.
                      if (result.success && result.fileExists) {
                          result.text = cipher.TryDecryptString(result.text, result.error);
                          result.success = result.error.empty();
                      }
                      action(result);
                  }));
}

}  // namespace brix
