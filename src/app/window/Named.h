#pragma once

#include <QLatin1String>

namespace sonavex {

// Gives a new object its component name and returns it.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace sonavex
