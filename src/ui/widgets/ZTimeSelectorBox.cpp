/*
 * Only the defaulted constructor and destructor; all editing comes from the free-text box.
 */
#include "ui/widgets/ZTimeSelectorBox.h"

ZTimeSelectorBox::ZTimeSelectorBox() = default;
ZTimeSelectorBox::~ZTimeSelectorBox() = default;
