#pragma once

#include "platform/values/DesignPalette.h"
#include "platform/values/Fonts.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace platform {
class LinkLabel;
}

// Making the controls of a form as the design draws them. Every control gets its font set, not
// left to come from the frame around it.
namespace design {

// Names the control and puts it at the rectangle; returns it.
template <typename Control> Control* place(Control* control, const char* name, QRect rect)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    return control;
}

// A label of plain text (never read as rich text), left to be placed by the caller.
QLabel* makeLabel(QWidget* container, const char* name, const QString& caption,
                  const QFont& font = platform::verdana());
// The same at a rectangle, its text from the top left corner.
QLabel* makeLabel(QWidget* container, const char* name, const QString& caption, QRect rect,
                  const QFont& font = platform::verdana());

// An underlined link in the colour given, with the hand pointer.
platform::LinkLabel* makeLink(QWidget* container, const char* name, const QString& caption,
                              QRect rect, QFont font, const QColor& colour);

// Text in the colour given, whatever kind of text the control draws.
void setTextColour(QWidget* widget, const QColor& colour);
// A control that paints its whole rectangle in the colour given.
void fillBackground(QWidget* widget, const QColor& colour);

// Tab goes from each control to the next one listed.
void chainTabOrder(std::initializer_list<QWidget*> chain);

} // namespace design
