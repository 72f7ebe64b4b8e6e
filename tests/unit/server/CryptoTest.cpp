/*
 * Checks the Base64, HMAC-SHA256 and random id helpers against known answers, malformed input and
 * repeated calls.
 */
#include "server/auth/Crypto.h"

#include <gtest/gtest.h>

namespace slotserver::crypto {
namespace {

TEST(Crypto, Base64MatchesTheStandardVectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
    // The explicit length keeps the leading zero byte, at which a plain C string would end; the
    // round trip thus covers bytes that are not text.
    const std::string binary("\0\xff\x10", 3);
    EXPECT_EQ(Base64Decode(Base64Encode(binary)), binary);
}

TEST(Crypto, MalformedBase64DecodesToNothing) {
    // Covers missing padding, too much padding, a character outside the alphabet, and padding
    // followed by or placed before data.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg=a", "=Zm9"}) {
        EXPECT_FALSE(Base64Decode(text)) << text;
    }
}

TEST(Crypto, HmacMatchesTheStandardVector) {
    // RFC 4231, test case 2.
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, RandomIdsAreFreshEveryTime) {
    // The argument counts bytes, and each byte prints as two hex digits.
    EXPECT_EQ(RandomHex(16).size(), 32u);
    EXPECT_NE(RandomHex(16), RandomHex(16));
}

}  // namespace
}  // namespace slotserver::crypto
