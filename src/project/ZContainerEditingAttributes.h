#pragma once

#include "model/ZComponentEditingAttributes.h"

// The editor's view of a container (position, size, zoom), stored with the container.
class ZContainerEditingAttributes : public ZComponentEditingAttributes
{
};
