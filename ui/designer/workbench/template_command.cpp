#include "template_command.h"

#include <QDate>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "design_document.h"
#include "paper_size.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/numbers/number_format.h"
#include "quellar/workshop/hotwire_path.h"
#include "template_export.h"

namespace quellar::designer {
namespace {

constexpr const char* kOption = "--export-template";

constexpr const char* kUsage =
    "uso: quellar --export-template [--rib-pivot leading|trailing|FRAÇÃO] "
    "[--spar-slot POSIÇÃO:LARGURA:PROFUNDIDADE] ARQUIVO.quellar SAIDA.pdf";

int Fail(const QString& message, int status = 1) {
  std::fprintf(stderr, "quellar: %s\n", message.toLocal8Bit().constData());
  return status;
}

// What the command line asks for, or the usage error that stops it.
struct Request {
  QString input;
  QString output;
  RibTemplateSettings ribs;
  QString usage_error;
};

// "leading", "trailing" or a chord fraction (with either separator).
std::optional<double> ParsePivot(std::string_view text, NumberFormat format) {
  if (text == "leading") return 0.0;
  if (text == "trailing") return 1.0;
  return ParseDecimal(text, format);
}

Request ReadRequest(int argc, char** argv, NumberFormat format) {
  Request request;
  QStringList files;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool pivot = argument == "--rib-pivot";
    const bool slot = argument == "--spar-slot";
    if (pivot || slot) {
      if (i + 1 >= argc) {
        request.usage_error =
            QStringLiteral("%1 pede um valor").arg(QString::fromLocal8Bit(argv[i]));
        return request;
      }
      const std::string_view value = argv[++i];
      const QString shown = QString::fromLocal8Bit(argv[i]);
      if (pivot) {
        const auto read = ParsePivot(value, format);
        if (!read) {
          request.usage_error =
              QStringLiteral("--rib-pivot: “%1” não é leading, trailing nem uma fração da corda")
                  .arg(shown);
          return request;
        }
        request.ribs.pivot = *read;
      } else {
        request.ribs.slot = ParseSparSlot(value, format);
        if (!request.ribs.slot) {
          request.usage_error =
              QStringLiteral("--spar-slot: “%1” não é POSIÇÃO:LARGURA:PROFUNDIDADE").arg(shown);
          return request;
        }
      }
    } else if (argument.starts_with("--")) {
      request.usage_error =
          QStringLiteral("opção desconhecida: %1").arg(QString::fromLocal8Bit(argv[i]));
      return request;
    } else {
      files << QString::fromLocal8Bit(argv[i]);
    }
  }
  if (files.size() != 2) {
    request.usage_error = QString::fromUtf8(kUsage);
    return request;
  }
  request.input = files[0];
  request.output = files[1];
  return request;
}

// Only what stops the program gets through: the command's own line is the
// one line its caller reads.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "quellar: %s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

bool IsTemplateCommand(int argc, char** argv) {
  return argc >= 2 && std::strcmp(argv[1], kOption) == 0;
}

int RunTemplateCommand(int argc, char** argv) {
  const NumberFormat format = NumberFormatFromEnvironment();
  const Request request = ReadRequest(argc, argv, format);
  if (!request.usage_error.isEmpty()) return Fail(request.usage_error, 2);
  // No window is shown: the offscreen platform needs no display, and its
  // fonts come from fontconfig like any other platform's.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A desktop's platform theme (gtk3, say) would want a display of its own.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qInstallMessageHandler(QuietMessages);
  QGuiApplication application(argc, argv);

  const QString& input = request.input;
  const QString& output = request.output;
  auto read = ReadDesignFile(input);
  if (const auto* why = std::get_if<QString>(&read)) {
    // The reader's message names the line and column itself where they apply.
    return Fail(input + QStringLiteral(": ") + *why);
  }
  const Design& design = std::get<Design>(read);
  auto analysed = AnalyseDesign(design);
  if (const auto* error = std::get_if<DesignError>(&analysed)) {
    return Fail(input + QStringLiteral(": ") + QString::fromStdString(error->message));
  }

  TemplateOptions options;
  options.format = format;
  options.date = QDate::currentDate();
  options.ribs = request.ribs;
  const QString error = ExportTemplatePdf(output, DefaultPaperSize(), design,
                                          std::get<DesignAnalysis>(analysed), options);
  if (!error.isEmpty()) return Fail(output + QStringLiteral(": ") + error);
  return 0;
}

}  // namespace quellar::designer
