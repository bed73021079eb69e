#pragma once

class QWidget;

// Ends the event loop right after the window's first paint.
void quitOnFirstPaint(QWidget& window);
