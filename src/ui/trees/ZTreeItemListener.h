#pragma once

class ZTreeLeafItem;

// The owning screen's view of its tree: a leaf double-clicked or selected, or something dropped
// on a branch. The row is the item's row in the tree; userData is the leaf's (or the drop's) own.
class ZTreeItemListener
{
public:
    virtual ~ZTreeItemListener() {}

    virtual void ZtreeItemDoubleClicked(ZTreeLeafItem* item, int row, void* userData) = 0;
    virtual void ZtreeItemSelected(int row, void* userData) = 0;
    virtual void ZtreeItemDropped(int insertIndex, void* userData) = 0;
};
