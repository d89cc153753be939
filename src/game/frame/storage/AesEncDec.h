#pragma once

#include <string>
#include <string_view>

namespace brix {

/// AES in CBC mode with PKCS#7 padding, from ASCII text to Base64 text and back. The initialisation vector is fixed and
/// nothing is authenticated: it keeps a player from editing a value by hand, and no more.
class AesEncDec {
public:
    AesEncDec(std::string_view iv, std::string_view key, int blockSize, int keySize);

    /// Throws `std::invalid_argument`, naming the setting, unless the key material fits AES.
    const AesEncDec& Init() const;

    /// A character above code 127 is stored as "?".
    std::string Encrypt(std::string_view data) const;
    /// Throws `std::runtime_error` for a text that is not Base64 or does not decrypt.
    std::string Decrypt(std::string_view encrypted) const;

private:
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string IV;
    std::string KEY;
    int BlockSize;
    int KeySize;
};

}  // namespace brix
