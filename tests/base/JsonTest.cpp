/*
 * Checks how records are turned into JSON and back, how the parser treats raw text, and how dates
 * are read and written. The small record types declare their members once, and that declaration
 * serves both reading and writing. Reading has a strict mode and a lenient default, and several
 * inputs that one refuses are accepted by the other. Failures come back as results carrying a
 * message, which the tests compare in part or in full.
 */
#include "base/JsonFields.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Base {
namespace {

using testing::HasSubstr;

// The gap between 0 and 5 gives the tests a number, 2, that belongs to no value, and shows that
// names are not matched by position.
enum class Tactic { Close, Far = 5 };
ENUM_NAMES(Tactic, Close, Far)

struct Prize {
    // Besides allowing deletion through the base, this makes the type polymorphic, which the
    // dynamic_cast further down requires.
    virtual ~Prize() = default;
    static std::span<const JsonType<Prize>> JsonTypes();

    int Value = 0;
    JSON_FIELDS(Value)
};

struct Medal : Prize {
    std::string Metal;
    // The base's members come first, so Value is written before Metal.
    JSON_FIELDS_AFTER(Prize, Metal)
};

// Defined after Medal because the table needs the complete type. The given name is what "$type"
// carries in the text.
std::span<const JsonType<Prize>> Prize::JsonTypes() {
    static constexpr std::array types = {JsonType<Prize>::Of<Medal>("Medal")};
    return types;
}

struct Ship {
    std::string Name;
    int Level = 1;
    // The type is qualified because the member of the same name would otherwise clash with it
    // inside the struct.
    Base::Tactic Tactic = Tactic::Close;
    Vector3 Place;

    void Fields(JsonFields& fields) {
        // An empty name is written as null, and null reads back as an empty name.
        fields("Name", Name, NullIfEmpty);
        JSON_MEMBERS(fields, Level, Tactic, Place);
        // Written from Level, so level 3 gives 30. No member stores it, yet strict reading has to
        // accept it, or a record could not read its own output.
        fields.Computed("Points", Level * 10);
    }
};

struct Fleet {
    std::vector<Ship> Ships;
    std::map<int, bool> Seen;
    std::optional<float> Speed;
    DateTime Built;
    std::vector<std::shared_ptr<Prize>> Prizes;
    JSON_FIELDS(Ships, Seen, Speed, Built, Prizes)
};

// Compact and in declaration order, because the test compares the written text with it character
// by character. It includes the largest float, an integer map key turned into text, a default date
// and a null pointer.
constexpr std::string_view FleetText =
    R"({"Ships":[{"Name":null,"Level":3,"Tactic":5,"Place":{"x":0.1,"y":-2.0,"z":3.4028235e+38},"Points":30}],)"
    R"("Seen":{"7":true},"Speed":null,"Built":"0001-01-01T00:00:00Z",)"
    R"("Prizes":[{"$type":"Medal","Value":2,"Metal":"Zoë \"\n\u0001"},null]})";

TEST(Json, RecordsComeBackInTheirStoredForm) {
    const auto fleet = FromJsonText<Fleet>(FleetText, StrictJson);
    ASSERT_TRUE(fleet) << fleet.Message();
    EXPECT_EQ(fleet->Ships[0].Place.x, 0.1f);
    EXPECT_EQ(dynamic_cast<Medal&>(*fleet->Prizes[0]).Value, 2);
    EXPECT_EQ(ToJsonText(*fleet), FleetText);
    EXPECT_EQ(ToJson(*fleet, EnumsByName)["Ships"].At(0)["Tactic"], "Far");
    // Indentation must not change the value that is read back.
    EXPECT_EQ(*Json::Parse(ToJson(*fleet).Dump(2)), ToJson(*fleet));
}

TEST(Json, LenientReadingKeepsDefaultsAndTakesOtherSpellings) {
    // Null keeps the default level of 1, an enum may be given by name, a vector as an array and an
    // integer as "4" or 2.0. The unknown member is skipped, the "$values" wrapper is opened, and
    // "Game.Medal, Game" is reduced to Medal.
    const std::string text = R"({"Ships":[{"Level":null,"Tactic":"Far","Place":[1,2,3],"Odd":1},{"Level":"4"}],
        "Prizes":{"$type":"List","$values":[{"$type":"Game.Medal, Game","Value":2.0}]}})";
    // Zero bytes after the end of the text are accepted.
    const auto fleet = FromJsonText<Fleet>(text + std::string(5, '\0'));
    ASSERT_TRUE(fleet) << fleet.Message();
    EXPECT_EQ(fleet->Ships[0].Level, 1);
    EXPECT_EQ(fleet->Ships[0].Tactic, Tactic::Far);
    EXPECT_EQ(fleet->Ships[0].Place, Vector3(1, 2, 3));
    EXPECT_EQ(fleet->Ships[1].Level, 4);
    EXPECT_EQ(fleet->Prizes[0]->Value, 2);
}

TEST(Json, ErrorsNameThePlace) {
    // The path counts from zero, so the second ship is Ships[1]. The Name containing a comma, a
    // bracket, an escaped quote and a brace checks that punctuation inside a string does not
    // disturb the search for repeated members. The long run of brackets must meet a depth limit
    // instead of exhausting the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Ships":[{},{"Level":"4"}]})", "Ships[1].Level: expected an integer, found text"},
        {R"({"Ships":[{"Level":1.5}]})", "Ships[0].Level: expected an integer, found 1.5"},
        {R"({"Ships":[{"Level":3000000000}]})", "Ships[0].Level: 3000000000 is out of range"},
        {R"({"Ships":[{"Tactic":2}]})", "Ships[0].Tactic: unknown value 2"},
        {R"({"Ships":[{"Levle":2}]})", R"(Ships[0]: unknown member "Levle")"},
        {R"({"Speed":1e39})", "Speed: 1e+39 is out of range"},
        {R"({"Built":"2023-02-29"})", "Built: expected an ISO 8601 date"},
        {R"({"Prizes":[{"$type":"System.Process"}]})", R"(Prizes[0]: unknown type "Process")"},
        {R"({"Speed":1,"Speed":2})", R"("Speed" appears twice)"},
        {R"({"Ships":[{"Level":1,"Tactic":0,"Name":"a,[\"}","Level":2}]})", R"("Level" appears twice)"},
        {"{\n\"Speed\":}", "line 2"},
        {"null", "found null"},
        {"", "unexpected end of input"},
        {std::string(100'000, '['), "nested deeper"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT(FromJsonText<Fleet>(text, StrictJson).Message(), HasSubstr(error));
    }
}

struct Account {
    int Coins = 0;
    std::set<std::string> Tags;

    void Fields(JsonFields& fields) {
        // Its absence is an error even in lenient reading, unlike that of an ordinary member,
        // which keeps its default.
        fields("Coins", Coins, Required);
        fields("Tags", Tags, OmitIfEmpty);
    }
};

TEST(Json, RequiredMembersMustBeThereAndEmptyOnesMayBeLeftOut) {
    auto account = FromJsonText<Account>(R"({"Coins":5})", StrictJson);
    account->Coins += 1;
    EXPECT_EQ(ToJsonText(*account), R"({"Coins":6})");
    EXPECT_EQ(FromJsonText<Account>("{}").Message(), R"(the member "Coins" is missing)");
}

TEST(Json, TextIsReadToTheLetter) {
    // A byte order mark is skipped. The largest 64-bit signed integer stays exact, whereas 2^64 no
    // longer fits and turns into a floating-point number. 1e-400 is too small and becomes 0.0,
    // though 1e400 is refused below. The two surrogate escapes join into one character of four
    // bytes.
    const std::pair<std::string, std::string> read[] = {
        {"\xEF\xBB\xBF [ -0, 9223372036854775807, 18446744073709551616, 1e-400, 2.5E+1 ] ",
         "[0,9223372036854775807,1.8446744073709552e+19,0.0,25.0]"},
        {R"("\u00e9\ud83d\ude00\/\n\u0000")", "\"\xC3\xA9\xF0\x9F\x98\x80/\\n\\u0000\""},
        {"{ \"a\" : {}, \"b\":[[ ]],\"c\":true,\"d\":false,\"e\":null}",
         R"({"a":{},"b":[[]],"c":true,"d":false,"e":null})"},
    };
    for (const auto& [text, written] : read) {
        const Result<Json> json = Json::Parse(text);
        ASSERT_TRUE(json) << text << ": " << json.Message();
        EXPECT_EQ(json->Dump(), written) << text;
    }
    // The two ill-formed sequences are a surrogate encoded directly as UTF-8 and an overlong form
    // of the slash.
    const std::pair<std::string, std::string> refused[] = {
        {"01", "invalid number"},
        {"1.", "invalid number"},
        {"-", "invalid number"},
        {"1e400", "number overflow"},
        {"[1,]", "expected a value"},
        {R"({"a" 1})", "expected ':'"},
        {"[1] 2", "after the value"},
        {"tru", "invalid literal"},
        {R"("\ud800")", "surrogate"},
        {R"("\udc00")", "surrogate"},
        {R"("\x")", "forbidden escape"},
        {"\"\xed\xa0\x80\"", "ill-formed UTF-8"},
        {"\"\xc0\xaf\"", "ill-formed UTF-8"},
        {"\"a\tb\"", "control characters"},
        {"\"open", "end of input"},
    };
    for (const auto& [text, error] : refused) {
        EXPECT_THAT(Json::Parse(text).Message(), HasSubstr(error)) << text;
    }
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead) {
    // JSON can express neither value. Each broken byte becomes a replacement character and NaN
    // becomes null, so the output parses even though it is not equal to the input.
    const Json odd = Json::Array({"a\xff\xc3", std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(*Json::Parse(odd.Dump()), Json::Array({"a\uFFFD\uFFFD", nullptr}));
}

TEST(DateTime, ReadsAndWritesIso8601) {
    // An offset that would lead before year 1 stops at the earliest date. Fractions are cut to
    // milliseconds and lose trailing zeros, so .1209999 becomes .12. Half past one at +02:00 falls
    // on the previous day, here the leap day.
    const std::pair<std::string, std::string> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {"0001-01-01T00:00:00+02:00", "0001-01-01T00:00:00Z"},
        {"2024-02-29T23:59:59.1209999Z", "2024-02-29T23:59:59.12Z"},
        {"2024-03-01T01:30:00+02:00", "2024-02-29T23:30:00Z"},
        {"1969-12-31T23:59:59.001Z", "1969-12-31T23:59:59.001Z"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIso(), written);
    }
    for (const char* text : {"", "2024-13-01", "2024-01-01T24:00:00", "2024-01-01T10:00:00.Z", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::From({1970, 1, 2}).UnixMilliseconds(), 86'400'000);
    // 6 January 2025 was a Monday, which counts as 1.
    EXPECT_EQ(DateTime::From({2025, 1, 6}).DayOfWeek(), 1);
}

} // namespace
} // namespace Base
