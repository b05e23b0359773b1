// Numbers in a preset: single precision, 'g' with 7 significant digits, whatever the locale.
#include "presets/presetnumber.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

using tarnwick::presetNumber;

// Checks the exact text a preset gets for a number. A table pairs doubles with expected bytes and
// one parameterised test passes them through presetNumber, while a second test changes the default
// locale in between and expects plain C-style digits throughout.
struct NumberCase {
    const char *name;
    double value;
    const char *text;
};

class PresetNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PresetNumberTest, FormatsLikeTheWriterMust)
{
    EXPECT_EQ(presetNumber(GetParam().value), QByteArray(GetParam().text));
}

// The exponent form depends on the decimal exponent. 9999999 has exponent 6, below the precision
// of 7, and stays plain; 1e7 has 7 and switches. 1e39 is above the float range of about 3.4e38, so
// narrowing leaves no finite value and it reads as 0, like NaN and infinity.
const NumberCase kNumbers[] = {
    {"zero", 0.0, "0"},
    {"negative_zero", -0.0, "0"},
    {"tenth_in_single_precision", 0.1, "0.1"},
    {"integer", 45.0, "45"},
    {"negative_integer", -45.0, "-45"},
    {"half_step", -47.25, "-47.25"},
    {"fifteen_million", 1.5e7, "1.5e+07"},
    {"ten_to_minus_five", 1e-5, "1e-05"},
    {"small_with_mantissa", 1.5e-5, "1.5e-05"},
    {"just_below_exponent_form", 9999999.0, "9999999"},
    {"exponent_form_from_1e7", 1e7, "1e+07"},
    {"rounded_to_seven_digits", 12345678.0, "1.234568e+07"},
    {"plain_down_to_a_ten_thousandth", 0.0001, "0.0001"},
    {"exponent_form_below_a_ten_thousandth", 0.00009, "9e-05"},
    {"single_precision_rounding", 1.0 / 3.0, "0.3333333"},
    {"double_detail_lost", 0.30000000000000004, "0.3"},
    {"trailing_zeros_dropped", 2.5000, "2.5"},
    {"rounds_up_to_fewer_digits", 179.99998, "180"},
    {"tiny_but_not_zero", 1e-30, "1e-30"},
    {"subnormal", 1e-40, "9.999946e-41"},
    {"nan_becomes_zero", std::numeric_limits<double>::quiet_NaN(), "0"},
    {"infinity_becomes_zero", std::numeric_limits<double>::infinity(), "0"},
    {"beyond_float_range_becomes_zero", 1e39, "0"},
};

INSTANTIATE_TEST_SUITE_P(Table, PresetNumberTest, ::testing::ValuesIn(kNumbers),
                         [](const ::testing::TestParamInfo<NumberCase> &info) { return std::string(info.param.name); });

TEST(PresetNumber, IgnoresTheUsersLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(presetNumber(-47.25), QByteArray("-47.25"));
    // Seven digits and no exponent: German digit grouping would show here as 1.234.567.
    EXPECT_EQ(presetNumber(1234567.0), QByteArray("1234567"));
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(presetNumber(1.5e-5), QByteArray("1.5e-05"));
    // The default locale belongs to the whole process, so later tests would inherit it. The checks
    // above are EXPECT, so a failure still reaches this line.
    QLocale::setDefault(saved);
}

} // namespace
