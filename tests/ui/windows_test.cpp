// Who owns which window, and windows built from tables that contradict
// themselves.
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <stdexcept>

#include "quellar/numbers/errors.h"
#include "ui_fixture.h"

using quellar::test::About;
using quellar::test::ActivateMain;
using quellar::test::AnswerErrorBox;
using quellar::test::App;
using quellar::test::Main;

namespace {

using quellar::ui::Control;
using quellar::ui::WindowSpec;

const WindowSpec kTestWindow{
    .name = "TestWindow",
    .caption = "test",
    .client = {200, 100},
    .position = {10, 10},
    .minimize_button = true,
    .dialog = false,
    .font = {},
};

// A window whose table is given by the test.
class TableWindow : public quellar::ui::Window {
 public:
  TableWindow(quellar::ui::Application& application, std::span<const Control<TableWindow>> rows)
      : Window(kTestWindow, application) {
    quellar::ui::BuildControls<TableWindow>(*this, rows);
  }
  void OnClick(QObject*) {}

  quellar::ui::Panel* panel = nullptr;
  quellar::ui::Label* label = nullptr;
  quellar::ui::EditBox* box = nullptr;
  quellar::ui::MenuBar* bar = nullptr;
  quellar::ui::MenuItem* item = nullptr;
  quellar::ui::PictureBox* picture = nullptr;
};
using Row = Control<TableWindow>;

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { ActivateMain(); }

  // The about window belongs to the main window: its Qt child, a dialog kept
  // above it, without a taskbar entry of its own.
  void aboutWindowIsADialogOfTheMainWindow() {
    QCOMPARE(About()->parentWidget(), static_cast<QWidget*>(Main()));
    QCOMPARE(About()->windowType(), Qt::Dialog);
    QVERIFY(About()->isWindow());
    About()->winId();
    QCOMPARE(About()->windowHandle()->transientParent(), Main()->windowHandle());
    QCOMPARE(Main()->parentWidget(), nullptr);
    QCOMPARE(App().MainWindow(), static_cast<quellar::ui::Window*>(Main()));
  }

  // Another top-level window is the application's, not the main window's:
  // it shows, minimises and goes away on its own.
  void anotherWindowIsIndependentOfTheMainWindow() {
    QCOMPARE(App().FindWindow<QMainWindow>(), nullptr);
    QMainWindow& other = App().AddWindow(std::make_unique<QMainWindow>());
    QPointer<QMainWindow> watch = &other;
    QCOMPARE(App().FindWindow<QMainWindow>(), &other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(other.parentWidget(), nullptr);
    QCOMPARE(other.windowHandle()->transientParent(), nullptr);

    Main()->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(other.isVisible());
    QVERIFY(!other.isMinimized());
    Main()->showNormal();
    Main()->hide();
    QVERIFY(other.isVisible());
    Main()->show();

    other.close();
    App().DestroyWindowLater(other);
    QCOMPARE(App().FindWindow<QMainWindow>(), nullptr);
    QVERIFY(watch != nullptr);  // deleted on the loop's next turn, not inside the call
    QTRY_VERIFY(watch == nullptr);
    QVERIFY(Main()->isVisible());
    QVERIFY(!App().Terminated());
  }

  void ownershipMistakesAreRefused() {
    auto child = std::make_unique<QWidget>(Main());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, App().AddWindow(std::move(child)));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, App().CreateMainWindow<quellar::MainWindow>());
    QCOMPARE(App().MainWindow(), static_cast<quellar::ui::Window*>(Main()));
  }

  // A table whose parent or buddy is missing or of the wrong kind stops the
  // window's construction in every build type, with the row named.
  void contradictoryTablesAreRefused_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("parent after its child") << 0
                                            << "window table: Label1: its parent is not "
                                               "built before it";
    QTest::newRow("buddy not in the table") << 1
                                            << "window table: Label1: its buddy is not in "
                                               "the table";
    QTest::newRow("menu item under a panel") << 2
                                             << "window table: Item1: a menu item's parent "
                                                "must be the menu bar or a menu item";
    QTest::newRow("control under a menu item") << 3
                                               << "window table: Label1: a control's "
                                                  "parent must be a panel";
    QTest::newRow("buddy of a box") << 4 << "window table: Edit1: only a label has a buddy";
  }
  void contradictoryTablesAreRefused() {
    QFETCH(int, table);
    QFETCH(QString, message);
    static const Row kParentLater[] = {
        {.name = "Label1", .slot = &TableWindow::label, .parent = &TableWindow::panel},
        {.name = "Panel1", .slot = &TableWindow::panel},
    };
    static const Row kBuddyMissing[] = {
        {.name = "Label1", .slot = &TableWindow::label, .buddy = &TableWindow::box},
    };
    static const Row kItemUnderPanel[] = {
        {.name = "Panel1", .slot = &TableWindow::panel},
        {.name = "Item1", .slot = &TableWindow::item, .parent = &TableWindow::panel},
    };
    static const Row kControlUnderItem[] = {
        {.name = "Bar1", .slot = &TableWindow::bar},
        {.name = "Item1", .slot = &TableWindow::item, .parent = &TableWindow::bar},
        {.name = "Label1", .slot = &TableWindow::label, .parent = &TableWindow::item},
    };
    static const Row kBuddyOfBox[] = {
        {.name = "Edit1", .slot = &TableWindow::box, .buddy = &TableWindow::box},
    };
    const std::span<const Row> tables[] = {kParentLater, kBuddyMissing, kItemUnderPanel,
                                           kControlUnderItem, kBuddyOfBox};
    QString caught;
    try {
      TableWindow window(App(), tables[table]);
    } catch (const quellar::ui::WindowDefinitionError& error) {
      caught = QString::fromUtf8(error.what());
    }
    QCOMPARE(caught, message);
  }

  // A picture that fails to come during a paint is shown as an error box
  // once the paint is over, captioned with the title like every other.
  void pictureSourceErrorReachesTheErrorBox() {
    static int calls = 0;
    static const Row kRows[] = {
        {.name = "Image1", .slot = &TableWindow::picture, .place = {0, 0, 50, 50}},
    };
    TableWindow window(App(), kRows);
    window.picture->SetPictureSource([]() -> const QImage& {
      ++calls;
      throw quellar::EConvertError("no picture");
    });
    const auto box = AnswerErrorBox([&] {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QVERIFY(QTest::qWaitFor([] { return calls > 0; }));
      // The box comes on the loop's next turn after the paint.
      QTest::qWait(20);
    });
    QCOMPARE(calls, 1);
    QVERIFY(box);
    QCOMPARE(box->text, QStringLiteral("no picture."));
    QCOMPARE(box->caption, QCoreApplication::applicationName());
  }

  // The same rows in a consistent order build: the parent and the buddy are
  // the members' controls.
  void consistentTableBuilds() {
    static const Row kRows[] = {
        {.name = "Panel1", .slot = &TableWindow::panel, .place = {0, 0, 200, 100}},
        {.name = "Label1",
         .slot = &TableWindow::label,
         .parent = &TableWindow::panel,
         .text = "Raiz",
         .buddy = &TableWindow::box},
        {.name = "Edit1", .slot = &TableWindow::box, .parent = &TableWindow::panel},
    };
    TableWindow window(App(), kRows);
    QCOMPARE(window.label->parentWidget(), static_cast<QWidget*>(window.panel));
    QCOMPARE(window.label->buddy(), static_cast<QWidget*>(window.box));
    QCOMPARE(window.box->objectName(), QStringLiteral("Edit1"));
  }
};

QUELLAR_UI_TEST_MAIN(WindowsTest)
#include "windows_test.moc"
