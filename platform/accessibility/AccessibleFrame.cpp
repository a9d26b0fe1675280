#include "platform/accessibility/AccessibleFrame.h"

#include <QGroupBox>

namespace platform {
namespace {

// "&Name" is read as "Name"; "&&" stands for one "&".
QString withoutAccessKeyMark(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            ++i;
            if (i == caption.size()) {
                break;
            }
        }
        plain.append(caption.at(i));
    }
    return plain;
}

} // namespace

AccessibleFrame::AccessibleFrame(QGroupBox* frame)
    : AccessibleContainer(frame, QAccessible::Grouping)
{
}

QGroupBox* AccessibleFrame::frame() const
{
    return static_cast<QGroupBox*>(widget());
}

QString AccessibleFrame::text(QAccessible::Text t) const
{
    // An accessible name given to the frame, or the caption of a frame around it, comes first.
    QString given = QAccessibleWidget::text(t);
    if (given.isEmpty() && t == QAccessible::Name) {
        given = withoutAccessKeyMark(frame()->title());
    }
    return given;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleFrame::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // A caption labels what the frame holds.
    if ((match & QAccessible::Labelled) && !frame()->title().isEmpty()) {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* held = child(i)) {
                related.append({held, QAccessible::Labelled});
            }
        }
    }
    return related;
}

} // namespace platform
