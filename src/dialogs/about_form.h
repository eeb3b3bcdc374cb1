#pragma once
// CAboutForm: credits, versions and the system-information button. One instance at a time.
#include <QWidget>

namespace zarvel::dialogs {

class CAboutForm : public QWidget {
    Q_OBJECT
  public:
    // Shows the dialog, or brings the open one forward.
    static CAboutForm* showAbout();
    static CAboutForm* current();

  protected:
    // A language change shows its texts without a legend in the new language.
    void changeEvent(QEvent* event) override;

  private:
    explicit CAboutForm(QWidget* parent = nullptr);
};

} // namespace zarvel::dialogs
