#include "engine/data/record.h"

#include <gmock/gmock.h>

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

TEST(Record, MissingAndNullFieldsKeepTheirDefaults) {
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
  EXPECT_EQ(ToJson(std::string("\xff"
                               "a\xed\xa0\x80\xc3")),
            R"("\ufffda\ufffd\ufffd")");
  EXPECT_EQ(ToJson(std::vector{NAN, INFINITY}), "[null,null]");
}

TEST(Record, RefusesWhatDoesNotFit) {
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
  pet->mother.reset();
}

}  // namespace
}  // namespace mg
