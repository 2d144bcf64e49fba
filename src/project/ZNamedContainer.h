#pragma once

#include "model/ZNamedComponent.h"
#include "project/ZBaseContainer.h"

// A container that is itself a named design object: it can sit in another container, be saved as
// an element and carry a changed flag, which every addition or removal sets up the tree.
class ZNamedContainer : public ZBaseContainer, public ZNamedComponent
{
public:
    ~ZNamedContainer() override;

    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;
    // Sets one changed flag over the whole subtree.
    bool ZmarkChangedDown(bool changedState) override;
};
