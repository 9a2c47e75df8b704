// The exports for other programs driven as a user would: "Exportar para
// AVL…", "Exportar para XFLR5…", "Exportar DXF…" and "Exportar corte a fio
// quente (G-code)…"
// write exactly what the core makes of the design shown, refuse what the
// core refuses with its reason, and leave nothing behind when they fail.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <variant>

#include "designer_fixture.h"
#include "designer_settings.h"
#include "field_id.h"
#include "hotwire_dialog.h"
#include "quellar/dxf/dxf_export.h"
#include "quellar/files/avl_export.h"
#include "quellar/files/xflr5_export.h"
#include "quellar/workshop/gcode.h"

using quellar::Design;
using quellar::DesignAnalysis;
using quellar::designer::DesignerWindow;
using quellar::designer::HotwireDialog;
using quellar::test::Child;
using quellar::test::ScratchDir;
using quellar::test::Show;

namespace {

// The known wing with airfoils a wire can cut.
Design CuttableWing() {
  Design design = quellar::test::KnownWing();
  design.planform.root.airfoil = "NACA 2412";
  design.planform.panels[0].tip.airfoil = "NACA 0012";
  return design;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Triggers the action `action` of `window` and fills in whatever it asks:
// the save dialog gets `path`; the hot-wire dialog gets `path` and, when
// `fill` is given, whatever it sets, and is cancelled when it stays open
// after accepting. The message boxes seen meanwhile.
QList<quellar::test::BoxSeen> Export(DesignerWindow& window, const char* action,
                                     const QString& path,
                                     const std::function<void(HotwireDialog*)>& fill = {}) {
  bool asked = false;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (asked || modal == nullptr) return;
    if (auto* save = qobject_cast<QFileDialog*>(modal)) {
      asked = true;
      Child<QLineEdit>(*save, "fileNameEdit")->setText(path);
      static_cast<QDialog*>(save)->accept();  // QFileDialog's own, as its button
    } else if (auto* hotwire = qobject_cast<HotwireDialog*>(modal)) {
      asked = true;
      Child<QLineEdit>(*hotwire, "exportPath")->setText(path);
      if (fill) fill(hotwire);
      hotwire->accept();
      if (hotwire->isVisible()) hotwire->reject();
    }
  });
  timer.start();
  const auto boxes = quellar::test::AnswerBoxes([&] { Child<QAction>(window, action)->trigger(); });
  if (!asked) qFatal("%s asked for no file", action);
  return boxes;
}

}  // namespace

class OtherProgramsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { quellar::designer::Settings().clear(); }

  // Each file holds the core's bytes for the design shown, the XFLR5 plane
  // with its airfoils' files beside it; the hot-wire settings are read in
  // the window's number format (a comma here).
  void writesTheCoresBytes_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("AVL") << "avl";
    QTest::newRow("XFLR5") << "xml";
    QTest::newRow("DXF") << "dxf";
    QTest::newRow("G-code") << "gcode";
    QTest::newRow("G-code as the dialog first opens") << "gcode-defaults";
  }
  void writesTheCoresBytes() {
    QFETCH(QString, kind);
    const Design design = CuttableWing();
    const DesignAnalysis analysis = std::get<DesignAnalysis>(quellar::AnalyseDesign(design));
    auto window = Show(design, quellar::NumberFormat{','});
    const QString dir = ScratchDir();
    const QString path = dir + QStringLiteral("/asa.") + kind;
    QList<quellar::test::BoxSeen> boxes;
    std::string expected;
    if (kind == QLatin1String("avl")) {
      boxes = Export(*window, "actionExportAvl", path);
      expected = quellar::FormatAvlGeometry(design, analysis);
      QVERIFY(!QFile::exists(dir + QStringLiteral("/asa.mass")));  // no weight
    } else if (kind == QLatin1String("xml")) {
      boxes = Export(*window, "actionExportXflr5", path);
      expected = quellar::FormatXflr5Plane(design, analysis);
      const auto airfoils = quellar::Xflr5AirfoilFiles(design);
      QCOMPARE(airfoils.size(), 2u);
      for (const quellar::AirfoilFile& file : airfoils) {
        QCOMPARE(Contents(dir + QLatin1Char('/') + QString::fromStdString(file.file_name)),
                 QByteArray::fromStdString(file.text));
      }
    } else if (kind == QLatin1String("dxf")) {
      boxes = Export(*window, "actionExportDxf", path);
      expected = std::get<std::string>(quellar::FormatDesignDxf(design, analysis));
    } else if (kind == QLatin1String("gcode-defaults")) {
      // The core's defaults, which quellar-cg --export-gcode takes too.
      boxes = Export(*window, "actionExportHotwire", path);
      expected = std::get<std::string>(quellar::FormatHotwireGcode(design, {}, {}, {}));
    } else {
      boxes = Export(*window, "actionExportHotwire", path, [](HotwireDialog* dialog) {
        Child<QLineEdit>(*dialog, "hotwireKerf")->setText(QStringLiteral("0,6"));
        Child<QLineEdit>(*dialog, "hotwireTowerDistance")->setText(QStringLiteral("900"));
        Child<QLineEdit>(*dialog, "hotwireFoamOffset")->setText(QStringLiteral("150,5"));
        Child<QLineEdit>(*dialog, "hotwireFeed")->setText(QStringLiteral("250"));
        Child<QLineEdit>(*dialog, "hotwirePivot")->setText(QStringLiteral("0,25"));
        Child<QLineEdit>(*dialog, "hotwireLeadIn")->setText(QStringLiteral("15"));
        Child<QSpinBox>(*dialog, "hotwirePoints")->setValue(120);
        Child<QComboBox>(*dialog, "hotwireAxes")->setCurrentIndex(1);
        Child<QCheckBox>(*dialog, "hotwireMirrored")->setChecked(true);
      });
      quellar::HotwireSettings cut;
      cut.kerf = 0.6;
      cut.tower_distance = 900;
      cut.foam_offset = 150.5;
      cut.pivot = 0.25;
      cut.points = 120;
      cut.lead_in = 15;
      const quellar::GcodeSettings gcode{250, quellar::GcodeAxes::kXYZA, true};
      expected = std::get<std::string>(quellar::FormatHotwireGcode(design, {}, cut, gcode));
      // Remembered for the next time.
      const quellar::designer::HotwireChoice again = quellar::designer::RememberedHotwireChoice();
      QCOMPARE(again.cut.foam_offset, 150.5);
      QCOMPARE(again.cut.points, 120);
      QVERIFY(again.gcode.axes == quellar::GcodeAxes::kXYZA && again.gcode.mirrored);
    }
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
    QCOMPARE(Contents(path), QByteArray::fromStdString(expected));
  }

  // With a flight weight AVL's mass file goes beside the geometry; when it
  // cannot be written, its name is in the box and the geometry stays.
  void avlMassFileBesideTheGeometry() {
    Design design = CuttableWing();
    design.flight_weight = 640;
    const DesignAnalysis analysis = std::get<DesignAnalysis>(quellar::AnalyseDesign(design));
    const auto mass = quellar::FormatAvlMass(design, analysis);
    QVERIFY(mass);
    const QByteArray geometry =
        QByteArray::fromStdString(quellar::FormatAvlGeometry(design, analysis));
    auto window = Show(design);
    const QString dir = ScratchDir();

    auto boxes = Export(*window, "actionExportAvl", dir + QStringLiteral("/asa.avl"));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
    QCOMPARE(Contents(dir + QStringLiteral("/asa.avl")), geometry);
    QCOMPARE(Contents(dir + QStringLiteral("/asa.mass")), QByteArray::fromStdString(*mass));

    QVERIFY(QDir(dir).mkdir(QStringLiteral("pasta.mass")));
    boxes = Export(*window, "actionExportAvl", dir + QStringLiteral("/pasta.avl"));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("pasta.mass:\né uma pasta")),
             qPrintable(boxes[0].text));
    QCOMPARE(Contents(dir + QStringLiteral("/pasta.avl")), geometry);
  }

  // A flat plate has no contour to cut around: the core's reason is shown,
  // the dialog stays open and nothing is written.
  void hotwireRefusesAFlatPlate() {
    auto window = Show(quellar::test::KnownWing());
    const QString path = ScratchDir() + QStringLiteral("/asa.gcode");
    const quellar::designer::HotwireChoice defaults = quellar::designer::RememberedHotwireChoice();
    const auto refused =
        quellar::FormatHotwireGcode(quellar::test::KnownWing(), {}, defaults.cut, defaults.gcode);
    QVERIFY(std::holds_alternative<quellar::HotwireError>(refused));
    const auto boxes = Export(*window, "actionExportHotwire", path);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(
                 QString::fromStdString(std::get<quellar::HotwireError>(refused).message)),
             qPrintable(boxes[0].text));
    QVERIFY(!QFile::exists(path));
  }

  // A folder that does not exist: the reason in a box, no file (and no
  // airfoil file) anywhere.
  void missingFolderSaysWhy_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("AVL") << "actionExportAvl";
    QTest::newRow("XFLR5") << "actionExportXflr5";
    QTest::newRow("DXF") << "actionExportDxf";
    QTest::newRow("G-code") << "actionExportHotwire";
  }
  void missingFolderSaysWhy() {
    QFETCH(QString, action);
    auto window = Show(CuttableWing());
    const QString dir = ScratchDir();
    const QString path = dir + QStringLiteral("/falta/asa.txt");
    const auto boxes = Export(*window, qPrintable(action), path);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Não foi possível gravar")),
             qPrintable(boxes[0].text));
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // The hot-wire dialog fits a 800x600 screen, and every box has a label
  // with its own mnemonic that leads to it.
  void hotwireDialogFitsAndIsKeyboardReachable() {
    const Design design = CuttableWing();
    HotwireDialog dialog(design, QStringLiteral("asa.gcode"),
                         quellar::designer::RememberedHotwireChoice(), quellar::NumberFormat{});
    QVERIFY(dialog.sizeHint().width() <= 800 && dialog.sizeHint().height() <= 600);
    QStringList keys;
    const auto key = [&](const QString& text) {
      const qsizetype at = text.indexOf(QLatin1Char('&'));
      if (at >= 0 && at + 1 < text.size()) keys << text.mid(at + 1, 1).toLower();
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->buddy() == nullptr) continue;
      key(label->text());
      QVERIFY2(!label->buddy()->accessibleName().isEmpty(), qPrintable(label->text()));
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      key(button->text());
    QCOMPARE(keys.size(), 13);  // 11 boxes, "Escolher…" and "Exportar" (Esc cancels)
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
  }

  // A 100 mm block 100 mm from the left tower of towers 1000 mm apart: the
  // right tower would carry the wire far beyond the block, and a line in
  // the dialog says so while the settings are typed; towers brought close
  // to the block end the warning.
  void hotwireWarnsOfATowerFarBeyondTheBlock() {
    Design design = CuttableWing();
    design.planform.panels[0].span = 100;
    design.planform.panels[0].sweep = 40;
    quellar::designer::HotwireChoice choice = quellar::designer::RememberedHotwireChoice();
    choice.cut.tower_distance = 1000;
    choice.cut.foam_offset = 100;
    HotwireDialog dialog(design, QStringLiteral("asa.gcode"), choice, quellar::NumberFormat{','});
    const QString expected = QString::fromStdString(quellar::HotwireReachWarning(
        design, {}, choice.cut, choice.gcode, quellar::NumberFormat{','}));
    QVERIFY2(expected.startsWith(QStringLiteral("atenção: no painel 1 a torre direita")),
             qPrintable(expected));
    QCOMPARE(dialog.warning(), expected);
    auto* line = Child<QLabel>(dialog, "hotwireWarning");
    QVERIFY(line->isVisibleTo(&dialog));
    Child<QLineEdit>(dialog, "hotwireTowerDistance")->setText(QStringLiteral("300"));
    QCOMPARE(dialog.warning(), QString());
    QVERIFY(!line->isVisibleTo(&dialog));
  }

  // With an invalid design none of them is offered.
  void actionsFollowValidity() {
    auto window = Show(CuttableWing());
    const char* names[] = {"actionExportAvl", "actionExportXflr5", "actionExportDxf",
                           "actionExportHotwire"};
    for (const char* name : names) QVERIFY(Child<QAction>(*window, name)->isEnabled());
    Design broken = window->document().design();
    broken.planform.root_chord = 0;
    window->document().Change(broken, QStringLiteral("quebrar"),
                              {quellar::designer::Field::kRootChord});
    for (const char* name : names) QVERIFY(!Child<QAction>(*window, name)->isEnabled());
    window->document().undo_stack()->undo();
    for (const char* name : names) QVERIFY(Child<QAction>(*window, name)->isEnabled());
  }
};

QUELLAR_DESIGNER_TEST_MAIN(OtherProgramsTest, "C")
#include "other_programs_test.moc"
