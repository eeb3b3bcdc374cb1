#pragma once
// What a screen reader is told about the program's controls beyond what Qt says itself.
class QWidget;

namespace zarvel::ui {

// Marks area (and everything in it) as kept outside the window: the controls stay real,
// shown widgets that keep their values, but assistive technologies are told that they are
// neither visible nor on screen, so that nobody hears of a control he cannot see.
void keepOffScreen(QWidget* area);

// From now on: each picture of a picker (ui::StylePicker) is told as one option of its
// group, an option button, chosen or not; each list (combo box) by its name, its entries
// only while they show.
void describeControls();

// Whether w stands in an area kept off screen.
bool isKeptOffScreen(const QWidget* w);

} // namespace zarvel::ui
