/*
 * Checks how reply texts become typed models: which JSON is refused, what the error says and which
 * defaults stand in for missing fields. ReadText returns a flag, fills the model and writes a
 * reason, and the tests look at all three together. A wrong type anywhere in a known field refuses
 * the whole reply and leaves the model at its defaults, while unknown fields are skipped. No
 * engine, server or store is needed.
 */
#include "service/net/ReplyJson.h"

#include "service/net/TOrvant_Init.h"
#include "service/net/TOrvant_Scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using service::ReplyJson;
using service::TOrvant_Init;
using service::TQueue;

namespace {

TEST(ReplyJson, BrokenTextsAndWrongTypesReadNothing) {
    // The numbers sit just outside their types: 2147483648 is one above the largest 32-bit int,
    // 9223372036854775808 one above the largest 64-bit one, and 1e39 is beyond float though not
    // beyond double. Whole-number fields also refuse 1e3, whose value is whole but whose notation
    // is not.
    const char* cases[] = {
        "",
        "not json",
        "{",
        "[]",
        "null",
        "5",
        R"("text")",
        R"({"G":5})",
        R"({"G":[]})",
        R"({"G":{"SessionPeriod":"30"}})",
        R"({"G":{"SessionPeriod":30.5}})",
        R"({"G":{"SessionPeriod":1e3}})",
        R"({"G":{"SessionPeriod":true}})",
        R"({"G":{"SessionPeriod":2147483648}})",
        R"({"G":{"SessionPeriod":-2147483649}})",
        R"({"G":{"SessionPeriod":18446744073709551615}})",
        R"({"G":{"P":7}})",
        R"({"G":{"Banner_Icon_H":"1"}})",
        R"({"G":{"Banner_Icon_H":1e39}})",
        R"({"G":{"Banner_Icon_H":1e400}})",
        R"({"R":{"I":1}})",
        R"({"R":{"I":"true"}})",
        R"({"R":{"D":-3000000000}})",
        R"({"R":{"N":9223372036854775808}})",
        R"({"A":{"Q":"7"}})",
        R"({"E":5})",
        R"({"E":{}})",
    };
    for (const char* text : cases) {
        TOrvant_Init reply;
        // A value from an earlier read. It must be gone after the failure, so a caller reusing a
        // model never sees old data mixed with new.
        reply.E = "left over";
        std::string error;
        EXPECT_FALSE(ReplyJson::ReadText(text, reply, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_FALSE(reply.G || reply.R) << text;
        EXPECT_EQ(reply.E, "") << text;
        // The default question id is -1 and not 0, so a refused reply cannot be taken for one that
        // names question 0.
        EXPECT_EQ(reply.A.Q, -1) << text;
    }
}

TEST(ReplyJson, DeepOrBrokenTextIsRefusedWithAShortReason) {
    // The outer object counts as one level, so depth - 1 arrays are put inside it: depth 3 gives
    // {"X":[[]]}. Depth must be at least 1.
    auto nested = [](int depth) {
        return "{\"X\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    TOrvant_Init reply;
    std::string error;
    EXPECT_TRUE(ReplyJson::ReadText(nested(ReplyJson::kMaxDepth), reply, error)) << error;
    // Brackets inside a text do not count.
    EXPECT_TRUE(ReplyJson::ReadText("{\"E\":\"" + std::string(100, '[') + "\"}", reply, error))
        << error;
    // One level more than the text accepted above, so the two calls together fix the limit
    // exactly.
    EXPECT_FALSE(ReplyJson::ReadText(nested(ReplyJson::kMaxDepth + 1), reply, error));
    EXPECT_NE(error.find("nests deeper"), std::string::npos) << error;
    // The parser quotes what it read; none of a megabyte of it reaches the reason.
    const std::string token = "{\"G\":" + std::string(1 << 20, 't') + "}";
    EXPECT_FALSE(ReplyJson::ReadText(token, reply, error));
    // The reason is bounded because it may go on into logs or reports; the next check makes sure
    // that none of the input is in it.
    EXPECT_LE(error.size(), ReplyJson::kMaxErrorBytes);
    EXPECT_EQ(error.find("ttt"), std::string::npos) << error;
}

TEST(ReplyJson, AnErrorNamesThePathToTheField) {
    TOrvant_Init reply;
    std::string error;
    ASSERT_FALSE(ReplyJson::ReadText(R"({"G":{"SessionPeriod":"30"}})", reply, error));
    // Parents are joined by dots and the field itself is quoted.
    EXPECT_EQ(error, R"(G."SessionPeriod" is not a whole number)");
    service::TOrvant_Scenario scenario;
    ASSERT_FALSE(ReplyJson::ReadText(R"({"Q":[{"R":[{"B":[{"Y":1}]}]}]})", scenario, error));
    // List positions are not part of the path: Y of the first block of the first rule in the first
    // queue is simply Q.R.B."Y".
    EXPECT_EQ(error, R"(Q.R.B."Y" is not a text)");
}

TEST(ReplyJson, MissingAndNullFieldsReadAsDefaultsAndUnknownOnesAreIgnored) {
    // hasG and hasR tell an empty object from an absent one: {"G":{}} gives a G full of defaults,
    // {"G":null} gives none.
    struct Case {
        const char* text;
        bool hasG, hasR;
        int sessionPeriod;
        std::string image;
        float iconH;
        int dayMax;
        std::int64_t next;
        int qid;
    };
    // Negative values pass unchanged, as no range beyond that of the type is applied. 4102444800
    // does not fit 32 bits and so needs the 64-bit N.
    const Case cases[] = {
        {"{}", false, false, 0, "", 0, 0, 0, -1},
        {R"({"G":null,"R":null,"A":null,"E":null,"Q":"not read here"})", false, false, 0, "", 0, 0,
         0, -1},
        {R"({"G":{},"R":{}})", true, true, 0, "", 0, 0, 0, -1},
        {R"({"G":{"P":null,"SessionPeriod":null,"x":[1,{}]},"zz":{"deep":[[[]]]}})", true, false, 0,
         "", 0, 0, 0, -1},
        {R"({"G":{"P":"http://i/","SessionPeriod":-5,"Banner_Icon_H":0.125},"R":{"D":-1,"N":4102444800},"A":{"Q":9}})",
         true, true, -5, "http://i/", 0.125f, -1, 4102444800, 9},
        {R"({"G":{"SessionPeriod":2147483647,"Banner_Icon_H":-3}})", true, false, 2147483647, "",
         -3, 0, 0, -1},
    };
    for (const Case& c : cases) {
        TOrvant_Init reply;
        std::string error;
        ASSERT_TRUE(ReplyJson::ReadText(c.text, reply, error)) << c.text << ": " << error;
        EXPECT_EQ(bool(reply.G), c.hasG) << c.text;
        EXPECT_EQ(bool(reply.R), c.hasR) << c.text;
        // An absent part is replaced by a default one, so the same comparisons serve rows with and
        // without G.
        service::TGlobalSetting g = reply.G.value_or(service::TGlobalSetting{});
        EXPECT_EQ(g.SessionPeriod, c.sessionPeriod) << c.text;
        EXPECT_EQ(g.P, c.image) << c.text;
        // Exact comparison is fine here: 0.125, -3 and 0 have exact float values.
        EXPECT_EQ(g.Banner_Icon_H, c.iconH) << c.text;
        service::TOrvant_Reward r = reply.R.value_or(service::TOrvant_Reward{});
        EXPECT_EQ(r.D, c.dayMax) << c.text;
        EXPECT_EQ(r.N, c.next) << c.text;
        EXPECT_EQ(reply.A.Q, c.qid) << c.text;
    }
}

TEST(ReplyJson, AQueueReadsEveryRuleAndCreative) {
    TQueue q;
    std::string error;
    ASSERT_TRUE(ReplyJson::ReadText(
        R"({"A":0,"R":[{"U":12,"A":0,"L":5,"V":1,"S":20,"P":1,"T":"t","I":"i","R":4,"C":"c",
            "B":[{"Y":"ad-1","C":"go","S":"s.png","I":"i.png","V":"v.mp4","T":"Title","D":"Desc"}]},
            {"U":13}]})",
        q, error))
        << error;
    EXPECT_EQ(q.A, 0);
    // Must stop the test on a wrong count, since q.R[0] and q.R[1] are read below.
    ASSERT_EQ(q.R.size(), 2u);
    const service::TRules& r = q.R[0];
    // Packing the fields into an array compares them in one step, and the inner parentheses keep
    // the commas from splitting the macro's arguments.
    EXPECT_EQ((std::array{r.U, r.A, r.L, r.V, r.S, r.P, r.R}), (std::array{12, 0, 5, 1, 20, 1, 4}));
    EXPECT_EQ((std::array{r.T, r.I, r.C}), (std::array<std::string, 3>{"t", "i", "c"}));
    ASSERT_EQ(r.B.size(), 1u);
    // The seven texts all differ, so two fields read into each other's place would show.
    const service::TBlock& b = r.B[0];
    EXPECT_EQ(
        (std::array{b.Y, b.C, b.S, b.I, b.V, b.T, b.D}),
        (std::array<std::string, 7>{"ad-1", "go", "s.png", "i.png", "v.mp4", "Title", "Desc"}));
    // A rule of defaults has limit 0, which the rules table skips.
    EXPECT_EQ(q.R[1].U, 13);
    EXPECT_EQ(q.R[1].L, 0);
    EXPECT_TRUE(q.R[1].B.empty());
}

}  // namespace
