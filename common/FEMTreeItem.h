#pragma once

#include "BasaltoExport.h"

class CFEMNodeHelper;

// Holder of one point-tree item; the item is not owned. A holder of another kind of item
// derives from it and answers that item's position.
class BASALTO_API CFEMTreeItem
{
public:
    CFEMTreeItem();
    explicit CFEMTreeItem(CFEMNodeHelper* item);
    virtual ~CFEMTreeItem();

    CFEMTreeItem(const CFEMTreeItem&) = default;
    CFEMTreeItem& operator=(const CFEMTreeItem&) = default;

    CFEMNodeHelper* GetItem() const { return Item; }
    void SetItem(CFEMNodeHelper* item) { Item = item; }
    // Position of the item; (0, 0) without one.
    virtual double GetX() const;
    virtual double GetY() const;

public:
    CFEMNodeHelper* Item;
};
