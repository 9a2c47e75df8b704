// The about window: four lines naming the application, its version, its
// date and its developer. A dialog of the main window, shown modally from
// its menu.
#pragma once

#include <span>

#include "toolkit/window_definition.h"

namespace quellar {

class AboutWindow : public ui::Window {
 public:
  // A hidden dialog of `owner`, which owns it as its Qt child.
  AboutWindow(ui::Application& application, ui::Window& owner);

 private:
  static std::span<const ui::Control<AboutWindow>> Controls();

  ui::Panel* background_panel_ = nullptr;  // Panel1
  ui::Label* name_label_ = nullptr;        // Label1
  ui::Label* version_label_ = nullptr;     // Label2
  ui::Label* date_label_ = nullptr;        // Label3
  ui::Label* developer_label_ = nullptr;   // Label4
};

}  // namespace quellar
