#include <array>
#include <random>

#include <gtest/gtest.h>

#include "foundation/UniqueList.h"

TEST(UniqueList, BehavesLikeAPlainVectorWhileGrowingAndShrinking) {
    std::array<int, 80> pool{};
    std::mt19937 random(1);
    UniqueList<int> list;
    std::vector<int*> expected;

    for (int step = 0; step < 20000; ++step) {
        // Long phases of mostly adding and mostly removing take the list across the size at which it gets an index.
        const bool adds = random() % 20 < (step / 500 % 2 == 0 ? 18U : 1U);
        int* item = &pool[random() % pool.size()];
        const auto position = std::find(expected.begin(), expected.end(), item);
        const bool isPresent = position != expected.end();
        if (adds) {
            ASSERT_EQ(list.add(item), !isPresent);
            if (!isPresent) expected.push_back(item);
        } else {
            ASSERT_EQ(list.remove(item), isPresent);
            if (isPresent) expected.erase(position);
        }
        ASSERT_FALSE(list.add(nullptr) || list.remove(nullptr));

        if (step % 3001 == 0) {
            ASSERT_EQ(list.takeAll(), std::exchange(expected, {}));
        } else if (step % 37 == 0) {
            ASSERT_EQ(list.items(), expected);
        }
    }
}
