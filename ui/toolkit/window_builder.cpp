#include <QAbstractButton>
#include <QMenu>
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/window_definition.h"

namespace quellar::ui {

QWidget* WindowBuilder::ParentWidget(const ControlSpec& definition) const {
  if (definition.parent == nullptr) return window_.ClientArea();
  auto* panel = dynamic_cast<Panel*>(definition.parent);
  if (panel == nullptr) {
    throw WindowDefinitionError(std::string("window table: ") + definition.name +
                                ": a control's parent must be a panel");
  }
  return panel;
}

void WindowBuilder::PlaceWidget(QWidget* widget, const ControlSpec& definition) {
  widget->setObjectName(QString::fromLatin1(definition.name));
  widget->setGeometry(definition.place);
  if (definition.font.family != nullptr) widget->setFont(MakeFont(definition.font));
  if (definition.tab_order >= 0) tab_orders_.insert(widget, definition.tab_order);
}

Panel* WindowBuilder::Make(Panel*, const ControlSpec& definition) {
  auto* panel = new Panel(ParentWidget(definition));
  PlaceWidget(panel, definition);
  panel->SetCaption(QString::fromUtf8(definition.text));
  return panel;
}

Label* WindowBuilder::Make(Label*, const ControlSpec& definition) {
  auto* label = new Label(ParentWidget(definition));
  PlaceWidget(label, definition);
  label->SetCaption(QString::fromUtf8(definition.text));
  return label;
}

EditBox* WindowBuilder::Make(EditBox*, const ControlSpec& definition) {
  auto* edit = new EditBox(ParentWidget(definition));
  PlaceWidget(edit, definition);
  edit->setText(QString::fromUtf8(definition.text));
  return edit;
}

IconButton* WindowBuilder::Make(IconButton*, const ControlSpec& definition) {
  auto* button = new IconButton(ParentWidget(definition));
  PlaceWidget(button, definition);
  button->setText(QString::fromUtf8(definition.text));
  button->SetGlyph(definition.glyph);
  return button;
}

PictureBox* WindowBuilder::Make(PictureBox*, const ControlSpec& definition) {
  Application& application = window_.App();
  auto* image = new PictureBox(ParentWidget(definition), [&application](std::exception_ptr error) {
    application.HandleExceptionLater(std::move(error));
  });
  PlaceWidget(image, definition);
  return image;
}

MenuBar* WindowBuilder::Make(MenuBar*, const ControlSpec& definition) {
  auto* menu = new MenuBar(&window_);
  menu->setObjectName(QString::fromLatin1(definition.name));
  window_.SetMainMenu(menu);
  return menu;
}

MenuItem* WindowBuilder::Make(MenuItem*, const ControlSpec& definition) {
  auto* item = new MenuItem(&window_);
  item->setObjectName(QString::fromLatin1(definition.name));
  item->setText(QString::fromUtf8(definition.text));
  if (definition.shortcut != nullptr) {
    item->setShortcut(
        QKeySequence(QString::fromLatin1(definition.shortcut), QKeySequence::PortableText));
    // Matched before the focused control sees the key, in the whole window.
    item->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(item);
  }
  if (auto* bar = dynamic_cast<QMenuBar*>(definition.parent)) {
    bar->addAction(item);
  } else if (auto* owner = dynamic_cast<MenuItem*>(definition.parent)) {
    QMenu* drop_down = owner->menu();
    if (drop_down == nullptr) {
      drop_down = new QMenu(&window_);
      owner->setMenu(drop_down);
    }
    drop_down->addAction(item);
  } else {
    throw WindowDefinitionError(std::string("window table: ") + definition.name +
                                ": a menu item's parent must be the menu bar or a menu item");
  }
  return item;
}

void WindowBuilder::ConnectClick(QObject* sender, std::function<void(QObject*)> handler) {
  Application& application = window_.App();
  auto guarded = [&application, sender, handler = std::move(handler)] {
    application.Guard([&] { handler(sender); });
  };
  if (auto* button = qobject_cast<QAbstractButton*>(sender)) {
    QObject::connect(button, &QAbstractButton::clicked, button, guarded);
  } else if (auto* action = qobject_cast<QAction*>(sender)) {
    QObject::connect(action, &QAction::triggered, action, guarded);
  }
}

void WindowBuilder::WalkTabOrder(QWidget* container, QList<QWidget*>* order) const {
  QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::stable_sort(children.begin(), children.end(), [this](QWidget* a, QWidget* b) {
    return tab_orders_.value(a, INT_MAX) < tab_orders_.value(b, INT_MAX);
  });
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    if (tab_orders_.contains(child) && (child->focusPolicy() & Qt::TabFocus)) order->append(child);
    WalkTabOrder(child, order);
  }
}

void WindowBuilder::Finish() {
  QList<QWidget*> order;
  WalkTabOrder(window_.ClientArea(), &order);
  window_.SetTabOrder(order);
}

}  // namespace quellar::ui
