// Design files: the documented example, the round trip, and one clear error
// (with its place) for every kind of malformed file.
#include "quellar/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace quellar {
namespace {

const char kExample[] = R"({
  "format": "quellar-wing",
  "version": 1,
  "name": "Asa voadora 1200",
  "root_chord": 250,
  "panels": [ { "span": 500, "tip_chord": 150, "sweep": 150 } ],
  "static_margin": 10,
  "units": "mm",
  "balance": { "front_weight": 412, "front_position": 40, "rear_weight": 188, "rear_position": 220, "ballast_position": -60 }
}
)";

Design ReadOk(std::string_view text) {
  auto result = ReadDesign(text);
  if (auto* error = std::get_if<DesignFileError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<Design>(result);
}

void ExpectSameDesign(const Design& a, const Design& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.planform.root_chord, b.planform.root_chord);
  ASSERT_EQ(a.planform.panels.size(), b.planform.panels.size());
  for (std::size_t i = 0; i < a.planform.panels.size(); ++i) {
    EXPECT_EQ(a.planform.panels[i].span, b.planform.panels[i].span);
    EXPECT_EQ(a.planform.panels[i].tip_chord, b.planform.panels[i].tip_chord);
    EXPECT_EQ(a.planform.panels[i].sweep, b.planform.panels[i].sweep);
  }
  EXPECT_EQ(a.static_margin, b.static_margin);
  EXPECT_EQ(a.units, b.units);
  ASSERT_EQ(a.balance.has_value(), b.balance.has_value());
  if (a.balance) {
    EXPECT_EQ(a.balance->front_weight, b.balance->front_weight);
    EXPECT_EQ(a.balance->front_position, b.balance->front_position);
    EXPECT_EQ(a.balance->rear_weight, b.balance->rear_weight);
    EXPECT_EQ(a.balance->rear_position, b.balance->rear_position);
    EXPECT_EQ(a.balance->ballast_position, b.balance->ballast_position);
    EXPECT_EQ(a.balance->battery_weight, b.balance->battery_weight);
  }
}

TEST(DesignFile, ReadsTheDocumentedExample) {
  const Design d = ReadOk(kExample);
  EXPECT_EQ(d.name, "Asa voadora 1200");
  EXPECT_EQ(d.planform.root_chord, 250);
  ASSERT_EQ(d.planform.panels.size(), 1u);
  EXPECT_EQ(d.planform.panels[0].span, 500);
  EXPECT_EQ(d.planform.panels[0].tip_chord, 150);
  EXPECT_EQ(d.planform.panels[0].sweep, 150);
  EXPECT_EQ(d.static_margin, 10);
  EXPECT_EQ(d.units, LengthUnit::kMillimetre);
  ASSERT_TRUE(d.balance.has_value());
  EXPECT_EQ(d.balance->front_weight, 412);
  EXPECT_EQ(d.balance->rear_position, 220);
  EXPECT_EQ(d.balance->ballast_position, -60);
  EXPECT_EQ(d.balance->battery_weight, 0);
}

TEST(DesignFile, OptionalFieldsAndUnknownOnes) {
  const Design d = ReadOk(
      "\xEF\xBB\xBF{\"format\":\"quellar-wing\",\"version\":1,\"root_chord\":250.5,"
      "\"panels\":[{\"span\":1e2,\"tip_chord\":0.25,\"sweep\":-3,\"dihedral\":5}],"
      "\"colour\":\"red\",\"future\":{\"x\":[1,2,{}]}}");
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.planform.root_chord, 250.5);
  EXPECT_EQ(d.planform.panels[0].span, 100);
  EXPECT_EQ(d.static_margin, 10);
  EXPECT_EQ(d.units, LengthUnit::kMillimetre);
  EXPECT_FALSE(d.balance.has_value());
  EXPECT_EQ(ReadOk(R"({"format":"quellar-wing","version":1,"root_chord":1,"units":"in",
                      "panels":[{"span":1,"tip_chord":1,"sweep":0}]})")
                .units,
            LengthUnit::kInch);
}

TEST(DesignFile, WritesAStableTextThatReadsBack) {
  Design d;
  d.name = "Asa \"dupla\" ção\n\\";
  d.planform = {250, {{200, 0.1 + 0.2, -1e-7}, {299.99999999999994, 120.5, 1e5}}};
  d.static_margin = 7.25;
  d.units = LengthUnit::kInch;
  d.balance = BalanceReadings{412.3, -40, 188, 220, -60, 150};
  const std::string text = WriteDesign(d);
  ExpectSameDesign(ReadOk(text), d);
  EXPECT_EQ(WriteDesign(ReadOk(text)), text);

  // The example: fixed key order, two-space indent, whole numbers without a
  // fraction, a final line break.
  EXPECT_EQ(WriteDesign(ReadOk(kExample)), R"({
  "format": "quellar-wing",
  "version": 1,
  "name": "Asa voadora 1200",
  "root_chord": 250,
  "panels": [
    {
      "span": 500,
      "tip_chord": 150,
      "sweep": 150
    }
  ],
  "static_margin": 10,
  "units": "mm",
  "balance": {
    "front_weight": 412,
    "front_position": 40,
    "rear_weight": 188,
    "rear_position": 220,
    "ballast_position": -60
  }
}
)");
  // Shortest round-trip digits.
  EXPECT_NE(text.find("\"tip_chord\": 0.30000000000000004"), std::string::npos) << text;
  EXPECT_NE(text.find("\"sweep\": -1e-07"), std::string::npos) << text;
}

struct BadFile {
  const char* what;
  std::string text;
  std::string message;  // without the place
  // Where the error points: the first character of `at`, which occurs once
  // in the text; or, when `at` is empty, line and column as given (0: none).
  std::string at = "";
  int line = 0;
  int column = 0;
};

std::string Wing(const std::string& panels, const std::string& extra = "",
                 const std::string& root_chord = "250") {
  return "{\"format\": \"quellar-wing\", \"version\": 1, \"root_chord\": " + root_chord +
         ",\n\"panels\": [" + panels + "]" + extra + "}";
}
const std::string kPanel = "{\"span\": 500, \"tip_chord\": 150, \"sweep\": 150}";
const std::string kBalance =
    ", \"balance\": {\"front_weight\": -1, \"front_position\": 0, \"rear_weight\": 1, "
    "\"rear_position\": 0, \"ballast_position\": 0}";

TEST(DesignFile, MalformedFilesGiveOneClearError) {
  const std::string seventeen = [] {
    std::string p = kPanel;
    for (int i = 1; i < 17; ++i) p += ", " + kPanel;
    return p;
  }();
  const std::string huge = "-1" + std::string(400, '0');
  const BadFile cases[] = {
      {"empty", "", "o arquivo está vazio"},
      {"blank", " \n\t ", "o arquivo está vazio"},
      {"not JSON", "asa: 250\n", "o texto não é JSON válido", "asa"},
      {"cut short", "{\n  \"format\": \"quellar-wing\",", "o texto termina antes do fim do JSON",
       "", 2, 28},
      {"trailing comma", "{\"a\": 1,\n}", "o texto não é JSON válido", "}"},
      // The place of the byte that breaks the sequence.
      {"bad UTF-8", "{\"name\": \"\xC3\x28\"}", "o texto não é JSON válido", "", 1, 12},
      {"two documents", "{} []", "o texto não é JSON válido", "["},
      {"not an object", "[1, 2]", "o arquivo não contém um objeto JSON", "[1"},
      {"no format", "{\"version\": 1}", "falta o campo \"format\""},
      {"other format", "{\"format\": \"quellar-fuselage\", \"version\": 1}",
       "o arquivo não é um projeto de asa do Quellar", "\"quellar-fuselage\""},
      {"newer version", "{\"format\": \"quellar-wing\",\n  \"version\": 2}",
       "a versão 2 precisa de um Quellar mais novo", "2}"},
      {"version as text", "{\"format\": \"quellar-wing\", \"version\": \"1\"}",
       "\"version\" deve ser um número inteiro positivo", "\"1\""},
      {"version 0", "{\"format\": \"quellar-wing\", \"version\": 0}",
       "\"version\" deve ser um número inteiro positivo", "0}"},
      {"no root chord", "{\"format\": \"quellar-wing\", \"version\": 1}",
       "falta o campo \"root_chord\""},
      {"root chord as text", Wing(kPanel, "", "\"250\""), "\"root_chord\" deve ser um número",
       "\"250\""},
      {"no panels", "{\"format\": \"quellar-wing\", \"version\": 1, \"root_chord\": 250}",
       "falta o campo \"panels\""},
      {"panels not a list",
       "{\"format\": \"quellar-wing\", \"version\": 1, \"root_chord\": 250, \"panels\": {}}",
       "\"panels\" deve ser uma lista", "{}"},
      {"empty panel list", Wing(""), "a asa precisa de pelo menos um painel", "[]"},
      {"panel not an object", Wing(kPanel + ", 7"), "painel 2: deve ser um objeto", "7"},
      {"panel without sweep", Wing(kPanel + ", {\"span\": 1, \"tip_chord\": 1}"),
       "painel 2: falta o campo \"sweep\""},
      {"tip chord null", Wing("{\"span\": 500, \"tip_chord\": null, \"sweep\": 150}"),
       "painel 1: \"tip_chord\" deve ser um número", "null"},
      {"tip chord zero", Wing(kPanel + ",\n {\"span\": 5, \"tip_chord\": 0, \"sweep\": 1}"),
       "painel 2: a corda da ponta deve ser maior que 0", "0, \"sweep\": 1}"},
      {"duplicate key, the last one counts",
       Wing("{\"span\": 5, \"span\": -5, \"tip_chord\": 1, \"sweep\": 1}"),
       "painel 1: a envergadura deve ser maior que 0", "-5"},
      {"escaped key", Wing("{\"span\": 5, \"tip_ch\\u006frd\": -1, \"sweep\": 1}"),
       "painel 1: a corda da ponta deve ser maior que 0", "-1"},
      {"number overflow", Wing("{\"span\": 5, \"tip_chord\": 1, \"sweep\": 1e999}"),
       "o número 1e999 está fora do alcance de um projeto", "1e999"},
      // Past 64 bits an integer is read as a double, and this one overflows.
      {"integer overflow", Wing("{\"span\": 5, \"tip_chord\": 1, \"sweep\": " + huge + "}"),
       "o número " + huge + " está fora do alcance de um projeto", huge},
      {"too large", Wing("{\"span\": 100000.01, \"tip_chord\": 1, \"sweep\": 1}"),
       "painel 1: a envergadura deve ser no máximo 100000 mm", "100000.01"},
      {"seventeen panels", Wing(seventeen), "a asa pode ter no máximo 16 painéis", "[{"},
      {"bad units", Wing(kPanel, ", \"units\": \"cm\""), "\"units\" deve ser \"mm\" ou \"in\"",
       "\"cm\""},
      {"static margin out of range", Wing(kPanel, ", \"static_margin\": 80"),
       "a margem estática deve estar entre -50 e 50 %", "80"},
      {"balance incomplete", Wing(kPanel, ", \"balance\": {\"front_weight\": 1}"),
       "balanceamento: falta o campo \"front_position\""},
      {"balance weight negative", Wing(kPanel, kBalance),
       "balanceamento: o peso no apoio dianteiro não pode ser negativo", "{\"front_weight\""},
      {"name not text", Wing(kPanel, ", \"name\": 5"), "\"name\" deve ser um texto", "5}"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    int line = c.line, column = c.column;
    if (!c.at.empty()) {
      const std::size_t at = c.text.find(c.at);
      ASSERT_NE(at, std::string::npos);
      ASSERT_EQ(at, c.text.rfind(c.at)) << "the mark occurs more than once";
      const std::size_t line_start = c.text.rfind('\n', at);
      line = 1 + static_cast<int>(
                     std::count(c.text.begin(), c.text.begin() + static_cast<long>(at), '\n'));
      column = static_cast<int>(line_start == std::string::npos ? at + 1 : at - line_start);
    }
    const auto result = ReadDesign(c.text);
    ASSERT_TRUE(std::holds_alternative<DesignFileError>(result)) << c.text;
    const DesignFileError& error = std::get<DesignFileError>(result);
    EXPECT_EQ(error.line, line) << error.message;
    EXPECT_EQ(error.column, column) << error.message;
    const std::string place =
        line > 0 ? "linha " + std::to_string(line) + ", coluna " + std::to_string(column) + ": "
                 : "";
    EXPECT_EQ(error.message, place + c.message);
  }
}

TEST(DesignFile, RefusesMoreThanOneMebibyte) {
  std::string text = kExample;
  text.insert(1, std::string(kMaxDesignFileSize - text.size(), ' '));
  EXPECT_TRUE(std::holds_alternative<Design>(ReadDesign(text)));
  text.insert(1, " ");
  const auto result = ReadDesign(text);
  ASSERT_TRUE(std::holds_alternative<DesignFileError>(result));
  EXPECT_EQ(std::get<DesignFileError>(result).message,
            "o arquivo tem mais de 1 MiB e não pode ser um projeto de asa");
}

// Nesting far deeper than any design must not exhaust the stack.
TEST(DesignFile, DeepNestingIsJustAnError) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_TRUE(std::holds_alternative<DesignFileError>(ReadDesign(deep)));
  const std::string deep_unknown = Wing(kPanel, ", \"x\": " + deep);
  EXPECT_TRUE(std::holds_alternative<Design>(ReadDesign(deep_unknown)));
}

}  // namespace
}  // namespace quellar
