#pragma once
// The keyboard's order through an area of a window: the order in which the eye reads it,
// top to bottom and left to right, a frame read whole before the next.
#include <functional>
#include <vector>

class QWidget;

namespace zarvel::ui {

// The controls of area that can take the focus (shown in area, each taking it itself, not
// through another), in reading order. The frames and other containers in area are read as
// units: their places decide their order, then their own controls are read the same way.
// Where one row of places is above another (nothing of it lower than the other's top), it
// comes first; otherwise, where a column is left of another, it comes first; places that
// can be split neither way are taken by their top, then their left.
std::vector<QWidget*> readingOrder(QWidget* area);

// The Tab key's chain through ws, first to last (Shift+Tab the other way). The first keeps
// its place in the chain; the others follow it.
void chainInOrder(const std::vector<QWidget*>& ws);

// In window, Tab reaches each group of options that exclude each other at its chosen one
// (at its first while none is), as on Windows; the arrows move and choose within the group.
void tabOntoChosenOptions(QWidget* window);

// tabOntoChosenOptions, and the tabs of window's tab widgets change with Ctrl+Tab: their
// tab bars are no stops of their own.
void arrangeKeyboard(QWidget* window);
// The same, when window is first shown (its controls made by then).
void arrangeKeyboardWhenShown(QWidget* window);

// Chains area's controls in reading order each time area is shown (only then are their
// places known), then calls shown (if any).
void keepReadingOrder(QWidget* area, std::function<void()> shown = {});

} // namespace zarvel::ui
