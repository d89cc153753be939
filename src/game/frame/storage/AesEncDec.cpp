/*
 * Encrypts text into Base64 and turns such text back, with OpenSSL doing the cipher work.
 * `Encrypt` runs ASCII conversion, `Transform` and Base64 encoding; `Decrypt` takes the reverse
 * path and ends by replacing bytes outside ASCII. Both directions share `Transform`, which
 * validates the settings through `Init` on each call, so an object built with unsuitable settings
 * fails at its first use at the latest.
 */
#include "game/frame/storage/AesEncDec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/frame/util/TextEncoding.h"

namespace brix {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::size_t keyBits) {
    switch (keyBits) {
        case 128: return EVP_aes_128_cbc();
        case 192: return EVP_aes_192_cbc();
        case 256: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::string ToBase64(std::string_view bytes) {
    // Every started group of three bytes becomes four characters, and `EVP_EncodeBlock` also
    // writes a closing NUL. For 16 bytes that is 6 * 4 + 1 = 25, and the returned length of 24
    // then cuts the NUL off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view input) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(input);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Without padding the search returns `npos`, which `min` turns into the text's length, leaving
    // `padding` empty.
    const std::size_t digits = std::min(text.find_first_not_of(kAlphabet), text.size());
    const std::string_view padding = std::string_view(text).substr(digits);
    // Whatever follows the digits must be nothing, "=" or "==". A text such as "AB=C" fails
    // because its remainder is "=C".
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw std::runtime_error("The text is not Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // `EVP_DecodeBlock` decodes padding as zero bytes and counts them. A text of 24 characters
    // ending in "==" gives 18 bytes, of which the last 2 are dropped here.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace

AesEncDec::AesEncDec(std::string_view iv, std::string_view key, int blockSize, int keySize)
    : IV(TextEncoding::ToAscii(iv)), KEY(TextEncoding::ToAscii(key)), BlockSize(blockSize), KeySize(keySize) {}

const AesEncDec& AesEncDec::Init() const {
    if (BlockSize != kBlockBytes * kBitsPerByte) throw std::invalid_argument("IV_SIZE must be 128");
    if (!CipherFor(KeySize)) throw std::invalid_argument("KEY_SIZE must be 128, 192 or 256");
    // `Transform` picks the cipher from the key's length and not from `KeySize`: 16 characters
    // select the 128-bit cipher.
    if (!CipherFor(KEY.size() * kBitsPerByte)) throw std::invalid_argument("KEY must have 16, 24 or 32 characters");
    if (IV.size() != kBlockBytes) throw std::invalid_argument("IV must have 16 characters");
    return *this;
}

std::string AesEncDec::Encrypt(std::string_view data) const {
    return ToBase64(Transform(TextEncoding::ToAscii(data), true));
}

std::string AesEncDec::Decrypt(std::string_view encrypted) const {
    std::string text = Transform(FromBase64(encrypted), false);
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

std::string AesEncDec::Transform(std::string_view input, bool encrypt) const {
    Init();  // OpenSSL reads the key and the vector without a length.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = CipherFor(KEY.size() * kBitsPerByte);
    // Encryption pads with 1 to 16 bytes, so one extra block is always enough: 20 bytes grow to 32
    // and the buffer has 36.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. `EVP_CipherFinal_ex` must write behind the `body`
    // bytes already produced; when decrypting, it also checks the padding, which is how an
    // incomplete block or, usually, a wrong key shows up.
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(KEY), Bytes(IV), encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
        throw std::runtime_error(encrypt ? "The text could not be encrypted" : "The data has a bad length or padding");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace brix
