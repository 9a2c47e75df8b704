// The dialog of "Exportar corte a fio quente (G-code)…": which panel, the
// cutter's settings and the program's file name. Its values are typed in
// the designer's number format and remembered between uses.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/gcode.h"
#include "quellar/workshop/hotwire_path.h"

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quellar::designer {

class SaveTarget;

// What the dialog asks for: the panels (empty: all), the cut and the
// program's settings.
struct HotwireChoice {
  std::vector<int> panels;
  HotwireSettings cut;
  GcodeSettings gcode;
};

// The settings last accepted (QSettings), or the core's defaults
// (HotwireSettings, GcodeSettings: kerf 0.5 mm, towers 1000 mm apart, the
// block 100 mm from the left tower, 300 mm/min, XYUV, pivot at the trailing
// edge, 400 points, 20 mm lead-in, not mirrored), as quellar-cg
// --export-gcode takes them.
HotwireChoice RememberedHotwireChoice();
void RememberHotwireChoice(const HotwireChoice& choice);

// Accepting reads every box (a number that does not read says which box,
// and the dialog stays open), plans the program for `design` and, when the
// core refuses the cut, shows its reason and stays open; otherwise asks
// before replacing an existing file and closes with program() ready.
class HotwireDialog : public QDialog {
  Q_OBJECT

 public:
  HotwireDialog(const Design& design, const QString& path, const HotwireChoice& choice,
                NumberFormat format, QWidget* parent = nullptr);
  QString path() const;
  HotwireChoice choice() const { return choice_; }  // as accepted
  const std::string& program() const { return program_; }
  // The core's warning for the settings as typed (HotwireReachWarning), as
  // the dialog shows it below them; "" when there is none.
  QString warning() const;
  void accept() override;

 private:
  // The settings as typed, or none with the first box that does not read
  // in `refused` (when given).
  std::optional<HotwireChoice> Read(QLineEdit** refused) const;
  void ShowWarning();

  const Design& design_;
  NumberFormat format_;
  QComboBox* panel_;
  QLineEdit* kerf_;
  QLineEdit* towers_;
  QLineEdit* foam_;
  QLineEdit* feed_;
  QComboBox* axes_;
  QLineEdit* pivot_;
  QSpinBox* points_;
  QLineEdit* lead_in_;
  QCheckBox* mirrored_;
  SaveTarget* target_;
  QLabel* warning_ = nullptr;
  HotwireChoice choice_;
  std::string program_;
};

}  // namespace quellar::designer
