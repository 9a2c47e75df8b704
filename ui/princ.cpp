#include "princ.h"

#include <QByteArray>
#include <string_view>

#include "quellar/wing_cg.h"
#include "sobre.h"
#include "toolkit/application.h"
#include "wing_diagram.h"

namespace quellar {

TForm1* Form1 = nullptr;

namespace {

using ui::Glyph;
using Row = ui::Control<TForm1>;

constexpr ui::FontSpec kWindowFont{"MS Sans Serif", 11, false};
constexpr ui::FontSpec kArial16{"Arial", 16, false};
constexpr ui::FontSpec kArial19{"Arial", 19, false};
constexpr ui::FontSpec kArial24Bold{"Arial", 24, true};

const ui::FormSpec kForm{
    .name = "Form1",
    .caption = "VU Vav QUELLAR",
    .client = {627, 471},
    .position = {206, 117},
    .minimize_button = true,
    .dialog = false,
    .font = kWindowFont,
};

// In order of creation; places are relative to the parent.
const Row kControls[] = {
    {.name = "MainMenu1", .slot = &TForm1::MainMenu1},
    {.name = "Sair1", .slot = &TForm1::Sair1, .parent = "MainMenu1", .text = "&Menu"},
    {.name = "Sair2",
     .slot = &TForm1::Sair2,
     .parent = "Sair1",
     .text = "&Sair",
     .shortcut = "Alt+F4",
     .on_click = &TForm1::Sair2Click},
    {.name = "Sobre1",
     .slot = &TForm1::Sobre1,
     .parent = "MainMenu1",
     .text = "&Sobre",
     .on_click = &TForm1::Sobre1Click},
    {.name = "Panel1", .slot = &TForm1::Panel1, .place = {0, 0, 627, 471}, .tab_order = 0},
    {.name = "Label1",
     .slot = &TForm1::Label1,
     .parent = "Panel1",
     .place = {72, 132, 71, 18},
     .text = "Raiz (mm)",
     .font = kArial16,
     .buddy = "Edit1"},
    {.name = "Label2",
     .slot = &TForm1::Label2,
     .parent = "Panel1",
     .place = {64, 172, 81, 18},
     .text = "Ponta (mm)",
     .font = kArial16,
     .buddy = "Edit2"},
    {.name = "Label3",
     .slot = &TForm1::Label3,
     .parent = "Panel1",
     .place = {40, 212, 105, 18},
     .text = "Tamanho (mm)",
     .font = kArial16,
     .buddy = "Edit3"},
    {.name = "Image1", .slot = &TForm1::Image1, .parent = "Panel1", .place = {360, 56, 249, 401}},
    {.name = "Panel2",
     .slot = &TForm1::Panel2,
     .parent = "Panel1",
     .place = {1, 1, 625, 41},
     .text = "VU Vav Quellar",
     .font = kArial24Bold,
     .tab_order = 1},
    {.name = "Edit1",
     .slot = &TForm1::Edit1,
     .parent = "Panel1",
     .place = {152, 132, 121, 21},
     .tab_order = 2},
    {.name = "Edit2",
     .slot = &TForm1::Edit2,
     .parent = "Panel1",
     .place = {152, 172, 121, 21},
     .tab_order = 3},
    {.name = "Edit3",
     .slot = &TForm1::Edit3,
     .parent = "Panel1",
     .place = {152, 212, 121, 21},
     .tab_order = 4},
    {.name = "Panel3",
     .slot = &TForm1::Panel3,
     .parent = "Panel1",
     .place = {24, 72, 313, 25},
     .text = "Informe as Medidas em Milímetros",
     .font = kArial19,
     .tab_order = 5},
    {.name = "Panel4",
     .slot = &TForm1::Panel4,
     .parent = "Panel1",
     .place = {16, 328, 321, 105},
     .tab_order = 0},
    {.name = "Label4",
     .slot = &TForm1::Label4,
     .parent = "Panel4",
     .place = {16, 39, 118, 18},
     .text = "CG Normal (mm)",
     .font = kArial16,
     .buddy = "Edit4"},
    {.name = "Label5",
     .slot = &TForm1::Label5,
     .parent = "Panel4",
     .place = {169, 39, 140, 18},
     .text = "CG Adiantado (mm)",
     .font = kArial16,
     .buddy = "Edit5"},
    {.name = "Label6",
     .slot = &TForm1::Label6,
     .parent = "Panel4",
     .place = {16, 8, 86, 22},
     .text = "Resultado",
     .font = kArial19},
    {.name = "Edit5",
     .slot = &TForm1::Edit5,
     .parent = "Panel4",
     .place = {168, 60, 137, 21},
     .tab_order = 1},
    {.name = "Edit4",
     .slot = &TForm1::Edit4,
     .parent = "Panel4",
     .place = {16, 60, 129, 21},
     .tab_order = 0},
    {.name = "BitBtn1",
     .slot = &TForm1::BitBtn1,
     .parent = "Panel1",
     .place = {40, 264, 129, 33},
     .text = "Calcular",
     .font = kArial16,
     .tab_order = 6,
     .glyph = Glyph::kAll,
     .on_click = &TForm1::BitBtn1Click},
    {.name = "BitBtn2",
     .slot = &TForm1::BitBtn2,
     .parent = "Panel1",
     .place = {192, 264, 129, 33},
     .text = "Limpar",
     .font = kArial16,
     .tab_order = 7,
     .glyph = Glyph::kRetry,
     .on_click = &TForm1::BitBtn2Click},
};

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(kForm, parent) {
  ui::BuildControls<TForm1>(*this, kControls);
  // Decoded on Image1's first paint, not here: start-up stays quick.
  Image1->SetPictureSource(&ui::WingDiagram);
}

void TForm1::Sair2Click(QObject*) { ui::Application->Terminate(); }

void TForm1::Sobre1Click(QObject*) { ui::Application->ModalShow(*Form2); }

void TForm1::BitBtn1Click(QObject*) {
  for (ui::TEdit* input : {Edit1, Edit2, Edit3}) {
    if (input->text().isEmpty()) {
      input->setFocus();
      return;
    }
  }
  const QByteArray root = Edit1->text().toUtf8();
  const QByteArray tip = Edit2->text().toUtf8();
  const QByteArray sweep = Edit3->text().toUtf8();
  const CgOutputs cg = ComputeWingCG(View(root), View(tip), View(sweep), ui::Application->Format());
  Edit4->setText(QString::fromStdString(cg.normal_text));
  Edit5->setText(QString::fromStdString(cg.forward_text));
}

void TForm1::BitBtn2Click(QObject*) {
  for (ui::TEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5}) box->clear();
  Edit1->setFocus();
}

}  // namespace quellar
