#include "design_document.h"

#include <QFile>
#include <QUndoCommand>
#include <string>
#include <variant>

#include "quellar/files/design_file.h"
#include "quellar/files/file_read.h"

namespace quellar::designer {

std::variant<Design, QString> ReadDesignFile(const QString& path) {
  const auto bytes = ReadFileUpTo(QFile::encodeName(path).toStdString(), kMaxDesignFileSize);
  if (const auto* error = std::get_if<FileError>(&bytes)) {
    return QString::fromStdString(error->message);
  }
  auto read = ReadDesign(std::get<std::string>(bytes));
  if (auto* error = std::get_if<DesignFileError>(&read)) {
    return QString::fromStdString(error->message);
  }
  return std::get<Design>(std::move(read));
}

// One step of the history: the design before and after it.
class DesignCommand : public QUndoCommand {
 public:
  DesignCommand(DesignDocument* document, Design before, Design after, const QString& text,
                FieldId field, int session)
      : QUndoCommand(text),
        document_(document),
        before_(std::move(before)),
        after_(std::move(after)),
        field_(field),
        session_(session) {}

  void undo() override { document_->Set(before_, true); }
  // The first redo is the push itself: a new edit, not a restored state.
  void redo() override {
    document_->Set(after_, pushed_);
    pushed_ = true;
  }
  // Every step that may merge has the same id; mergeWith tells the fields
  // apart.
  int id() const override {
    return field_.field == Field::kNone || field_.field == Field::kPanels ? -1 : 1;
  }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const DesignCommand*>(other);
    if (next->session_ != session_ || next->field_ != field_) return false;
    after_ = next->after_;
    setObsolete(before_ == after_);
    return true;
  }

 private:
  DesignDocument* document_;
  Design before_;
  Design after_;
  FieldId field_;
  int session_;
  bool pushed_ = false;
};

DesignDocument::DesignDocument(const Design& design, QObject* parent) : QObject(parent) {
  connect(&undo_stack_, &QUndoStack::cleanChanged, this, &DesignDocument::fileChanged);
  Set(design, true);
}

bool DesignDocument::Change(const Design& after, const QString& text, FieldId field) {
  if (after == design_) return false;
  undo_stack_.push(new DesignCommand(this, design_, after, text, field, typing_session_));
  return true;
}

void DesignDocument::Reset(const Design& design, const QString& path) {
  undo_stack_.clear();
  file_path_ = path;
  ++typing_session_;
  Set(design, true);
  undo_stack_.setClean();
  Q_EMIT fileChanged();
}

void DesignDocument::MarkSaved(const QString& path) {
  file_path_ = path;
  ++typing_session_;
  undo_stack_.setClean();
  Q_EMIT fileChanged();
}

void DesignDocument::Set(const Design& design, bool restoring) {
  design_ = design;
  restoring_ = restoring;
  auto analysis = AnalyseDesign(design_);
  if (auto* valid = std::get_if<DesignAnalysis>(&analysis)) {
    error_.reset();
    last_valid_design_ = design_;
    last_valid_analysis_ = std::move(*valid);
  } else {
    error_ = std::get<DesignError>(std::move(analysis));
  }
  Q_EMIT changed();
  restoring_ = false;
}

}  // namespace quellar::designer
