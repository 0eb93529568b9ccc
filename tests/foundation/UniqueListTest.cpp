/*
 * Applies the same random steps to a UniqueList and to a plain vector of pointers, and compares
 * results, size and order as they go. The pool has just 80 items, so repeats and misses are
 * frequent.
 */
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
        if (adds && step % 5 == 0) {
            // Reaches one past the end: with 3 items it is 0 to 4, and 4 must append like 3.
            const size_t before = random() % (expected.size() + 2);
            ASSERT_EQ(list.insert(item, before), !isPresent);
            if (!isPresent) expected.insert(expected.begin() + std::min(before, expected.size()), item);
        } else if (adds) {
            ASSERT_EQ(list.add(item), !isPresent);
            if (!isPresent) expected.push_back(item);
        } else {
            ASSERT_EQ(list.remove(item), isPresent);
            if (isPresent) expected.erase(position);
        }
        ASSERT_FALSE(list.add(nullptr) || list.remove(nullptr));
        ASSERT_EQ(list.size(), expected.size());
        // An item is present after an add, new or not, and absent after a removal.
        ASSERT_EQ(list.contains(item), adds);

        // Reading at few steps lets changes pile up in between.
        if (step % 3001 == 0) {
            ASSERT_EQ(list.takeAll(), std::exchange(expected, {}));
        } else if (step % 37 == 0) {
            ASSERT_EQ(list.items(), expected);
        } else if (step % 7 == 0 && !expected.empty()) {
            const size_t read = step % 2 == 0 ? expected.size() - 1 : random() % expected.size();
            ASSERT_EQ(list.at(read), expected[read]);
        }
    }
}
