// Windows as data: one table per window lists its controls and menu items
// with their kind (the type of the member that receives them), parent,
// place, text, font, tab order and click handler. BuildControls makes them
// in table order, which is also their order of drawing within each parent.
// Parents and buddies are members of the window, so the compiler checks
// them; one that is not built yet when it is needed stops the build of the
// window with an error in every build type.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "toolkit/edit_box.h"
#include "toolkit/icon_button.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/panel.h"
#include "toolkit/picture_box.h"
#include "toolkit/window.h"

namespace quellar::ui {

// What a table row says, apart from the member and the handler, with the
// parent and the buddy already looked up.
struct ControlSpec {
  const char* name = nullptr;      // object name (the control's name in the original design)
  QObject* parent = nullptr;       // a panel, menu bar or menu item; null: the client area
  QRect place;                     // relative to the parent; menus ignore it
  const char* text = "";           // UTF-8 caption or initial text
  FontSpec font;                   // null family: the parent's font
  int tab_order = -1;              // within the parent; < 0 for none
  Glyph glyph = Glyph::kNone;      // a button's stock icon
  const char* shortcut = nullptr;  // a menu item's key, e.g. "Alt+F4"
};

// Thrown when a window's table contradicts itself: a parent or buddy not
// built yet, or a parent of the wrong kind for the control.
class WindowDefinitionError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class W>
struct Control {
  using Slot = std::variant<Panel * W::*, Label * W::*, EditBox * W::*, IconButton * W::*,
                            PictureBox * W::*, MenuBar * W::*, MenuItem * W::*>;
  // Where a control goes: the client area (monostate), a panel, or for a
  // menu item the menu bar or the item whose drop-down holds it.
  using Parent = std::variant<std::monostate, Panel * W::*, MenuBar * W::*, MenuItem * W::*>;
  using Handler = void (W::*)(QObject* sender);

  const char* name;  // object name: the identifier tests and accessibility use
  Slot slot;
  Parent parent = {};
  QRect place = {};
  const char* text = "";
  FontSpec font = {};
  int tab_order = -1;
  EditBox* W::*buddy = nullptr;  // a label's box, which takes its text as accessible name
  Glyph glyph = Glyph::kNone;
  const char* shortcut = nullptr;
  Handler on_click = nullptr;  // a button's click or a menu item's choice
};

// The kind-independent work of building one window.
class WindowBuilder {
 public:
  explicit WindowBuilder(Window& window) : window_(window) {}

  // Each makes one control of the kind its first argument's type names and
  // gives it the row's settings. A widget's parent must be a panel (or
  // null) and a menu item's a menu bar or menu item: WindowDefinitionError
  // otherwise.
  Panel* Make(Panel*, const ControlSpec& definition);
  Label* Make(Label*, const ControlSpec& definition);
  EditBox* Make(EditBox*, const ControlSpec& definition);
  IconButton* Make(IconButton*, const ControlSpec& definition);
  PictureBox* Make(PictureBox*, const ControlSpec& definition);
  MenuBar* Make(MenuBar*, const ControlSpec& definition);
  MenuItem* Make(MenuItem*, const ControlSpec& definition);

  // Calls `handler` inside the application's guard when `sender` (a button
  // or a menu item) fires.
  void ConnectClick(QObject* sender, std::function<void(QObject*)> handler);

  // Sets the window's tab order: a depth-first walk of the controls in which
  // each container's children come in their tab order, straight after the
  // container.
  void Finish();

 private:
  QWidget* ParentWidget(const ControlSpec& definition) const;
  void PlaceWidget(QWidget* widget, const ControlSpec& definition);
  void WalkTabOrder(QWidget* container, QList<QWidget*>* order) const;

  Window& window_;
  QHash<QWidget*, int> tab_orders_;
};

// The control held by `member` of `window`; when it has not been built,
// WindowDefinitionError "window table: <row>: <problem>".
template <class W, class T>
T* BuiltMember(W& window, T* W::*member, const char* row, const char* problem) {
  T* control = window.*member;
  if (control == nullptr) {
    throw WindowDefinitionError(std::string("window table: ") + row + ": " + problem);
  }
  return control;
}

// Makes the controls of `rows` in order, stores each in its member of
// `window` and connects the handlers. Throws WindowDefinitionError when a
// row's parent or buddy is not built by then.
template <class W>
void BuildControls(W& window, std::span<const Control<W>> rows) {
  WindowBuilder builder(window);
  for (const Control<W>& row : rows) {
    QObject* parent = std::visit(
        [&](auto member) -> QObject* {
          if constexpr (std::is_same_v<decltype(member), std::monostate>) {
            return nullptr;
          } else {
            return BuiltMember(window, member, row.name, "its parent is not built before it");
          }
        },
        row.parent);
    const ControlSpec definition{row.name, parent,        row.place, row.text,
                                 row.font, row.tab_order, row.glyph, row.shortcut};
    QObject* made = std::visit(
        [&](auto slot) -> QObject* {
          auto control = builder.Make(
              static_cast<std::remove_reference_t<decltype(window.*slot)>>(nullptr), definition);
          window.*slot = control;
          return control;
        },
        row.slot);
    if (row.on_click != nullptr) {
      builder.ConnectClick(
          made, [&window, handler = row.on_click](QObject* sender) { (window.*handler)(sender); });
    }
  }
  // Buddies may come later in the table than their labels.
  for (const Control<W>& row : rows) {
    if (row.buddy == nullptr) continue;
    const auto* label = std::get_if<Label * W::*>(&row.slot);
    if (label == nullptr) {
      throw WindowDefinitionError(std::string("window table: ") + row.name +
                                  ": only a label has a buddy");
    }
    (window.**label)
        ->setBuddy(BuiltMember(window, row.buddy, row.name, "its buddy is not in the table"));
  }
  builder.Finish();
}

}  // namespace quellar::ui
