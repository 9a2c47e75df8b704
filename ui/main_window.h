// The main window, the calculator: three input boxes, Calculate and Clear,
// two result boxes, the wing diagram and the menu with Exit and About.
#pragma once

#include <QObject>
#include <span>

#include "toolkit/window_definition.h"

namespace quellar {

class AboutWindow;

// Owned by the application (Application::CreateMainWindow); closing it ends
// the program. It owns its about window, a dialog made with it. Windows
// that are not its dialogs, such as a designer, are not its children: the
// application owns them (ui::Application::AddWindow, found again with
// FindWindow), so they live, show and minimise independently of this one.
class MainWindow : public ui::Window {
 public:
  explicit MainWindow(ui::Application& application);

  // The about window: created hidden with this window, shown by OnAbout.
  AboutWindow& About() const { return *about_window_; }

  // Exit: asks the application to end; only the other windows may ask about
  // unsaved work (Application::RequestEnd).
  void OnExit(QObject* sender);
  // "Projeto da asa…": shows the program's wing designer, made on first use
  // from the three input boxes when they hold a valid wing.
  void OnWingDesigner(QObject* sender);
  // About: shows the about window modally and returns once it is closed.
  void OnAbout(QObject* sender);
  // Calculate: moves the focus to the first empty input box, if any, and
  // stops; otherwise computes from the three texts as they stand and writes
  // the normal CG, then the forward CG, into their boxes. An error leaves
  // every box as it was and goes on to the application's guard; where its
  // message quotes an input, that text is isolated (IsolateQuotedInput).
  void OnCalculate(QObject* sender);
  // Clear: empties the five boxes and moves the focus to the root-chord box.
  void OnClear(QObject* sender);

 private:
  // The window's table of controls; the comments give each control's
  // object name.
  static std::span<const ui::Control<MainWindow>> Controls();

  ui::Panel* background_panel_ = nullptr;       // Panel1: fills the client area
  ui::Panel* title_band_ = nullptr;             // Panel2: "VU Vav Quellar"
  ui::MenuBar* menu_bar_ = nullptr;             // MainMenu1
  ui::MenuItem* program_menu_ = nullptr;        // Sair1: "&Menu"
  ui::MenuItem* designer_item_ = nullptr;       // ProjetoDaAsa1: "&Projeto da asa…"
  ui::MenuItem* exit_item_ = nullptr;           // Sair2: "&Sair"
  ui::MenuItem* about_item_ = nullptr;          // Sobre1: "&Sobre"
  ui::EditBox* root_chord_box_ = nullptr;       // Edit1
  ui::EditBox* tip_chord_box_ = nullptr;        // Edit2
  ui::EditBox* sweep_box_ = nullptr;            // Edit3
  ui::Label* root_chord_label_ = nullptr;       // Label1
  ui::Label* tip_chord_label_ = nullptr;        // Label2
  ui::Label* sweep_label_ = nullptr;            // Label3
  ui::Panel* instruction_banner_ = nullptr;     // Panel3
  ui::Panel* result_group_ = nullptr;           // Panel4
  ui::EditBox* forward_cg_box_ = nullptr;       // Edit5
  ui::EditBox* normal_cg_box_ = nullptr;        // Edit4
  ui::Label* normal_cg_label_ = nullptr;        // Label4
  ui::Label* forward_cg_label_ = nullptr;       // Label5
  ui::Label* result_heading_ = nullptr;         // Label6: "Resultado"
  ui::PictureBox* wing_diagram_ = nullptr;      // Image1
  ui::IconButton* calculate_button_ = nullptr;  // BitBtn1: "Calcular"
  ui::IconButton* clear_button_ = nullptr;      // BitBtn2: "Limpar"

  AboutWindow* about_window_ = nullptr;  // Form2: a Qt child, owned by this window
};

}  // namespace quellar
