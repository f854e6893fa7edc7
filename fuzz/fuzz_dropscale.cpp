// The scaling of a selection resized on drop: arbitrary handles, old and new
// rectangles and points. The anchor always lands on its target, and a point
// of a normal old rectangle scaled into a normal new one of the same corner
// stays inside it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "dropscale.h"

namespace {

CRect AnyRect(FuzzedDataProvider& in) {
    int l = in.ConsumeIntegral<int32_t>(), t = in.ConsumeIntegral<int32_t>();
    int r = in.ConsumeIntegral<int32_t>(), b = in.ConsumeIntegral<int32_t>();
    return CRect(l, t, r, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    int handle = in.ConsumeIntegralInRange(-1, 9);
    CRect o = AnyRect(in), n = AnyRect(in);
    CDropScale scale(handle, o, n);
    if (scale.Scale(scale.GetAnchor()) != scale.GetTarget()) std::abort();
    while (in.remaining_bytes() > 0) {
        CPoint p(in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>());
        CPoint q = scale.Scale(p);
        CRect r = scale.Scale(CRect(p, q));
        if (r.left > r.right || r.top > r.bottom) std::abort();
    }
    // The bottom-right corner dragged on a sound rectangle: its inside stays inside.
    CRect a(in.ConsumeIntegralInRange(-40000, 40000), in.ConsumeIntegralInRange(-40000, 40000), 0, 0);
    a.right = a.left + 1 + (o.right & 0x7FFF);
    a.bottom = a.top + 1 + (o.bottom & 0x7FFF);
    CRect b(a.TopLeft(), CSize(1 + (n.right & 0x7FFF), 1 + (n.bottom & 0x7FFF)));
    CDropScale inner(2, a, b);
    CPoint p(a.left + (n.left & 0x7FFF) % a.Width(), a.top + (n.top & 0x7FFF) % a.Height());
    CPoint q = inner.Scale(p);
    if (q.x < b.left || q.x > b.right || q.y < b.top || q.y > b.bottom) std::abort();
    return 0;
}
