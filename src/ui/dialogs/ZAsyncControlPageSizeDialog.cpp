/*
 * Lets the user pick a page size from caller-supplied presets or type one in. ZactivateDialog
 * fills the combo box and stores pointers to the preset arrays, comboBoxChanged copies a chosen
 * preset into pageWidth and pageHeight, and commitField writes a validated typed value into the
 * same pair, which ZgetPageSize returns. showPageSize refreshes the two fields and enables them
 * only while the custom entry is selected.
 */
#include "ui/dialogs/ZAsyncControlPageSizeDialog.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/AsyncDialogLook.h"
#include "ui/dialogs/DialogTextIds.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/dialogs/ZDialogInstance.h"

namespace
{
using namespace ZDialogTextIds;

// Typed widths and heights must lie within these bounds, inclusive.
constexpr int smallestPageDimension = 200;
constexpr int largestPageDimension = 3000;

void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(justification);
    label.setFont(juce::Font(gFontHeight15));
    label.setColour(juce::Label::textColourId, juce::Colour(ZAsyncDialogLook::labelText));
}

// A typed page dimension is accepted when it is digits only with a value from 200 to 3000.
bool isValidPageDimension(const juce::String& text)
{
    // Empty text and any sign, space or decimal point are rejected.
    if (text.isEmpty() || !text.containsOnly("0123456789"))
        return false;
    // Judged on the digits themselves, so a long number cannot wrap round into the range.
    const juce::String digits = text.trimCharactersAtStart("0");
    // Leading zeros are dropped first: "0250" becomes "250" and passes, while "12345" has five
    // digits and fails; "000" trims to empty, reads as 0 and fails the range.
    if (digits.length() > 4)
        return false;
    const int value = digits.getIntValue();
    return value >= smallestPageDimension && value <= largestPageDimension;
}
} // namespace

ZAsyncControlPageSizeDialog::ZAsyncControlPageSizeDialog()
    : okButton(zgetLabelText(okLabel)), cancelButton(zgetLabelText(cancelLabel))
{
    setUpLabel(titleLabel, zgetLabelText(selectPanelSizeLabel), juce::Justification::centredLeft);
    setUpLabel(widthLabel, zgetLabelText(ZDialogTextIds::widthLabel) + " :", juce::Justification::centredRight);
    setUpLabel(heightLabel, zgetLabelText(ZDialogTextIds::heightLabel) + " :", juce::Justification::centredRight);
    addAndMakeVisible(titleLabel);

    sizeBox.setJustificationType(juce::Justification::centred);
    sizeBox.setColour(juce::ComboBox::backgroundColourId, juce::Colour(ZAsyncDialogLook::fieldEnabled));
    sizeBox.addListener(this);
    addAndMakeVisible(sizeBox);

    for (ZTextEditor* field : {&widthField, &heightField})
    {
        field->setFont(juce::Font(gFontHeight15));
        field->setColour(juce::TextEditor::backgroundColourId, juce::Colour(ZAsyncDialogLook::fieldEnabled));
        field->addListener(this);
    }
    addAndMakeVisible(widthLabel);
    addAndMakeVisible(widthField);
    addAndMakeVisible(heightLabel);
    addAndMakeVisible(heightField);

    okButton.addListener(this);
    cancelButton.addListener(this);
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);

    // Until ZsetCompactLayout is called the dialog is 400 x 180.
    setSize(dialogWidth, dialogHeight);
}

ZAsyncControlPageSizeDialog::~ZAsyncControlPageSizeDialog()
{
    sizeBox.removeListener(this);
    widthField.removeListener(this);
    heightField.removeListener(this);
}

ZAsyncControlPageSizeDialog* ZAsyncControlPageSizeDialog::ZgetInstance()
{
    return ZDialogInstance<ZAsyncControlPageSizeDialog>::zget(ZDialogSlot::ZAsyncControlPageSizeDialog);
}

void ZAsyncControlPageSizeDialog::ZdestroyInstance()
{
    ZDialogInstance<ZAsyncControlPageSizeDialog>::zdestroy();
}

void ZAsyncControlPageSizeDialog::ZactivateDialog(int width, int height, int count, const juce::String* names,
                                                  const int* widths, const int* heights, bool allowCustom)
{
    pageWidth = width;
    pageHeight = height;
    presetCount = count;
    // The arrays are only pointed to; comboBoxChanged reads them later, so they must stay valid
    // while the dialog is open.
    presetWidths = widths;
    presetHeights = heights;

    if (count <= 0 && allowCustom)
    {
        // No presets to choose from: the box stays as it was and the size is typed in.
        showPageSize(true);
        return;
    }

    sizeBox.clear(juce::dontSendNotification);
    // A preset with an empty name gets no item but keeps its index, so item id i + 1 still means
    // preset i.
    for (int i = 0; i < count; ++i)
        if (names != nullptr && names[i].isNotEmpty())
            sizeBox.addItem(names[i], i + 1);
    if (allowCustom)
        sizeBox.addItem(zgetLabelText(customDefinedSizeLabel), customSizeItemId);

    bool custom = false;
    int match = -1;
    // The first preset equal to the starting size is selected; with null arrays nothing matches.
    for (int i = 0; i < count && widths != nullptr && heights != nullptr; ++i)
        if (widths[i] == width && heights[i] == height)
        {
            match = i;
            break;
        }
    // With no match and no custom entry nothing is selected and the fields stay disabled, showing
    // the starting size.
    if (match >= 0)
        sizeBox.setSelectedId(match + 1, juce::dontSendNotification);
    else if (allowCustom)
    {
        sizeBox.setSelectedId(customSizeItemId, juce::dontSendNotification);
        custom = true;
    }
    showPageSize(custom);
}

void ZAsyncControlPageSizeDialog::ZgetPageSize(int& width, int& height) const
{
    width = pageWidth;
    height = pageHeight;
}

void ZAsyncControlPageSizeDialog::ZsetCompactLayout()
{
    dialogWidth = 350;
    dialogHeight = 180;
    setSize(dialogWidth, dialogHeight);
}

void ZAsyncControlPageSizeDialog::showPageSize(bool custom)
{
    widthField.setText(juce::String(pageWidth), true);
    heightField.setText(juce::String(pageHeight), true);
    // The field colour follows the enabled state so read-only fields look different.
    const juce::Colour background(custom ? ZAsyncDialogLook::fieldEnabled : ZAsyncDialogLook::fieldDisabled);
    for (ZTextEditor* field : {&widthField, &heightField})
    {
        field->setEnabled(custom);
        field->setColour(juce::TextEditor::backgroundColourId, background);
    }
}

void ZAsyncControlPageSizeDialog::commitField(juce::TextEditor& editor)
{
    // A reference to the field's stored value, so one path serves both fields.
    int& stored = &editor == &widthField ? pageWidth : pageHeight;
    // The value is read from the original text, so "0300" stores 300 and the field then shows
    // "300".
    if (isValidPageDimension(editor.getText()))
        stored = editor.getText().getIntValue();
    // Invalid input reverts and valid input is normalised.
    editor.setText(juce::String(stored), true);
}

void ZAsyncControlPageSizeDialog::paint(juce::Graphics& g)
{
    ZAsyncDialogLook::zpaintBackground(g, getWidth(), getHeight());
}

void ZAsyncControlPageSizeDialog::resized()
{
    const int w = getWidth(), h = getHeight();
    // The content column is the width less 30 on each side, at most 400, cut into four equal
    // cells: at 400 wide, c = 340, q = 85 and left = 30.
    const int c = juce::jmin(w - 60, 400);
    const int q = c / 4;
    const int left = (w - c) / 2;
    titleLabel.setBounds(left, 20, c, 20);
    sizeBox.setBounds(left, 45, c, 20);
    juce::Component* row[] = {&widthLabel, &widthField, &heightLabel, &heightField};
    for (int k = 0; k < 4; ++k)
        row[k]->setBounds(left + k * q, 85, q, 20);
    ZAsyncDialogLook::zplaceButtons(okButton, cancelButton, w, h);
}

void ZAsyncControlPageSizeDialog::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
        ZfinishDialog(0);
    else if (button == &cancelButton)
    {
        pageWidth = 0;
        pageHeight = 0;
        ZfinishDialog(1);
    }
}

void ZAsyncControlPageSizeDialog::comboBoxChanged(juce::ComboBox* box)
{
    if (box != &sizeBox)
        return;
    const int id = sizeBox.getSelectedId();
    const bool custom = id == customSizeItemId;
    // A preset item copies its size; the custom item keeps the current size and only enables the
    // fields for typing.
    if (!custom && id >= 1 && id <= presetCount && presetWidths != nullptr && presetHeights != nullptr)
    {
        pageWidth = presetWidths[id - 1];
        pageHeight = presetHeights[id - 1];
    }
    showPageSize(custom);
}

void ZAsyncControlPageSizeDialog::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // Return and losing focus both validate, so typed text is only stored after passing the check.
    commitField(editor);
}

void ZAsyncControlPageSizeDialog::textEditorFocusLost(juce::TextEditor& editor)
{
    commitField(editor);
}

void ZAsyncControlPageSizeDialog::textEditorEscapeKeyPressed(juce::TextEditor& editor)
{
    // Escape restores the field from the value last stored for it.
    editor.setText(juce::String(&editor == &widthField ? pageWidth : pageHeight), true);
}
