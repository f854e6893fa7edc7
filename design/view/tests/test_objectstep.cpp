// Arrow-key steps of the selection per display unit, inside the limit.
#include <gtest/gtest.h>

#include "cmnunit.h"
#include "objectstep.h"
#include "plat/msg.h"

namespace {

TEST(ObjectStep, OneDisplayStepPerKeyInsideTheLimit) {
    const CRect limit(0, 0, 32400, 2000);
    struct Case {
        int unit;
        UINT key;
        CRect in;
        int moved;
        CRect out;
    };
    const Case cases[] = {
        {UNIT_INCH, VK_RIGHT, {100, 100, 200, 200}, 1, {107, 100, 207, 200}},  // 0.01 inch from 100
        {UNIT_INCH, VK_LEFT, {100, 100, 200, 200}, 1, {93, 100, 193, 200}},
        {UNIT_MM, VK_DOWN, {0, 0, 100, 100}, 1, {0, 3, 100, 103}},  // 0.1 mm is 2.8 units
        {UNIT_DOT, VK_UP, {0, 50, 100, 150}, 1, {0, 49, 100, 149}},
        {UNIT_DOT, VK_NEXT, {0, 50, 100, 150}, 1, {0, 51, 100, 151}},  // any other key goes down
        // At the limit nothing moves.
        {UNIT_INCH, VK_RIGHT, {32300, 0, 32400, 100}, 0, {32300, 0, 32400, 100}},
        {UNIT_DOT, VK_LEFT, {0, 0, 100, 100}, 0, {0, 0, 100, 100}},
        {UNIT_DOT, VK_DOWN, {0, 1900, 100, 2000}, 0, {0, 1900, 100, 2000}},
        // Nearer than a step: it stops on the limit.
        {UNIT_INCH, VK_RIGHT, {32297, 0, 32397, 100}, 1, {32300, 0, 32400, 100}},
    };
    for (const Case& c : cases) {
        CRect r = c.in;
        EXPECT_EQ(StepRectByUnit(c.unit, c.key, r, limit), c.moved) << c.unit << " " << c.key;
        EXPECT_EQ(r, c.out) << c.unit << " " << c.key;
    }
}

}  // namespace
