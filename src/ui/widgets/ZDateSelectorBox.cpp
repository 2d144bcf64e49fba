/*
 * Only the defaulted constructor and destructor; all editing comes from the free-text box.
 */
#include "ui/widgets/ZDateSelectorBox.h"

ZDateSelectorBox::ZDateSelectorBox() = default;
ZDateSelectorBox::~ZDateSelectorBox() = default;
