/*
 * Answers a tree item's position by asking the held node each time, so a moved node shows its new
 * coordinates.
 */
#include "FEMTreeItem.h"

#include "FEMNodeHelper.h"

CFEMTreeItem::CFEMTreeItem() : Item(nullptr)
{
}

CFEMTreeItem::CFEMTreeItem(CFEMNodeHelper* item) : Item(item)
{
}

CFEMTreeItem::~CFEMTreeItem()
{
}

double CFEMTreeItem::GetX() const
{
    return Item != nullptr ? Item->GetX() : 0.0;
}

double CFEMTreeItem::GetY() const
{
    return Item != nullptr ? Item->GetY() : 0.0;
}
