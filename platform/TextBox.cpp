#include "platform/TextBox.h"

#include "platform/Fonts.h"

#include <QPalette>
#include <limits>

namespace platform {

QLineEdit* makeTextBox(QWidget* container, const char* name, QRect rect)
{
    auto* box = new QLineEdit(container);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setFont(verdana(8.25));
    box->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace platform
