// Start values of the model, the default index texts and the colours.
#include <cstring>
#include <string>

#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kDecimalInput = 1e-12;  // values written as decimals in the source

struct NamedValue {
    const char* name;
    const double* variable;
    double expected;
};

TEST_F(ModelTest, StartValuesOfTheFreeVariables) {
    const NamedValue rows[] = {
        {"a0", &a0, -40.0},       {"b0", &b0, 0.0},          {"r[0]", &r[0], 7.0},
        {"xr", &xr, 24.0},        {"n[0]", &n[0], 1.0},      {"n[1]", &n[1], 1.336},
        {"n[2]", &n[2], 1.38},    {"n[3]", &n[3], 1.336},    {"ng", &ng, 1.523},
        {"x[1]", &x[1], 13.6},    {"r[1]", &r[1], 10.0},     {"x[2]", &x[2], 1.2},
        {"r[2]", &r[2], 6.0},     {"dpt", &dpt, 0.0},        {"glDist", &glDist, 7.5},
        {"tFactor", &tFactor, 1.0}, {"maxFactor", &maxFactor, 1.3},
        {"xleft", &xleft, -52.0}, {"xright", &xright, 28.0}, {"ybottom", &ybottom, -20.2},
        {"ytop", &ytop, 20.2},    {"xleft2", &xleft2, 0.0},  {"xright2", &xright2, 111.1},
        {"ybottom2", &ybottom2, 0.0}, {"ytop2", &ytop2, 10.0},
    };
    for (const auto& row : rows) EXPECT_NEAR(*row.variable, row.expected, kDecimalInput) << row.name;
    EXPECT_TRUE(normalView);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a[0][i], a0) << "ray " << i;
        EXPECT_EQ(b[0][i], 0.0) << "ray " << i;
    }
}

TEST_F(ModelTest, StartUpLandmarksOnTheAxis) {
    // Cornea vertex at 0, lens vertices at 3.6 and 7.2, retina vertex at 24.
    EXPECT_NEAR(x[0] - r[0], 0.0, kDecimalInput);
    EXPECT_NEAR(x[1] - r[1], 3.6, kDecimalInput);
    EXPECT_NEAR(x[2] + r[2], 7.2, kDecimalInput);
    EXPECT_NEAR(x[3] + tFactor * r[3], 24.0, kDecimalInput);
}

TEST_F(ModelTest, InitGlobalVarsLeavesTheProgramStartVariablesAlone) {
    // dpt, glDist, tFactor and maxFactor start with the program; a second initGlobalVars
    // must not reset a glass or a stretch the user chose.
    dpt = -2.5;
    tFactor = 1.2;
    glDist = 9.0;
    maxFactor = 1.4;
    initGlobalVars();
    EXPECT_EQ(dpt, -2.5);
    EXPECT_EQ(tFactor, 1.2);
    EXPECT_EQ(glDist, 9.0);
    EXPECT_EQ(maxFactor, 1.4);
}

TEST_F(ModelTest, DefaultIndexTextsAreFixedAtStartUp) {
    EXPECT_STREQ(nValue[0], "1.0000");
    EXPECT_STREQ(nValue[1], "1.3360");
    EXPECT_STREQ(nValue[2], "1.3800");
    EXPECT_STREQ(nValue[3], "1.3360");
    EXPECT_STREQ(ngValue, "1.5230");
    // New indices from the setup dialog and a retrace leave the defaults as they were.
    n[1] = 1.4;
    ng = 1.7;
    eyeCalculation();
    rayCalculation();
    EXPECT_STREQ(nValue[1], "1.3360");
    EXPECT_STREQ(ngValue, "1.5230");
}

TEST_F(ModelTest, ColoursInTheColourReferenceLayout) {
    struct Row {
        const char* name;
        std::uint32_t value;
        std::uint32_t expected;  // 0x00BBGGRR
    };
    const Row rows[] = {
        {"backColor", backColor, 0x00008080u},   {"lenseColor", lenseColor, 0x00FFFF00u},
        {"eyeColor", eyeColor, 0x00FF00FFu},     {"glassesColor", glassesColor, 0x00808080u},
        {"lineColor", lineColor, 0x00000000u},   {"backColor2", backColor2, 0x0000FFFFu},
    };
    for (const auto& row : rows) EXPECT_EQ(row.value, row.expected) << row.name;
    EXPECT_EQ(rgb(1, 2, 3), 0x00030201u);
    EXPECT_EQ(rgb(0x1FF, 0, 0), 0x000000FFu) << "a component never spills into the next";
}

}  // namespace
}  // namespace ocul::testing
