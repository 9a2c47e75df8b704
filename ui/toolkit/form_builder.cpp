#include <QAbstractButton>
#include <QMenu>
#include <algorithm>
#include <climits>

#include "toolkit/application.h"
#include "toolkit/form_definition.h"

namespace quellar::ui {

QWidget* FormBuilder::ParentWidget(const ControlSpec& spec) const {
  if (spec.parent == nullptr) return form_.ClientArea();
  auto* parent = form_.findChild<QWidget*>(QString::fromLatin1(spec.parent));
  Q_ASSERT_X(parent != nullptr, "FormBuilder", "a parent must come before its children");
  return parent != nullptr ? parent : form_.ClientArea();
}

void FormBuilder::PlaceWidget(QWidget* widget, const ControlSpec& spec) {
  widget->setObjectName(QString::fromLatin1(spec.name));
  widget->setGeometry(spec.place);
  if (spec.font.family != nullptr) widget->setFont(MakeFont(spec.font));
  if (spec.tab_order >= 0) tab_orders_.insert(widget, spec.tab_order);
}

TPanel* FormBuilder::Make(TPanel*, const ControlSpec& spec) {
  auto* panel = new TPanel(ParentWidget(spec));
  PlaceWidget(panel, spec);
  panel->SetCaption(QString::fromUtf8(spec.text));
  return panel;
}

TLabel* FormBuilder::Make(TLabel*, const ControlSpec& spec) {
  auto* label = new TLabel(ParentWidget(spec));
  PlaceWidget(label, spec);
  label->SetCaption(QString::fromUtf8(spec.text));
  if (spec.buddy != nullptr) buddies_.append({label, spec.buddy});
  return label;
}

TEdit* FormBuilder::Make(TEdit*, const ControlSpec& spec) {
  auto* edit = new TEdit(ParentWidget(spec));
  PlaceWidget(edit, spec);
  edit->setText(QString::fromUtf8(spec.text));
  return edit;
}

TBitBtn* FormBuilder::Make(TBitBtn*, const ControlSpec& spec) {
  auto* button = new TBitBtn(ParentWidget(spec));
  PlaceWidget(button, spec);
  button->setText(QString::fromUtf8(spec.text));
  button->SetGlyph(spec.glyph);
  return button;
}

TImage* FormBuilder::Make(TImage*, const ControlSpec& spec) {
  auto* image = new TImage(ParentWidget(spec));
  PlaceWidget(image, spec);
  return image;
}

TMainMenu* FormBuilder::Make(TMainMenu*, const ControlSpec& spec) {
  auto* menu = new TMainMenu(&form_);
  menu->setObjectName(QString::fromLatin1(spec.name));
  form_.SetMainMenu(menu);
  return menu;
}

TMenuItem* FormBuilder::Make(TMenuItem*, const ControlSpec& spec) {
  auto* item = new TMenuItem(&form_);
  item->setObjectName(QString::fromLatin1(spec.name));
  item->setText(QString::fromUtf8(spec.text));
  if (spec.shortcut != nullptr) {
    item->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut), QKeySequence::PortableText));
    // Matched before the focused control sees the key, in the whole window.
    item->setShortcutContext(Qt::WindowShortcut);
    form_.addAction(item);
  }
  const QString parent_name = QString::fromLatin1(spec.parent);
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
