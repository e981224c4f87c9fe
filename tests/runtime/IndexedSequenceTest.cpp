/*
 * Checks IndexedSequence, whose items carry their own links through a SequenceLinks base, against
 * a std::vector of the same pointers kept as the expected result. The first test inserts and
 * erases 3000 items at places picked by a choice function, after each change compares size, ends,
 * positions and neighbours, and counts the steps the sequence reports through the counter given to
 * its constructor to bound the cost of each change. The second test checks countWhile on a sorted
 * run of values, then reorders the sequence with assign.
 */
#include "runtime/IndexedSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace quillo::runtime;

namespace {

// The sequence only links items; the test's vector of unique_ptr owns them and keeps them alive
// until the end of the case.
struct Item : SequenceLinks<Item, Item> {
    explicit Item(int value) : value(value) {}
    int value;
};
using Sequence = IndexedSequence<Item, Item>;

// Chooses a place among `size` items (size itself: after the last).
using Choice = std::function<std::size_t(std::size_t size, std::mt19937& random)>;

// Checks the sequence against the vector it should match: every item at its place, told its
// place, with its neighbours; all of them every so often, else the one at `place` only.
void ExpectSame(const Sequence& sequence, const std::vector<Item*>& expected, std::size_t place,
                bool all) {
    ASSERT_EQ(sequence.size(), expected.size());
    ASSERT_EQ(sequence.front(), expected.empty() ? nullptr : expected.front());
    ASSERT_EQ(sequence.back(), expected.empty() ? nullptr : expected.back());
    if (all) {
        ASSERT_EQ(sequence.items(), expected);
    }
    // When all is false the loop runs only for at == place, and not at all if place is past the
    // last item.
    for (std::size_t at = all ? 0 : place; at < expected.size() && (all || at == place); ++at) {
        ASSERT_EQ(sequence.at(at), expected[at]) << at;
        ASSERT_EQ(sequence.placeOf(*expected[at]), at);
        ASSERT_EQ(sequence.next(*expected[at]),
                  at + 1 < expected.size() ? expected[at + 1] : nullptr);
        ASSERT_EQ(sequence.previous(*expected[at]), at > 0 ? expected[at - 1] : nullptr);
    }
    // One past the last position answers nullptr, which also covers the empty sequence.
    ASSERT_EQ(sequence.at(expected.size()), nullptr);
}

}  // namespace

TEST(IndexedSequences, MatchAVectorAddedToAndTakenFromAnywhere) {
    const Choice front = [](std::size_t, std::mt19937&) { return std::size_t{0}; };
    const Choice back = [](std::size_t size, std::mt19937&) { return size; };
    const Choice middle = [](std::size_t size, std::mt19937&) { return size / 2; };
    // May return size itself, so inserts sometimes append.
    const Choice anywhere = [](std::size_t size, std::mt19937& random) {
        return std::uniform_int_distribution<std::size_t>(0, size)(random);
    };
    struct Case {
        const char* what;
        Choice add, take;  // take chooses among the items, never past the last
    };
    const Case cases[] = {
        {"added first, taken first", front, front},
        {"added last, taken last", back, [](std::size_t size, std::mt19937&) { return size - 1; }},
        {"added last, taken first", back, front},
        {"added in the middle, taken from the middle", middle, middle},
        {"added and taken anywhere", anywhere,
         [](std::size_t size, std::mt19937& random) {
             return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
         }},
    };
    constexpr int n = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed seed makes every case repeat the same random choices from one run to the next.
        std::mt19937 random(5);
        std::vector<std::unique_ptr<Item>> owned;
        std::vector<Item*> expected;
        std::uint64_t steps = 0;
        // The sequence adds the steps it takes to steps; counted keeps only those taken inside
        // insert and erase.
        Sequence sequence(&steps);
        // The steps of the adding and taking alone.
        std::uint64_t changing = 0;
        auto counted = [&](const std::function<void()>& change) {
            const std::uint64_t before = steps;
            change();
            changing += steps - before;
        };
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<Item>(i));
            const std::size_t place = c.add(expected.size(), random);
            counted([&] { sequence.insert(place, *owned.back()); });
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place),
                            owned.back().get());
            // A full comparison on insertions 0, 500, 1000 and so on, otherwise only the inserted
            // place.
            ExpectSame(sequence, expected, place, i % 500 == 0);
        }
        ExpectSame(sequence, expected, 0, true);
        while (!expected.empty()) {
            const std::size_t place = c.take(expected.size(), random);
            counted([&] { sequence.erase(*expected[place]); });
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(place));
            // After the last erase, expected.size() - 1 wraps to the largest size_t, min keeps
            // place, and ExpectSame checks no position.
            ExpectSame(sequence, expected, std::min(place, expected.size() - 1),
                       expected.size() % 500 == 0);
        }
        EXPECT_TRUE(sequence.empty());
        // Logarithmic: a vector, or a tree that degenerates into a list, would move or visit
        // hundreds of items for each.
        EXPECT_LT(static_cast<double>(changing) / (2 * n), 4 * std::log2(n));
    }
}

TEST(IndexedSequences, CountTheItemsThatPassATestFromTheFront) {
    std::vector<std::unique_ptr<Item>> owned;
    Sequence sequence;
    for (int i = 0; i < 100; ++i) {
        // i / 10 gives values 0 to 9, ten items each, in ascending order.
        owned.push_back(std::make_unique<Item>(i / 10));  // ten of each value, in order
        sequence.insert(sequence.size(), *owned.back());
    }
    for (int value : {0, 3, 9, 10}) {
        // For value 3, "< 3" counts 30 and "<= 3" counts 40; for 10, both count all 100, capped by
        // the min.
        EXPECT_EQ(sequence.countWhile([&](const Item* item) { return item->value < value; }),
                  static_cast<std::size_t>(value * 10));
        EXPECT_EQ(sequence.countWhile([&](const Item* item) { return item->value <= value; }),
                  static_cast<std::size_t>(std::min(100, value * 10 + 10)));
    }
    std::vector<Item*> reversed = sequence.items();
    std::reverse(reversed.begin(), reversed.end());
    // assign sets a new order, so the first item inserted (value 0) is now at place 99.
    sequence.assign(reversed);
    EXPECT_EQ(sequence.items(), reversed);
    EXPECT_EQ(sequence.placeOf(*owned.front()), 99u);
}
