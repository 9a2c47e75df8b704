#include "template_command.h"

#include <QDate>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "design_document.h"
#include "paper_size.h"
#include "quellar/number_format.h"
#include "template_export.h"

namespace quellar::designer {
namespace {

constexpr const char* kOption = "--export-template";

int Fail(const QString& message) {
  std::fprintf(stderr, "quellar: %s\n", message.toLocal8Bit().constData());
  return 1;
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
  if (argc != 4)
    return Fail(QStringLiteral("uso: quellar --export-template ARQUIVO.quellar SAIDA.pdf"));
  // No window is shown: the offscreen platform needs no display, and its
  // fonts come from fontconfig like any other platform's.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A desktop's platform theme (gtk3, say) would want a display of its own.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qInstallMessageHandler(QuietMessages);
  QGuiApplication application(argc, argv);

  const QString input = QString::fromLocal8Bit(argv[2]);
  const QString output = QString::fromLocal8Bit(argv[3]);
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
  options.format = NumberFormatFromEnvironment();
  options.date = QDate::currentDate();
  const QString error = ExportTemplatePdf(output, DefaultPaperSize(), design,
                                          std::get<DesignAnalysis>(analysed), options);
  if (!error.isEmpty()) return Fail(output + QStringLiteral(": ") + error);
  return 0;
}

}  // namespace quellar::designer
