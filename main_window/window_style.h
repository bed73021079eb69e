#pragma once

class QIcon;
class QPoint;
class QSize;
class QWidget;

// The picture of the program: two crossing segments.
QIcon programIcon();

// Gives a window of the program its look: the program's font and icon, a fixed client size,
// a title bar with system menu, minimise and close boxes and no maximise box, and its frame
// at a fixed screen position. Captions are sized to their text; the labels that start empty,
// which the program writes into, keep the room the form gives them, so that writing a new text
// does not lay the label out again.
void styleFixedWindow(QWidget& window, QPoint framePosition, QSize clientSize);
