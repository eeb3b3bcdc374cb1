#pragma once
// CChoixForm: the module chooser.
#include "core/environment.h"

#include <QWidget>

class QPushButton;

namespace zarvel::dialogs {

class CChoixForm : public QWidget {
    Q_OBJECT
  public:
    explicit CChoixForm(QWidget* parent = nullptr);

    // The text CommandMAC shows: the adapter's six bytes as upper-case hex pairs.
    static QString AdapterAddressText();

  protected:
    // A language change shows its texts without a legend in the new language.
    void changeEvent(QEvent* event) override;

  private:
    void choose(FormId form);
    QPushButton* quit_ = nullptr;
};

// The text shown when a module's editor is not part of this version.
QString notAvailableText();

} // namespace zarvel::dialogs
