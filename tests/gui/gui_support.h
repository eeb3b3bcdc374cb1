#pragma once
// A complete installation in a temporary folder (zarvel.ini, legends, a user folder),
// the program's services answered by the test, and helpers to drive widgets as a user.
#include "core/test_support.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

class QLineEdit;

namespace zarvel::test {

// Without a legend file every legend a window asks for shows one question: checks that
// the start-up's load question came first, then exactly one GetLegends question per
// legend asked for.
void expectOneQuestionPerLegendAsked();

// A legend file whose line n reads "L<n>", so that a caption tells which legend it shows.
void writeNumberedLegends(const std::filesystem::path& file, int lines);

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // zarvel.ini pointing at this installation; user "" stands for "Default".
    void writeZarvelIni(const std::string& user, const std::string& acadVersion = "2021");
    std::filesystem::path userFolder() const;
    std::filesystem::path varIni() const { return userFolder() / "var.ini"; }

    // Runs the start-up as the add-on would, with this argument; returns the first window.
    QWidget* start(const QString& argument);

    // The one window of the program with this objectName, or nullptr.
    static QWidget* window(const QString& objectName);
    template <typename T = QWidget> static T* child(QWidget* window, const QString& name) {
        return window ? window->findChild<T*>(name) : nullptr;
    }

    // Shows w, makes it the active window and waits until it is.
    static void activate(QWidget* w);
    // Clicks into a text box (focus arrives as from a mouse click).
    static void enter(QLineEdit* box);
    // Clicks into a widget without expecting it to keep the focus (a refused box may
    // take it back).
    static void moveFocusTo(QWidget* w);
    // Replaces the text of the focused box by typing.
    static void typeInto(QLineEdit* box, const QString& text);
    // Clicks a widget's centre with the left button.
    static void click(QWidget* w);
    // Deletes closed windows now.
    static void settle();

    TempDir dir_;
    std::string user_ = "Jean";
};

} // namespace zarvel::test
