/*
 * Encrypts and decrypts byte buffers with DES in CBC mode and PKCS#7 padding, using nettle. Create
 * checks the key and the initialisation vector and prepares the key schedule once; the resulting
 * object can then serve many calls. Each call starts from the same stored vector, so messages do
 * not depend on one another.
 */
#include "engine/crypto/DesCbc.h"

#include <nettle/cbc.h>

namespace engine {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::optional<DesCbc> DesCbc::Create(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                     std::string& error)
{
    // des_set_key takes a bare pointer and reads eight bytes, so the length has to be checked
    // first.
    if (key.size() != DES_KEY_SIZE) {
        error = "the DES key is not 8 bytes long";
        return std::nullopt;
    }
    if (iv.size() != BlockSize) {
        error = "the DES initialisation vector is not 8 bytes long";
        return std::nullopt;
    }
    DesCbc cipher;
    // nettle ignores the parity bits and answers 0 for the weak and semi-weak keys.
    if (des_set_key(&cipher.context_, key.data()) == 0) {
        error = "the DES key is a weak key";
        return std::nullopt;
    }
    std::copy(iv.begin(), iv.end(), cipher.iv_.begin());
    return cipher;
}

std::optional<DesCbc> DesCbc::Create(std::string_view key, std::string_view iv, std::string& error)
{
    return Create(Bytes(key), Bytes(iv), error);
}

std::vector<std::uint8_t> DesCbc::Encrypt(std::span<const std::uint8_t> plain) const
{
    // Between 1 and 8: 13 bytes get three bytes of value 3, and 16 bytes get a full block of
    // eights, so Decrypt has padding to read in either case.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    std::vector<std::uint8_t> buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), padding, static_cast<std::uint8_t>(padding));

    // nettle overwrites the vector with the last cipher block, so it works on a copy.
    auto iv = iv_;
    cbc_encrypt(&context_, reinterpret_cast<nettle_cipher_func*>(des_encrypt), BlockSize, iv.data(), buffer.size(),
                buffer.data(), buffer.data());
    return buffer;
}

std::optional<std::vector<std::uint8_t>> DesCbc::Decrypt(std::span<const std::uint8_t> cipher,
                                                         std::string& error) const
{
    // Refusing empty input also guarantees that buffer.back() below has a byte to read.
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        error = "the cipher text is not a whole number of DES blocks";
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(cipher.size());
    auto iv = iv_;
    cbc_decrypt(&context_, reinterpret_cast<nettle_cipher_func*>(des_decrypt), BlockSize, iv.data(), cipher.size(),
                buffer.data(), cipher.data());

    // The last byte gives the count, and that many bytes must repeat it: an ending of 3 3 3 loses
    // three bytes, while 2 3 3 is refused. The limit of one block keeps the loop inside the
    // buffer.
    const std::uint8_t padding = buffer.back();
    bool valid = padding >= 1 && padding <= BlockSize;
    for (std::size_t i = 0; valid && i < padding; ++i)
        valid = buffer[buffer.size() - 1 - i] == padding;
    if (!valid) {
        error = "the deciphered text has no valid PKCS#7 padding";
        return std::nullopt;
    }
    buffer.resize(buffer.size() - padding);
    return buffer;
}

} // namespace engine
