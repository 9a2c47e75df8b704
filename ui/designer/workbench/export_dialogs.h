// The dialogs of "Exportar gabarito…" and "Exportar imagem…": where the file
// goes and how it looks (the paper; the picture's format and size).
#pragma once

#include <QDialog>
#include <QPageSize>
#include <QSize>
#include <functional>

#include "picture_export.h"
#include "quellar/workshop/rib_template.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quellar::designer {

// The export dialogs' buttons: `ok_text` (which accepts) and "Cancelar".
QDialogButtonBox* OkCancel(QDialog* dialog, const QString& ok_text);

// A file name box with "Escolher…" beside it, which asks through the save
// dialog with `filter`.
class SaveTarget : public QWidget {
  Q_OBJECT

 public:
  SaveTarget(const QString& path, const QString& filter, QWidget* parent = nullptr);
  QString path() const;
  void SetPath(const QString& path);
  QLineEdit* edit() const { return edit_; }
  // Whether the file may be written: it does not exist yet, it was chosen
  // through the save dialog (which asked already), or the user agrees to
  // replace it when asked.
  bool MayWrite();

 Q_SIGNALS:
  void pathChanged();

 private:
  QLineEdit* edit_;
  QString filter_;
  QString confirmed_;  // chosen through the save dialog
};

// "Exportar gabarito": the paper (A4 or Letter, the locale's by default,
// with the number of pages it takes), how the ribs are drawn (the twist's
// pivot: trailing edge by default, leading edge or a chord fraction; a spar
// slot, off by default) and the PDF's file name.
class TemplateExportDialog : public QDialog {
  Q_OBJECT

 public:
  using PageCounter = std::function<long(QPageSize::PageSizeId, const RibTemplateSettings&)>;
  // `pages` tells how many pages the template takes on a paper with the
  // ribs drawn so; `ribs`: whether the template has rib pages (otherwise
  // their settings are off, with a note saying why).
  TemplateExportDialog(const QString& path, QPageSize::PageSizeId paper, PageCounter pages,
                       bool ribs, QWidget* parent = nullptr);
  QString path() const { return target_->path(); }
  QPageSize::PageSizeId paper() const;
  RibTemplateSettings ribs() const;
  // Shows `ribs` (a pivot of 0 or 1 as its edge, another as a fraction).
  void SetRibs(const RibTemplateSettings& ribs);
  void accept() override;
  void SetPaper(QPageSize::PageSizeId paper);

 private:
  void Update();

  PageCounter pages_;
  QComboBox* paper_;
  QLabel* page_count_;
  QComboBox* pivot_;
  QDoubleSpinBox* pivot_fraction_;
  QCheckBox* slot_;
  QDoubleSpinBox* slot_position_;
  QDoubleSpinBox* slot_width_;
  QDoubleSpinBox* slot_depth_;
  SaveTarget* target_;
};

// "Exportar imagem": PNG or SVG, the size in pixels and the file name (its
// extension follows the format).
class PictureExportDialog : public QDialog {
  Q_OBJECT

 public:
  PictureExportDialog(const QString& path, const QSize& size, QWidget* parent = nullptr);
  QString path() const { return target_->path(); }
  PictureFormat format() const;
  void accept() override;
  QSize size() const;

 private:
  void FormatChosen();

  QComboBox* format_;
  QSpinBox* width_;
  QSpinBox* height_;
  SaveTarget* target_;
};

}  // namespace quellar::designer
