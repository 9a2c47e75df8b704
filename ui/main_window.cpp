#include "main_window.h"

#include <QByteArray>
#include <string_view>

#include "about_window.h"
#include "isolated_input.h"
#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/errors.h"
#include "toolkit/application.h"
#include "wing_designer.h"
#include "wing_diagram.h"

namespace quellar {
namespace {

using ui::Glyph;
using Row = ui::Control<MainWindow>;

constexpr ui::FontSpec kWindowFont{"MS Sans Serif", 11, false};
constexpr ui::FontSpec kArial16{"Arial", 16, false};
constexpr ui::FontSpec kArial19{"Arial", 19, false};
constexpr ui::FontSpec kArial24Bold{"Arial", 24, true};

const ui::WindowSpec kWindow{
    .name = "Form1",
    .caption = "VU Vav QUELLAR",
    .client = {627, 471},
    .position = {206, 117},
    .minimize_button = true,
    .dialog = false,
    .font = kWindowFont,
};

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::span<const Row> MainWindow::Controls() {
  // In order of creation; places are relative to the parent.
  static const Row kControls[] = {
      {.name = "MainMenu1", .slot = &MainWindow::menu_bar_},
      {.name = "Sair1",
       .slot = &MainWindow::program_menu_,
       .parent = &MainWindow::menu_bar_,
       .text = "&Menu"},
      {.name = "ProjetoDaAsa1",
       .slot = &MainWindow::designer_item_,
       .parent = &MainWindow::program_menu_,
       .text = "&Projeto da asa…",
       .shortcut = "Ctrl+Shift+D",
       .on_click = &MainWindow::OnWingDesigner},
      {.name = "Sair2",
       .slot = &MainWindow::exit_item_,
       .parent = &MainWindow::program_menu_,
       .text = "&Sair",
       .shortcut = "Alt+F4",
       .on_click = &MainWindow::OnExit},
      {.name = "Sobre1",
       .slot = &MainWindow::about_item_,
       .parent = &MainWindow::menu_bar_,
       .text = "&Sobre",
       .on_click = &MainWindow::OnAbout},
      {.name = "Panel1",
       .slot = &MainWindow::background_panel_,
       .place = {0, 0, 627, 471},
       .tab_order = 0},
      {.name = "Label1",
       .slot = &MainWindow::root_chord_label_,
       .parent = &MainWindow::background_panel_,
       .place = {72, 132, 71, 18},
       .text = "Raiz (mm)",
       .font = kArial16,
       .buddy = &MainWindow::root_chord_box_},
      {.name = "Label2",
       .slot = &MainWindow::tip_chord_label_,
       .parent = &MainWindow::background_panel_,
       .place = {64, 172, 81, 18},
       .text = "Ponta (mm)",
       .font = kArial16,
       .buddy = &MainWindow::tip_chord_box_},
      {.name = "Label3",
       .slot = &MainWindow::sweep_label_,
       .parent = &MainWindow::background_panel_,
       .place = {40, 212, 105, 18},
       .text = "Tamanho (mm)",
       .font = kArial16,
       .buddy = &MainWindow::sweep_box_},
      {.name = "Image1",
       .slot = &MainWindow::wing_diagram_,
       .parent = &MainWindow::background_panel_,
       .place = {360, 56, 249, 401}},
      {.name = "Panel2",
       .slot = &MainWindow::title_band_,
       .parent = &MainWindow::background_panel_,
       .place = {1, 1, 625, 41},
       .text = "VU Vav Quellar",
       .font = kArial24Bold,
       .tab_order = 1},
      {.name = "Edit1",
       .slot = &MainWindow::root_chord_box_,
       .parent = &MainWindow::background_panel_,
       .place = {152, 132, 121, 21},
       .tab_order = 2},
      {.name = "Edit2",
       .slot = &MainWindow::tip_chord_box_,
       .parent = &MainWindow::background_panel_,
       .place = {152, 172, 121, 21},
       .tab_order = 3},
      {.name = "Edit3",
       .slot = &MainWindow::sweep_box_,
       .parent = &MainWindow::background_panel_,
       .place = {152, 212, 121, 21},
       .tab_order = 4},
      {.name = "Panel3",
       .slot = &MainWindow::instruction_banner_,
       .parent = &MainWindow::background_panel_,
       .place = {24, 72, 313, 25},
       .text = "Informe as Medidas em Milímetros",
       .font = kArial19,
       .tab_order = 5},
      {.name = "Panel4",
       .slot = &MainWindow::result_group_,
       .parent = &MainWindow::background_panel_,
       .place = {16, 328, 321, 105},
       .tab_order = 0},
      {.name = "Label4",
       .slot = &MainWindow::normal_cg_label_,
       .parent = &MainWindow::result_group_,
       .place = {16, 39, 118, 18},
       .text = "CG Normal (mm)",
       .font = kArial16,
       .buddy = &MainWindow::normal_cg_box_},
      {.name = "Label5",
       .slot = &MainWindow::forward_cg_label_,
       .parent = &MainWindow::result_group_,
       .place = {169, 39, 140, 18},
       .text = "CG Adiantado (mm)",
       .font = kArial16,
       .buddy = &MainWindow::forward_cg_box_},
      {.name = "Label6",
       .slot = &MainWindow::result_heading_,
       .parent = &MainWindow::result_group_,
       .place = {16, 8, 86, 22},
       .text = "Resultado",
       .font = kArial19},
      {.name = "Edit5",
       .slot = &MainWindow::forward_cg_box_,
       .parent = &MainWindow::result_group_,
       .place = {168, 60, 137, 21},
       .tab_order = 1},
      {.name = "Edit4",
       .slot = &MainWindow::normal_cg_box_,
       .parent = &MainWindow::result_group_,
       .place = {16, 60, 129, 21},
       .tab_order = 0},
      {.name = "BitBtn1",
       .slot = &MainWindow::calculate_button_,
       .parent = &MainWindow::background_panel_,
       .place = {40, 264, 129, 33},
       .text = "Calcular",
       .font = kArial16,
       .tab_order = 6,
       .glyph = Glyph::kAll,
       .on_click = &MainWindow::OnCalculate},
      {.name = "BitBtn2",
       .slot = &MainWindow::clear_button_,
       .parent = &MainWindow::background_panel_,
       .place = {192, 264, 129, 33},
       .text = "Limpar",
       .font = kArial16,
       .tab_order = 7,
       .glyph = Glyph::kRetry,
       .on_click = &MainWindow::OnClear},
  };
  return kControls;
}

MainWindow::MainWindow(ui::Application& application) : Window(kWindow, application) {
  ui::BuildControls<MainWindow>(*this, Controls());
  // Decoded on the diagram's first paint, not here: start-up stays quick.
  wing_diagram_->SetPictureSource(&ui::WingDiagram);
  about_window_ = new AboutWindow(application, *this);
}

void MainWindow::OnExit(QObject*) { App().RequestEnd(); }

void MainWindow::OnWingDesigner(QObject*) {
  ShowWingDesigner(App(), DesignFromCalculatorTexts(root_chord_box_->text(), tip_chord_box_->text(),
                                                    sweep_box_->text()));
}

void MainWindow::OnAbout(QObject*) { App().ModalShow(*about_window_); }

void MainWindow::OnCalculate(QObject*) {
  for (ui::EditBox* input : {root_chord_box_, tip_chord_box_, sweep_box_}) {
    if (input->text().isEmpty()) {
      input->setFocus();
      return;
    }
  }
  const QByteArray root = root_chord_box_->text().toUtf8();
  const QByteArray tip = tip_chord_box_->text().toUtf8();
  const QByteArray sweep = sweep_box_->text().toUtf8();
  const CgOutputs cg = [&] {
    try {
      return ComputeWingCG(View(root), View(tip), View(sweep), App().Format());
    } catch (const EConvertError& error) {
      // The message quotes the text as typed: isolated, a direction mark
      // in it cannot turn the rest of the error box around.
      throw EConvertError(
          IsolateQuotedInput(error.Message(), {View(root), View(tip), View(sweep)}));
    }
  }();
  normal_cg_box_->setText(QString::fromStdString(cg.normal_text));
  forward_cg_box_->setText(QString::fromStdString(cg.forward_text));
}

void MainWindow::OnClear(QObject*) {
  for (ui::EditBox* box :
       {root_chord_box_, tip_chord_box_, sweep_box_, normal_cg_box_, forward_cg_box_}) {
    box->clear();
  }
  root_chord_box_->setFocus();
}

}  // namespace quellar
