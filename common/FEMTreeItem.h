#pragma once

#include "BasaltoExport.h"

class CFEMNodeHelper;

// Holder of one point-tree item; the item is not owned.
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
    double GetX() const;
    double GetY() const;

public:
    CFEMNodeHelper* Item;
};
