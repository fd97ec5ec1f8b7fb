#pragma once
// DES in CBC mode with PKCS#7 padding, over nettle. nettle pads nothing, so the
// padding is added here and checked strictly on the way back. DES stays only
// because a stored file format needs it; it is no protection worth the name.
#include <nettle/des.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DesCbc {
public:
    static constexpr std::size_t BlockSize = DES_BLOCK_SIZE;

    // A cipher for an 8-byte key and an 8-byte initialisation vector; empty with a
    // reason in `error` when a length is wrong or the key is a weak DES key.
    static std::optional<DesCbc> Create(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::string& error);
    static std::optional<DesCbc> Create(std::string_view key, std::string_view iv, std::string& error);

    // Always a whole number of blocks, at least one.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    // Empty with a reason when the length is no whole number of blocks or the
    // padding is not PKCS#7.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher, std::string& error) const;

private:
    DesCbc() = default;

    des_ctx context_{};
    std::array<std::uint8_t, BlockSize> iv_{};
};

} // namespace engine
