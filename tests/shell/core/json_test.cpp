/*
 * Checks a forgiving JSON parser, its writer, and the helpers that turn nodes into records,
 * dictionaries and textures and back. Text goes through JSON::Parse, the tree is changed through
 * node handles, and the outcome is mostly compared as ToString output, so a wrong order of names
 * fails as surely as a wrong value. Nodes act as live handles: a const object can still be written
 * through, and a record held by an array shows its later changes in the array's text. A second
 * JSON library serves as an independent, strict reader for the escaping cases.
 */
#include <cmath>
#include <limits>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/render/bitmap_texture.h"
#include "shell/core/json/json_extensions.h"
#include "shell/core/json/json_textures.h"

namespace Dravix::Shell {
namespace {

using namespace JSONExtensions;
using testing::ElementsAre;
using testing::ThrowsMessage;

JSONObject Object(std::string_view text) {
    return JSON::Parse(text).AsObject();
}

// Starts at indent 0 and steps by 2, so nesting shows up as two spaces a level in the expected
// texts.
std::string Indented(const JSONNode& node) {
    std::string text;
    node.WriteToStringBuilder(text, 0, 2, JSON_TEXTMODE::Indent);
    return text;
}

// A loft of -1 marks a club whose Init never ran, because reading a missing "loft" through ToInt
// would give 0 instead. The keyed Init stores the dictionary name in id, which ToJSON leaves out,
// so the name survives a round trip only as the key of the surrounding object.
struct Club final : JSONBasedClass {
    std::string id;
    int loft = -1;

    void Init(const JSONObject& json) override { loft = json["loft"].ToInt(); }
    void Init(const JSONObject& json, const std::string& key) override {
        Init(json);
        id = key;
    }
    JSONObject ToJSON() const override { return {{"loft", loft}}; }
};

TEST(JSONParse, ForgivesWhatItCan) {
    // Objects drop null, empty texts and unnamed values, while arrays keep the empty text and drop
    // null and bare commas. Outside quotes blanks vanish, so 1 2 reads as 12, and a number that
    // overflows, such as 1e999, stays text. A repeated name keeps its first place with its last
    // value. Input that breaks off yields the innermost open container without the unfinished
    // value: {"a":[1,2 gives [1]. Of several roots the last container wins, and a bare leaf gives
    // none.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":"","c":null,"":2})", R"({"a":1})"},
        {R"([1,"",NULL,true,,])", R"([1,"",true])"},
        {R"({"a":TRUE, b:hello world, c:'x'})", R"({"a":true,"b":"helloworld","c":"'x'"})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"(["a"b"c", 1 2, "1"])", R"(["abc",12,"1"])"},
        {R"([+1.5,-.5e1,1e999,0x10,inf,--1])", R"([1.5,-5,"1e999","0x10","inf","--1"])"},
        {"[\"a\r\nb\t{:,}\"]", R"(["ab\t{:,}"])"},
        {R"(["\"\\\/\b\f\n\r\q", a\bc])", R"(["\"\\/\b\f\n\rq","ac"])"},
        {R"(["\u0041\u00e9\u26F3\ud83c\udfcc"])", "[\"Aé⛳\U0001F3CC\"]"},
        {R"(["\ud83c\u0041\udfcc"])", "[\"\uFFFDA\uFFFD\"]"},
        {R"("{"a":[1]}")", R"({"a":[1]})"},
        {R"({"a":[1,2)", "[1]"},
        {"[1][2]3", "[2]"},
        {"1,2,[3]\\", "[3]"},
        {"42", "null"},
        {R"("abc")", "null"},
        {"", "null"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JSON::Parse(text).ToString(), written) << text;
}

TEST(JSONParse, ReportsWhatItCannotRead) {
    const char* quotes = "JSON Parse: Quotation marks seems to be messed up.";
    const char* digits = "JSON Parse: \\u needs four hexadecimal digits";
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a":1}})", "JSON Parse: Too many closing brackets"},
        {R"({"a":"x})", quotes},
        {R"(["x\)", quotes},
        {"\"", quotes},
        {R"(["\u12)", digits},
        {R"(["\u-123"])", digits},
        {std::string(513, '['), "JSON Parse: Nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { JSON::Parse(entry.first); }, ThrowsMessage<JSONParseError>(entry.second)) << entry.first;
    }
    // 512 levels are the deepest that parse, and the 513 opened above are one too many. Both sides
    // of the limit are pinned, so a change of the limit must touch both.
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(JSON::Parse(deepest).ToString(), deepest);
}

TEST(JSONWrite, NumbersHaveFifteenDigitsAndReadBack) {
    // Fifteen digits turn 0.30000000000000004 into 0.3. The largest double needs seventeen, since
    // rounding it to fifteen gives 1.79769313486232E+308, which lies above the maximum and would
    // read back as infinity.
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1798291626123, "1798291626123"},
        {-1e15, "-1E+15"},
        {0.00001, "1E-05"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::infinity(), R"("-Infinity")"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(JSONNode(number).ToString(), text);
        // The comparison allows four units in the last place, which the shortened 0.3 needs: it
        // reads back one unit away from 0.1 + 0.2.
        EXPECT_DOUBLE_EQ(JSON::Parse(JSONArray::Of({number}).ToString())[0].ToDouble(), number);
    }
}

TEST(JSONWrite, IndentsAllButInlineContainersAndEscapesLittle) {
    const JSONObject object = Object(R"({"k":1,"list":[2],"flat":[{"a":3}]})");
    // The inline flag is set on the array inside the tree, and it reaches down: the object within
    // "flat" is written compactly too, while "list" still gets one line per element.
    object["flat"].AsArray().SetInline(true);
    EXPECT_EQ(Indented(object), "{\n  \"k\" : 1,\n  \"list\" : [\n    2\n  ],\n  \"flat\" : [{\"a\":3}]\n}");
    EXPECT_EQ(JSONNode::Escape("é/\x01\n\""), "é/\\u0001\\n\\\"");
}

TEST(JSONWrite, AStrictReaderTakesEveryTextAndNumber) {
    std::string controls;
    // Appends the characters 0 to 31 one by one, because a literal with a leading zero character
    // would end there when converted to a string.
    for (char c = 0; c < 0x20; ++c) controls += c;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // "broken" holds, between the bars, a lone continuation byte, an overlong form, an encoded
    // surrogate, a cut-off sequence and a lone lead byte. "kept" holds what must pass unescaped,
    // DEL and a genuine U+FFFD included.
    const JSONObject object{{"controls", controls},
                            {"broken", "\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82|\xF0"},
                            {"kept", "é/\uFFFD\x7F"},
                            {controls, 1},
                            {"nan", std::numeric_limits<double>::quiet_NaN()},
                            {"infinities", JSONArray::Of({kInfinity, -kInfinity})}};
    const std::string text = object.ToString();
    EXPECT_THAT(text, testing::HasSubstr("\"kept\":\"é/\uFFFD\x7F\""));

    // This parser throws on raw control characters and on malformed UTF-8, so reaching the next
    // line already proves the text to be valid JSON.
    const nlohmann::json strict = nlohmann::json::parse(text);
    EXPECT_EQ(strict["controls"], controls);
    // A malformed sequence becomes one U+FFFD whatever its length: the three bytes ED A0 80 give
    // one mark, not three.
    EXPECT_EQ(strict["broken"], "\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD");
    EXPECT_EQ(strict[controls], 1);
    EXPECT_EQ(strict["nan"], "NaN");
    EXPECT_EQ(strict["infinities"], nlohmann::json::parse(R"(["Infinity", "-Infinity"])"));

    const JSONObject back = Object(text);
    EXPECT_EQ(back["controls"].Value(), controls);
    EXPECT_EQ(back[controls].ToInt(), 1);
    // NaN is unequal to itself, so it needs isnan where the infinities can be compared directly.
    EXPECT_TRUE(std::isnan(back["nan"].ToDouble()));
    EXPECT_EQ(back["infinities"][0].ToDouble(), kInfinity);
    EXPECT_EQ(back["infinities"][1].ToDouble(), -kInfinity);
    EXPECT_EQ(back.ToString(), text);
}

TEST(JSONWrite, WhatIsWrittenReadsBackAsTheSameDocument) {
    // Names that differ only in what is no UTF-8 are one name, which keeps the last value, as a repeated name does.
    const JSONObject parsed = Object("{\"k\xff\":\"first\",\"k\xfe\":\"second\",\"v\":[\"\xc0\"]}");
    // Builds the same content as the parsed text, but through assignment, Add and an array, so
    // that each way in has to mend names and values alike.
    const JSONObject built;
    built["k\xff"] = "first";
    built.Add("k\xfe", "second");
    built["v"] = JSONArray::Of({"\xc0"});
    for (const JSONObject& object : {parsed, built}) {
        const std::string text = object.ToString();
        EXPECT_EQ(text, "{\"k\uFFFD\":\"second\",\"v\":[\"\uFFFD\"]}");
        // The other library merges repeated names, so its size would fall below Count if two
        // entries were written under one name.
        EXPECT_EQ(nlohmann::json::parse(text).size(), object.Count());
        EXPECT_EQ(Object(text).Keys(), object.Keys());
        EXPECT_EQ(object["v"][0].Value(), "\uFFFD");
        // Lookups mend the name they are given as well: k followed by 80, FD or a real U+FFFD
        // finds the same entry.
        EXPECT_TRUE(object.Has("k\x80") && object["k\uFFFD"] == object["k\xfd"]);
    }
    EXPECT_EQ(built.Remove("k\xc1").Value(), "second");
    EXPECT_EQ(built.Keys(), std::vector<std::string>{"v"});

    // A save that holds only UTF-8, a U+FFFD of its own included, reads as it did.
    const std::string stored = "{\"é\uFFFD\":[\"⛳ \U0001F3CC\",\"\\u0001\"],\"é\":{\"é\":1}}";
    EXPECT_EQ(Object(stored).ToString(), stored);
    EXPECT_EQ(Object(stored).Keys(), (std::vector<std::string>{"é\uFFFD", "é"}));
}

TEST(JSONNodes, AddDropsEmptyTextsThatAssignmentKeeps) {
    // A list of initial values follows the rules of Add: the empty text, the empty optional and
    // null are left out, so "a" ends up at position 0.
    const JSONObject object{{"empty", ""}, {"none", std::optional<int>()}, {"null", JSONNull()}, {"a", 1}};
    object.Add(2);
    object["kept"] = "";
    // Assigning nullptr changes nothing, which is why "copy" on the next line still receives 1.
    object["a"] = nullptr;
    object["copy"] = object["a"];
    // Writing by position replaces the value and keeps its name, so this changes "a" but not
    // "copy". Position 9 does not exist, and an object has no name to append under, so that write
    // is lost.
    object[0] = "first";
    object[9] = "nowhere";
    EXPECT_EQ(object.ToString(), R"({"a":"first","kept":"","copy":1})");
}

TEST(JSONNodes, ArraysAppendWhatIsOutOfRange) {
    const JSONArray array = JSONArray::Of({1, 2});
    // Any position outside the array, and any name, appends: after these writes it holds
    // [1,2,3,"",5]. Writing 0 then replaces the 1, and Remove(1) takes out the 2 and closes the
    // gap.
    array[7] = 3;
    array[-1] = "";
    array["key"] = 5;
    array[0] = false;
    EXPECT_EQ(array.Remove(1).ToInt(), 2);
    EXPECT_TRUE(array.Remove(9) == nullptr);
    EXPECT_EQ(array.ToString(), R"([false,3,"",5])");
    EXPECT_TRUE(array.Contains(3));
    EXPECT_FALSE(array.Contains("3"));
}

TEST(JSONNodes, LargeObjectsKeepTheirOrderThroughRemovals) {
    const JSONObject object;
    for (int i = 0; i < 300; ++i) object[std::to_string(i)] = i;
    for (int i = 0; i < 300; i += 3) EXPECT_EQ(object.Remove(std::to_string(i)).ToInt(), i);
    // An int argument is a position, not a name. "0" went in the loop above, so the first entry
    // left is "1". Writing "0" again afterwards appends it at the end instead of reviving its old
    // place.
    EXPECT_EQ(object.Remove(0).ToInt(), 1);
    object["0"] = 0;
    // Removed names read as 0, and reading them must not insert them: the count stays 300 - 100 -
    // 1 + 1 = 200.
    for (int i = 2; i < 300; ++i) EXPECT_EQ(object[std::to_string(i)].ToInt(), i % 3 ? i : 0);
    EXPECT_EQ(object.Keys().front(), "2");
    EXPECT_EQ(object.Keys().back(), "0");
    EXPECT_EQ(object.Children().size(), 200);
}

TEST(JSONNodes, PlaceholdersInsertOnceAndOnlyThroughWritesAndAs) {
    const JSONObject object;
    // The To conversions and AsString answer with a default and insert nothing, even through a
    // chain of missing names, whereas AsInt, AsBool, AsArray and writes below put the missing
    // entry in place.
    EXPECT_EQ(object["x"].ToInt(), 0);
    EXPECT_EQ(object["x"]["y"].ToText(), std::nullopt);
    EXPECT_EQ(object["x"].AsString(), "");
    EXPECT_EQ(object.Count(), 0);

    object["int"].AsInt();
    object["bool"].AsBool();
    // The kind of index decides what is created: names make "a" an object, and the position 0
    // makes "b" an array.
    object["a"]["b"][0] = 5;
    object["list"].AsArray().Add(1);
    // The handle stands for a missing entry and is used up by its first write: that Add creates
    // {"k":1} in the object, and the second one is lost. Fetch the node anew to go on writing.
    const JSONNode once = object["once"];
    once.Add("k", 1);
    once.Add("j", 2);
    EXPECT_EQ(object.ToString(), R"({"int":0,"bool":false,"a":{"b":[5]},"list":[1],"once":{"k":1}})");
}

TEST(JSONNodes, NoneAndLeavesAnswerEverythingHarmlessly) {
    for (const JSONNode& node : {JSONNode(), JSONNode(3), JSONNode("text").AsObject()["k"].Remove(0)}) {
        node["a"]["b"] = 1;
        node.Add(1);
        EXPECT_TRUE(node[0] == nullptr);
        // The loop has nothing to visit on none or on a leaf, so its body is itself the failure.
        for (const auto& [key, value] : node.AsObject()) ADD_FAILURE() << key;
    }
}

TEST(JSONNodes, Convert) {
    EXPECT_EQ(JSONNode(3'000'000'000).ToLong(), 3'000'000'000);
    // Conversions clamp to the range of the target instead of wrapping around.
    EXPECT_EQ(JSONNode(3'000'000'000).ToInt(), INT32_MAX);
    EXPECT_EQ(JSONNode(1e19).ToLong(), INT64_MAX);
    EXPECT_EQ(JSONNode(-1e19).ToLong(), INT64_MIN);
    // Blanks around the text and grouping commas are accepted and the fraction is cut off, but
    // text after the number spoils the whole, so "12 balls" gives 0 and not 12.
    EXPECT_EQ(JSONNode(" -1,234.9 ").AsInt(), -1234);
    EXPECT_EQ(JSONNode("12 balls").AsInt(), 0);
    EXPECT_FALSE(JSONNode(" False ").AsBool());
    EXPECT_FALSE(JSONNode("").AsBool());
    // Zero counts as true here: of the values tried, only an empty text and the word false, in any
    // case and with blanks, count as false.
    EXPECT_TRUE(JSONNode(0).AsBool());
    EXPECT_EQ(Object("{a:[1]}")["a"].ToText(), "[1]");
}

TEST(JSONNodes, LeavesKeepTheirKindInAContainer) {
    const JSONArray leaves = JSONArray::Of({JSONString("7"), JSONNumber(7), JSONBool(true), JSONString(), JSONBool()});
    EXPECT_EQ(leaves.ToString(), R"(["7",7,true,"",false])");
}

TEST(JSONNodes, Compare) {
    const JSONObject object{{"flag", true}, {"n", 2}, {"s", "x"}};
    EXPECT_TRUE(object["flag"] == true && object["n"] == 2.0f && object["s"] == "x");
    // Two nodes are equal when they are the same node or both none. A fresh node with an equal
    // value is not, which the next line shows for a leaf and a whole object.
    EXPECT_TRUE(object["flag"] == object["flag"] && object["missing"] == JSONNull());
    EXPECT_FALSE(object["flag"] == JSONNode(true) || object["n"] == "2" || object == Object(object.ToString()));
}

TEST(JSONRecords, StayLiveInsideAnArray) {
    const JSONArray array = JSON::Parse(R"([{"loft":9},4])").AsArray();
    // Conversion puts the records into the array itself, which is why the later change of loft
    // shows in its text. The element 4 is no object, so its club keeps loft -1.
    const RecordList<Club> clubs = ConvertIntoList<Club>(array).value();
    // Taken before the change, this array holds written values and stays at 9.
    const JSONArray snapshot = ConvertIntoJSONArray(clubs);
    clubs[0]->loft = 10;
    EXPECT_EQ(array.ToString(), R"([{"loft":10},{"loft":-1}])");
    EXPECT_EQ(snapshot.ToString(), R"([{"loft":9},{"loft":-1}])");
    EXPECT_EQ(SetIntoList<Club>(SetIntoJSONArray(clubs)), clubs);
    EXPECT_TRUE(SetIntoList<JSONObjectClass>(array).empty());
    // A record in the tree counts as an object, but its members are reached only after AsObject,
    // not by indexing the node.
    EXPECT_TRUE(array[0].IsObject() && array[0]["loft"] == nullptr && array[0].AsObject()["loft"] == 10);
    EXPECT_FALSE(ConvertIntoList<Club>(nullptr));
    EXPECT_THROW(clubs[0]->GetPageIndex("loft"), std::logic_error);
    EXPECT_EQ(ConvertInto<JSONObjectClass>(snapshot[0].AsObject())->GetPageIndex("loft"), "9");
}

TEST(JSONRecords, ConvertToAndFromDictionaries) {
    // The keyed Init is used here, so each club learns its name. The map keeps the order of the
    // source, with wedge before driver, where a sorted map would swap them.
    const RecordMap<Club> clubs = ConvertIntoDictionary<Club>(Object("{wedge:{loft:56},driver:{loft:9}}"));
    EXPECT_EQ(clubs.at("driver")->id, "driver");
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(clubs).ToString(), R"({"wedge":{"loft":56},"driver":{"loft":9}})");

    // Entries that are no array, and arrays without elements, leave no trace in the result.
    const auto bags = ConvertIntoListedDictionary<Club>(Object("{full:[{loft:1}],empty:[],other:2}"));
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(bags).ToString(), R"({"full":[{"loft":1}]})");

    const JSONObject live{{"one", clubs.at("wedge")}, {"many", JSONArray::Of({1, clubs.at("driver")})}};
    // These getters pick out the records already in the tree by shape: single ones for the plain
    // dictionary, arrays for the listed one, with the stray 1 skipped.
    EXPECT_EQ(SetIntoDictionary<Club>(live), (RecordMap<Club>{{"one", clubs.at("wedge")}}));
    EXPECT_THAT(SetIntoListedDictionary<Club>(live).at("many"), ElementsAre(clubs.at("driver")));

    using Mixed = std::variant<std::string, int, std::vector<int>>;
    const std::map<std::string, Mixed> mixed{{"a", ""}, {"b", 2}, {"c", std::vector{3}}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(mixed).ToString(), R"({"b":2})");
}

TEST(JSONTextures, SurviveBeingWrittenAndRead) {
    Engine::Bitmap picture({3, 2});
    // One coloured pixel in a corner of a picture that is not square reveals a flip or swapped
    // axes, which an even picture would hide.
    picture.SetPixel(2, 0, {1, 0, 0, 1});
    const JSONObject json = Object(ConvertToJSON(Engine::BitmapTexture(picture)).ToString());
    EXPECT_TRUE(json["width"] == 3 && json["height"] == 2);
    EXPECT_EQ(*ConvertToTexture2D(json)->Pixels(), picture);
    EXPECT_EQ(ConvertToTexture2D({{"texture", "AAAA"}}), nullptr);
    EXPECT_EQ(ConvertToTexture2D({}), nullptr);
}

TEST(JSONMerge, KeepsOrReplaces) {
    const auto merged = [](bool replace) {
        // Both sides are parsed afresh for each call because Merge writes into its first argument.
        return Merge(Object("{a:{x:1},b:[{p:1},1],d:1}"), Object("{a:{x:5,y:2},b:[{q:2},2],c:3,d:2}"), replace);
    };
    // Nested objects merge in both modes, and array elements pair up by position. When keeping,
    // paired objects merge and other elements are appended; when replacing, the second side's
    // element takes the place whole, so p disappears.
    EXPECT_EQ(merged(false).ToString(), R"({"a":{"x":1,"y":2},"b":[{"p":1,"q":2},1,2],"d":1,"c":3})");
    EXPECT_EQ(merged(true).ToString(), R"({"a":{"x":5,"y":2},"b":[{"q":2},2],"d":2,"c":3})");

    const JSONArray array = JSONArray::Of({1, 2});
    // Merging an array with itself must stop after its original two elements, although it grows
    // while being read. The result stays in array, so the next merge replaces the first of four
    // elements.
    EXPECT_EQ(Merge(array, array, false).ToString(), "[1,2,1,2]");
    EXPECT_EQ(Merge(array, JSONArray::Of({7}), true).ToString(), "[7,2,1,2]");
    EXPECT_EQ(Fuse({Object("{k:1,j:1}"), Object("{k:2}")}).ToString(), R"({"k":2,"j":1})");
}

}  // namespace
}  // namespace Dravix::Shell
