#pragma once

#include "devices/system_view/ZSystemLink.h"

// A cable of the Dante connection-detail view: not editable, never copied; its highlight belongs to
// the view and is never saved.
class ZSystemDanteConnectionDetailLink : public ZSystemLink
{
public:
    ZSystemDanteConnectionDetailLink() : ZSystemLink("DD_LNK") {}

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;

    bool ZisHighlighted() const { return highlight; }
    void ZsetHighlighted(bool highlighted) { highlight = highlighted; }

private:
    bool highlight = false;
};
