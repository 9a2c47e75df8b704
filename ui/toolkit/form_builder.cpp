#include <QAbstractButton>
#include <QMenu>
#include <algorithm>
#include <climits>

#include "toolkit/application.h"
#include "toolkit/form_definition.h"

namespace quellar::ui {

QWidget* FormBuilder::ParentWidget(const ControlSpec& definition) const {
  if (definition.parent == nullptr) return form_.ClientArea();
  auto* parent = form_.findChild<QWidget*>(QString::fromLatin1(definition.parent));
  Q_ASSERT_X(parent != nullptr, "FormBuilder", "a parent must come before its children");
  return parent != nullptr ? parent : form_.ClientArea();
}

void FormBuilder::PlaceWidget(QWidget* widget, const ControlSpec& definition) {
  widget->setObjectName(QString::fromLatin1(definition.name));
  widget->setGeometry(definition.place);
  if (definition.font.family != nullptr) widget->setFont(MakeFont(definition.font));
  if (definition.tab_order >= 0) tab_orders_.insert(widget, definition.tab_order);
}

TPanel* FormBuilder::Make(TPanel*, const ControlSpec& definition) {
  auto* panel = new TPanel(ParentWidget(definition));
  PlaceWidget(panel, definition);
  panel->SetCaption(QString::fromUtf8(definition.text));
  return panel;
}

TLabel* FormBuilder::Make(TLabel*, const ControlSpec& definition) {
  auto* label = new TLabel(ParentWidget(definition));
  PlaceWidget(label, definition);
  label->SetCaption(QString::fromUtf8(definition.text));
  if (definition.buddy != nullptr) buddies_.append({label, definition.buddy});
  return label;
}

TEdit* FormBuilder::Make(TEdit*, const ControlSpec& definition) {
  auto* edit = new TEdit(ParentWidget(definition));
  PlaceWidget(edit, definition);
  edit->setText(QString::fromUtf8(definition.text));
  return edit;
}

TBitBtn* FormBuilder::Make(TBitBtn*, const ControlSpec& definition) {
  auto* button = new TBitBtn(ParentWidget(definition));
  PlaceWidget(button, definition);
  button->setText(QString::fromUtf8(definition.text));
  button->SetGlyph(definition.glyph);
  return button;
}

TImage* FormBuilder::Make(TImage*, const ControlSpec& definition) {
  auto* image = new TImage(ParentWidget(definition));
  PlaceWidget(image, definition);
  return image;
}

TMainMenu* FormBuilder::Make(TMainMenu*, const ControlSpec& definition) {
  auto* menu = new TMainMenu(&form_);
  menu->setObjectName(QString::fromLatin1(definition.name));
  form_.SetMainMenu(menu);
  return menu;
}

TMenuItem* FormBuilder::Make(TMenuItem*, const ControlSpec& definition) {
  auto* item = new TMenuItem(&form_);
  item->setObjectName(QString::fromLatin1(definition.name));
  item->setText(QString::fromUtf8(definition.text));
  if (definition.shortcut != nullptr) {
    item->setShortcut(
        QKeySequence(QString::fromLatin1(definition.shortcut), QKeySequence::PortableText));
    // Matched before the focused control sees the key, in the whole window.
    item->setShortcutContext(Qt::WindowShortcut);
    form_.addAction(item);
  }
  const QString parent_name = QString::fromLatin1(definition.parent);
  if (auto* bar = form_.findChild<QMenuBar*>(parent_name)) {
    bar->addAction(item);
  } else if (auto* owner = form_.findChild<TMenuItem*>(parent_name)) {
    QMenu* drop_down = owner->menu();
    if (drop_down == nullptr) {
      drop_down = new QMenu(&form_);
      owner->setMenu(drop_down);
    }
    drop_down->addAction(item);
  }
  return item;
}

void FormBuilder::ConnectClick(QObject* sender, std::function<void(QObject*)> handler) {
  auto guarded = [sender, handler = std::move(handler)] {
    Application->Guard([&] { handler(sender); });
  };
  if (auto* button = qobject_cast<QAbstractButton*>(sender)) {
    QObject::connect(button, &QAbstractButton::clicked, button, guarded);
  } else if (auto* action = qobject_cast<QAction*>(sender)) {
    QObject::connect(action, &QAction::triggered, action, guarded);
  }
}

void FormBuilder::WalkTabOrder(QWidget* container, QList<QWidget*>* order) const {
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

void FormBuilder::Finish() {
  for (const auto& [label, buddy] : buddies_) {
    label->setBuddy(form_.findChild<QWidget*>(QString::fromLatin1(buddy)));
  }
  QList<QWidget*> order;
  WalkTabOrder(form_.ClientArea(), &order);
  form_.SetTabOrder(order);
}

}  // namespace quellar::ui
