// The about window: four lines naming the application, its version, its
// date and its developer. Shown modally from the main window's menu.
#pragma once

#include "toolkit/form_definition.h"

namespace quellar {

class TForm2 : public ui::TForm {
 public:
  explicit TForm2(QWidget* parent = nullptr);

  ui::TPanel* Panel1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;
};

extern TForm2* Form2;

}  // namespace quellar
