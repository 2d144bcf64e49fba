#pragma once

#include "model/ZExpandableComponent.h"

// An expandable item that can be dragged freely on a panel: the base of panel drawing items and
// control elements. The editors test for this type when an item is dropped or pasted.
class ZDragableComponent : public ZExpandableComponent
{
};
