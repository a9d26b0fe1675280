/*
 * Message boxes drawn with the toolkit's own dialog, answering by style.
 */
#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes
{
public:
    int show(const QString& text, int style) override;
};

} // namespace platform
