// Every kind of file the designer writes (the design, the template's PDF,
// the PNG and the SVG) goes through the one atomic writer: written whole, or
// on a full disk not at all, with the reason in Portuguese. Reading a design
// says in Portuguese why it cannot.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>
#include <variant>

#include "atomic_write.h"
#include "design_document.h"
#include "designer_fixture.h"
#include "picture_export.h"
#include "quellar/files/design_file.h"
#include "template_export.h"

using quellar::Design;
using quellar::DesignAnalysis;

namespace {

const QByteArray kOld = "{ \"old\": true }\n";

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Writes `kind` ("quellar", "pdf", "png" or "svg") of the known wing to
// `path` as the designer does; the reason it gives.
QString WriteKind(const QString& kind, const QString& path) {
  const Design design = quellar::test::KnownWing();
  if (kind == QLatin1String("quellar")) {
    return quellar::designer::WriteFileAtomically(
        path, QByteArray::fromStdString(quellar::WriteDesign(design)));
  }
  const DesignAnalysis analysis = std::get<DesignAnalysis>(quellar::AnalyseDesign(design));
  if (kind == QLatin1String("pdf")) {
    return quellar::designer::ExportTemplatePdf(path, QPageSize::A4, design, analysis, {});
  }
  return quellar::designer::ExportPlanformPicture(path, quellar::designer::PictureFormatOf(path),
                                                  QSize(400, 300), design, analysis, {});
}

// Whether `bytes` are a whole file of `kind`, not a beginning of one.
bool IsWhole(const QString& kind, const QString& path, const QByteArray& bytes) {
  if (kind == QLatin1String("quellar")) {
    const auto read = quellar::designer::ReadDesignFile(path);
    return std::holds_alternative<Design>(read) &&
           std::get<Design>(read) == quellar::test::KnownWing();
  }
  if (kind == QLatin1String("pdf"))
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
  if (kind == QLatin1String("png")) return QImage::fromData(bytes, "PNG").size() == QSize(400, 300);
  return QSvgRenderer(bytes).isValid() && bytes.trimmed().endsWith("</svg>");
}

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachKindIsWrittenWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("disk_full");
    for (const char* kind : {"quellar", "pdf", "png", "svg"}) {
      QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
      QTest::addRow("%s on a full disk", kind) << QString::fromLatin1(kind) << true;
    }
  }
  void eachKindIsWrittenWholeOrNotAtAll() {
    QFETCH(QString, kind);
    QFETCH(bool, disk_full);
    const QString dir = quellar::test::ScratchDir();
    const QString name = QStringLiteral("asa.") + kind;
    const QString path = dir + QLatin1Char('/') + name;
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(kOld);
    }
    // A full disk as the writer meets it: writes beyond a few bytes fail.
    rlimit saved_limit{};
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    const auto saved_signal = signal(SIGXFSZ, SIG_IGN);
    if (disk_full) {
      const rlimit small{8, saved_limit.rlim_max};
      setrlimit(RLIMIT_FSIZE, &small);
    }
    const QString why = WriteKind(kind, path);
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    signal(SIGXFSZ, saved_signal);

    const QByteArray now = Contents(path);
    if (disk_full) {
      QCOMPARE(why, QStringLiteral("o disco está cheio ou o arquivo ficou grande demais"));
      QCOMPARE(now, kOld);
    } else {
      QCOMPARE(why, QString());
      QVERIFY2(IsWhole(kind, path, now), now.left(200).constData());
    }
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
  }

  void readingADesignSaysWhyInPortuguese_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "nenhum.quellar"
                             << "o arquivo não existe";
    QTest::newRow("a folder") << ""
                              << "é uma pasta, não um arquivo";
  }
  void readingADesignSaysWhyInPortuguese() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    const auto read =
        quellar::designer::ReadDesignFile(quellar::test::ScratchDir() + QLatin1Char('/') + name);
    QVERIFY(std::holds_alternative<QString>(read));
    QCOMPARE(std::get<QString>(read), says);
  }
};

QUELLAR_DESIGNER_TEST_MAIN(FilesTest, "C")

#include "files_test.moc"
