// Qt's own words in the user's language: the locale the environment names
// for messages, and Qt's Portuguese loaded for it (Debian's
// qt6-translations-l10n), as the file and print dialogs and the standard
// buttons show them.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "qt_translations.h"

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(variable);
  }

  // LC_ALL, then LC_MESSAGES, then LANG; the encoding and modifier dropped;
  // C and POSIX mean no translation.
  void localeOfTheMessages_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("name");
    QTest::newRow("LC_ALL") << QByteArray("pt_BR.UTF-8") << QByteArray("de_DE.UTF-8")
                            << QByteArray("fr_FR.UTF-8") << "pt_BR";
    QTest::newRow("LC_MESSAGES") << QByteArray() << QByteArray("pt_PT@euro")
                                 << QByteArray("fr_FR.UTF-8") << "pt_PT";
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8") << "pt_BR";
    QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray("pt_BR.UTF-8") << "";
    QTest::newRow("POSIX") << QByteArray("POSIX.UTF-8") << QByteArray() << QByteArray() << "";
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << "";
  }
  void localeOfTheMessages() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, name);
    const std::pair<const char*, QByteArray> variables[] = {
        {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    for (const auto& [variable, value] : variables) {
      if (!value.isEmpty()) qputenv(variable, value);
    }
    QCOMPARE(quellar::MessagesLocaleName(), name);
  }

  // In the C locale nothing is loaded: Qt's buttons stay English. In
  // pt_BR, Qt's own words are Portuguese.
  void qtsButtonsInTheUsersLanguage() {
    qputenv("LC_ALL", "C");
    QVERIFY(!quellar::InstallQtTranslations(*qApp));
    {
      QDialogButtonBox buttons(QDialogButtonBox::Cancel);
      QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
               QStringLiteral("Cancel"));
    }
    qputenv("LC_ALL", "pt_BR.UTF-8");
    QVERIFY2(quellar::InstallQtTranslations(*qApp), "Qt's pt_BR translation is not installed");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Cancelar"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:").remove(QLatin1Char('&')),
             QStringLiteral("Nome do arquivo:"));
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
