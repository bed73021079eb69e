#pragma once

class QIcon;
class QPoint;
class QSize;
class QWidget;

// The picture of the program: two crossing segments.
QIcon programIcon();

// Gives a window of the program its look: the program's font and icon, a fixed client size,
// a title bar with system menu, minimise and close boxes and no maximise box, and its frame
// at a fixed screen position. Every label is sized to its text.
void styleFixedWindow(QWidget& window, QPoint framePosition, QSize clientSize);
