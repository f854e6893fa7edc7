// The block coder: fixed blocks both ways, stored blocks, damaged bodies.
#include "trnz4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Owns one coder state, set up once and shared by both directions. BlocksRoundTrip runs all its
// cases through a single Coder, alternating encode and decode, so no call may depend on what an
// earlier block left behind.
struct Coder {
    std::unique_ptr<TRNZ4_ELEM> elem = std::make_unique<TRNZ4_ELEM>();
    Coder() { trnz4_init(elem.get()); }

    Bytes Encode(const Bytes& plain)
    {
        // Two header bytes plus the plain size is the room a stored block takes, the largest
        // result these tests expect. The length the encoder reports includes the header, hence the
        // plain resize below.
        Bytes out(plain.size() + 2);
        uint16_t len = 0;
        EXPECT_EQ(trnz4_encode(plain.data(), out.data(), static_cast<uint16_t>(plain.size()), &len,
                               elem.get()),
                  TRNZ4_OK);
        out.resize(len);
        return out;
    }

    // Decodes a whole block, header included; result and plain bytes.
    std::pair<short, Bytes> Decode(const Bytes& block)
    {
        // The header is big-endian with the stored flag in its top bit: 0x80 0x02 reads as 0x8002,
        // a stored block of two bytes.
        unsigned h = (unsigned(block[0]) << 8) | block[1];
        bool stored = (h & 0x8000u) != 0;
        unsigned len = h & 0x7FFFu;
        if (stored && len == 0)
            len = TRNZ4_MAXBLOCK;
        Bytes out(TRNZ4_MAXBLOCK);
        uint16_t plainLen = 0;
        // The body size comes from the vector, not from the header, so a test that adds or cuts
        // bytes really changes what the decoder is given.
        short rc = trnz4_decode(block.data() + 2, out.data(), static_cast<uint16_t>(block.size() - 2),
                                &plainLen, stored ? 1 : 0, elem.get());
        // A refused block yields no plain bytes, whatever the decoder had already written.
        out.resize(rc == TRNZ4_OK ? plainLen : 0);
        return {rc, out};
    }
};

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Repeatable noise: a linear congruential generator with a fixed seed, wrapping modulo 2^32. Bits
// 16 to 23 are taken because the low bits of such a generator repeat after short periods. The
// first byte is 0xDC.
Bytes Noise(size_t n)
{
    Bytes b(n);
    uint32_t x = 12345;
    for (auto& c : b) {
        x = x * 1103515245u + 12345u;
        c = static_cast<uint8_t>(x >> 16);
    }
    return b;
}

TEST(Trnz4, SubstitutionTableIsAPermutationWithItsInverse)
{
    Coder c;
    // 256 entries without a repeat among 256 possible values must cover each value once, which is
    // what makes the inverse table well defined.
    std::vector<bool> seen(256);
    for (int i = 0; i < 256; ++i) {
        uint8_t v = c.elem->scramble[i];
        EXPECT_FALSE(seen[v]) << i;
        seen[v] = true;
        EXPECT_EQ(c.elem->unscramble[v], i);
    }
    EXPECT_EQ(c.elem->scramble[0], 0);
}

TEST(Trnz4, ShortBlocksAreStoredThroughTheTable)
{
    Coder c;
    // Two bytes 0x41 0x00 become 0x80 0x02, then their two table entries. The empty block is a
    // bare 0x80 0x00, the same header a full stored block has; only the body size handed to the
    // decoder separates them.
    for (const Bytes& plain : {Bytes{}, Bytes{0x41}, Bytes{0x41, 0x00}}) {
        Bytes block = c.Encode(plain);
        ASSERT_EQ(block.size(), plain.size() + 2);
        EXPECT_EQ(block[0], 0x80);
        EXPECT_EQ(block[1], plain.size());
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(block[2 + i], c.elem->scramble[plain[i]]);
        EXPECT_EQ(c.Decode(block), std::make_pair(TRNZ4_OK, plain));
    }
}

TEST(Trnz4, BlocksRoundTrip)
{
    struct Case {
        const char* name;
        Bytes plain;
        bool coded;
    };
    Bytes mixed;
    // A 22-byte record repeats while the XOR value steps from 0 to 4 every 700 bytes. As 700 is no
    // multiple of 22, each step falls inside a record.
    for (int i = 0; i < 3000; ++i)
        mixed.push_back(static_cast<uint8_t>("ITEM0001,Tokyo,12345\r\n"[i % 22] ^ (i / 700)));
    const Case cases[] = {
        {"repeated byte", Bytes(1000, 'a'), true},
        {"full block of one byte", Bytes(TRNZ4_MAXBLOCK, 0), true},
        {"records", mixed, true},
        {"three bytes", Text("abc"), false},
        {"noise", Noise(5000), false},
        {"full block of noise", Noise(TRNZ4_MAXBLOCK), false},
    };
    Coder c;
    for (const Case& k : cases) {
        Bytes block = c.Encode(k.plain);
        // A clear top bit means the block was coded; data that gains nothing from coding must come
        // out stored.
        EXPECT_EQ((block[0] & 0x80) == 0, k.coded) << k.name;
        if (k.coded) {
            EXPECT_LT(block.size(), k.plain.size() / 2) << k.name;
        }
        auto [rc, back] = c.Decode(block);
        EXPECT_EQ(rc, TRNZ4_OK) << k.name;
        EXPECT_EQ(back, k.plain) << k.name;
    }
}

TEST(Trnz4, FullStoredBlockCarriesZeroLength)
{
    Coder c;
    // Noise is needed here, since a full block of compressible data would be coded and carry its
    // body length instead.
    Bytes block = c.Encode(Noise(TRNZ4_MAXBLOCK));
    EXPECT_EQ(block[0], 0x80);
    EXPECT_EQ(block[1], 0x00);
    EXPECT_EQ(c.Decode(block).second.size(), size_t(TRNZ4_MAXBLOCK));
}

// The first literals go through fresh trees, where symbol s (below 255) has
// the 8-bit code s + 1; the rest pins the coder's output byte for byte.
TEST(Trnz4, CodedBytesAreFixed)
{
    Coder c;
    Bytes plain = Text("abcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabc");
    Bytes block = c.Encode(plain);
    ASSERT_EQ(block[0] & 0x80, 0);
    // 'a' is 0x61, so its code is 0x62; 'b' and 'c' follow as 0x63 and 0x64, and the fourth
    // literal is 'a' again.
    EXPECT_EQ(block[2], 0x62);
    EXPECT_EQ(block[3], 0x63);
    EXPECT_EQ(block[4], 0x64);
    EXPECT_EQ(block[5], 0x62);
    // The header 0x00 0x08 has the stored flag clear and counts the eight body bytes after it.
    const Bytes golden = {0x00, 0x08, 0x62, 0x63, 0x64, 0x62, 0xAB, 0xFF, 0xE0, 0x10};
    EXPECT_EQ(block, golden);
}

TEST(Trnz4, DamagedBodiesAreRefused)
{
    Coder c;
    Bytes block = c.Encode(Bytes(1000, 'a'));
    // One byte too many, one too few, and a header without a body. The decoder gets no header
    // length to compare with, so it must notice from the coded body itself that the data does not
    // end exactly where the body does.
    Bytes longer = block;
    longer.push_back(0);
    Bytes shorter(block.begin(), block.end() - 1);
    Bytes empty(block.begin(), block.begin() + 2);
    for (const Bytes& bad : {longer, shorter, empty})
        EXPECT_EQ(c.Decode(bad).first, TRNZ4_FAIL);
}

TEST(Trnz4, LengthsAboveOneBlockAreRefused)
{
    Coder c;
    // One byte over the limit; the size must still fit 16 bits, or the casts below would pass a
    // different length.
    Bytes big(TRNZ4_MAXBLOCK + 1, 1);
    Bytes out(big.size() + 2);
    uint16_t len = 0;
    EXPECT_EQ(trnz4_encode(big.data(), out.data(), static_cast<uint16_t>(big.size()), &len, c.elem.get()),
              TRNZ4_FAIL);
    // The target holds just one block, so the refusal has to come before the extra stored byte is
    // written.
    Bytes dst(TRNZ4_MAXBLOCK);
    EXPECT_EQ(trnz4_decode(big.data(), dst.data(), static_cast<uint16_t>(big.size()), &len, 1, c.elem.get()),
              TRNZ4_FAIL);
}

} // namespace
