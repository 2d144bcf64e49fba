/*
 * Builds one component holding every widget of the toolkit, fills each with sample data, and
 * writes an off-screen snapshot of it to a PNG file for a person to inspect. GalleryTable supplies
 * a two-row table whose cells are a text editor, a combo box and a button, made anew on every
 * refresh. Gallery lays out title bars, a column of property input boxes, a tree, that table,
 * rotated labels, a scroll window, a work area, and a strip drawn with FacetaLookAndFeel. The test
 * installs ZLookAndFeel as the desktop default for the gallery's lifetime, lets the message loop
 * settle, then saves the picture and checks its size.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FacetaLookAndFeel.h"
#include "ui/widgets/ZBaseActionButton.h"
#include "ui/widgets/ZBaseActionList.h"
#include "ui/widgets/ZBasePercentageBar.h"
#include "ui/tables/ZBaseTableScreen.h"
#include "ui/widgets/ZBooleanCheckBox.h"
#include "ui/widgets/ZBooleanComboBox.h"
#include "ui/tables/ZButtonTableComponent.h"
#include "ui/widgets/ZClickableLabel.h"
#include "ui/widgets/ZColorComboBox.h"
#include "ui/tables/ZComboBoxTableComponent.h"
#include "ui/widgets/ZFileSelectionBox.h"
#include "ui/widgets/ZInt32InputTextBox.h"
#include "ui/lookandfeel/ZLookAndFeel.h"
#include "ui/titlebars/ZLuaEditorTitleBar.h"
#include "ui/widgets/ZMultilineInputTextBox.h"
#include "ui/widgets/ZNumberComboBox.h"
#include "ui/titlebars/ZProjectTitleBar.h"
#include "ui/widgets/ZRotatableLabelList.h"
#include "ui/windows/ZScrollWindow.h"
#include "ui/widgets/ZStringComboBox.h"
#include "ui/widgets/ZStringInputTextBox.h"
#include "ui/titlebars/ZTabSelectionTitleBar.h"
#include "ui/tables/ZTextEditorTableComponent.h"
#include "ui/trees/ZTreeBranchItem.h"
#include "ui/trees/ZTreeLeafItem.h"
#include "ui/windows/ZWorkAreaWindow.h"

#include <gtest/gtest.h>

namespace
{
// A table screen with one row of each cell kind.
struct GalleryTable : ZBaseTableScreen
{
    // The screen is the table's own model: passing this makes it answer getNumRows and
    // refreshComponentForCell.
    juce::TableListBox table{"Cells", this};
    GalleryTable()
    {
        table.getHeader().addColumn("Name", 1, 120);
        table.getHeader().addColumn("Mode", 2, 110);
        table.getHeader().addColumn("Action", 3, 90);
        table.setRowHeight(26);
        addAndMakeVisible(table);
    }
    // A fixed two rows, each with one cell per column.
    int getNumRows() override { return 2; }
    void resized() override { table.setBounds(getLocalBounds()); }
    juce::Component* refreshComponentForCell(int row, int column, bool, juce::Component* existing) override
    {
        // A new cell is made on every refresh, and whatever component the table hands back from
        // earlier is deleted rather than reused.
        delete existing;
        if (column == 1)
        {
            auto* cell = new ZTextEditorTableComponent(row, column, this);
            cell->ZsetText(row == 0 ? "Lobby" : "Hall");
            return cell;
        }
        if (column == 2)
        {
            auto* cell = new ZComboBoxTableComponent(row, column, this);
            const juce::String texts[] = {"Local", "Remote"};
            const int ids[] = {1, 2};
            cell->ZsetItems(texts, ids, 2);
            // Ids are 1 and 2, so row 0 shows Local and row 1 shows Remote.
            cell->ZsetSelectedId(row + 1);
            return cell;
        }
        // Every other column, here only column 3, gets a button.
        auto* cell = new ZButtonTableComponent(row, column, this, "Test", row);
        cell->ZsetButtonColour(juce::Colour(0xffffc0cb));
        return cell;
    }
};

// One window holding every kind of widget of the toolkit, in the main look-and-feel, with a strip
// in the touch-panel style.
struct Gallery : juce::Component
{
    ZProjectTitleBar projectBar;
    ZTitleBar panelBar;
    ZLuaEditorTitleBar luaBar;
    ZTabSelectionTitleBar tabs{{"Controls", "Scheduler", "Protocols"}, juce::Colour(0xffe0e0e0)};

    ZStringInputTextBox name;
    ZInt32InputTextBox gain;
    ZMultilineInputTextBox notes;
    ZNumberComboBox channels;
    ZBooleanComboBox enabled;
    ZStringComboBox mode;
    ZColorComboBox colour;
    ZBooleanCheckBox mute;
    ZBaseActionButton edit;
    ZBaseActionList zones;
    ZFileSelectionBox picture;
    ZBasePercentageBar load;
    // zoneItems is a member because ZsetItems takes its address, so the array must outlive the
    // list.
    juce::Array<juce::var> zoneItems{juce::var("Zone A (Lobby)"), juce::var("Zone B (Hall)")};
    // Owns the caption labels that the row lambda creates.
    juce::OwnedArray<juce::Label> captions;

    juce::TreeView tree;
    // root is held here, not by the tree; the branch and leaves added later hang under it.
    std::unique_ptr<ZTreeBranchItem> root = std::make_unique<ZTreeBranchItem>();
    GalleryTable table;
    juce::Component rotatedHolder; // the turn maps the label into its holder's corner
    ZRotatableLabel rotated{juce::Colour(0xff2050a0), juce::Colours::white};
    ZRotatableLabelList rows{juce::Colour(0xffdde8f5), juce::Colours::black};
    juce::String rowTexts[3] = {"Input 1", "Input 2", "Input 3"};
    juce::String rowDisplay[3] = {"", "Podium", ""};
    ZClickableLabel clickable;
    ZScrollWindow scroll;
    ZWorkAreaWindow workArea;
    juce::Component scrollContent;

    FacetaLookAndFeel touch;
    juce::Component touchStrip;
    juce::TextButton touchButton{"Preset 1"};
    juce::ToggleButton touchToggle{"Mute"};
    juce::ComboBox touchCombo;
    juce::Label touchLabel{{}, "Volume"};

    Gallery()
    {
        setSize(1000, 760);
        projectBar.ZsetOnlineMode(false);
        projectBar.ZsetTitle("Conference Centre.pjxml");
        for (int kind : {1, 4, 6})
            projectBar.ZshowTitleButton(kind);
        projectBar.ZshowZoomSlider();
        const juce::String day = "Day", night = "Night";
        // Only slots 0 and 3 are filled; the other 198 pointers stay null.
        const juce::String* presets[200] = {};
        presets[0] = &day;
        presets[3] = &night;
        projectBar.ZupdatePresetList(presets, 0);
        projectBar.setBounds(0, 0, 1000, 30);
        addAndMakeVisible(projectBar);

        panelBar.ZsetTitle("Schematic - DSP 1");
        for (int kind : {0, 8, 13})
            panelBar.ZshowTitleButton(kind);
        panelBar.ZshowZoomSlider();
        panelBar.setBounds(0, 36, 490, 16);
        panelBar.ZsetActive(true);
        addAndMakeVisible(panelBar);
        luaBar.ZshowTitleButton(1);
        luaBar.ZsetTestingMode(true);
        luaBar.setBounds(500, 36, 500, 30);
        addAndMakeVisible(luaBar);
        tabs.setBounds(0, 72, 490, 60);
        addAndMakeVisible(tabs);

        int y = 140;
        // Lays out one caption-and-box row at the running y, then moves y down by the box height
        // plus 6. Starting at 140, with the 40-high notes, 90-high zones and 50-high picture, the
        // twelve rows end at 590, clear of the touch strip at 620.
        auto row = [&](const juce::String& caption, ZPropertyInputBox& box, int height = 22)
        {
            auto* label = captions.add(new juce::Label({}, caption));
            label->setBounds(10, y, 110, 22);
            addAndMakeVisible(label);
            box.ZsetBounds(120, y, 260, height);
            box.ZsetVisible(true);
            // The box is shown through the component that ZgetComponent returns, after ZsetBounds
            // and ZsetVisible have placed it.
            addAndMakeVisible(box.ZgetComponent());
            y += height + 6;
        };
        name.ZsetValue("Mixer 1");
        row("Name", name);
        gain.ZsetSelectionState(true, false);
        gain.ZsetValue(0);
        row("Gain (mixed)", gain);
        notes.ZsetValue("Ceiling speakers,\nnorth side");
        row("Notes", notes, 40);
        channels.ZsetItems({"1", "2", "4", "8"}, {1, 2, 4, 8});
        channels.ZsetValue(4);
        row("Channels", channels);
        row("Enabled", enabled);
        mode.ZsetItems({"Automatic", "Manual"}, {1, 2});
        mode.ZsetValue("Manual");
        // Disabled so the picture also shows that state.
        mode.ZsetEnabled(false);
        row("Mode (disabled)", mode);
        colour.ZsetValue("SteelBlue");
        row("Colour", colour);
        mute.ZsetValue(true);
        row("Mute", mute);
        edit.ZsetValue("Edit Curve...");
        row("Curve", edit);
        zones.ZsetKeepLastItem();
        zones.ZsetItems(&zoneItems);
        row("Zones", zones, 90);
        picture.ZsetValue("/home/user/pictures/logo.png");
        row("Picture", picture, 50);
        load.ZsetLimits(0.9, 0.999);
        load.ZsetValue(95.0);
        row("DSP load", load);

        root->ZsetText("Library");
        // These calls go through the class rather than an item, so they hold beyond this tree and
        // stay in force until the destructor sets both back to black.
        ZTreeBranchItem::ZsetTextColour(0, juce::Colour(0xff202060));
        ZTreeBranchItem::ZsetTextColour(1, juce::Colour(0xff206020));
        auto* dsp = new ZTreeBranchItem();
        dsp->ZsetText("DSP Modules");
        dsp->ZsetLevel(1);
        // root takes ownership of dsp, as dsp does of each leaf added to it.
        root->addSubItem(dsp);
        for (const char* text : {"Mixer 8x8", "Parametric EQ", "Compressor"})
        {
            auto* leaf = new ZTreeLeafItem(10, 0);
            leaf->ZsetItemText(text);
            leaf->ZsetColours(juce::Colour(0xff323232), juce::Colour(0xffff0000));
            dsp->addSubItem(leaf);
        }
        // A disabled leaf with the same colours as the others, to show the disabled look next to
        // them.
        auto* missing = new ZTreeLeafItem(10, 0);
        missing->ZsetItemText("Matrix (Design Not Downloaded Yet)");
        missing->ZsetColours(juce::Colour(0xff323232), juce::Colour(0xffff0000));
        missing->ZsetEnabled(false);
        dsp->addSubItem(missing);
        tree.setRootItem(root.get());
        root->setOpen(true);
        dsp->setOpen(true);
        // Selects the second leaf, Parametric EQ, and deselects any other item.
        dsp->getSubItem(1)->setSelected(true, true);
        tree.setColour(juce::TreeView::backgroundColourId, juce::Colour(0xfff4f4f4));
        tree.setBounds(400, 140, 280, 140);
        addAndMakeVisible(tree);

        table.setBounds(400, 290, 330, 110);
        addAndMakeVisible(table);
        // Makes the table ask its model for rows and cells now rather than later.
        table.table.updateContent();

        rotated.ZsetText("Ch 1");
        rotated.ZsetFontHeight(15.0f);
        rotated.ZsetRotation(1, 0);
        rotated.setBounds(0, 0, 80, 24);
        // Per the rotation test, rotation 1 maps an 80 by 24 label into a 24 by 80 area at its
        // parent's origin, which is exactly this holder.
        rotatedHolder.setBounds(700, 140, 24, 80);
        rotatedHolder.addAndMakeVisible(rotated);
        addAndMakeVisible(rotatedHolder);
        rows.ZsetRowHeight(20);
        // Three texts and three display texts, so the counts match and ZsetDisplayTexts takes
        // effect.
        rows.ZsetTexts(rowTexts, 3);
        rows.ZsetDisplayTexts(rowDisplay, 3);
        rows.ZsetRotation(0, 1);
        rows.setBounds(740, 140, 120, 60);
        addAndMakeVisible(rows);
        clickable.setText("Clickable label", juce::dontSendNotification);
        clickable.setColour(juce::Label::outlineColourId, juce::Colours::grey);
        clickable.setBounds(740, 210, 150, 24);
        addAndMakeVisible(clickable);

        scrollContent.setSize(600, 400);
        // The scroll window is told not to own its content; the destructor detaches it.
        scroll.setViewedComponent(&scrollContent, false);
        scroll.backgroundColour = juce::Colour(0xffe8eef8);
        scroll.paintBackground = true;
        scroll.setBounds(740, 245, 240, 150);
        addAndMakeVisible(scroll);

        workArea.paintBackground = true;
        workArea.backgroundColour = juce::Colour(0xffd0d8c0);
        workArea.setBounds(400, 410, 580, 120);
        addAndMakeVisible(workArea);

        touchStrip.setBounds(0, 620, 1000, 140);
        // The strip's children pick up touch, since none of them sets a look-and-feel of its own.
        touchStrip.setLookAndFeel(&touch);
        addAndMakeVisible(touchStrip);
        touchButton.setBounds(20, 20, 180, 50);
        touchToggle.setBounds(220, 20, 180, 50);
        touchToggle.setToggleState(true, juce::dontSendNotification);
        touchCombo.addItem("Scene A", 1);
        touchCombo.setSelectedId(1, juce::dontSendNotification);
        touchCombo.setBounds(420, 20, 260, 50);
        touchLabel.setBounds(700, 20, 200, 50);
        touchLabel.setColour(juce::Label::textColourId, juce::Colours::white);
        for (juce::Component* c :
             std::initializer_list<juce::Component*>{&touchButton, &touchToggle, &touchCombo, &touchLabel})
            touchStrip.addAndMakeVisible(c);
    }
    ~Gallery() override
    {
        // tree is declared before root and so is destroyed after it. Clearing the root item first
        // keeps the tree from ever holding a deleted root.
        tree.setRootItem(nullptr);
        // scrollContent is declared after scroll and so is destroyed before it. Detaching it here
        // keeps the viewport off a deleted component.
        scroll.setViewedComponent(nullptr, false);
        touchStrip.setLookAndFeel(nullptr);
        // The class-wide text colours go back to black so later tests do not see the gallery's
        // colours.
        ZTreeBranchItem::ZsetTextColour(0, juce::Colours::black);
        ZTreeBranchItem::ZsetTextColour(1, juce::Colours::black);
    }
    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colour(0xffd3d3d3));
        g.setColour(juce::Colours::black);
        // A black band behind the touch strip so its white label text is readable.
        g.fillRect(touchStrip.getBounds());
    }
};
} // namespace

// Renders a window holding each widget kind to a picture for a person to look at.
TEST(WidgetGallery, RendersEveryWidgetKindToAPicture)
{
    ZLookAndFeel lookAndFeel;
    // Every component made in the block below draws with lookAndFeel unless it sets its own.
    juce::Desktop::getInstance().setDefaultLookAndFeel(&lookAndFeel);
    {
        // The inner scope destroys the window and gallery while lookAndFeel is still alive and the
        // default, which is only reset afterwards.
        ZTestWindow window{1000, 760};
        Gallery gallery;
        window.zget().addAndMakeVisible(gallery);
        zrunMessageLoopFor(200); // asynchronous selections and the progress bar settle

        const juce::Image image = gallery.createComponentSnapshot(gallery.getLocalBounds(), true, 1.0f);
        const juce::File file(ZGALLERY_PNG);
        // A FileOutputStream appends to an existing file, so the old picture is deleted first and
        // the size check reflects this run alone.
        file.deleteFile();
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, out));
        out.flush();
        // A file over 10000 bytes is taken as a sign that real content was drawn.
        EXPECT_GT(file.getSize(), 10000);
    }
    juce::Desktop::getInstance().setDefaultLookAndFeel(nullptr);
    // Puts the font scale back to 1 so later tests start from it.
    zapplyFontScale(1.0f);
}
