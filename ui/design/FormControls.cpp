/*
 * Builds labels and links with their object name, font and rectangle set, and recolours controls
 * through their palette rather than a style sheet; makeLink reuses place from the header and
 * setTextColour below.
 */
#include "ui/design/FormControls.h"

#include "platform/controls/LinkLabel.h"

#include <QLabel>

namespace design {

QLabel* makeLabel(QWidget* container, const char* name, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, container);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* makeLabel(QWidget* container, const char* name, const QString& caption, QRect rect,
                  const QFont& font)
{
    QLabel* label = makeLabel(container, name, caption, font);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

platform::LinkLabel* makeLink(QWidget* container, const char* name, const QString& caption,
                              QRect rect, QFont font, const QColor& colour)
{
    auto* link = place(new platform::LinkLabel(caption, container), name, rect);
    // The font arrives by value, so underlining it leaves the caller's font as it was.
    font.setUnderline(true);
    link->setFont(font);
    setTextColour(link, colour);
    return link;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // The three roles cover the text roles the different kinds of control draw with.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without automatic filling the Window colour set above is never painted.
    widget->setAutoFillBackground(true);
}

void chainTabOrder(std::initializer_list<QWidget*> chain)
{
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        // The first control has no predecessor; a list of one or none sets no order.
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

} // namespace design
