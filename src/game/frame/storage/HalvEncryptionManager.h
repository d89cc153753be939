#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Action.h"
#include "game/frame/storage/AesEncDec.h"

namespace brix {

/// Encrypts and decrypts texts, and keeps plain or encrypted texts in files named "<name>.text" in the data folder.
class HalvEncryptionManager {
public:
    /// `error` is empty on success.
    struct FileResult {
        bool success = false;
        std::string error;
        bool fileExists = false;
        std::string text;
    };
    using FileCallback = Action<const FileResult&>;

    /// Throws for key material that does not fit AES.
    HalvEncryptionManager& SetSecurityForEncription(std::string_view IV, std::string_view KEY, int BlockSize,
                                                    int KeySize);

    std::string EncryptString(std::string_view data) const { return aesEncDec.value().Encrypt(data); }
    /// Empty when `data` does not decrypt.
    std::string DecryptString(std::string_view data) const;
    /// The same, but says why in `error`, which is left empty on success.
    std::string TryDecryptString(std::string_view data, std::string& error) const;

    /// For records with a `ToJson()` member and a static `FromJson(text)` that throws.
    template <class T>
    static std::string ToJson(const T& item) {
        return item.ToJson();
    }
    template <class T>
    static std::optional<T> FromJson(const std::string& item, std::string& error) {
        error.clear();
        try {
            return T::FromJson(item);
        } catch (const std::exception& failure) {
            error = failure.what();
            return std::nullopt;
        }
    }

    /// These call back on a later frame. A missing file reads as a success that has no file.
    static Task FileWriteAsync(std::string fileName, std::string text, FileCallback action);
    void FileWriteSecureAsync(const std::string& fileName, std::string_view text, FileCallback action) const;
    static Task FileReadAsync(std::string fileName, FileCallback action);
    void FileReadSecureAsync(const std::string& fileName, FileCallback action) const;

private:
    std::optional<AesEncDec> aesEncDec;
};

}  // namespace brix
