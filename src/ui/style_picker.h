#pragma once
// One option of an image picker: a drawing with a chosen look (normal) and a not-chosen
// look (greyed). Clicking either look chooses the option; the group shows the chosen look
// of that option and the not-chosen look of every other one. Before any choice (the
// design state) both looks show, and the option counts as chosen.
#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <vector>

namespace zarvel::ui {

class PickerGroup;

class StylePicker : public QAbstractButton {
    Q_OBJECT
  public:
    enum class Look { Design, Chosen, NotChosen };
    // Draws the option into rect, in its chosen (true) or not-chosen look.
    using Painter = std::function<void(QPainter&, const QRectF&, bool chosen)>;

    StylePicker(const QString& objectName, QSize logicalSize, Painter painter, QWidget* parent = nullptr);

    Look look() const { return look_; }
    void setLook(Look look);
    // The index-0 (chosen) image is showing.
    bool showsChosenLook() const { return look_ != Look::NotChosen; }

    // Whether this is the option its group has chosen (a screen reader's "checked").
    bool isChosenOfGroup() const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {} // the group decides
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class PickerGroup;
    QPointer<PickerGroup> group_;
    QSize size_;
    Painter painter_;
    Look look_ = Look::Design;
};

// The options of one picker, in order, each with its code. As a group of options on
// Windows: Tab reaches the chosen option only (the first while none is), the arrows move to
// the previous or next option and choose it.
class PickerGroup : public QObject {
    Q_OBJECT
  public:
    explicit PickerGroup(QObject* parent = nullptr) : QObject(parent) {}
    void add(StylePicker* picker, QString code);
    // Chooses option picker: its chosen look, every other option its not-chosen look.
    void select(StylePicker* picker);
    // Chooses the option whose code is code; false (nothing changed) when none has it.
    bool selectCode(const QString& code);
    // The code of the first option showing its chosen look, or "".
    QString ChosenCode() const;
    // The option ChosenCode() names, or nullptr.
    StylePicker* chosen() const;
    // Chooses the option step places from picker (round the group) and puts the focus on it.
    void move(StylePicker* picker, int step);
    // Gives Tab to the chosen option only (after any change of looks).
    void keepTabOnChosen();

  signals:
    void changed();

  private:
    std::vector<std::pair<QPointer<StylePicker>, QString>> options_;
};

} // namespace zarvel::ui
