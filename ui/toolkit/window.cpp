#include "toolkit/window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/screen_fit.h"

namespace quellar::ui {

QFont MakeFont(const FontSpec& definition) {
  QFont font;
  const QString family = QString::fromLatin1(definition.family);
  QStringList families{family};
  if (family == QLatin1String("MS Sans Serif")) {
    families << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Tahoma");
  }
  families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
           << QStringLiteral("Arimo") << QStringLiteral("Helvetica")
           << QStringLiteral("DejaVu Sans");
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(definition.pixel_size);
  font.setBold(definition.bold);
  return font;
}

Window::Window(const WindowSpec& definition, Application& application, QWidget* parent)
    : QWidget(parent, Qt::Window), application_(application), client_(new QWidget(this)) {
  if (definition.dialog != (parent != nullptr)) {
    throw std::invalid_argument(definition.dialog ? "a dialog window needs the window it belongs to"
                                                  : "only a dialog window has a parent");
  }
  Qt::WindowFlags flags = (definition.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (definition.minimize_button) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setObjectName(QString::fromLatin1(definition.name));
  setWindowTitle(QString::fromUtf8(definition.caption));
  if (definition.font.family != nullptr) setFont(MakeFont(definition.font));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setFixedSize(definition.client);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
  position_ = definition.position;
  move(definition.position);
}

void Window::SetMainMenu(QMenuBar* menu) { layout()->setMenuBar(menu); }

void Window::closeEvent(QCloseEvent* event) {
  if (modal_loop_ != nullptr) {
    modal_result_ = Application::kModalCancel;
    modal_loop_->exit(0);
    event->accept();
  } else if (closing_ends_program_) {
    // The window stays on the screen until the program ends (unless another
    // window keeps it running to save its work).
    application_.RequestEnd();
    event->ignore();
  } else {
    event->accept();
  }
}

void Window::SetTabOrder(const QList<QWidget*>& order) {
  tab_order_.clear();
  for (QWidget* control : order) tab_order_.append(control);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QPoint Window::FittedCorner(const QMargins& frame) const {
  QScreen* screen = QGuiApplication::screenAt(position_);
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return position_;
  return FitFrame(position_, size().grownBy(frame), screen->availableGeometry());
}

void Window::PlaceFrame(int attempts_left) {
  // The frame's size is known once the window manager has framed the
  // window; until then Qt puts the client area on the position. A window
  // manager still busy placing the window may overrule a move, so the
  // check goes on for a while after the frame first stood right.
  QWindow* window = windowHandle();
  if (window == nullptr || !isVisible()) return;
  const QMargins frame = window->frameMargins();
  if (!frame.isNull()) {
    const QPoint client = FittedCorner(frame) + QPoint(frame.left(), frame.top());
    if (window->position() != client) window->setPosition(client);
  }
  if (attempts_left > 0) {
    QTimer::singleShot(20, this, [this, attempts_left] { PlaceFrame(attempts_left - 1); });
  }
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    placed_ = true;
    // Before the window is mapped, with the frame it may already have.
    const QWindow* window = windowHandle();
    move(FittedCorner(window != nullptr ? window->frameMargins() : QMargins()));
    PlaceFrame(50);
  }
  if (focusWidget() != nullptr) return;
  for (const QPointer<QWidget>& control : tab_order_) {
    if (control != nullptr && control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

}  // namespace quellar::ui
