// The control's block coder (see trnz4.h for the block layout).
#include "trnz4.h"

#include <cstring>

namespace {

// The generator of the substitution table: x^8 + x^4 + x^3 + x^2 + 1, a
// primitive polynomial, so the 255 running values are all different.
constexpr unsigned kScramblePoly = 0x11D;
constexpr int kMaxCodeBits = 257;
constexpr int kLitLeaf = 256;    // leaf of literal symbol s is node s + 256
constexpr int kLenLeaf = 31;     // leaf of length l is node l + 31
constexpr int kEndSymbol = 256;
constexpr int kLenChain = 31;    // a length of 31 is followed by another

// One tree: parents as bytes, children as 16-bit node numbers; node 0 is the root.
struct Tree {
    uint8_t* up;
    uint16_t* left;
    uint16_t* right;
    int leafBase;
};

Tree LiteralTree(TRNZ4_ELEM* e, int ctx)
{
    return {e->litUp[ctx], e->litLeft[ctx], e->litRight[ctx], kLitLeaf};
}

Tree LengthTree(TRNZ4_ELEM* e)
{
    return {e->lenUp, e->lenLeft, e->lenRight, kLenLeaf};
}

// The complete starting shape: parent (n - 1) / 2, children 2i + 1 and 2i + 2.
void InitializeTree(const Tree& t, int internals, int nodes)
{
    for (int n = 1; n < nodes; ++n)
        t.up[n] = static_cast<uint8_t>((n - 1) / 2);
    t.up[0] = 0;
    for (int i = 0; i < internals; ++i) {
        t.left[i] = static_cast<uint16_t>(2 * i + 1);
        t.right[i] = static_cast<uint16_t>(2 * i + 2);
    }
}

// Semi-splays the leaf of a symbol that was just coded, so that frequent
// symbols move towards the root and get shorter codes.
void Splay(const Tree& t, int symbol)
{
    int a = symbol + t.leafBase;
    while (a != 0) {
        int c = t.up[a];
        if (c == 0)
            break;
        int d = t.up[c];
        int b;
        if (t.left[d] == c) {
            b = t.right[d];
            t.right[d] = static_cast<uint16_t>(a);
        } else {
            b = t.left[d];
            t.left[d] = static_cast<uint16_t>(a);
        }
        if (t.left[c] == a)
            t.left[c] = static_cast<uint16_t>(b);
        else
            t.right[c] = static_cast<uint16_t>(b);
        t.up[a] = static_cast<uint8_t>(d);
        t.up[b] = static_cast<uint8_t>(c);
        a = d;
    }
}

void Reset(TRNZ4_ELEM* e)
{
    std::memset(e->context, 0, sizeof e->context);
    for (int ctx = 0; ctx < TRNZ4_CONTEXTS; ++ctx)
        InitializeTree(LiteralTree(e, ctx), 256, 513);
    InitializeTree(LengthTree(e), 31, 63);
}

unsigned Hash(unsigned p3, unsigned p2, unsigned p1)
{
    return (((((p2 & 0xF8u) ^ p3) << 2) ^ (p2 & 7u)) << 3) ^ p1;
}

uint16_t Offset(const TRNZ4_ELEM* e)
{
    return static_cast<uint16_t>(e->plainCur - e->plainStart);
}

// ---- encoding ----

struct Encoder {
    TRNZ4_ELEM* e;
    bool full = false;      // the code reached the plain length: store instead
    bool tooLong = false;   // a code word passed kMaxCodeBits

    void PutByte(unsigned byte)
    {
        if (e->codeCur >= e->codeEnd) {
            full = true;
            return;
        }
        *e->codeCur++ = static_cast<uint8_t>(byte);
    }

    // The accumulator holds the pending bits under a marker bit; when the
    // marker has reached bit 15 the eighth bit completes a byte.
    void PutBit(unsigned bit)
    {
        unsigned acc = static_cast<uint16_t>(e->outBits);
        bool wasNegative = (acc & 0x8000u) != 0;
        acc |= bit;
        if (wasNegative) {
            PutByte(acc & 0xFFu);
            acc = 256;
        } else {
            acc <<= 1;
        }
        e->outBits = static_cast<int16_t>(static_cast<uint16_t>(acc));
    }

    void Flush()
    {
        unsigned acc = static_cast<uint16_t>(e->outBits);
        if (acc == 256)
            return;
        while ((acc & 0x8000u) == 0)
            acc <<= 1;
        PutByte(acc & 0xFFu);
        e->outBits = 256;
    }

    void Code(const Tree& t, int symbol)
    {
        bool bits[kMaxCodeBits];
        int n = 0;
        for (int a = symbol + t.leafBase; a != 0; a = t.up[a]) {
            if (n == kMaxCodeBits) {
                tooLong = true;
                return;
            }
            bits[n++] = t.right[t.up[a]] == a;
        }
        while (n > 0)
            PutBit(bits[--n] ? 1u : 0u);
        Splay(t, symbol);
    }

    void Literal(int symbol, unsigned prev) { Code(LiteralTree(e, prev & 0x7F), symbol); }
    void Length(int len) { Code(LengthTree(e), len); }

    bool Stopped() const { return full || tooLong; }

    // Count of equal bytes from the earlier position and the cursor, at most max.
    static int MatchCount(const uint8_t* from, const uint8_t* at, int max)
    {
        int n = 0;
        while (n < max && from[n] == at[n])
            ++n;
        return n;
    }

    void MatchStep()
    {
        const uint8_t* cur = e->plainCur;
        unsigned p1 = cur[-1], p2 = cur[-2], p3 = cur[-3];
        uint16_t& entry = e->context[Hash(p3, p2, p1)];
        uint16_t ofs = entry;
        if (ofs == 1)
            return;
        const uint8_t* from = e->plainStart + ofs;
        if (ofs == 0 || from[-2] != p2 || from[-1] != p1) {
            entry = Offset(e);
            return;
        }
        bool atEnd = cur == e->plainEnd;
        entry = (!atEnd && *from != *cur && p2 != p1) ? 1 : Offset(e);
        while (e->plainEnd - e->plainCur >= kLenChain) {
            int len = MatchCount(from, e->plainCur, kLenChain);
            Length(len);
            if (Stopped())
                return;
            e->plainCur += len;
            from += len;
            if (len < kLenChain)
                return;
        }
        int len = MatchCount(from, e->plainCur, static_cast<int>(e->plainEnd - e->plainCur));
        Length(len);
        e->plainCur += len;
    }

    // Codes the whole block; false when it must be stored (or tooLong).
    bool Run()
    {
        const uint8_t* start = e->plainStart;
        Literal(start[0], 0);
        Literal(start[1], start[0]);
        e->plainCur += 2;
        while (!Stopped() && e->plainCur < e->plainEnd) {
            Literal(*e->plainCur, e->plainCur[-1]);
            ++e->plainCur;
            if (!Stopped())
                MatchStep();
        }
        if (!Stopped())
            Literal(kEndSymbol, e->plainEnd[-1]);
        if (!Stopped())
            Flush();
        return !Stopped();
    }
};

// ---- decoding ----

struct Decoder {
    TRNZ4_ELEM* e;
    bool damaged = false;

    // Bit 7 of the buffer is the next bit; the marker reaching bit 15 means
    // the byte is used up.
    unsigned GetBit()
    {
        unsigned buf = static_cast<uint16_t>(e->inBits);
        unsigned bit;
        if (buf & 0x8000u) {
            if (e->codeCur >= e->codeEnd) {
                damaged = true;
                return 0;
            }
            unsigned byte = *e->codeCur++;
            bit = (byte >> 7) & 1u;
            buf = (byte | 0x80u) << 1;
        } else {
            bit = (buf >> 7) & 1u;
            buf <<= 1;
        }
        e->inBits = static_cast<int16_t>(static_cast<uint16_t>(buf & 0xFFFFu));
        return bit;
    }

    int Decode(const Tree& t)
    {
        int a = 0;
        while (a < t.leafBase) {
            unsigned bit = GetBit();
            if (damaged)
                return -1;
            a = bit ? t.right[a] : t.left[a];
        }
        int symbol = a - t.leafBase;
        Splay(t, symbol);
        return symbol;
    }

    int Literal(unsigned prev) { return Decode(LiteralTree(e, prev & 0x7F)); }

    bool Put(int byte)
    {
        if (e->plainCur >= e->plainEnd)
            return false;
        *e->plainCur++ = static_cast<uint8_t>(byte);
        return true;
    }

    bool MatchStep()
    {
        const uint8_t* cur = e->plainCur;
        unsigned p1 = cur[-1], p2 = cur[-2], p3 = cur[-3];
        uint16_t& entry = e->context[Hash(p3, p2, p1)];
        uint16_t ofs = entry;
        if (ofs == 1)
            return true;
        const uint8_t* from = e->plainStart + ofs;
        if (ofs == 0 || from[-2] != p2 || from[-1] != p1) {
            entry = Offset(e);
            return true;
        }
        int len = Decode(LengthTree(e));
        if (len < 0)
            return false;
        entry = (len == 0 && p2 != p1) ? 1 : Offset(e);
        for (;;) {
            if (e->plainEnd - e->plainCur < len)
                return false;
            for (int i = 0; i < len; ++i)
                *e->plainCur++ = *from++;
            if (len < kLenChain)
                return true;
            len = Decode(LengthTree(e));
            if (len < 0)
                return false;
        }
    }

    bool Run()
    {
        for (int i = 0; i < 2; ++i) {
            int s = Literal(i == 0 ? 0 : e->plainStart[0]);
            if (s < 0 || s == kEndSymbol || !Put(s))
                return false;
        }
        for (;;) {
            int s = Literal(e->plainCur[-1]);
            if (s < 0)
                return false;
            if (s == kEndSymbol)
                return e->codeCur == e->codeEnd;
            if (!Put(s) || !MatchStep())
                return false;
        }
    }
};

void WriteHeader(uint8_t* dst, bool stored, unsigned bodyLen)
{
    unsigned h = (bodyLen & 0x7FFFu) | (stored ? 0x8000u : 0u);
    dst[0] = static_cast<uint8_t>(h >> 8);
    dst[1] = static_cast<uint8_t>(h & 0xFFu);
}

} // namespace

extern "C" void trnz4_init(TRNZ4_ELEM* elem)
{
    elem->scramble[0] = 0;
    elem->unscramble[0] = 0;
    unsigned v = 1;
    for (unsigned i = 1; i < 256; ++i) {
        v <<= 1;
        if (v > 254)
            v ^= kScramblePoly;
        elem->scramble[i] = static_cast<uint8_t>(v);
        elem->unscramble[v] = static_cast<uint8_t>(i);
    }
}

extern "C" short trnz4_encode(const uint8_t* src, uint8_t* dst, uint16_t len, uint16_t* outLen,
                              TRNZ4_ELEM* elem)
{
    // A longer block could never be decoded into the reader's buffer.
    if (len > TRNZ4_MAXBLOCK)
        return TRNZ4_FAIL;
    Reset(elem);
    elem->outBits = 256;
    // The encoder only reads the plain bytes; the cursor type is shared with
    // the decoder, which writes through it.
    elem->plainStart = elem->plainCur = const_cast<uint8_t*>(src);
    elem->plainEnd = elem->plainStart + len;
    elem->codeCur = dst + 2;
    elem->codeEnd = dst + 2 + len;
    if (len > 2) {
        Encoder enc{elem};
        bool coded = enc.Run();
        if (enc.tooLong)
            return TRNZ4_CODELONG;
        unsigned body = static_cast<unsigned>(elem->codeCur - (dst + 2));
        if (coded && body < len) {
            WriteHeader(dst, false, body);
            *outLen = static_cast<uint16_t>(body + 2);
            return TRNZ4_OK;
        }
    }
    WriteHeader(dst, true, len);
    for (unsigned i = 0; i < len; ++i)
        dst[2 + i] = elem->scramble[src[i]];
    *outLen = static_cast<uint16_t>(len + 2);
    return TRNZ4_OK;
}

extern "C" short trnz4_decode(const uint8_t* body, uint8_t* dst, uint16_t bodyLen,
                              uint16_t* plainLen, int16_t stored, TRNZ4_ELEM* elem)
{
    if (bodyLen > TRNZ4_MAXBLOCK)
        return TRNZ4_FAIL;
    if (stored) {
        for (unsigned i = 0; i < bodyLen; ++i)
            dst[i] = elem->unscramble[body[i]];
        *plainLen = bodyLen;
        return TRNZ4_OK;
    }
    Reset(elem);
    elem->inBits = static_cast<int16_t>(static_cast<uint16_t>(0x8000u));
    elem->plainStart = elem->plainCur = dst;
    elem->plainEnd = dst + TRNZ4_MAXBLOCK;
    // The body is only read; see the encoder for the shared cursor type.
    elem->codeCur = const_cast<uint8_t*>(body);
    elem->codeEnd = elem->codeCur + bodyLen;
    Decoder dec{elem};
    if (!dec.Run())
        return TRNZ4_FAIL;
    *plainLen = static_cast<uint16_t>(elem->plainCur - elem->plainStart);
    return TRNZ4_OK;
}
