/*
 * Implements the project editor's bar: an always-present close button, save, tile and mute buttons
 * added or removed in exclusive pairs, a mode button and label for design or online control, and a
 * preset chooser. ZupdatePresetList rebuilds the chooser from the slot names, and comboBoxChanged
 * reports a new choice by its item id. presetIndex holds the slot index of the current choice, so
 * a selection already stored is not reported again. resized places the buttons from the right edge
 * and the rest by zfifth, 18% of the width, and paint draws the title and preset caption around
 * them.
 */
#include "ui/titlebars/ZProjectTitleBar.h"

#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ListenerLists.h"

namespace
{
constexpr juce::uint32 textGrey = 0xFF555555;
constexpr juce::uint32 captionGrey = 0xFF808080;
constexpr juce::uint32 onlineFill = 0xFFFFC0CB;

namespace LabelId
{
constexpr int loadDesign = 174, backToDesign = 175, projectCaption = 298, designMode = 312, onlineControl = 313,
              activePreset = 314, noActivePreset = 315, noPresetDefined = 316, selectPreset = 317, zoomCaption = 346;
}
namespace TooltipId
{
constexpr int goOnline = 11, goOffline = 12, save = 17, mute = 18, unmute = 19, closeProject = 20, tile = 21,
              tileResume = 22;
}
} // namespace

ZProjectTitleBar::ZProjectTitleBar()
{
    const struct
    {
        juce::ImageButton& button;
        const char* image;
        int tooltip;
    } looks[] = {{closeButton, "CloseButton_png", TooltipId::closeProject},
                 {saveButton, "SaveButton_png", TooltipId::save},
                 {muteButton, "MuteButton_png", TooltipId::mute},
                 {unmuteButton, "UnmuteButton_png", TooltipId::unmute},
                 {tileButton, "TileButton_png", TooltipId::tile},
                 {tileResumeButton, "TileResumeButton_png", TooltipId::tileResume}};
    // Every own button gets its picture, tooltip and listener here, but only the close button is
    // added; the others wait for ZshowTitleButton.
    for (const auto& look : looks)
    {
        zsetTitleButtonImage(look.button, look.image);
        look.button.setTooltip(zgetTooltipText(look.tooltip));
        look.button.addListener(this);
    }
    addAndMakeVisible(closeButton);

    // Without a network interface there is nothing to go online with.
    modeLabel.setText(zgetLabelText(LabelId::designMode), juce::dontSendNotification);
    modeLabel.setColour(juce::Label::backgroundColourId, juce::Colour(textGrey));
    modeLabel.setColour(juce::Label::textColourId, juce::Colour(textGrey));
    zsetUpModeControls(modeButton, modeLabel);

    // Item ids 1 to 200 stand for preset slots 0 to 199, so the header's id 201 never clashes with
    // a slot.
    presetBox.addItem(zgetLabelText(LabelId::noPresetDefined), presetHeaderId);
    presetBox.setSelectedId(presetHeaderId, juce::dontSendNotification);
    presetBox.addListener(this);
    addAndMakeVisible(presetBox);
}

ZProjectTitleBar::~ZProjectTitleBar()
{
    presetBox.removeListener(this);
    for (auto* b : {&closeButton, &saveButton, &muteButton, &unmuteButton, &tileButton, &tileResumeButton})
        b->removeListener(this);
    modeButton.removeListener(this);
}

juce::ImageButton* ZProjectTitleBar::zbuttonOfKind(int kind)
{
    switch (kind)
    {
    case kindClose:
        return &closeButton;
    case kindSave:
        return &saveButton;
    case kindTile:
        return &tileButton;
    case kindTileResume:
        return &tileResumeButton;
    case kindMute:
        return &muteButton;
    case kindUnmute:
        return &unmuteButton;
    default:
        return nullptr;
    }
}

juce::ImageButton& ZProjectTitleBar::zgetImageButton(int kind)
{
    auto* b = zbuttonOfKind(kind);
    // Kinds without an own button, such as kindPin, stop a debug build and fall back to the close
    // button in a release build.
    jassert(b != nullptr);
    return b != nullptr ? *b : closeButton;
}

void ZProjectTitleBar::ZshowTitleButton(int kind)
{
    // The pairs exclude each other: tile or resume-from-tile, mute or unmute.
    switch (kind)
    {
    case kindSave:
        zshowOwnButton(saveButton);
        break;
    case kindTile:
        // Removing the partner first means the two buttons of a pair, which share one place on the
        // bar, never show together.
        ZhideTitleButton(kindTileResume);
        zshowOwnButton(tileButton);
        break;
    case kindTileResume:
        ZhideTitleButton(kindTile);
        zshowOwnButton(tileResumeButton);
        break;
    case kindMute:
        ZhideTitleButton(kindUnmute);
        zshowOwnButton(muteButton);
        break;
    case kindUnmute:
        ZhideTitleButton(kindMute);
        zshowOwnButton(unmuteButton);
        break;
    default:
        break;
    }
    resized();
}

void ZProjectTitleBar::ZhideTitleButton(int kind)
{
    // The close button is never removed; kinds with no own button only cause a relayout.
    if (kind != kindClose)
        if (auto* b = zbuttonOfKind(kind))
            zremoveOwnButton(*b);
    resized();
}

void ZProjectTitleBar::ZsetOnlineMode(bool online)
{
    onlineMode = online;
    zshowMode(modeButton, modeLabel, online, online ? LabelId::backToDesign : LabelId::loadDesign,
              online ? TooltipId::goOffline : TooltipId::goOnline,
              online ? LabelId::onlineControl : LabelId::designMode);
}

void ZProjectTitleBar::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int f = zfifth();

    closeButton.setBounds(w - 17, 2, 15, 15);
    // x walks leftwards past the close button: with save shown, save takes w-44 and tile w-69;
    // without save, tile takes w-44.
    int x = w - 19;
    if (zshowsOwnButton(saveButton))
    {
        x -= 25;
        saveButton.setBounds(x, 2, 25, 25);
    }
    if (zshowsOwnButton(tileButton))
    {
        x -= 25;
        tileButton.setBounds(x, 2, 25, 25);
    }
    // The resume button does not move x: it takes the place tile would have, which is free because
    // the two exclude each other.
    if (zshowsOwnButton(tileResumeButton))
        tileResumeButton.setBounds(x - 25, 2, 25, 25);

    // Mute and unmute share one spot just right of the centred mode button, which spans (w-120)/2
    // to (w+120)/2.
    muteButton.setBounds(((w + 120) / 2) + 5, 5, 20, 20);
    unmuteButton.setBounds(((w + 120) / 2) + 5, 5, 20, 20);
    modeButton.setBounds((w - 120) / 2, (h - 20) / 2, 120, 20);
    presetBox.setBounds(w - f - 160, (h - 20) / 2, 150, 20);
    modeLabel.setBounds(10, 5, f - 20, h - 10);
    if (zoomSlider != nullptr && zoomSliderShown)
        zplaceZoomSlider();
}

juce::String ZProjectTitleBar::zgetPaintedTitle() const
{
    return zgetSystemSettings().superUser ? title + " (Super User Mode)" : title;
}

juce::String ZProjectTitleBar::zgetPresetCaption() const
{
    // headerChosen is 200, the index comboBoxChanged stores when the header item 201 is chosen.
    return zgetLabelText(presetIndex == headerChosen ? LabelId::noActivePreset : LabelId::activePreset);
}

void ZProjectTitleBar::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int f = zfifth();

    zpaintEditorBackground(g, onlineMode ? juce::Colour(onlineFill) : juce::Colours::white);

    g.setFont(juce::Font(gFontHeight15));
    g.setColour(juce::Colour(captionGrey));
    g.drawText(zgetLabelText(LabelId::projectCaption), f + 10, 2, 50, 25, juce::Justification::right, true);

    g.setColour(juce::Colour(textGrey));
    g.drawText(zgetPaintedTitle(), f + 60, 2, juce::jmax(0, (w - f - 130) / 2 - 50), 25, juce::Justification::left,
               true);

    // The caption ends just left of the preset box: with w = 1000 and f = 180 it spans 560 to 650,
    // and the box starts at 660.
    g.drawText(zgetPresetCaption(), (w + 120) / 2, (h - 20) / 2, juce::jmax(0, (w - 120) / 2 - f - 170), 20,
               juce::Justification::right, true);

    if (zoomSlider != nullptr && zoomSliderShown)
        zdrawZoomCaption(g, zgetLabelText(LabelId::zoomCaption));
}

void ZProjectTitleBar::buttonClicked(juce::Button* button)
{
    zreportOwnButtonClick(button, {{&closeButton, kindClose},
                                   {&saveButton, kindSave},
                                   {&tileButton, kindTile},
                                   {&tileResumeButton, kindTileResume},
                                   {&muteButton, kindMute},
                                   {&unmuteButton, kindUnmute},
                                   {&modeButton, kindMode}});
}

void ZProjectTitleBar::ZupdatePresetList(const juce::String* const* names, unsigned short currentIndex)
{
    // The listener is off while the items are rebuilt, so clearing and refilling raise no
    // comboBoxChanged; when not null, names must hold presetSlotCount entries.
    presetBox.removeListener(this);
    presetBox.clear(juce::dontSendNotification);

    bool anyPreset = false;
    if (names != nullptr)
        for (int i = 0; i < presetSlotCount && !anyPreset; ++i)
            anyPreset = names[i] != nullptr && names[i]->isNotEmpty();

    if (!anyPreset)
    {
        presetBox.addItem(zgetLabelText(LabelId::noPresetDefined), presetHeaderId);
        // The asynchronous notification reaches comboBoxChanged after the listener is back;
        // presetIndex is then noPresetChosen, which differs from 200, so the listeners are told
        // 201 and presetIndex becomes headerChosen.
        presetBox.setSelectedId(presetHeaderId, juce::sendNotificationAsync);
        presetIndex = noPresetChosen;
    }
    else
    {
        presetBox.addItem(zgetLabelText(LabelId::selectPreset), presetHeaderId);
        for (int i = 0; i < presetSlotCount; ++i)
            if (names[i] != nullptr && names[i]->isNotEmpty())
                presetBox.addItem("(" + juce::String(i + 1) + ") - " + *names[i], i + 1);

        // An index that is not listed changes nothing: the chooser and the active preset stay.
        const int wantedId = currentIndex + 1;
        if (presetBox.indexOfItemId(wantedId) >= 0)
        {
            presetBox.setSelectedId(wantedId, juce::sendNotificationAsync);
            // presetIndex is set before the asynchronous notification arrives, so comboBoxChanged
            // finds no change and tells the listeners nothing.
            presetIndex = currentIndex;
        }
        else
        {
            const int previousId = presetIndex + 1;
            // With no notification, presetIndex keeps its old value even when the header is
            // selected instead.
            presetBox.setSelectedId(presetBox.indexOfItemId(previousId) >= 0 ? previousId : presetHeaderId,
                                    juce::dontSendNotification);
        }
    }
    presetBox.addListener(this);
}

void ZProjectTitleBar::ZselectPresetHeader()
{
    // The listeners hear of it later through comboBoxChanged, unless the header was already the
    // stored choice.
    presetBox.setSelectedId(presetHeaderId, juce::sendNotificationAsync);
}

void ZProjectTitleBar::comboBoxChanged(juce::ComboBox* box)
{
    if (box != &presetBox)
        return;
    const int id = presetBox.getSelectedId();
    // Casting id - 1 to unsigned short turns the header's 201 into headerChosen; a choice equal to
    // the stored one is not reported again.
    if ((unsigned short)(id - 1) == presetIndex)
        return;
    presetIndex = (unsigned short)(id - 1);
    // Listeners get the item id: the slot index plus one, or 201 for the header.
    zcallListenersLastToFirst(listeners, [id](ZTitleBarListener& l) { l.ZtitleComboBoxActionHandler(id); });
}
