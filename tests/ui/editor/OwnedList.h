#pragma once

#include "GeometryObject.h"
#include "ObList.h"

#include <vector>

// An object list that deletes its objects at the end of a test.
class OwnedList : public CObList
{
public:
    ~OwnedList() override
    {
        POSITION pos = GetHeadPosition();
        while (pos != nullptr)
            delete GetNext(pos);
    }

    template <class T>
    T* At(int index)
    {
        POSITION pos = FindIndex(index);
        return pos == nullptr ? nullptr : dynamic_cast<T*>(GetAt(pos));
    }
};

// A cutter list that refers to objects owned elsewhere.
inline void Refer(CObList& list, std::initializer_list<CGeometryObject*> objects)
{
    for (CGeometryObject* object : objects)
        list.AddTail(object);
}
