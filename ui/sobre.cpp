#include "sobre.h"

namespace quellar {

TForm2* Form2 = nullptr;

namespace {

using Row = ui::Control<TForm2>;

const ui::FormSpec kForm{
    .name = "Form2",
    .caption = "Sobre",
    .client = {373, 172},
    .position = {444, 175},
    .minimize_button = false,
    .dialog = true,
    .font = {"MS Sans Serif", 11, false},
};

// The labels take their font from Panel1.
const Row kControls[] = {
    {.name = "Panel1",
     .slot = &TForm2::Panel1,
     .place = {0, 0, 373, 172},
     .font = {"Arial", 16, false},
     .tab_order = 0},
    {.name = "Label1",
     .slot = &TForm2::Label1,
     .parent = "Panel1",
     .place = {56, 24, 0, 18},
     .text = "Nome do Aplicativo: VU Vav Quellar "},
    {.name = "Label2",
     .slot = &TForm2::Label2,
     .parent = "Panel1",
     .place = {56, 56, 0, 18},
     .text = "Versão: 1.0"},
    {.name = "Label3",
     .slot = &TForm2::Label3,
     .parent = "Panel1",
     .place = {56, 88, 0, 18},
     .text = "Data: 15/05/2007"},
    {.name = "Label4",
     .slot = &TForm2::Label4,
     .parent = "Panel1",
     .place = {56, 120, 0, 18},
     .text = "Desenvolvedor: Tormelin"},
};

}  // namespace

TForm2::TForm2(QWidget* parent) : TForm(kForm, parent) {
  ui::BuildControls<TForm2>(*this, kControls);
}

}  // namespace quellar
