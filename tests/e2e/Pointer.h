#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace quillo::runtime {
class Control;
}

namespace quillo::e2e {

// Where a click lands: a point of a widget.
struct Spot {
    QPointer<QWidget> widget;
    QPoint at;
    QPoint global() const { return widget->mapToGlobal(at); }
};

// The middle of a widget; of a control's widget (its window for a form); or of the row of a
// control's list or tree that shows the text.
Spot SpotOf(QWidget& widget);
Spot SpotOf(const runtime::Control& control, const QString& row = {});

// Clicks there with the left button (a double click with 2) as the user does, and returns once
// the program has taken the click and done the work it set off. On an X display the click goes
// through the X server's pointer and the window manager; elsewhere it is Qt's test input, whose
// clicks never pair into a double click.
void Click(const Spot& spot, int clicks = 1);

// The window's place and size as the X server has them: a window manager may tell the program
// where its window went only when a move ends, and a window just shown may not be there yet.
QRect ServerGeometry(const QWidget& window);

// Lets the events that are in and the work they set off run.
void Settle();

// The program's input as the X server delivered it, before the toolkit looks at it: also what
// goes to a window that a modal window blocks.
struct XInput {
    int releases = 0;   // mouse buttons let go
    QPoint lastMotion;  // where the pointer last moved (global)
    int grabs = 0;      // another client (the window manager) took the pointer
};
// Watches from the first call on.
const XInput& WatchXInput();

}  // namespace quillo::e2e
