/*
 * Encrypts and decrypts byte strings in chained blocks of 32 bytes. Both directions expand the key
 * once into 15 round keys, put each block through 14 rounds, and XOR it with the cipher block
 * before it, or with the initial vector for the first. A block lies column by column, so `index %
 * Rows` is a byte's row and `index / Rows` its column; the row shift, the column mix and the key
 * expansion rest on that. The substitution tables are constants, and calls share no changing
 * state.
 */
#include "base/Rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace Base::Rijndael {
namespace {

using Byte = std::uint8_t;
/// Eight columns of four bytes, column by column.
using Block = std::array<Byte, BlockSize>;
using Table = std::array<Byte, 256>;

constexpr std::size_t Rows = 4;
constexpr std::size_t Rounds = 14;
// Columns by which each row moves. These steps belong to a block of eight columns; one of four
// columns takes 0, 1, 2, 3.
constexpr std::array<std::size_t, Rows> RowShifts = {0, 1, 3, 4};

using RoundKeys = std::array<Block, Rounds + 1>;

/// Times x, in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Twice(Byte value) {
    // The bit that leaves at the top comes back as 0x1B: 0x80 becomes 0x100 ^ 0x1B, and the cast
    // keeps 0x1B.
    return static_cast<Byte>(value << 1 ^ (value >> 7) * 0x1B);
}

/// Each byte's inverse in the field, put through the cipher's affine map. Powers of 3 run through the whole field.
constexpr Table MakeSubstitution() {
    constexpr std::size_t Order = 255;
    constexpr Byte AffineConstant = 0x63;
    Table powers{1};
    // Times 3 is the doubled value plus the value itself. The loop runs to 255 inclusive, where
    // the powers come round to 1 again, because the inverse of power 0 is read from there.
    for (std::size_t i = 1; i <= Order; ++i) {
        powers[i] = Twice(powers[i - 1]) ^ powers[i - 1];
    }
    // Zero has no inverse and is no power of 3, so its entry is set here and the loop fills the
    // other 255.
    Table table{AffineConstant};
    for (std::size_t i = 0; i < Order; ++i) {
        // The exponents of a value and its inverse add up to 255. For i = 0 both are 1, and the
        // entry for 1 becomes 0x1F ^ 0x63 = 0x7C.
        const Byte inverse = powers[Order - i];
        table[powers[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                           std::rotl(inverse, 4) ^ AffineConstant;
    }
    return table;
}

// Needs a table in which no value occurs twice; otherwise some entries would stay zero.
constexpr Table Invert(const Table& table) {
    Table inverse{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        inverse[table[i]] = static_cast<Byte>(i);
    }
    return inverse;
}

constexpr Table Substitution = MakeSubstitution();
constexpr Table InverseSubstitution = Invert(Substitution);

/// Up to one block of bytes, filled with zeros.
Block BlockAt(std::string_view bytes, std::size_t offset) {
    // `offset` must not lie past the end, or `substr` throws. Bytes the text does not reach keep
    // the zero set here.
    Block block{};
    std::ranges::copy(bytes.substr(offset, BlockSize), block.begin());
    return block;
}

Block WholeBlock(std::string_view bytes) {
    if (bytes.size() != BlockSize) {
        throw std::invalid_argument("A Rijndael key or vector must have 32 bytes");
    }
    return BlockAt(bytes, 0);
}

// Key and block are the same size, so each pass yields one whole round key from the one before it.
RoundKeys ExpandKey(const Block& key) {
    RoundKeys keys{key};
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= Rounds; ++round) {
        const Block& previous = keys[round - 1];
        Block& next = keys[round];
        for (std::size_t row = 0; row < Rows; ++row) {
            // The first column takes the previous key's last column, moved up one row and
            // substituted: row 0 reads byte 29, and row 3 wraps round to byte 28.
            next[row] = previous[row] ^ Substitution[previous[BlockSize - Rows + (row + 1) % Rows]];
        }
        next[0] ^= roundConstant;
        roundConstant = Twice(roundConstant);
        for (std::size_t i = Rows; i < BlockSize; ++i) {
            // Column 4, bytes 16 to 19, gets a second substitution, without the move by a row.
            // Each column builds on the one just written, so the order matters.
            const bool middleColumn = i / Rows == BlockSize / Rows / 2;
            next[i] = previous[i] ^ (middleColumn ? Substitution[next[i - Rows]] : next[i - Rows]);
        }
    }
    return keys;
}

Block Add(Block block, const Block& other) {
    for (std::size_t i = 0; i < BlockSize; ++i) {
        block[i] ^= other[i];
    }
    return block;
}

/// Where the byte comes from that the row shift puts at `index`.
constexpr std::size_t ShiftSource(std::size_t index) {
    // Byte 2 is in row 2, which moves by three columns, so it comes from byte 2 + 3 * 4 = 14.
    return (index + RowShifts[index % Rows] * Rows) % BlockSize;
}

/// The byte `down` rows further in the same column.
Byte Below(const Block& block, std::size_t index, std::size_t down) {
    return block[index - index % Rows + (index + down) % Rows];
}

Block MixColumns(const Block& block) {
    Block mixed;
    for (std::size_t i = 0; i < BlockSize; ++i) {
        const Byte next = Below(block, i, 1);
        // Equals 2a + 3b + c + d in the field, for the byte a and the three below it, with a
        // single doubling.
        mixed[i] = Twice(block[i] ^ next) ^ next ^ Below(block, i, 2) ^ Below(block, i, 3);
    }
    return mixed;
}

/// The inverse mix factors into the forward one and a product with 4x^2 + 5.
Block UnmixColumns(const Block& block) {
    Block prepared;
    for (std::size_t i = 0; i < BlockSize; ++i) {
        prepared[i] = block[i] ^ Twice(Twice(block[i] ^ Below(block, i, 2)));
    }
    return MixColumns(prepared);
}

Block EncryptBlock(Block state, const RoundKeys& keys) {
    state = Add(state, keys[0]);
    for (std::size_t round = 1; round <= Rounds; ++round) {
        Block shifted;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            shifted[i] = Substitution[state[ShiftSource(i)]];
        }
        // The last round leaves out the column mix, and `DecryptBlock` must leave out the same
        // one.
        state = Add(round == Rounds ? shifted : MixColumns(shifted), keys[round]);
    }
    return state;
}

Block DecryptBlock(Block state, const RoundKeys& keys) {
    for (std::size_t round = Rounds; round >= 1; --round) {
        const Block keyless = Add(state, keys[round]);
        const Block shifted = round == Rounds ? keyless : UnmixColumns(keyless);
        for (std::size_t i = 0; i < BlockSize; ++i) {
            // Writes to the place `EncryptBlock` read from, which undoes shift and substitution in
            // one step. The sources are all different, so every byte of `state` is replaced.
            state[ShiftSource(i)] = InverseSubstitution[shifted[i]];
        }
    }
    return Add(state, keys[0]);
}

} // namespace

std::string EncryptCbc(std::string_view plain, std::string_view key, std::string_view initialVector) {
    const RoundKeys keys = ExpandKey(WholeBlock(key));
    Block chain = WholeBlock(initialVector);
    std::string cipher;
    // 33 bytes of text give two blocks, 64 bytes; an empty text gives an empty result, though key
    // and vector are still checked.
    for (std::size_t offset = 0; offset < plain.size(); offset += BlockSize) {
        chain = EncryptBlock(Add(BlockAt(plain, offset), chain), keys);
        cipher.append(chain.begin(), chain.end());
    }
    return cipher;
}

Result<std::string> DecryptCbc(std::string_view cipher, std::string_view key, std::string_view initialVector) {
    if (cipher.size() % BlockSize != 0) {
        return Error{"The encrypted data ends in a partial block"};
    }
    const RoundKeys keys = ExpandKey(WholeBlock(key));
    Block chain = WholeBlock(initialVector);
    std::string plain;
    for (std::size_t offset = 0; offset < cipher.size(); offset += BlockSize) {
        const Block block = BlockAt(cipher, offset);
        const Block decrypted = Add(DecryptBlock(block, keys), chain);
        plain.append(decrypted.begin(), decrypted.end());
        // The chain takes the encrypted block, not the decrypted one, just as `EncryptCbc` chained
        // it.
        chain = block;
    }
    return plain;
}

} // namespace Base::Rijndael
