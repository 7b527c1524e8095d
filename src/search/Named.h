#pragma once

#include <QLatin1String>

namespace sonavex::search {

// Gives a new widget of a search dialog its component name and returns it.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace sonavex::search
