// Windows as data: one table per window lists its controls and menu items
// with their kind (the type of the member that receives them), parent,
// place, text, font, tab order and click handler. BuildControls makes them
// in table order, which is also their order of drawing within each parent.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <span>
#include <variant>

#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/main_menu.h"
#include "toolkit/panel.h"

namespace quellar::ui {

// What a table row says, apart from the member and the handler.
struct ControlSpec {
  const char* name = nullptr;      // object name; equals the member's name
  const char* parent = nullptr;    // a control's name; null: the client area
  QRect place;                     // relative to the parent; menus ignore it
  const char* text = "";           // UTF-8 caption or initial text
  FontSpec font;                   // null family: the parent's font
  int tab_order = -1;              // within the parent; < 0 for none
  const char* buddy = nullptr;     // a label's box, which takes its text as accessible name
  Glyph glyph = Glyph::kNone;      // a button's stock icon
  const char* shortcut = nullptr;  // a menu item's key, e.g. "Alt+F4"
};

template <class Form>
struct Control {
  using Slot = std::variant<TPanel * Form::*, TLabel * Form::*, TEdit * Form::*, TBitBtn * Form::*,
                            TImage * Form::*, TMainMenu * Form::*, TMenuItem * Form::*>;
  using Handler = void (Form::*)(QObject* sender);

  const char* name;
  Slot slot;
  const char* parent = nullptr;
  QRect place = {};
  const char* text = "";
  FontSpec font = {};
  int tab_order = -1;
  const char* buddy = nullptr;
  Glyph glyph = Glyph::kNone;
  const char* shortcut = nullptr;
  Handler on_click = nullptr;  // a button's click or a menu item's choice
};

// The kind-independent work of building one window.
class FormBuilder {
 public:
  explicit FormBuilder(TForm& form) : form_(form) {}

  // Each makes one control of the kind its first argument's type names and
  // gives it the row's settings.
  TPanel* Make(TPanel*, const ControlSpec& definition);
  TLabel* Make(TLabel*, const ControlSpec& definition);
  TEdit* Make(TEdit*, const ControlSpec& definition);
  TBitBtn* Make(TBitBtn*, const ControlSpec& definition);
  TImage* Make(TImage*, const ControlSpec& definition);
  TMainMenu* Make(TMainMenu*, const ControlSpec& definition);
  TMenuItem* Make(TMenuItem*, const ControlSpec& definition);

  // Calls `handler` inside the application's guard when `sender` (a button
  // or a menu item) fires.
  void ConnectClick(QObject* sender, std::function<void(QObject*)> handler);

  // Sets the labels' buddies and the window's tab order: a depth-first walk
  // of the controls in which each container's children come in their tab
  // order, straight after the container.
  void Finish();

 private:
  QWidget* ParentWidget(const ControlSpec& definition) const;
  void PlaceWidget(QWidget* widget, const ControlSpec& definition);
  void WalkTabOrder(QWidget* container, QList<QWidget*>* order) const;

  TForm& form_;
  QHash<QWidget*, int> tab_orders_;
  QList<std::pair<QLabel*, const char*>> buddies_;
};

// Makes the controls of `rows` in order, stores each in its member of
// `form` and connects the handlers.
template <class Form>
void BuildControls(Form& form, std::span<const Control<Form>> rows) {
  FormBuilder builder(form);
  for (const Control<Form>& row : rows) {
    const ControlSpec definition{row.name,      row.parent, row.place, row.text,    row.font,
                                 row.tab_order, row.buddy,  row.glyph, row.shortcut};
    QObject* made = std::visit(
        [&](auto slot) -> QObject* {
          auto control = builder.Make(
              static_cast<std::remove_reference_t<decltype(form.*slot)>>(nullptr), definition);
          form.*slot = control;
          return control;
        },
        row.slot);
    if (row.on_click != nullptr) {
      builder.ConnectClick(
          made, [&form, handler = row.on_click](QObject* sender) { (form.*handler)(sender); });
    }
  }
  builder.Finish();
}

}  // namespace quellar::ui
