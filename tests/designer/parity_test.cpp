// The desktop's half of the parity test: tests/parity/input_script.json's
// edits typed into the presenter of a real designer window, each step's box
// texts, problems and weighing as the script says, and the saved file
// holding its values. tests/wasm/parity.test.mjs runs the same script on
// the page's input model.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUndoStack>

#include "designer_fixture.h"
#include "quellar/files/design_file.h"
#include "quellar/wing/design_edits.h"
#include "quellar/wing/input_field.h"

using quellar::InputId;
using quellar::InputIdOfKey;

class ParityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void scriptedEdits() {
    QFile file(QStringLiteral(QUELLAR_PARITY_SCRIPT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
    const char separator = script[QStringLiteral("separator")].toString().toLatin1().at(0);
    auto window = quellar::test::Show(quellar::SampleDesign(), quellar::NumberFormat{separator});
    auto& presenter = window->presenter();
    const auto id = [](const QString& key) {
      const auto found = InputIdOfKey(key.toStdString());
      if (!found) qFatal("no box %s", qPrintable(key));
      return *found;
    };
    int step = 0;
    for (const QJsonValue& value : script[QStringLiteral("steps")].toArray()) {
      const QJsonObject at = value.toObject();
      const QString where = QStringLiteral("step %1").arg(++step);
      if (at.contains(QStringLiteral("edit"))) {
        presenter.Edit(id(at[QStringLiteral("edit")].toString()),
                       at[QStringLiteral("text")].toString());
        presenter.document().EndTyping();
      } else if (at.contains(QStringLiteral("addPanel"))) {
        QVERIFY(presenter.AddPanel(at[QStringLiteral("addPanel")].toInt()) >= 0);
      } else if (at.contains(QStringLiteral("removePanel"))) {
        QVERIFY(presenter.RemovePanel(at[QStringLiteral("removePanel")].toInt()) >= 0);
      } else if (at.contains(QStringLiteral("undo"))) {
        presenter.document().undo_stack()->undo();
      }
      const QJsonObject boxes = at[QStringLiteral("boxes")].toObject();
      for (auto box = boxes.begin(); box != boxes.end(); ++box) {
        const QJsonArray expected = box.value().toArray();
        QCOMPARE(where + QLatin1Char(' ') + box.key() + QLatin1String(": ") +
                     presenter.Text(id(box.key())) + QLatin1String(" | ") +
                     presenter.Problem(id(box.key())),
                 where + QLatin1Char(' ') + box.key() + QLatin1String(": ") +
                     expected[0].toString() + QLatin1String(" | ") + expected[1].toString());
      }
      if (at.contains(QStringLiteral("problems"))) {
        QStringList problems;
        for (const QJsonValue& problem : at[QStringLiteral("problems")].toArray())
          problems << problem.toString();
        QCOMPARE(presenter.Problems(), problems);
      }
      if (at.contains(QStringLiteral("weighed")))
        QCOMPARE(presenter.document().design().balance.has_value(),
                 at[QStringLiteral("weighed")].toBool());
    }
    const QString saved =
        QString::fromStdString(quellar::WriteDesign(presenter.document().design()));
    for (const QJsonValue& part : script[QStringLiteral("saved")].toArray())
      QVERIFY2(saved.contains(part.toString()),
               qPrintable(part.toString() + QLatin1Char('\n') + saved));
  }
};

QUELLAR_DESIGNER_TEST_MAIN(ParityTest, "pt_BR")
#include "parity_test.moc"
