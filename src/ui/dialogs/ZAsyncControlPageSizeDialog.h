#pragma once

#include "ui/dialogs/ZBaseDialog.h"
#include "ui/widgets/ZTextEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Asks for the size of a control-panel page, from a list of preset sizes or typed in, without
// blocking: activate it on the instance, launch it, and read the size in the result callback
// (result 0 OK, 1 Cancel with 0 x 0).
class ZAsyncControlPageSizeDialog : public ZBaseDialog,
                                    public juce::Component,
                                    public juce::Button::Listener,
                                    public juce::TextEditor::Listener,
                                    public juce::ComboBox::Listener
{
public:
    // The item id of the custom-size entry; preset n (from 0) has id n + 1.
    static constexpr int customSizeItemId = 10000;

    ZAsyncControlPageSizeDialog();
    ~ZAsyncControlPageSizeDialog() override;

    static ZAsyncControlPageSizeDialog* ZgetInstance();
    static void ZdestroyInstance();

    // Starts from width x height with count preset sizes (names, widths and heights; the arrays
    // stay the caller's and must outlive this use) and, when allowCustom, a custom-size entry.
    void ZactivateDialog(int width, int height, int count, const juce::String* names, const int* widths,
                         const int* heights, bool allowCustom);
    void ZgetPageSize(int& width, int& height) const;
    // 350 x 180.
    void ZsetCompactLayout();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

private:
    void showPageSize(bool custom);
    void commitField(juce::TextEditor& editor);

    int dialogWidth = 400, dialogHeight = 180;
    juce::Label titleLabel, widthLabel, heightLabel;
    juce::ComboBox sizeBox;
    ZTextEditor widthField, heightField;
    juce::TextButton okButton, cancelButton;
    int presetCount = 0;
    const int* presetWidths = nullptr;
    const int* presetHeights = nullptr;
    int pageWidth = 0, pageHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZAsyncControlPageSizeDialog)
};
