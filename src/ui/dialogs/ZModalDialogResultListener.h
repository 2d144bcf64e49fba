#pragma once

#include "ui/dialogs/ZDialogCallerId.h"

// Implemented by whatever opens dialogs. While registered (zaddModalDialogResultListener) it is
// told the result of every dialog launched with a caller id, whoever launched it, and acts only on
// the ids it used itself. The usual implementation first removes itself from the list. Called on
// the message thread.
class ZModalDialogResultListener
{
public:
    virtual ~ZModalDialogResultListener() = default;

    virtual void ZmodalDialogResultCallback(ZDialogCallerId callerId, int result) = 0;
};
