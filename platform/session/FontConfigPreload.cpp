#include "platform/session/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace platform {

FontConfigPreload::FontConfigPreload()
    : reader_([] {
          FcInit();
          // The thread has a memory pool of its own; what the reading used and freed there is
          // handed back rather than kept until the process ends.
          malloc_trim(0);
      })
{
}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace platform
