#include "project/ZNamedContainer.h"

ZNamedContainer::~ZNamedContainer()
{
    // The children go while the component half still stands, since they may reach their parent.
    zdeleteAllChildren();
}

void ZNamedContainer::ZaddChild(ZBaseObject* child)
{
    ZBaseContainer::ZaddChild(child);
    ZmarkChanged(true);
}

void ZNamedContainer::ZremoveChild(ZBaseObject* child)
{
    ZBaseContainer::ZremoveChild(child);
    ZmarkChanged(true);
}

bool ZNamedContainer::ZmarkChangedDown(bool changedState)
{
    zsetChanged(changedState);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* component = dynamic_cast<ZComponent*>(child))
            component->ZmarkChangedDown(changedState);
    return true;
}
