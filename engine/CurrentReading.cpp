/*
 * Every call returns one shared reading, created on first use.
 */
#include "engine/CurrentReading.h"

namespace modVizivEzezuRuveraDezaze {

CurrentReading& currentReading() noexcept
{
    static CurrentReading reading;
    return reading;
}

} // namespace modVizivEzezuRuveraDezaze
