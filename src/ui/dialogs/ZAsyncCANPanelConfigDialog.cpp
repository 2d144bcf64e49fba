/*
 * Edits the name, layout and bus id of one CAN wall-controller panel. ZactivateDialog loads the
 * state from an existing panel or from defaults, the listener callbacks keep panelName, layoutName
 * and canBusId in step with the controls, and ZgetResult hands those three back. Bus id and name
 * changes are checked against the controller as they happen. The combo item ids are the table or
 * bus index plus one, because a ComboBox treats id 0 as no selection.
 */
#include "ui/dialogs/ZAsyncCANPanelConfigDialog.h"

#include "foundation/logs/ZSystemLog.h"
#include "localisation/TextTables.h"
#include "ui/dialogs/AsyncDialogLook.h"
#include "ui/dialogs/DialogTextIds.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/ZDialogInstance.h"

namespace
{
using namespace ZDialogTextIds;

// One selectable layout: the text shown in the type box and the layout resource name returned as
// the result.
struct PanelLayout
{
    const char* shownText;
    const char* resourceName;
};

// The wall-controller layouts, by item id 1, 2 and 3; the names are shown as they stand.
constexpr PanelLayout panelLayouts[] = {
    {"4 Buttons 1 Knob", "CAN_S4K1_xml"},
    {"4 Buttons", "CAN_S4_xml"},
    {"1 Knob", "CAN_K1_xml"},
};
constexpr int layoutCount = static_cast<int>(std::size(panelLayouts));

constexpr juce::uint32 captionText = 0xff323232;
} // namespace

ZAsyncCANPanelConfigDialog::ZAsyncCANPanelConfigDialog()
    : okButton(zgetLabelText(okLabel)), cancelButton(zgetLabelText(cancelLabel))
{
    for (int i = 0; i < layoutCount; ++i)
        typeBox.addItem(panelLayouts[i].shownText, i + 1);
    typeBox.addListener(this);

    // Item id is the bus id plus one: bus 0 is item 1, bus 15 item 16.
    for (int id = 0; id < busIdCount; ++id)
        busIdBox.addItem(juce::String(id), id + 1);
    busIdBox.addListener(this);

    nameField.setFont(juce::Font(gFontHeight15));
    nameField.setColour(juce::TextEditor::backgroundColourId, juce::Colour(ZAsyncDialogLook::fieldEnabled));
    nameField.addListener(this);

    addAndMakeVisible(nameField);
    addAndMakeVisible(typeBox);
    addAndMakeVisible(busIdBox);

    okButton.addListener(this);
    cancelButton.addListener(this);
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);

    setSize(500, 280);
}

ZAsyncCANPanelConfigDialog::~ZAsyncCANPanelConfigDialog()
{
    typeBox.removeListener(this);
    busIdBox.removeListener(this);
    nameField.removeListener(this);
}

ZAsyncCANPanelConfigDialog* ZAsyncCANPanelConfigDialog::ZgetInstance()
{
    return ZDialogInstance<ZAsyncCANPanelConfigDialog>::zget(ZDialogSlot::ZAsyncCANPanelConfigDialog);
}

void ZAsyncCANPanelConfigDialog::ZdestroyInstance()
{
    ZDialogInstance<ZAsyncCANPanelConfigDialog>::zdestroy();
}

bool ZAsyncCANPanelConfigDialog::ZactivateDialog(ZCANBusController* newContainer, ZCANBusPanel* newElement,
                                                 const juce::String& defaultName)
{
    if (newContainer == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZAsyncCANPanelConfigDialog::ZactivateDialog: No CAN controller. Operation aborted!");
        return false;
    }

    // An existing panel keeps its own bus id, read further down; only a new panel asks the
    // controller for a free one.
    int busId = 0;
    if (newElement == nullptr)
    {
        busId = newContainer->ZgetFreeBusID();
        if (busId < 0 || busId >= busIdCount)
        {
            // Every bus id is held: there is no room for another panel on this bus.
            zshowInformationBox(zgetMessageText(canDeviceLimitMessage) + juce::String(busIdCount));
            return false;
        }
    }

    container = newContainer;
    element = newElement;
    if (element != nullptr)
    {
        const juce::String busLabel = element->ZgetBusLabel();
        panelName = element->ZgetName();
        // The bus label is cut out of the stored name wherever it appears, so the field shows only
        // the rest of the name.
        if (busLabel.isNotEmpty())
            panelName = panelName.replace(busLabel, {});
        nameField.setText(panelName, false);
        // The layout of an existing panel cannot be changed here; the box only shows it. A layout
        // name matching no table entry leaves the previous selection in the box.
        typeBox.setEnabled(false);
        layoutName = element->ZgetLayoutResourceName();
        for (int i = 0; i < layoutCount; ++i)
            if (layoutName == panelLayouts[i].resourceName)
                typeBox.setSelectedId(i + 1, juce::dontSendNotification);
        busId = element->ZgetBusID();
    }
    else
    {
        panelName = defaultName;
        nameField.setText(panelName, false);
        typeBox.setEnabled(true);
        // dontSendNotification keeps comboBoxChanged from running while the state is being set.
        typeBox.setSelectedId(1, juce::dontSendNotification);
        layoutName = panelLayouts[0].resourceName;
    }

    canBusId = static_cast<juce::uint8>(busId);
    busIdBox.setSelectedId(canBusId + 1, juce::dontSendNotification);
    return true;
}

void ZAsyncCANPanelConfigDialog::ZgetResult(juce::String& name, juce::String& layout, juce::uint8& busId) const
{
    name = panelName;
    layout = layoutName;
    busId = canBusId;
}

bool ZAsyncCANPanelConfigDialog::isBusIdAvailable(int busId) const
{
    // The panel being edited may keep the id it already holds.
    if (element != nullptr && element->ZgetBusID() == busId)
        return true;
    // Without a controller every id counts as free.
    return container == nullptr || container->ZisCANBusIDFree(busId);
}

void ZAsyncCANPanelConfigDialog::acceptTypedName()
{
    const juce::String typed = nameField.getText();
    // Without a controller the typed name is taken as it stands.
    const juce::String unique = container != nullptr ? container->ZgetUniqueChildName(typed) : typed;
    if (unique == typed)
    {
        panelName = typed;
        return;
    }
    // The controller offered another name: Yes takes it, No keeps the last accepted name, and
    // either way the typed one is dropped.
    if (zshowYesNoBox(zgetMessageText(nameInUseMessage) + unique))
        panelName = unique;
    // The field shows the name that will be used, so the question is not asked again.
    nameField.setText(panelName, false);
}

void ZAsyncCANPanelConfigDialog::paint(juce::Graphics& g)
{
    const int w = getWidth();
    ZAsyncDialogLook::zpaintBackground(g, w, getHeight());

    g.setColour(juce::Colour(captionText));
    g.setFont(gFontHeight18);
    g.drawText(zgetLabelText(canPanelConfigurationLabel), 75, 20, w - 150, 20, juce::Justification::centred, true);
    g.setFont(gFontHeight15);
    g.drawText(zgetLabelText(nameLabel), 75, 70, 120, 20, juce::Justification::centredRight, true);
    g.drawText(zgetLabelText(typeLabel), 75, 95, 120, 20, juce::Justification::centredRight, true);
    g.drawText(zgetLabelText(canBusIdLabel), 75, 120, 120, 20, juce::Justification::centredRight, true);
}

void ZAsyncCANPanelConfigDialog::resized()
{
    nameField.setBounds(225, 70, 200, 20);
    typeBox.setBounds(225, 95, 200, 20);
    busIdBox.setBounds(225, 120, 200, 20);
    ZAsyncDialogLook::zplaceButtons(okButton, cancelButton, getWidth(), getHeight());
}

void ZAsyncCANPanelConfigDialog::buttonClicked(juce::Button* button)
{
    // OK finishes with 0 and Cancel with 1; the values read by ZgetResult are left as they are.
    if (button == &okButton)
        ZfinishDialog(0);
    else if (button == &cancelButton)
        ZfinishDialog(1);
}

void ZAsyncCANPanelConfigDialog::comboBoxChanged(juce::ComboBox* box)
{
    if (box == &typeBox)
    {
        const int id = typeBox.getSelectedId();
        // Ids outside 1 to 3 leave the layout as it was.
        if (id >= 1 && id <= layoutCount)
            layoutName = panelLayouts[id - 1].resourceName;
    }
    else if (box == &busIdBox)
    {
        const int id = busIdBox.getSelectedId();
        if (id < 1 || id > busIdCount)
            return;
        // Item id n stands for bus id n - 1; e.g. item 5 checks bus 4.
        if (isBusIdAvailable(id - 1))
        {
            canBusId = static_cast<juce::uint8>(id - 1);
            return;
        }
        zshowInformationBox(zgetMessageText(canBusIdInUseMessage));
        // The box goes back to the held id without a notification, so this handler does not run
        // again for the reset.
        busIdBox.setSelectedId(canBusId + 1, juce::dontSendNotification);
    }
}

void ZAsyncCANPanelConfigDialog::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // Return and leaving the field both go through the same check, so a name is accepted either
    // way.
    if (&editor == &nameField)
        acceptTypedName();
}

void ZAsyncCANPanelConfigDialog::textEditorFocusLost(juce::TextEditor& editor)
{
    if (&editor == &nameField)
        acceptTypedName();
}

void ZAsyncCANPanelConfigDialog::textEditorEscapeKeyPressed(juce::TextEditor& editor)
{
    // Escape drops the typed text and shows the last accepted name again.
    if (&editor == &nameField)
        nameField.setText(panelName, false);
}
