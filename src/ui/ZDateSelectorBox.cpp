/*
 * Only defaulted construction and destruction of the date selector box.
 */
#include "ui/ZDateSelectorBox.h"

ZDateSelectorBox::ZDateSelectorBox() = default;
ZDateSelectorBox::~ZDateSelectorBox() = default;
