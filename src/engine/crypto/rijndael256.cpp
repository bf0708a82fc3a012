/*
 * Encrypts and decrypts byte strings with a block cipher written out here. The substitution tables
 * are computed at compile time from field arithmetic. The constructor expands the key into one
 * round key for the start and one for each round, after which the object does not change.
 * `Encrypt` and `Decrypt` handle chaining and padding, and pass single blocks to `EncryptBlock`
 * and `DecryptBlock`, whose steps mirror each other. The initialisation vector is not part of the
 * output, so the caller must keep it for decryption.
 */
#include "engine/crypto/rijndael256.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

// A block is eight columns of four bytes, one column after the other.
using Block = Rijndael256::Block;
using Column = std::array<std::uint8_t, 4>;
using Table = std::array<std::uint8_t, 256>;

constexpr int kColumns = 8;
// These are the shifts for eight columns; AES, with four, uses 0, 1, 2 and 3.
constexpr std::array kRowShifts{0, 1, 3, 4};
constexpr Column kMix{2, 3, 1, 1};
// Undoes `kMix`: in the field, 2·14 ^ 3·9 ^ 1·13 ^ 1·11 is 1.
constexpr Column kUnmix{14, 11, 13, 9};

/// The product in the cipher's field of 256 elements.
constexpr std::uint8_t Multiply(std::uint8_t value, std::uint8_t factor) {
    std::uint8_t product = 0;
    for (; factor != 0; factor >>= 1) {
        if (factor & 1) product ^= value;
        // Doubles the value. A bit pushed out at the top is folded back in as 0x1b, so 0x80
        // becomes 0x1b.
        value = (value << 1) ^ (value >> 7) * 0x1b;
    }
    return product;
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Table kSubstitute = [] {
    // Zero has no inverse and is not reached by the loop, so its entry is set here.
    Table table{0x63};
    // The powers of 3 are all the elements but 0, and 0xf6 is the inverse of 3.
    std::uint8_t value = 1;
    std::uint8_t inverse = 1;
    do {
        table[value] = 0x63;
        // For the value 1 the inverse is 1, its five rotations combine to 0x1f, and the entry
        // becomes 0x7c.
        for (int bits = 0; bits <= 4; ++bits) table[value] ^= std::rotl(inverse, bits);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xf6);
    } while (value != 1);
    return table;
}();

constexpr Table kUnsubstitute = [] {
    Table table{};
    for (int value = 0; value < 256; ++value) table[kSubstitute[value]] = value;
    return table;
}();

Block ToBlock(ByteView bytes) {
    if (bytes.size() != Rijndael256::kSize) throw CryptoError("A key or an initialisation vector needs 32 bytes.");
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

Block Xor(Block block, const Block& other) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= other[i];
    return block;
}

/// Substitutes every byte and rotates the rows, to the left for a `direction` of 1 and to the right for -1.
Block SubstituteAndShift(const Block& block, const Table& table, int direction) {
    Block result;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Adding `kColumns` keeps the index from going negative: column 0, row 3 and direction
            // -1 give 4.
            const int source = (column + direction * kRowShifts[row] + kColumns) % kColumns;
            result[4 * column + row] = table[block[4 * source + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block result{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < 4; ++row) {
            for (int i = 0; i < 4; ++i) {
                result[4 * column + row] ^= Multiply(block[4 * column + (row + i) % 4], factors[i]);
            }
        }
    }
    return result;
}

Block NextRoundKey(Block key, std::uint8_t roundConstant) {
    for (int column = 0; column < kColumns; ++column) {
        Column previous;
        // The key is changed in place. Column 0 takes column 7 of the old key, which is still
        // untouched, and each later column takes its already renewed neighbour.
        std::copy_n(key.begin() + 4 * ((column + kColumns - 1) % kColumns), 4, previous.begin());
        // Columns 0 and 4 go through the substitution, but only column 0 is also rotated and given
        // the constant.
        if (column % 4 == 0) {
            for (std::uint8_t& byte : previous) byte = kSubstitute[byte];
        }
        if (column == 0) {
            std::rotate(previous.begin(), previous.begin() + 1, previous.end());
            previous[0] ^= roundConstant;
        }
        for (int row = 0; row < 4; ++row) key[4 * column + row] ^= previous[row];
    }
    return key;
}

}  // namespace

Rijndael256::Rijndael256(ByteView key) {
    _roundKeys[0] = ToBlock(key);
    std::uint8_t roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // The constants double in the field: 1, 2, 4 up to 0x80 in round 8, then 0x1b in round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Bytes Rijndael256::Encrypt(ByteView plain, ByteView initialisationVector) const {
    // There is at least one byte of padding: 30 bytes gain two bytes of value 2, and 32 bytes gain
    // a whole block of value 32.
    const std::size_t padding = kSize - plain.size() % kSize;
    Bytes bytes(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(plain, bytes.begin());

    Block previous = ToBlock(initialisationVector);
    for (auto start = bytes.begin(); start != bytes.end(); start += kSize) {
        // Each block is mixed with the cipher block before it, the first one with the
        // initialisation vector.
        previous = EncryptBlock(Xor(ToBlock({start, kSize}), previous));
        std::ranges::copy(previous, start);
    }
    return bytes;
}

Bytes Rijndael256::Decrypt(ByteView cipher, ByteView initialisationVector) const {
    if (cipher.empty() || cipher.size() % kSize != 0) throw CryptoError("The length of the cipher text is invalid.");

    Bytes plain(cipher.size());
    Block previous = ToBlock(initialisationVector);
    for (std::size_t start = 0; start < cipher.size(); start += kSize) {
        const Block block = ToBlock(cipher.subspan(start, kSize));
        std::ranges::copy(Xor(DecryptBlock(block), previous), &plain[start]);
        previous = block;
    }

    const std::uint8_t padding = plain.back();
    // The range is checked before the count, which would otherwise start outside the last block.
    if (padding == 0 || padding > kSize || std::count(plain.end() - padding, plain.end(), padding) != padding) {
        throw CryptoError("The padding is invalid and cannot be removed.");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

Block Rijndael256::EncryptBlock(Block block) const {
    block = Xor(block, _roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        block = SubstituteAndShift(block, kSubstitute, 1);
        // The last round does not mix, and `DecryptBlock` leaves out the same step.
        if (round < kRounds) block = MixColumns(block, kMix);
        block = Xor(block, _roundKeys[round]);
    }
    return block;
}

Block Rijndael256::DecryptBlock(Block block) const {
    for (int round = kRounds; round >= 1; --round) {
        block = Xor(block, _roundKeys[round]);
        if (round < kRounds) block = MixColumns(block, kUnmix);
        // Substitution works on single bytes and shifting only moves them, so undoing both in one
        // pass gives the same result in either order.
        block = SubstituteAndShift(block, kUnsubstitute, -1);
    }
    return Xor(block, _roundKeys[0]);
}

}  // namespace Engine
