#include "ui/dialogs/DialogRegistry.h"
#include "ui/dialogs/ZAsyncCANPanelConfigDialog.h"
#include "ui/dialogs/ZAsyncControlPageSizeDialog.h"
#include "ui/dialogs/ZAsyncUserInputDialog.h"
#include "ui/dialogs/ZAsyncUserSelectionDialog.h"
#include "ui/dialogs/ZBaseDialog.h"
#include "ui/dialogs/ZDialogInstance.h"

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// What the instrumented dialogs record: constructions and destructions by slot, in order.
std::vector<int> constructed, destroyed;
bool failNextConstruction = false;

// A dialog of one place in the destroy order that records when it is made and destroyed.
template <ZDialogSlot slot> class InstrumentedDialog : public ZBaseDialog, public juce::Component
{
public:
    InstrumentedDialog()
    {
        if (std::exchange(failNextConstruction, false))
            throw std::runtime_error("cannot make the dialog");
        constructed.push_back(static_cast<int>(slot));
    }
    ~InstrumentedDialog() override { destroyed.push_back(static_cast<int>(slot)); }

    static InstrumentedDialog* ZgetInstance() { return ZDialogInstance<InstrumentedDialog>::zget(slot); }
    static void ZdestroyInstance() { ZDialogInstance<InstrumentedDialog>::zdestroy(); }
    static InstrumentedDialog* peek() { return ZDialogInstance<InstrumentedDialog>::zpeek(); }
};

template <int... slots> void forEachSlot(std::integer_sequence<int, slots...>, auto&& action)
{
    (action.template operator()<static_cast<ZDialogSlot>(slots)>(), ...);
}

// The places of the dialogs that later parts of the program bring: every place after the four
// general-purpose dialogs.
constexpr int firstLaterSlot = static_cast<int>(ZDialogSlot::ZDeviceSetupDialog);
constexpr int slotCount = static_cast<int>(ZDialogSlot::count);

template <int... offsets> auto laterSlots(std::integer_sequence<int, offsets...>)
{
    return std::integer_sequence<int, (firstLaterSlot + offsets)...>{};
}
template <int... offsets> auto laterSlotsLastFirst(std::integer_sequence<int, offsets...>)
{
    return std::integer_sequence<int, (slotCount - 1 - offsets)...>{};
}
const auto laterSlotSequence = laterSlots(std::make_integer_sequence<int, slotCount - firstLaterSlot>{});
const auto laterSlotSequenceLastFirst =
    laterSlotsLastFirst(std::make_integer_sequence<int, slotCount - firstLaterSlot>{});

class DialogRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zdestroyAllDialogs();
        constructed.clear();
        destroyed.clear();
    }
    void TearDown() override { zdestroyAllDialogs(); }
};
} // namespace

TEST_F(DialogRegistry, GetterMakesTheDialogOnceAndDestroyMakesRoomForANewOne)
{
    using Dialog = InstrumentedDialog<ZDialogSlot::ZAboutDialog>;
    EXPECT_EQ(Dialog::peek(), nullptr);
    Dialog* first = Dialog::ZgetInstance();
    EXPECT_EQ(Dialog::ZgetInstance(), first);
    EXPECT_EQ(constructed.size(), 1u);

    Dialog::ZdestroyInstance();
    EXPECT_EQ(Dialog::peek(), nullptr);
    Dialog::ZdestroyInstance();
    EXPECT_EQ(destroyed.size(), 1u);

    ASSERT_NE(Dialog::ZgetInstance(), nullptr);
    EXPECT_EQ(constructed.size(), 2u);
}

// Every dialog goes in the fixed order, whatever order they were made in; a second call and a
// call with nothing made do nothing.
TEST_F(DialogRegistry, DestroyAllFollowsTheFixedOrderAndIsSafeTwice)
{
    zdestroyAllDialogs();
    EXPECT_TRUE(destroyed.empty());

    // Made last place first.
    forEachSlot(laterSlotSequenceLastFirst, [&]<ZDialogSlot slot>() { InstrumentedDialog<slot>::ZgetInstance(); });
    std::vector<int> expected;
    for (int slot = firstLaterSlot; slot < slotCount; ++slot)
        expected.push_back(slot);
    ASSERT_EQ(constructed.size(), expected.size());
    EXPECT_EQ(constructed.front(), slotCount - 1);

    zdestroyAllDialogs();
    EXPECT_EQ(destroyed, expected);
    forEachSlot(laterSlotSequence, [&]<ZDialogSlot slot>() { EXPECT_EQ(InstrumentedDialog<slot>::peek(), nullptr); });

    destroyed.clear();
    zdestroyAllDialogs();
    EXPECT_TRUE(destroyed.empty());

    // A getter called afterwards makes a new dialog, which the next call destroys again.
    InstrumentedDialog<ZDialogSlot::ZConsoleBOMDialog>::ZgetInstance();
    zdestroyAllDialogs();
    EXPECT_EQ(destroyed, std::vector<int>{static_cast<int>(ZDialogSlot::ZConsoleBOMDialog)});
}

namespace
{
// Records, in the shared log, when a dialog of this toolkit is deleted.
class DeletionWatcher : public juce::ComponentListener
{
public:
    void watch(juce::Component& dialog, ZDialogSlot slot)
    {
        slots[&dialog] = static_cast<int>(slot);
        dialog.addComponentListener(this);
    }
    void componentBeingDeleted(juce::Component& dialog) override { destroyed.push_back(slots.at(&dialog)); }

private:
    std::map<juce::Component*, int> slots;
};
} // namespace

// The general-purpose dialogs go first, in their order, and then every later dialog in its own.
TEST_F(DialogRegistry, GeneralPurposeDialogsGoFirstInTheirOrder)
{
    forEachSlot(laterSlotSequenceLastFirst, [&]<ZDialogSlot slot>() { InstrumentedDialog<slot>::ZgetInstance(); });
    DeletionWatcher watcher;
    watcher.watch(*ZAsyncControlPageSizeDialog::ZgetInstance(), ZDialogSlot::ZAsyncControlPageSizeDialog);
    watcher.watch(*ZAsyncUserSelectionDialog::ZgetInstance(), ZDialogSlot::ZAsyncUserSelectionDialog);
    watcher.watch(*ZAsyncUserInputDialog::ZgetInstance(), ZDialogSlot::ZAsyncUserInputDialog);
    watcher.watch(*ZAsyncCANPanelConfigDialog::ZgetInstance(), ZDialogSlot::ZAsyncCANPanelConfigDialog);
    EXPECT_EQ(ZAsyncCANPanelConfigDialog::ZgetInstance(), ZAsyncCANPanelConfigDialog::ZgetInstance());

    zdestroyAllDialogs();
    std::vector<int> expected;
    for (int slot = 0; slot < slotCount; ++slot)
        expected.push_back(slot);
    EXPECT_EQ(destroyed, expected);

    // Their getters make new ones afterwards.
    DeletionWatcher again;
    again.watch(*ZAsyncUserInputDialog::ZgetInstance(), ZDialogSlot::ZAsyncUserInputDialog);
    destroyed.clear();
    zdestroyAllDialogs();
    EXPECT_EQ(destroyed, std::vector<int>{static_cast<int>(ZDialogSlot::ZAsyncUserInputDialog)});
}

// A construction that fails records nothing and reaches the caller; the next call tries again.
TEST_F(DialogRegistry, FailedConstructionRecordsNothing)
{
    using Dialog = InstrumentedDialog<ZDialogSlot::ZConsoleWanDeviceDialog>;
    failNextConstruction = true;
    EXPECT_THROW(Dialog::ZgetInstance(), std::runtime_error);
    EXPECT_EQ(Dialog::peek(), nullptr);
    Dialog* made = Dialog::ZgetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Dialog::ZgetInstance(), made);
    EXPECT_EQ(constructed.size(), 1u);
    zdestroyAllDialogs();
    EXPECT_EQ(Dialog::peek(), nullptr);
    EXPECT_EQ(destroyed.size(), 1u);
}
