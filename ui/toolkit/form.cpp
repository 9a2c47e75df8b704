#include "toolkit/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QVBoxLayout>

#include "toolkit/application.h"

namespace quellar::ui {

QFont MakeFont(const FontSpec& spec) {
  QFont font;
  const QString family = QString::fromLatin1(spec.family);
  QStringList families{family};
  if (family == QLatin1String("MS Sans Serif")) {
    families << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Tahoma");
  }
  families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
           << QStringLiteral("Arimo") << QStringLiteral("Helvetica")
           << QStringLiteral("DejaVu Sans");
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(spec.pixel_size);
  font.setBold(spec.bold);
  return font;
}

TForm::TForm(const FormSpec& spec, QWidget* parent)
    : QWidget(parent, Qt::Window), client_(new QWidget(this)) {
  Qt::WindowFlags flags = (spec.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (spec.minimize_button) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setObjectName(QString::fromLatin1(spec.name));
  setWindowTitle(QString::fromUtf8(spec.caption));
  if (spec.font.family != nullptr) setFont(MakeFont(spec.font));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setFixedSize(spec.client);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
  position_ = spec.position;
  move(spec.position);
}

void TForm::SetMainMenu(QMenuBar* menu) { layout()->setMenuBar(menu); }

void TForm::closeEvent(QCloseEvent* event) {
  if (modal_loop_ != nullptr) {
    modal_result_ = TApplication::kModalCancel;
    modal_loop_->exit(0);
    event->accept();
  } else if (Application != nullptr && Application->MainForm() == this) {
    // The window stays on the screen until the program ends.
    Application->Terminate();
    event->ignore();
  } else {
    event->accept();
  }
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !placed_) {
    // The frame's size is known once the window manager has framed and
    // activated the window: the outer corner goes to the position then.
    placed_ = true;
    if (frameGeometry().topLeft() != position_) move(position_);
  }
  return QWidget::event(event);
}

void TForm::SetTabOrder(const QList<QWidget*>& order) {
  tab_order_.clear();
  for (QWidget* control : order) tab_order_.append(control);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusWidget() != nullptr) return;
  for (const QPointer<QWidget>& control : tab_order_) {
    if (control != nullptr && control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

}  // namespace quellar::ui
