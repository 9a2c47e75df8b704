// The designer on the screens people have, in a real X server with a window
// manager (the ctest entries run it under scripts/lib/with-x at 800 x 600,
// 1024 x 600, 1366 x 768, and 1920 x 1080 at scale 2): the whole frame on the screen, every control
// inside the window or inside a scroll area that reaches it, and no label,
// button or column header cut at the size it opens with.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "designer_fixture.h"
#include "designer_window.h"
#include "export_dialogs.h"
#include "hotwire_dialog.h"
#include "planform_painter.h"
#include "planform_widget.h"
#include "starting_designs.h"

using quellar::test::Child;
using quellar::test::Show;

namespace {

// The nearest scroll area that holds `widget` (its viewport's descendant),
// or null.
QAbstractScrollArea* ScrollAreaOf(QWidget* widget) {
  for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      if (area->viewport()->isAncestorOf(widget)) return area;
    }
  }
  return nullptr;
}

// Whether the widget and every parent up to the window are visible.
bool Shown(QWidget* widget) { return widget->isVisible() && !widget->visibleRegion().isNull(); }

// Whether the window manager's frame of a shown window lies on its screen's
// available area; a message saying where it is when it does not.
QString FrameOffScreen(QWidget& window) {
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  if (area.contains(frame)) return {};
  return QStringLiteral("%1: frame %2,%3 %4x%5 on %6x%7")
      .arg(window.windowTitle())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(area.width())
      .arg(area.height());
}

QString Describe(QWidget* widget) {
  QString name = widget->objectName();
  if (auto* label = qobject_cast<QLabel*>(widget))
    name += QStringLiteral(" “%1”").arg(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    name += QStringLiteral(" “%1”").arg(button->text());
  return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + name;
}

// The first word-wrapped label under `root` that is shown lower than its
// text needs at its width (its last lines cut), described; empty when none.
QString CutWrappedLabel(QWidget& root) {
  for (QLabel* label : root.findChildren<QLabel*>()) {
    if (!Shown(label) || !label->wordWrap() || label->text().isEmpty()) continue;
    const int needed = label->heightForWidth(label->width());
    if (label->height() < needed) {
      return QStringLiteral("%1: %2 px high, its text needs %3")
          .arg(Describe(label))
          .arg(label->height())
          .arg(needed);
    }
  }
  return {};
}

}  // namespace

class DesignerScreensTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fitsTheScreen() {
    auto window = Show(quellar::designer::SampleDesign());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The window manager has framed it: its frame is known.
    QTRY_VERIFY(window->frameGeometry() != window->geometry());
    QVERIFY2(FrameOffScreen(*window).isEmpty(), qPrintable(FrameOffScreen(*window)));

    // Both tabs of the side panel, in turn.
    auto* tabs = Child<QTabWidget>(*window, "sideTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QApplication::processEvents();
      const QRect inside = window->rect();
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget) || widget->isWindow()) continue;
        const QRect at(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        if (QAbstractScrollArea* scroll = ScrollAreaOf(widget)) {
          // Reachable: its scroll area is on the window, and can scroll as
          // far as the widget.
          const QRect scroll_at(scroll->mapTo(window.get(), QPoint(0, 0)), scroll->size());
          QVERIFY2(inside.contains(scroll_at), qPrintable(Describe(scroll)));
          continue;
        }
        QVERIFY2(inside.contains(at), qPrintable(Describe(widget)));
        // Not cut: labels and buttons as large as their text needs.
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
          const QLabel* label = qobject_cast<QLabel*>(widget);
          if (label != nullptr && (label->wordWrap() || label->text().isEmpty())) continue;
          QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                   qPrintable(Describe(widget)));
        }
      }
    }

    // The panel table's headers, on its page: every line of every header fits
    // its column.
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    auto* table = Child<QTableView>(*window, "panelTable");
    QVERIFY(table->isVisible());
    QHeaderView* header = table->horizontalHeader();
    QVERIFY2(!table->horizontalScrollBar()->isVisible(), "the panel table does not fit its page");
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < header->count(); ++column) {
      const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
      for (const QString& line : text.split(QLatin1Char('\n'))) {
        QVERIFY2(metrics.horizontalAdvance(line) + 8 <= header->sectionSize(column),
                 qPrintable(line));
      }
      QVERIFY2(metrics.lineSpacing() * text.count(QLatin1Char('\n')) + metrics.height() <=
                   header->height(),
               qPrintable(text));
    }
  }

  // Room for what a builder reads, at the size the window opens with: the
  // wing drawing at least 40 % of the window's width and the wing itself
  // at least half of the drawing's, the trim table's every column (its
  // speeds) whole or reachable by scrolling the table, the results wrapped
  // in their pane,
  // and the results through the CG line whole in their pane's height (on
  // 1024 x 600 it sat cut at its bottom), through the CG band line too where
  // the screen allows.
  void drawingAndResultsHaveRoom() {
    quellar::Design design = quellar::designer::SampleDesign();
    design.planform.panels.back().elevon_hinge = 0.75;
    design.planform.panels.back().tip.twist = -3;
    design.flight_weight = 600;
    auto window = Show(design);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->frameGeometry() != window->geometry());
    QApplication::processEvents();
    QWidget* drawing = window->findChild<quellar::designer::PlanformWidget*>();
    QVERIFY(drawing != nullptr);
    QVERIFY2(drawing->width() * 10 >= window->width() * 4,
             qPrintable(QStringLiteral("drawing %1 px wide in a window %2 px wide")
                            .arg(drawing->width())
                            .arg(window->width())));
    // The mark labels take their own side only: the wing keeps its size.
    const quellar::designer::PlanformView view = quellar::designer::FitPlanformView(
        *drawing, QRectF(drawing->rect()).adjusted(4, 4, -4, -4), window->presenter().ShownDesign(),
        *window->presenter().analysis(), {window->presenter().number_format()});
    const double wing = 2 * window->presenter().analysis()->geometry.span / 2 * view.scale();
    QVERIFY2(wing >= 0.45 * drawing->width(),
             qPrintable(QStringLiteral("a wing %1 px wide in a drawing %2 px wide")
                            .arg(wing)
                            .arg(drawing->width())));

    auto* table = Child<QTableWidget>(*window, "trimTable");
    QVERIFY(table->isVisibleTo(window.get()));
    QScrollBar* sideways = table->horizontalScrollBar();
    QVERIFY2(table->viewport()->width() >= table->horizontalHeader()->length() ||
                 (sideways->isVisible() && sideways->maximum() + table->viewport()->width() >=
                                               table->horizontalHeader()->length()),
             qPrintable(QStringLiteral("trim table %1 px for columns of %2 px, no way to them")
                            .arg(table->viewport()->width())
                            .arg(table->horizontalHeader()->length())));
    // Its last row whole: a scroll bar takes no row's place.
    const int last = table->rowCount() - 1;
    QVERIFY(table->visualRect(table->model()->index(last, 0)).bottom() <
            table->viewport()->height());
    auto* results = Child<QScrollArea>(*window, "resultsScroll");
    // The results wrap within their pane rather than run past it.
    QVERIFY2(!results->horizontalScrollBar()->isVisible(), "the results run past their pane");

    auto* range = Child<QLabel>(*window, "resultCg");
    const QRect range_at(range->mapTo(results->viewport(), QPoint(0, 0)), range->size());
    QVERIFY2(range_at.top() >= 0 && range_at.bottom() < results->viewport()->height(),
             qPrintable(QStringLiteral("the CG line at %1..%2 in a results pane %3 px high")
                            .arg(range_at.top())
                            .arg(range_at.bottom())
                            .arg(results->viewport()->height())));
    // The CG band line below it: whole in the pane as well, or, where the
    // screen has no more room (the drawing at its least height), reachable
    // by the pane's shown scroll bar (at 1024 x 600 it sat cut with the
    // drawing taller than it needed to be).
    auto* band = Child<QLabel>(*window, "resultCgRange");
    const QRect band_at(band->mapTo(results->viewport(), QPoint(0, 0)), band->size());
    const bool whole = band_at.top() >= 0 && band_at.bottom() < results->viewport()->height();
    const QScrollBar* down = results->verticalScrollBar();
    const int band_end = band->mapTo(results->widget(), QPoint(0, band->height())).y();
    const bool reachable = down->isVisible() && down->maximum() + down->pageStep() >= band_end;
    const bool least = drawing->height() <= quellar::designer::DesignerWindow::kLeastDrawingHeight;
    QVERIFY2(
        whole || (reachable && least),
        qPrintable(QStringLiteral("the CG band line at %1..%2 in a results pane %3 px high, "
                                  "its scroll bar %4, the drawing %5 px high")
                       .arg(band_at.top())
                       .arg(band_at.bottom())
                       .arg(results->viewport()->height())
                       .arg(down->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                       .arg(drawing->height())));
  }

  // Opened from the calculator, after an edit and after a weighing, every
  // wrapped result keeps all its lines: at 800 x 600 a margin of -5 left the
  // results pane's labels lower than their text ("Faixa do CG …: 84,6 mm a" without its end) and
  // cut the balance tab's "-8,2 % da CMA: instável" in half.
  void resultsStayWholeAfterEdits() {
    quellar::Design design;
    design.planform.root_chord = 250;
    design.planform.panels = {{500, 150, 150}};
    auto window = Show(design);
    // Opened from the calculator's 250/150/150, whose CGs it weighs.
    window->presenter().SetCalculatorCgs(quellar::CalculatorCgs{119.791666666667, 107.8125});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->frameGeometry() != window->geometry());
    auto* results = Child(*window, "results");
    QTRY_VERIFY2(CutWrappedLabel(*results).isEmpty(), qPrintable(CutWrappedLabel(*results)));

    quellar::test::Type(Child<QLineEdit>(*window, "staticMarginEdit"), QStringLiteral("-5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY2(CutWrappedLabel(*results).isEmpty(), qPrintable(CutWrappedLabel(*results)));

    auto* tabs = Child<QTabWidget>(*window, "sideTabs");
    tabs->setCurrentIndex(1);
    const std::pair<const char*, const char*> weighing[] = {{"balanceFrontWeight", "300"},
                                                            {"balanceFrontPosition", "20"},
                                                            {"balanceRearWeight", "200"},
                                                            {"balanceRearPosition", "300"},
                                                            {"balanceBallastPosition", "-60"}};
    for (const auto& [box, value] : weighing) {
      quellar::test::Type(Child<QLineEdit>(*window, box), QString::fromLatin1(value));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* balance = Child(*window, "balancePanel");
    QTRY_VERIFY(!Child<QLabel>(*window, "balanceMargin")->text().isEmpty());
    // The chosen margin is behind the NP: the target CG says so in words.
    const QString target = Child<QLabel>(*window, "balanceTarget")->text();
    QVERIFY2(target.endsWith(QStringLiteral("%: instável)")), qPrintable(target));
    QTRY_VERIFY2(CutWrappedLabel(*balance).isEmpty(), qPrintable(CutWrappedLabel(*balance)));
    QTRY_VERIFY2(CutWrappedLabel(*results).isEmpty(), qPrintable(CutWrappedLabel(*results)));
  }

  // The export dialogs with the most boxes (the template's with its rib
  // settings on, the hot-wire cut's) open whole on the screen, none of
  // their labels or buttons cut.
  void exportDialogsFitTheScreen() {
    // The window manager's decoration, as it frames the designer's window
    // (a dialog's frame is not always reported back in time to wait for).
    auto window = Show(quellar::designer::SampleDesign());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->frameGeometry() != window->geometry());
    const QSize decoration = window->frameGeometry().size() - window->geometry().size();
    const QSize area = window->screen()->availableGeometry().size();
    const quellar::Design design = quellar::designer::SampleDesign();
    quellar::designer::TemplateExportDialog ribs(
        QStringLiteral("/tmp/asa.pdf"), QPageSize::A4,
        [](QPageSize::PageSizeId, const quellar::RibTemplateSettings&) { return 6L; }, true);
    quellar::designer::HotwireDialog hotwire(design, QStringLiteral("/tmp/asa.gcode"),
                                             quellar::designer::RememberedHotwireChoice(),
                                             quellar::NumberFormat{});
    for (QDialog* dialog : {static_cast<QDialog*>(&ribs), static_cast<QDialog*>(&hotwire)}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      const QSize framed = dialog->size() + decoration;
      QVERIFY2(framed.width() <= area.width() && framed.height() <= area.height(),
               qPrintable(QStringLiteral("%1: %2x%3 framed on %4x%5")
                              .arg(dialog->windowTitle())
                              .arg(framed.width())
                              .arg(framed.height())
                              .arg(area.width())
                              .arg(area.height())));
      for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!Shown(widget)) continue;
        const QRect at(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        QVERIFY2(dialog->rect().contains(at), qPrintable(Describe(widget)));
        const QLabel* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && (label->wordWrap() || label->text().isEmpty())) continue;
        if (label != nullptr || qobject_cast<QAbstractButton*>(widget) != nullptr) {
          QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                   qPrintable(Describe(widget)));
        }
      }
      dialog->hide();
    }
  }
};

QUELLAR_DESIGNER_TEST_MAIN(DesignerScreensTest, "C")
#include "designer_screens_test.moc"
