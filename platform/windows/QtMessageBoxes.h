/*
 * Implements MessageBoxes: two overridden show calls take text and an int style and return an int,
 * beside one static helper taking both texts.
 */
#pragma once

#include "platform/interfaces/MessageBoxes.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes
{
public:
    int show(const QString& text, int style) override;
    int showWithCopyableText(const QString& text, const QString& copyable, int style) override;

private:
    static int ask(const QString& text, const QString& copyable, int style);
};

} // namespace platform
