/*
 * Checks the shell's helpers for lists, arrays, enums, maps and random picks, mostly by comparing
 * whole results. Lists and arrays differ on purpose in what they do when empty, and the tests pin
 * down both. Random helpers are checked by counting many draws, or by what a draw must leave out.
 * The shuffler test is one sequence, in which each step depends on what the steps before took from
 * the pool.
 */
#include <map>
#include <set>

#include "shell/core/collections/dictionnary_extensions.h"
#include "shell/core/collections/enum_utils.h"
#include "shell/core/collections/shuffler.h"
#include "shell/core/collections/weighted_randomizer.h"
#include "shell/core/utilities/random_utils.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using namespace testing;
using CollectionsTest = Testing::EngineTest;

// Declared out of order and with a gap, so that order of value, order of declaration and position
// all differ.
enum class Lie { Rough = 5, Tee = 1, Green };
Engine::EnumNames<Lie> NamesOf(Lie) {
    // Green is given by name alone and has to stand for 2, one more than Tee before it.
    return {{"Rough", Lie::Rough}, {"Tee", Lie::Tee}, "Green"};
}

TEST_F(CollectionsTest, IndicesClampLoopAndTurnRound) {
    using namespace ListExtension;
    const std::vector list{10, 11, 12};
    std::vector<int> clamped, looped, turned;
    for (int i = 0; i < 8; ++i) {
        clamped.push_back(ClampElement(list, i - 2));
        looped.push_back(LoopElement(list, i));
        // Turning round repeats the item at each end, so a full turn over 3 items takes 6 steps.
        turned.push_back(PingPongElement(list, i));
    }
    EXPECT_THAT(clamped, ElementsAre(10, 10, 10, 11, 12, 12, 12, 12));
    EXPECT_THAT(looped, ElementsAre(10, 11, 12, 10, 11, 12, 10, 11));
    EXPECT_THAT(turned, ElementsAre(10, 11, 12, 12, 11, 10, 10, 11));
    // Looping goes forwards only: a negative index throws, whereas clamping takes it to the first
    // item.
    EXPECT_THROW(LoopElement(list, -1), std::out_of_range);
    EXPECT_THAT(GetFirstXItem(list, 2), ElementsAre(10, 11));
    EXPECT_EQ(GetFirstXItem(list, 9), list);
    EXPECT_EQ(ArrayExtension::IndexOf(list, 12), 2);
    EXPECT_FALSE(IsInRange(list, 3));
    EXPECT_THAT(EnumUtils::GetEnumValues(Lie::Tee), ElementsAre(Lie::Tee, Lie::Green, Lie::Rough));
    // Here 5 is a position: 5 % 3 = 2, the third by value.
    EXPECT_EQ(EnumUtils::LoopElement<Lie>(5), Lie::Rough);
}

TEST_F(CollectionsTest, EmptyListsThrowWhereEmptyArraysGiveTheDefault) {
    const std::vector<int> none;
    EXPECT_THROW(ListExtension::RandomElement(none), std::out_of_range);
    EXPECT_THROW(ListExtension::ClampElement(none, 1), std::out_of_range);
    EXPECT_THROW(ListExtension::LoopElement(none, 1), std::out_of_range);
    EXPECT_THROW(ListExtension::PingPongElement(none, 1), std::out_of_range);
    EXPECT_EQ(ArrayExtension::First(none), 0);
    EXPECT_EQ(ArrayExtension::Last(none), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandomElement(none), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(none), 0);
}

TEST_F(CollectionsTest, FiltersAndMapsMerge) {
    using namespace IEnumerableExtensions;
    std::vector list = Add(std::set{1, 2, 3, 4}, 5);
    // The replacements go to the end, not to where 2 and 4 stood. The list itself changes, so the
    // next filter finds 1, 3, 5, 0, 0 and leaves 3 and 5.
    EXPECT_THAT(ReplaceFilter(list, 0, [](int n) { return n % 2 == 0; }), ElementsAre(1, 3, 5, 0, 0));
    EXPECT_THAT(RemoveFilter(list, [](int n) { return n < 2; }), ElementsAre(3, 5));

    using Map = std::map<int, std::vector<int>>;
    // Key 1 is in both maps, and the first one's value stays.
    Map fused = DictionnaryExtensions::Fuse<Map>({{{1, {1}}}, {{1, {2}}, {2, {2}}}});
    EXPECT_EQ(fused, (Map{{1, {1}}, {2, {2}}}));
    // Empties the lists but keeps their keys, which is why 2 is still there at the end.
    DictionnaryExtensions::DeepClear(fused);
    DictionnaryExtensions::Add(fused, {{1, {3}}}, true);
    EXPECT_EQ(fused, (Map{{1, {3}}, {2, {}}}));
}

TEST_F(CollectionsTest, HaveTextForms) {
    ArrayExtension::Print(std::array{1, 2}, true);
    ArrayExtension::Print(std::array{true, false}, false);
    ListExtension::Print(std::vector{Lie::Tee, Lie::Green});
    EXPECT_THAT(TakeInfos(), ElementsAre("[2]: 1, 2", "[2]: \n[\nTrue,\n\tFalse\n]", "[2]:\n\tTee,\n\tGreen"));
    EXPECT_EQ(DictionnaryExtensions::IntoString(std::map<std::string, float>{{"par", 2.5f}}),
              "Directory<String, Single> :\nKey : par - Value : 2.5");
}

TEST_F(CollectionsTest, ChanceIsEven) {
    std::map<std::vector<int>, int> orders;
    std::map<char, int> picks;
    int successes = 0;
    WeightedRandomizer<char> weighted(1, 'a');
    // The weights are 1, 0 and 3, so a is due 1500 of 6000 picks, b 4500, and z must not appear at
    // all.
    weighted.AddRange({{0, 'z'}, {3, 'b'}});
    weighted.Normalize();
    for (int i = 0; i < 6000; ++i) {
        ++orders[ListExtension::Shuffled(std::vector{1, 2, 3})];
        ++picks[weighted.RandomElement()];
        successes += RandomUtils::RandomBool(0.25f);
    }
    // For 1500 of 6000 the standard deviation is about 34, so 100 either way is about three of
    // them.
    const auto near = [](int count) { return AllOf(Gt(count - 100), Lt(count + 100)); };
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, near(1000)))));
    EXPECT_THAT(picks, ElementsAre(Pair('a', near(1500)), Pair('b', near(4500))));
    EXPECT_THAT(successes, near(1500));
    EXPECT_EQ(weighted.begin()->Weight, 0.25);
    EXPECT_THROW(WeightedRandomizer<char>().RandomElement(), std::logic_error);
}

TEST_F(CollectionsTest, AShufflerLeavesOutTheLastOfTheRoundBefore) {
    Shuffler<int> shuffler({0, 1, 2});
    std::vector<int> round;
    for (int item : shuffler) round.push_back(item);
    ASSERT_THAT(round, UnorderedElementsAre(0, 1, 2));
    // The round has used up the pool, and taking from it directly does not fill it again as
    // GetNext does.
    EXPECT_THROW(shuffler.PopRandomElement(), std::invalid_argument);
    // The new round lacks round[2], which came last, so just the other two can follow.
    EXPECT_THAT((std::array{shuffler.GetNext(), shuffler.GetNext()}), UnorderedElementsAre(round[0], round[1]));

    // The pool is empty again, so 9 is the only item in it.
    shuffler.AddRange({9});
    EXPECT_EQ(shuffler.GetNext(), 9);
    EXPECT_NE(shuffler.GetNext(), 9);
    // Four items, less the 9 held back and the one just drawn.
    EXPECT_EQ(shuffler.PoolCount(), 2);
}

}  // namespace
}  // namespace Dravix::Shell
