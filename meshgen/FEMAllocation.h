#pragma once

#include <new>

// The output carrier's add operations give null when memory runs out: the workers turn
// that into std::bad_alloc, which the caller of the mesher handles.
template <class T> T* RequireAllocated(T* object)
{
    if (!object)
        throw std::bad_alloc();
    return object;
}
