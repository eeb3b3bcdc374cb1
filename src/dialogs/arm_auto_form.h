#pragma once
// CArmAutoForm: the settings of the automatic slab reinforcement (laying scheme, layer,
// covers, slab thickness, spacing, diameter). The scheme buttons set the scheme code;
// nothing else acts, and nothing is read or written.
#include <QWidget>

namespace zarvel::dialogs {

class CArmAutoForm : public QWidget {
    Q_OBJECT
  public:
    explicit CArmAutoForm(QWidget* parent = nullptr);

  private:
    QWidget* buildSchemes();
    QWidget* buildCovers();
};

} // namespace zarvel::dialogs
