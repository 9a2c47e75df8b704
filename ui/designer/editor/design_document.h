// The design being edited: its values, its undo history, the file it came
// from, and the analysis of its last valid state.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <variant>

#include "field_id.h"
#include "quellar/wing/design.h"

namespace quellar::designer {

// The design in the file at `path` (read up to one byte past
// kMaxDesignFileSize, so that a larger file is refused), or why it cannot be
// had: ReadFileUpTo's Portuguese reason ("o arquivo não existe"), or the
// reader's message with its line and column.
std::variant<Design, QString> ReadDesignFile(const QString& path);

class DesignDocument : public QObject {
  Q_OBJECT

 public:
  explicit DesignDocument(const Design& design, QObject* parent = nullptr);

  const Design& design() const { return design_; }
  // The core's verdict on design(): nullopt when it is valid.
  const std::optional<DesignError>& error() const { return error_; }
  // The most recent valid design and its analysis (nullopt until there is
  // one: a document never started from a valid design has none).
  const Design& last_valid_design() const { return last_valid_design_; }
  const std::optional<DesignAnalysis>& last_valid_analysis() const { return last_valid_analysis_; }

  QUndoStack* undo_stack() { return &undo_stack_; }
  bool modified() const { return !undo_stack_.isClean(); }

  // The file the design was read from or saved to ("" for a new design).
  const QString& file_path() const { return file_path_; }

  // Replaces the design with `after` as one undoable step named `text`.
  // Consecutive changes of the same field (and no EndTyping between them)
  // merge into one step, except for Field::kNone and Field::kPanels. A change to the same values
  // does nothing. True when a step was pushed (and changed() emitted); false when nothing changed.
  bool Change(const Design& after, const QString& text, FieldId field);

  // Ends the current run of merging changes (a box lost the focus, an
  // editor closed).
  void EndTyping() { ++typing_session_; }

  // Starts over with `design` read from (or for) `path`: no history, clean.
  void Reset(const Design& design, const QString& path);

  // Within changed(): whether the change brings back an earlier state (undo,
  // redo, a reset) rather than a new edit, so views show the values anew.
  bool restoring() const { return restoring_; }

  // Records that the design now matches the file at `path`.
  void MarkSaved(const QString& path);

 Q_SIGNALS:
  // After every change of the design, with the analysis already updated.
  void changed();
  // After a save, a reset or a step back to the saved state.
  void fileChanged();

 private:
  friend class DesignCommand;
  void Set(const Design& design, bool restoring);

  Design design_;
  std::optional<DesignError> error_;
  Design last_valid_design_;
  std::optional<DesignAnalysis> last_valid_analysis_;
  QUndoStack undo_stack_;
  QString file_path_;
  int typing_session_ = 0;
  bool restoring_ = false;
};

}  // namespace quellar::designer
