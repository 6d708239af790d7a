#include "generation/rejecting_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "generation/combination_rank.h"

namespace lotto49 {
namespace {

// Every form a set of keys takes (a key per rank, counted bits, the filter;
// plain and compact) answers as a map of rank to key, also after a table of
// changes that add, move and drop keys, as a backtest's moving range does.
TEST(RejectingKeys, EveryFormAnswersAsAMapAfterChanges) {
  struct Case {
    std::string name;
    int size;
    bool compact;
    int keys;  // rejecting combinations at the start
  };
  const Case cases[] = {
      {"four numbers, a key per rank", 4, false, 3000},
      {"four numbers, counted bits", 4, true, 3000},
      {"four numbers, counted bits, none at first", 4, true, 0},
      {"five numbers, counted bits", 5, false, 3000},
      {"five numbers compact and few: filtered", 5, true, 3000},
      {"five numbers compact and many: counted bits", 5, true, 60000},
      {"five numbers filtered, none at first", 5, true, 0},
      {"six numbers", 6, false, 500},
  };
  for (const Case& c : cases) {
    const std::uint32_t ranks = combinationCount(c.size);
    std::mt19937 random(static_cast<unsigned>(c.size * 1000 + c.keys + (c.compact ? 1 : 0)));
    std::uniform_int_distribution<std::uint32_t> anyRank(0, ranks - 1);
    std::map<std::uint32_t, std::uint32_t> model;
    while (static_cast<int>(model.size()) < c.keys) model[anyRank(random)] = random() & 0x7FFFFF;

    RejectingSet set;
    set.size = c.size;
    set.compact = c.compact;
    if (c.size <= 4 && !c.compact) {
      set.keyOfRank.assign(ranks, RejectingKeys::kNoKey);
      for (const auto& [rank, key] : model) set.keyOfRank[rank] = key;
    } else {
      for (const auto& [rank, key] : model) set.byRank.push_back({rank, key});
    }
    RejectingKeys keys;
    keys.assign(set);

    const auto expectLikeModel = [&](const char* when) {
      for (const auto& [rank, key] : model) ASSERT_EQ(keys.keyOf(rank), key) << c.name << " " << when;
      for (int i = 0; i < 20000; ++i) {
        const std::uint32_t rank = anyRank(random);
        const auto it = model.find(rank);
        ASSERT_EQ(keys.keyOf(rank), it == model.end() ? RejectingKeys::kNoKey : it->second)
            << c.name << " " << when << " at rank " << rank;
      }
      // The ends of the rank space.
      for (const std::uint32_t rank : {std::uint32_t{0}, ranks - 1}) {
        const auto it = model.find(rank);
        ASSERT_EQ(keys.keyOf(rank), it == model.end() ? RejectingKeys::kNoKey : it->second) << c.name;
      }
    };
    expectLikeModel("as assigned");

    // New keys (more than the filter was made for), changed keys, dropped
    // keys and drops of keys that are not there.
    for (int i = 0; i < 4000; ++i) {
      const std::uint32_t rank = i % 3 == 0 && !model.empty() ? model.begin()->first : anyRank(random);
      const std::uint32_t key = i % 4 == 1 ? RejectingKeys::kNoKey : random() & 0x7FFFFF;
      keys.change(rank, key);
      if (key == RejectingKeys::kNoKey) {
        model.erase(rank);
      } else {
        model[rank] = key;
      }
    }
    keys.change(0, 5);
    model[0] = 5;
    keys.change(ranks - 1, 7);
    model[ranks - 1] = 7;
    expectLikeModel("after the changes");
  }
}

}  // namespace
}  // namespace lotto49
