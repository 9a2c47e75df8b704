#include "toolkit/window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "toolkit/screen_fit.h"

namespace quellar::ui {
namespace {

// How long the frame must stand at its place before placing ends, and how
// often it is moved at most (a window manager that keeps it elsewhere wins).
constexpr int kSettleMs = 500;
constexpr int kMaxMoves = 20;
// Where no window-system events tell when the frame becomes known, it is
// looked for this often during the first seconds after the show.
constexpr int kPollMs = 20;
constexpr int kPollTimes = 100;

#if QT_CONFIG(xcb)
// The window an X event of type Event is about.
template <class Event>
xcb_window_t WindowOf(const xcb_generic_event_t* event) {
  return reinterpret_cast<const Event*>(event)->window;
}
#endif

// Calls `notify` for every event the X server sends about one window (its
// properties, among them the frame extents the window manager sets, being
// reparented into the frame, configured, mapped, exposed), before Qt
// handles the event. Elsewhere it never calls: the frame is known when the
// window is shown.
class WindowEventWatch : public QAbstractNativeEventFilter {
 public:
  WindowEventWatch(const QWindow& window, std::function<void()> notify)
      : window_(window.winId()), notify_(std::move(notify)) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if QT_CONFIG(xcb)
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const xcb_window_t about = [event]() -> xcb_window_t {
      switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
          return WindowOf<xcb_property_notify_event_t>(event);
        case XCB_REPARENT_NOTIFY:
          return WindowOf<xcb_reparent_notify_event_t>(event);
        case XCB_CONFIGURE_NOTIFY:
          return WindowOf<xcb_configure_notify_event_t>(event);
        case XCB_MAP_NOTIFY:
          return WindowOf<xcb_map_notify_event_t>(event);
        case XCB_EXPOSE:
          return WindowOf<xcb_expose_event_t>(event);
        default:
          return XCB_WINDOW_NONE;
      }
    }();
    if (about == window_) notify_();
#else
    (void)type;
    (void)message;
#endif
    return false;
  }

 private:
  WId window_;
  std::function<void()> notify_;
};

}  // namespace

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

  settle_timer_ = new QTimer(this);
  settle_timer_->setSingleShot(true);
  settle_timer_->setInterval(kSettleMs);
  connect(settle_timer_, &QTimer::timeout, this, [this] {
    const QWindow* window = windowHandle();
    if (window != nullptr && window->position() != FittedClient(window->frameMargins())) {
      PlaceFrame();
    } else {
      EndPlacing();
    }
  });
  poll_timer_ = new QTimer(this);
  poll_timer_->setInterval(kPollMs);
  connect(poll_timer_, &QTimer::timeout, this, [this] {
    if (++polls_ >= kPollTimes) poll_timer_->stop();
    PlaceFrame();
  });
}

Window::~Window() = default;

void Window::SetMainMenu(QMenuBar* menu) { layout()->setMenuBar(menu); }

void Window::closeEvent(QCloseEvent* event) {
  if (modal_loop_ != nullptr) {
    modal_result_ = kModalCancel;
    modal_loop_->exit(0);
    event->accept();
  } else if (end_program_) {
    // The window stays on the screen until the program ends (unless another
    // window keeps it running to save its work).
    end_program_();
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

QPoint Window::FittedClient(const QMargins& frame) const {
  return FittedCorner(frame) + QPoint(frame.left(), frame.top());
}

void Window::PlaceFrame() {
  QWindow* window = windowHandle();
  if (placing_ != Placing::kUnderWay || window == nullptr || !isVisible()) return;
  const QMargins frame = window->frameMargins();
  // Not framed yet: the watch calls again when the window manager has.
  if (frame.isNull()) return;
  // By the client area's place, which Qt turns into the request the window
  // manager expects by the frame it has just read.
  const QPoint client = FittedClient(frame);
  if (window->position() != client) {
    if (++moves_ > kMaxMoves) {
      EndPlacing();
      return;
    }
    window->setPosition(client);
  }
  settle_timer_->start();
}

void Window::PlaceFrameLater() {
  if (place_queued_) return;
  place_queued_ = true;
  QTimer::singleShot(0, this, [this] {
    place_queued_ = false;
    PlaceFrame();
  });
}

void Window::EndPlacing() {
  if (placing_ != Placing::kUnderWay) return;
  placing_ = Placing::kDone;
  settle_timer_->stop();
  poll_timer_->stop();
  frame_watch_.reset();
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWindow* window = windowHandle();
  if (placing_ == Placing::kNotYet && window != nullptr) {
    placing_ = Placing::kUnderWay;
    // Before the window is mapped, by the frame it may already have.
    move(FittedCorner(window->frameMargins()));
    frame_watch_ = std::make_unique<WindowEventWatch>(*window, [this] { PlaceFrameLater(); });
    // The Qt application object, the one Application made.
    QCoreApplication::instance()->installNativeEventFilter(frame_watch_.get());
    poll_timer_->start();
    PlaceFrame();
  }
  if (focusWidget() != nullptr) return;
  for (const QPointer<QWidget>& control : tab_order_) {
    if (control != nullptr && control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void Window::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  EndPlacing();
}

}  // namespace quellar::ui
