#include "quellar/numbers/parse_int32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "quellar/numbers/errors.h"

namespace quellar {
namespace {

struct ValidCase {
  const char* text;
  std::int32_t value;
};

TEST(ParseInt32Text, AcceptsDecimalAndHexadecimalTexts) {
  const ValidCase cases[] = {
      {"250", 250},
      {"   250", 250},
      {"+250", 250},
      {"00250", 250},
      {" -30", -30},
      {"0", 0},
      {"-0", 0},
      {"+0", 0},
      {"2147483647", 2147483647},
      {"0002147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-0002147483648", -2147483647 - 1},
      {"$FA", 250},
      {"$fa", 250},
      {"0xFA", 250},
      {"0XFA", 250},
      {"xFA", 250},
      {"XFA", 250},
      {"$aBcD", 0xABCD},
      {"-$FA", -250},
      {"-0xFA", -250},
      {"+x10", 16},
      {"$FFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
      {"-$80000000", -2147483647 - 1},
      {"-$FFFFFFFF", 1},
      {"$7FFFFFFF", 2147483647},
      {"$000000001", 1},
      {"$00000000000000FFFFFFFF", -1},
      {"0x0", 0},
  };
  for (const ValidCase& c : cases) {
    std::int32_t value = 12345;
    EXPECT_TRUE(TryParseInt32Text(c.text, &value)) << "'" << c.text << "'";
    EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    EXPECT_EQ(ParseInt32Text(c.text), c.value) << "'" << c.text << "'";
    const auto answer = TryParseInt32Text(c.text);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(answer)) << "'" << c.text << "'";
    EXPECT_EQ(std::get<std::int32_t>(answer), c.value) << "'" << c.text << "'";
  }
}

TEST(ParseInt32Text, RejectsEveryOtherText) {
  const std::string invalid[] = {
      "2147483648",
      "-2147483649",
      "99999999999",
      "21474836470",
      "$100000000",
      "$123456789",
      "",
      "   ",
      "-",
      "+",
      "$",
      "x",
      "0x",
      "-$",
      "+0X",
      "250 ",
      "- 30",
      "--30",
      "+-30",
      "-+30",
      "1.5",
      "1,5",
      "1e3",
      "12abc",
      "0$1",
      "00x1",
      "$1G",
      "$ 1",
      "\t5",
      std::string("\xA0") + "5",
      std::string("5\0", 2),
      std::string("\0", 1),
      "$$1",
      "0x$1",
      "\xFF",
  };
  for (const std::string& text : invalid) {
    std::int32_t value = 12345;
    EXPECT_FALSE(TryParseInt32Text(text, &value)) << "'" << text << "'";
    EXPECT_EQ(value, 12345) << "no partial value for '" << text << "'";
  }
}

// Short decimal texts are read a word at a time: every byte value at every
// place of one to ten digits, behind a "-" or not, is either a digit that
// counts with its weight or makes the text invalid. (A sign, a space or a
// hexadecimal mark in front are valid there and checked above.)
TEST(ParseInt32Text, EveryByteAtEveryPlaceOfAShortNumber) {
  for (const bool minus : {false, true}) {
    for (int length = 1; length <= 10; ++length) {
      for (int place = 0; place < length; ++place) {
        for (int byte = 0; byte < 256; ++byte) {
          const char ch = static_cast<char>(byte);
          if (place == 0 && std::string_view(" +-$xX").find(ch) != std::string_view::npos) {
            continue;
          }
          std::string text(static_cast<std::size_t>(length), '1');
          text[static_cast<std::size_t>(place)] = ch;
          if (minus) text.insert(0, "-");
          std::int32_t value = 12345;
          const bool read = TryParseInt32Text(text, &value);
          if (ch < '0' || ch > '9') {
            EXPECT_FALSE(read) << "'" << text << "'";
            continue;
          }
          std::int64_t expected = 0;
          for (int i = 0; i < length; ++i) {
            expected = expected * 10 + (i == place ? byte - '0' : 1);
          }
          if (minus) expected = -expected;
          const bool fits = expected >= INT32_MIN && expected <= INT32_MAX;
          EXPECT_EQ(read, fits) << "'" << text << "'";
          if (fits) {
            EXPECT_EQ(value, expected) << "'" << text << "'";
          }
        }
      }
    }
  }
}

// Raised, or answered as a value: the same kind and message.
TEST(ParseInt32Text, ErrorQuotesTheWholeTextAsTyped) {
  const std::string texts[] = {
      "abc",     "", "250 ", "   ", "1,5", std::string(300, '9') + "x", std::string("3\0", 2),
      "\xFF\xFE"};
  for (const std::string& text : texts) {
    try {
      ParseInt32Text(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
      EXPECT_STREQ(e.ClassName(), "EConvertError");
    }
    const auto answer = TryParseInt32Text(text);
    ASSERT_TRUE(std::holds_alternative<Error>(answer)) << "'" << text << "'";
    EXPECT_EQ(std::get<Error>(answer).kind, ErrorKind::kConvertError);
    EXPECT_EQ(std::get<Error>(answer).message, "'" + text + "' is not a valid integer value");
  }
}

TEST(WithFinalPeriod, AppendsAPeriodOnlyAfterBytesAboveIt) {
  EXPECT_EQ(WithFinalPeriod("Floating point division by zero"), "Floating point division by zero.");
  EXPECT_EQ(WithFinalPeriod("'' is not a valid integer value"), "'' is not a valid integer value.");
  EXPECT_EQ(WithFinalPeriod("'1' is 5"), "'1' is 5.");
  EXPECT_EQ(WithFinalPeriod("caf\xE9"), "caf\xE9.");  // bytes above 0x7F count as above "."
  EXPECT_EQ(WithFinalPeriod(""), "");
  for (const char* unchanged : {"done.", "ends in blank ", "shout!", "x,", "x-", "(x)", "q'"}) {
    EXPECT_EQ(WithFinalPeriod(unchanged), unchanged);
  }
  std::string line = "error\t";
  AppendWithFinalPeriod("caf\xE9", &line);
  AppendWithFinalPeriod(" (x)", &line);
  EXPECT_EQ(line, "error\tcaf\xE9. (x)");
}

}  // namespace
}  // namespace quellar
