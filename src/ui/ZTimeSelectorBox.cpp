/*
 * Only defaulted construction and destruction of the time selector box.
 */
#include "ui/ZTimeSelectorBox.h"

ZTimeSelectorBox::ZTimeSelectorBox() = default;
ZTimeSelectorBox::~ZTimeSelectorBox() = default;
