#include "app/AppServices.h"

namespace AppServices {

Services defaults()
{
    Services s;
    return s;
}

Services& services()
{
    static Services s = defaults();
    return s;
}

void reset() { services() = defaults(); }

} // namespace AppServices
