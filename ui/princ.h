// The main window: three input boxes, Calculate and Clear, two result boxes,
// the wing diagram and the menu with Exit and About.
#pragma once

#include <QObject>

#include "toolkit/form_definition.h"

namespace quellar {

class TForm1 : public ui::TForm {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  ui::TPanel* Panel1 = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TMainMenu* MainMenu1 = nullptr;
  ui::TMenuItem* Sair1 = nullptr;
  ui::TMenuItem* Sair2 = nullptr;
  ui::TEdit* Edit1 = nullptr;
  ui::TEdit* Edit2 = nullptr;
  ui::TEdit* Edit3 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TPanel* Panel3 = nullptr;
  ui::TPanel* Panel4 = nullptr;
  ui::TEdit* Edit5 = nullptr;
  ui::TEdit* Edit4 = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TLabel* Label5 = nullptr;
  ui::TLabel* Label6 = nullptr;
  ui::TImage* Image1 = nullptr;
  ui::TMenuItem* Sobre1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;

  // Exit: asks the application to end; no question is asked.
  void Sair2Click(QObject* sender);
  // About: shows the about window modally and returns once it is closed.
  void Sobre1Click(QObject* sender);
  // Calculate: moves the focus to the first empty input box, if any, and
  // stops; otherwise computes from the three texts as they stand and writes
  // the normal CG into Edit4, then the forward CG into Edit5. An error
  // leaves every box as it was and goes on to the application's guard.
  void BitBtn1Click(QObject* sender);
  // Clear: empties the five boxes and moves the focus to Edit1.
  void BitBtn2Click(QObject* sender);
};

extern TForm1* Form1;

}  // namespace quellar
