/*
 * Checks that records survive the way to JSON and back, and that their fingerprints tell them
 * apart. Two nested records cover numbers, enums, lists, maps, optionals and pointers; the tests
 * write them, read them, change them in one place or feed the reader text it must refuse. Exact
 * strings are compared, so the order of fields in RECORD is part of what is expected.
 */
#include "engine/data/record.h"
#include "engine/data/record_fingerprint.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace mg {
namespace {

enum class Mood { Calm, Cross = 7 };

struct Pet {
  std::string name = "Rex";
  Mood mood = Mood::Calm;
  std::shared_ptr<Pet> mother;
  RECORD(name, mood, mother)
};

struct Household {
  int rooms = 3;
  int64_t savings = 0;
  float rate = 0;
  bool rented = false;
  std::vector<bool> lamps;
  // The default is a list of one default pet, not an empty list, so that a test can tell a missing
  // field (one pet) from a given "[]" (none).
  std::vector<Pet> pets{{}};
  std::optional<double> debt;
  std::map<std::string, int> ages;
  RECORD(rooms, savings, rate, rented, lamps, pets, debt, ages)
};

TEST(Record, WritesInDeclarationOrderAndReadsItBack) {
  const Household home{5,    INT64_MAX,     0.1f,
                       true, {true, false}, {{"Tom", Mood::Cross, std::make_shared<Pet>()}},
                       1.5,  {{"a\"b", -4}}};
  const std::string json =
      R"({"rooms":5,"savings":9223372036854775807,"rate":0.1,"rented":true,"lamps":[true,false],)"
      R"("pets":[{"name":"Tom","mood":7,"mother":{"name":"Rex","mood":0,"mother":null}}],)"
      R"("debt":1.5,"ages":{"a\"b":-4}})";
  EXPECT_EQ(ToJson(home), json);
  EXPECT_EQ(ToJson(FromJson<Household>(json)), json);
}

// A change anywhere in a record, however deep, changes its fingerprint.
TEST(Record, AnyChangeChangesTheFingerprint) {
  const Household home{
      .lamps = {true}, .pets = {{"Tom", Mood::Cross, std::make_shared<Pet>()}}, .ages = {{"a", 1}}};
  // Each change must really differ from `home`: the debt starts unset, so setting it to 0 tells
  // "empty" from "holds a zero".
  const std::pair<const char*, std::function<void(Household&)>> changes[] = {
      {"a number", [](Household& h) { h.savings = 1; }},
      {"a fraction", [](Household& h) { h.rate = 0.5f; }},
      {"a bool in a list", [](Household& h) { h.lamps[0] = false; }},
      {"a text behind a pointer", [](Household& h) { h.pets[0].mother->name = "Max"; }},
      {"a pointer made null", [](Household& h) { h.pets[0].mother = nullptr; }},
      {"an enum", [](Household& h) { h.pets[0].mood = Mood::Calm; }},
      {"an optional set", [](Household& h) { h.debt = 0; }},
      {"a key", [](Household& h) { h.ages = {{"b", 1}}; }},
      {"a list grown by a default", [](Household& h) { h.lamps.push_back(false); }},
      {"a zero at the end of a text", [](Household& h) { h.pets[0].name.push_back('\0'); }},
  };
  // Copies by way of JSON, as a plain copy would share the mother pointer, and renaming her in the
  // copy would rename her in `home` too.
  const auto copy = [](const Household& h) { return FromJson<Household>(ToJson(h)); };
  EXPECT_EQ(FingerprintOf(copy(home)), FingerprintOf(home));
  for (const auto& [what, change] : changes) {
    Household changed = copy(home);
    change(changed);
    EXPECT_NE(FingerprintOf(changed), FingerprintOf(home)) << what;
  }
}

TEST(Record, MissingAndNullFieldsKeepTheirDefaults) {
  // 2.0 is taken for an integer because it is whole; 1.5 is refused in a later test.
  const auto home = FromJson<Household>(R"({"rooms":null,"unknown":[1],"savings":2.0})");
  EXPECT_EQ(home.rooms, 3);
  EXPECT_EQ(home.savings, 2);
  EXPECT_EQ(home.pets.size(), 1u);
  EXPECT_FALSE(home.debt);
  EXPECT_TRUE(FromJson<Household>(R"({"pets":[]})").pets.empty());
}

TEST(Record, WritesOnlyAscii) {
  const std::string text = "é\n\\😀";
  EXPECT_EQ(ToJson(text), R"("\u00e9\u000a\\\ud83d\ude00")");
  EXPECT_EQ(FromJson<std::string>(ToJson(text)), text);
  // The literal is split because "\xffa" would be read as one longer hex escape. The stray byte,
  // the three bytes of an encoded surrogate and the cut-off sequence at the end become one
  // replacement mark each.
  EXPECT_EQ(ToJson(std::string("\xff"
                               "a\xed\xa0\x80\xc3")),
            R"("\ufffda\ufffd\ufffd")");
  EXPECT_EQ(ToJson(std::vector{NAN, INFINITY}), "[null,null]");
}

TEST(Record, RefusesWhatDoesNotFit) {
  // The two long integers are one above what an int and an int64_t can hold.
  for (const char* json :
       {"", "{", "[]", "{} x", R"({"rooms":"3"})", R"({"rooms":1.5})", R"({"rooms":2147483648})",
        R"({"savings":9223372036854775808})", R"({"rate":1e999})", R"({"pets":{}})"}) {
    EXPECT_THROW(FromJson<Household>(json), JsonError) << json;
  }
}

TEST(Record, BoundsTheNesting) {
  constexpr int kGenerations = 50'000;
  std::string json;
  for (int i = 0; i < kGenerations; ++i) json += R"({"mother":)";
  EXPECT_THROW(FromJson<Pet>(json + "null" + std::string(kGenerations, '}')), JsonError);

  const auto pet = std::make_shared<Pet>();
  pet->mother = pet;
  EXPECT_THROW(ToJson(pet), JsonError);
  // The pet owns itself through this pointer, so without the reset it would never be freed.
  pet->mother.reset();
}

}  // namespace
}  // namespace mg
