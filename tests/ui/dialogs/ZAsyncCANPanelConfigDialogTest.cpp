/*
 * Tests the CAN panel configuration dialog against an in-memory controller that owns fake panels
 * and answers bus-id and name queries. Each behaviour test fetches the shared instance from
 * ZgetInstance and prepares it with ZactivateDialog, either for a new panel (a null panel pointer)
 * or for an existing one. It then drives the name editor and the two combo boxes and reads back
 * the name, layout resource and bus id through ZgetResult. Questions and warnings go through a
 * ZScriptedPromptService, so each answer has to be queued before the widget change that raises it.
 * Bus combo items carry the id bus + 1, so item 3 means bus 2.
 */
#include "ui/dialogs/ZAsyncCANPanelConfigDialog.h"
#include "dialogs/DialogTestSupport.h"
#include "support/ZScriptedPromptService.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Panel whose reported name carries its bus label, so "Lobby" with id 0 reports "Lobby (ID:0)";
// the edit test expects that suffix not to reach the name field.
class FakePanel : public ZCANBusPanel
{
public:
    FakePanel(juce::String displayName, juce::String layout, juce::uint8 id)
        : name(displayName + busLabelFor(id)), layoutName(std::move(layout)), busId(id)
    {
    }
    // Builds the suffix shared by the stored name and ZgetBusLabel; the int parameter makes the
    // uint8 id print as a number, not a character.
    static juce::String busLabelFor(int id) { return " (ID:" + juce::String(id) + ")"; }

    juce::String ZgetName() const override { return name; }
    juce::String ZgetBusLabel() const override { return busLabelFor(busId); }
    juce::String ZgetLayoutResourceName() const override { return layoutName; }
    juce::uint8 ZgetBusID() const override { return busId; }

    juce::String name, layoutName;
    juce::uint8 busId;
};

// A CAN controller holding panels; names taken are those listed.
class FakeController : public ZCANBusController
{
public:
    // Appends a panel and returns a reference to it; the unique_ptr keeps the panel at a fixed
    // address when the vector grows, so the reference stays valid for later ZactivateDialog calls.
    // Ids outside 0..255 are truncated by the cast.
    FakePanel& add(const juce::String& displayName, int id, const juce::String& layout = "CAN_S4K1_xml")
    {
        panels.push_back(std::make_unique<FakePanel>(displayName, layout, static_cast<juce::uint8>(id)));
        return *panels.back();
    }

    // A bus id is free when no stored panel holds it; the uint8 is compared as int, so an id above
    // 255 is never held.
    bool ZisCANBusIDFree(int busId) const override
    {
        for (const auto& panel : panels)
            if (panel->busId == busId)
                return false;
        return true;
    }
    // Scans ids 0 to 15 and returns the first free one, or 99 when all sixteen are held, which the
    // full-controller test relies on.
    int ZgetFreeBusID() const override
    {
        for (int id = 0; id < 16; ++id)
            if (ZisCANBusIDFree(id))
                return id;
        return 99;
    }
    // Appends "-1" until the name is not listed, so "Lobby" gives "Lobby-1" and, if that is also
    // listed, "Lobby-1-1".
    juce::String ZgetUniqueChildName(const juce::String& proposal) const override
    {
        juce::String name = proposal;
        while (takenNames.contains(name))
            name += "-1";
        return name;
    }

    std::vector<std::unique_ptr<FakePanel>> panels;
    juce::StringArray takenNames;
};

// Pointers to the dialog's own child widgets; the tests take them before ZactivateDialog and keep
// using them afterwards.
struct CANWidgets
{
    juce::TextEditor* name;
    juce::ComboBox* type;
    juce::ComboBox* busId;
    juce::Button* ok;
    juce::Button* cancel;
};

// Relies on child order: the first ComboBox is the layout type and the second the bus id; at()
// throws if a widget is missing.
CANWidgets widgetsOf(ZAsyncCANPanelConfigDialog& dialog)
{
    const auto boxes = childrenOfType<juce::ComboBox>(dialog);
    return {childrenOfType<juce::TextEditor>(dialog).at(0), boxes.at(0), boxes.at(1), buttonWithText(dialog, "Ok"),
            buttonWithText(dialog, "Cancel")};
}

// busId is int rather than uint8 so operator<< prints a number in failure messages; the defaulted
// == compares all three fields.
struct Outcome
{
    juce::String name, layout;
    int busId;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const ZAsyncCANPanelConfigDialog& dialog)
{
    juce::String name, layout;
    // Starts at 0 so the outcome is defined even if ZgetResult leaves the id untouched.
    juce::uint8 busId = 0;
    dialog.ZgetResult(name, layout, busId);
    return {name, layout, busId};
}

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << o.name << " / " << o.layout << " / " << o.busId;
}
} // namespace

// Fixed geometry of a default-constructed dialog, then the two lists: type items 1 to 3 and bus
// items 1 to 16 whose text is the id minus one.
TEST(ZAsyncCANPanelConfigDialog, LayoutListsAndLook)
{
    ZAsyncCANPanelConfigDialog dialog;
    const CANWidgets widgets = widgetsOf(dialog);
    EXPECT_EQ(dialog.getBounds(), juce::Rectangle<int>(0, 0, 500, 280));
    EXPECT_EQ(widgets.name->getBounds(), juce::Rectangle<int>(225, 70, 200, 20));
    EXPECT_EQ(widgets.type->getBounds(), juce::Rectangle<int>(225, 95, 200, 20));
    EXPECT_EQ(widgets.busId->getBounds(), juce::Rectangle<int>(225, 120, 200, 20));
    EXPECT_EQ(widgets.ok->getBounds(), juce::Rectangle<int>(140, 240, 70, 30));
    EXPECT_EQ(widgets.cancel->getBounds(), juce::Rectangle<int>(290, 240, 70, 30));

    ASSERT_EQ(widgets.type->getNumItems(), 3);
    const char* layouts[] = {"4 Buttons 1 Knob", "4 Buttons", "1 Knob"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(widgets.type->getItemText(i), layouts[i]);
        // Item ids start at 1 because a ComboBox id of 0 means no selection.
        EXPECT_EQ(widgets.type->getItemId(i), i + 1);
    }
    ASSERT_EQ(widgets.busId->getNumItems(), 16);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(widgets.busId->getItemText(i), juce::String(i));
        EXPECT_EQ(widgets.busId->getItemId(i), i + 1);
    }

    // Background and outline (the captions are drawn over the background further in).
    const juce::Image image = dialog.createComponentSnapshot(dialog.getLocalBounds(), true, 1.0f);
    // The two corners are the first and last pixels of the 500 x 280 snapshot.
    EXPECT_EQ(image.getPixelAt(0, 0), juce::Colour(0xff555555));
    EXPECT_EQ(image.getPixelAt(499, 279), juce::Colour(0xff555555));
    EXPECT_EQ(image.getPixelAt(10, 200), juce::Colour(0xffbfc6cd));
}

// Held ids 0, 1 and 3 leave 2 as the first free id, shown as bus item 3, and type item 1 maps to
// "CAN_S4K1_xml". Choosing type item 3 gives "CAN_K1_xml" and bus item 5 gives the free id 4,
// which Ok keeps with result 0.
TEST(ZAsyncCANPanelConfigDialog, NewPanelTakesTheFirstFreeIdAndTheChosenLayout)
{
    FakeController controller;
    controller.add("Lobby", 0);
    controller.add("Hall", 1);
    controller.add("Bar", 3);
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    const CANWidgets widgets = widgetsOf(*dialog);

    // A null panel means a new panel, so the suggested name is shown as given and the type box
    // stays enabled.
    ASSERT_TRUE(dialog->ZactivateDialog(&controller, nullptr, "CAN Panel"));
    EXPECT_EQ(widgets.name->getText(), "CAN Panel");
    EXPECT_TRUE(widgets.type->isEnabled());
    EXPECT_EQ(widgets.type->getSelectedId(), 1);
    EXPECT_EQ(widgets.busId->getSelectedId(), 3);
    EXPECT_EQ(outcomeOf(*dialog), (Outcome{"CAN Panel", "CAN_S4K1_xml", 2}));

    DialogRun run(*dialog);
    widgets.type->setSelectedId(3, juce::sendNotificationSync);
    widgets.busId->setSelectedId(5, juce::sendNotificationSync);
    clickAndWait(*widgets.ok);
    EXPECT_EQ(run.result(), 0);
    EXPECT_EQ(outcomeOf(*dialog), (Outcome{"CAN Panel", "CAN_K1_xml", 4}));
}

// Picking bus item 2 (id 1, held by Hall) raises one information message, puts the box back on
// item 3 and leaves the result at id 2; Cancel then ends with 1.
TEST(ZAsyncCANPanelConfigDialog, TakenBusIdIsRefusedWithAMessage)
{
    ZScriptedPromptService script;
    FakeController controller;
    controller.add("Lobby", 0);
    controller.add("Hall", 1);
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    const CANWidgets widgets = widgetsOf(*dialog);
    ASSERT_TRUE(dialog->ZactivateDialog(&controller, nullptr, "CAN Panel"));
    ASSERT_EQ(outcomeOf(*dialog).busId, 2);

    DialogRun run(*dialog);
    // Queued before the selection because the message is raised while the synchronous change
    // notification is handled.
    script.zanswerButton("Ok");
    widgets.busId->setSelectedId(2, juce::sendNotificationSync);
    ASSERT_EQ(script.zgetPrompts().size(), 1u);
    EXPECT_EQ(script.zgetPrompts()[0].title, "Application Information");
    EXPECT_EQ(script.zgetPrompts()[0].message, "CAN Bus ID already in use. Please select a different CAN bus ID");
    EXPECT_EQ(widgets.busId->getSelectedId(), 3);
    EXPECT_EQ(outcomeOf(*dialog).busId, 2);

    clickAndWait(*widgets.cancel);
    EXPECT_EQ(run.result(), 1);
}

// The edited panel keeps its own id when chosen again; other panels' ids stay refused.
TEST(ZAsyncCANPanelConfigDialog, EditedPanelMayKeepItsOwnBusId)
{
    ZScriptedPromptService script;
    FakeController controller;
    controller.add("Lobby", 0);
    FakePanel& edited = controller.add("Bar", 3, "CAN_S4_xml");
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    const CANWidgets widgets = widgetsOf(*dialog);

    // Editing ignores the passed name and shows "Bar" without its " (ID:3)" label; the type box is
    // disabled on item 2 for "CAN_S4_xml", and the bus box is on item 4 for id 3.
    ASSERT_TRUE(dialog->ZactivateDialog(&controller, &edited, "unused"));
    EXPECT_EQ(widgets.name->getText(), "Bar");
    EXPECT_FALSE(widgets.type->isEnabled());
    EXPECT_EQ(widgets.type->getSelectedId(), 2);
    EXPECT_EQ(widgets.busId->getSelectedId(), 4);
    EXPECT_EQ(outcomeOf(*dialog), (Outcome{"Bar", "CAN_S4_xml", 3}));

    widgets.busId->setSelectedId(3, juce::sendNotificationSync); // id 2: free
    EXPECT_EQ(outcomeOf(*dialog).busId, 2);
    widgets.busId->setSelectedId(4, juce::sendNotificationSync); // id 3: its own
    EXPECT_EQ(outcomeOf(*dialog).busId, 3);
    EXPECT_TRUE(script.zgetPrompts().empty());

    // Only the refusal below needs this answer; the two changes above raise no prompt.
    script.zanswerButton("Ok");
    widgets.busId->setSelectedId(1, juce::sendNotificationSync); // id 0: another panel's
    EXPECT_EQ(script.zgetPrompts().size(), 1u);
    EXPECT_EQ(widgets.busId->getSelectedId(), 4);
    EXPECT_EQ(outcomeOf(*dialog).busId, 3);
}

// With every bus id held there is no room for a new panel: the user is told, the dialog is not
// prepared, and nothing of the previous use changes.
TEST(ZAsyncCANPanelConfigDialog, NewPanelIsRefusedWhenEveryBusIdIsHeld)
{
    ZScriptedPromptService script;
    FakeController roomy;
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    // A first, successful activation on an empty controller sets the state that the refused one
    // must leave alone.
    ASSERT_TRUE(dialog->ZactivateDialog(&roomy, nullptr, "First"));
    const Outcome before = outcomeOf(*dialog);

    FakeController full;
    for (int id = 0; id < 16; ++id)
        full.add("Panel " + juce::String(id), id);
    script.zanswerButton("Ok");
    // All sixteen ids are held, so ZgetFreeBusID returns 99 and activation fails after one
    // message.
    EXPECT_FALSE(dialog->ZactivateDialog(&full, nullptr, "Second"));
    ASSERT_EQ(script.zgetPrompts().size(), 1u);
    EXPECT_EQ(script.zgetPrompts()[0].message, "Reached maximum number of CAN devices : 16");
    EXPECT_EQ(outcomeOf(*dialog), before);
    EXPECT_EQ(widgetsOf(*dialog).name->getText(), "First");

    // Editing one of them is still possible.
    EXPECT_TRUE(dialog->ZactivateDialog(&full, full.panels[5].get(), {}));
    // The edited panel's own id, 5, is accepted even though no id is free.
    EXPECT_EQ(outcomeOf(*dialog).busId, 5);
}

// A name in use is replaced by the suggestion only when the user agrees; the field shows the
// name that will be used.
TEST(ZAsyncCANPanelConfigDialog, NameInUseIsReplacedOnlyWithConsent)
{
    struct Case
    {
        const char* typed;
        const char* answer; // nullptr: no question expected
        const char* name;
    };
    // Each case runs once with Return and once with focus loss: a free name is kept silently, a
    // taken name becomes "Lobby-1" on Yes, and on No the field goes back to the last accepted
    // name.
    const Case cases[] = {
        {"Foyer", nullptr, "Foyer"},
        {"Lobby", "Yes", "Lobby-1"},
        {"Lobby", "No", "CAN Panel"},
    };
    FakeController controller;
    controller.takenNames.add("Lobby");
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    const CANWidgets widgets = widgetsOf(*dialog);
    for (const Case& c : cases)
        for (const bool byReturn : {true, false})
        {
            SCOPED_TRACE(juce::String(c.typed) + " " + (c.answer ? c.answer : "-") + (byReturn ? " return" : " focus"));
            // A fresh script for each run, so the prompt count below covers this run alone, and
            // its destruction puts the previous service back.
            ZScriptedPromptService script;
            // Reactivating resets the accepted name to "CAN Panel" before each run; this is the
            // name the No case falls back to.
            ASSERT_TRUE(dialog->ZactivateDialog(&controller, nullptr, "CAN Panel"));
            if (c.answer != nullptr)
                script.zanswerButton(c.answer);
            widgets.name->setText(c.typed);
            if (byReturn)
                pressKey(*widgets.name, juce::KeyPress(juce::KeyPress::returnKey));
            else
            {
                widgets.name->focusLost(juce::Component::focusChangedDirectly);
                // Lets messages posted during the focus change be handled before the checks.
                flushMessages();
            }
            EXPECT_EQ(outcomeOf(*dialog).name, c.name);
            EXPECT_EQ(widgets.name->getText(), c.name);
            // ASSERT ends the whole test on a wrong count, so prompts[0] is read only when exactly
            // one prompt exists.
            ASSERT_EQ(script.zgetPrompts().size(), c.answer != nullptr ? 1u : 0u);
            if (c.answer != nullptr)
            {
                EXPECT_EQ(script.zgetPrompts()[0].title, "Please Select");
                EXPECT_EQ(script.zgetPrompts()[0].message,
                          "New name already in use, suggest to use the following name : Lobby-1");
            }
        }
}

// Escape drops the half-typed text without a prompt and shows the name accepted at activation,
// leaving the result unchanged.
TEST(ZAsyncCANPanelConfigDialog, EscapeShowsTheAcceptedNameAgain)
{
    FakeController controller;
    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    const CANWidgets widgets = widgetsOf(*dialog);
    ASSERT_TRUE(dialog->ZactivateDialog(&controller, nullptr, "CAN Panel"));
    widgets.name->setText("Half typed");
    pressKey(*widgets.name, juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_EQ(widgets.name->getText(), "CAN Panel");
    EXPECT_EQ(outcomeOf(*dialog).name, "CAN Panel");
}
