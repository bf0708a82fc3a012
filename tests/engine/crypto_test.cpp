/*
 * Checks the crypto helpers against fixed values and by round trips: Base64 text, digests, a
 * cipher with 32-byte keys and vectors, and RSA signing with a key out of a PKCS #12 file. Bad
 * input has to end in a CryptoError, not in an empty or partial result.
 */
#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/crc32.h"
#include "engine/crypto/keys.h"
#include "engine/crypto/md5.h"
#include "engine/crypto/rijndael256.h"
#include "engine/crypto/rsa_key.h"
#include "support/self_signed.h"

namespace Engine {
namespace {

TEST(Base64, RoundTripsEveryPaddingAndRefusesOtherTexts) {
    const std::pair<Bytes, const char*> cases[] = {
        {{}, ""}, {{0xfb}, "+w=="}, {{0xfb, 0xff}, "+/8="}, {{0, 0, 0}, "AAAA"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // The standard text of these two bytes is "+/8="; the URL form swaps both signs and drops the
    // padding.
    EXPECT_EQ(ToBase64Url(Bytes{0xfb, 0xff}), "-_8");
    EXPECT_EQ(FromBase64(" +/\r\n8="), (Bytes{0xfb, 0xff}));
    // One character alone holds 6 bits and can't fill a byte. The others have padding too early or
    // text after it, a foreign sign, or the signs of the URL form, which FromBase64 doesn't take.
    for (const char* text : {"A", "AAAAA", "A===", "AA=A", "AA==AAAA", "AA*A", "AAAA----"}) {
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
    }
}

TEST(Digests, MatchTheirPublishedValues) {
    EXPECT_EQ(Crc32("123456789"), 0xcbf43926);
    EXPECT_EQ(ToBase64(Md5(BytesOf("abc"))), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(ToBase64(Pbkdf2HmacSha1("password", BytesOf("salt"), 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");
}

TEST(Rijndael256, RoundTripsEveryLengthAndRefusesDamage) {
    const Rijndael256 cipher(Bytes(32, 7));
    const Bytes vector(32, 9);
    // 0 to 65 takes in both sides of 32 and 64, where a text exactly fills its 32-byte blocks.
    for (int length = 0; length <= 65; ++length) {
        const Bytes plain = SecureRandomBytes(length);
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain, vector), vector), plain);
    }
    // An empty text leaves no plain bytes that could quietly come out changed, so one flipped bit
    // has to be refused.
    Bytes otherVector = vector;
    otherVector[5] ^= 1;
    EXPECT_THROW(cipher.Decrypt(cipher.Encrypt({}, vector), otherVector), CryptoError);
    EXPECT_THROW(cipher.Decrypt(Bytes(33), vector), CryptoError);
    EXPECT_THROW(Rijndael256(Bytes(16)), CryptoError);
}

// The file was made for the tests by "openssl pkcs12 -export -legacy", and the signature by "openssl dgst".
TEST(RsaKey, SignsWithTheKeyOfAnOldStyleFile) {
    using Testing::SelfSigned;
    const SelfSigned account("account", SelfSigned::Kind::Rsa);
    const std::string file = account.Pkcs12("testsecret");
    const Bytes signature = RsaKey::FromPkcs12(BytesOf(file), "testsecret").SignSha256(BytesOf("header.claims"));
    EXPECT_TRUE(account.HasSigned("header.claims", signature));
    EXPECT_FALSE(account.HasSigned("header.forged", signature));

    EXPECT_THROW(RsaKey::FromPkcs12(BytesOf(file), "wrong"), CryptoError);
    EXPECT_THROW(RsaKey::FromPkcs12(BytesOf(file).first(100), "testsecret"), CryptoError);
    EXPECT_THROW(RsaKey::FromPkcs12({}, "testsecret"), CryptoError);
    // File and password are both in order here, so only the kind of key can be the reason for the
    // refusal.
    const std::string otherKind = SelfSigned("account", SelfSigned::Kind::EllipticCurve).Pkcs12("testsecret");
    EXPECT_THROW(RsaKey::FromPkcs12(BytesOf(otherKind), "testsecret"), CryptoError);
}

}  // namespace
}  // namespace Engine
