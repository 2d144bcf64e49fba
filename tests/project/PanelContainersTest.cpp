/*
 * Tests the project's panel containers against test doubles: the two web server containers, the
 * web configuration walk over a page, the Quenta control check by owner, the CAN controller
 * container with its panel dialog, and the periodic read walk. make creates a container through
 * the object registry by object id, and saved returns its XML text. WebElement writes its name as
 * a line, counts its calls in the shared table and returns a settable answer, so a test can see
 * both the order of the walk and where it stops.
 */
#include "ProjectDeviceTestSupport.h"

#include "addressing/equipment/ZDSP3rdPartyParameterID.h"
#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "definitions/devices/ZOstrelDeviceDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "dialogs/DialogTestSupport.h"
#include "project/PanelPageRules.h"
#include "project/ZCANControllerContainer.h"
#include "project/ZProjectWebServerContainer.h"
#include "project/ZVendralWebServerContainer.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedPromptService.h"
#include "ui/dialogs/ZAsyncCANPanelConfigDialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace ProjectDeviceTestIDs;

template <typename Container> std::unique_ptr<Container> make(int objectID)
{
    zregisterProjectDeviceTestRows();
    // The object is built with no parent. If the created object is not a Container, the cast gives
    // null and the returned pointer holds null.
    return std::unique_ptr<Container>(dynamic_cast<Container*>(ZBaseObject::ZcreateObject(objectID, nullptr)));
}

juce::String saved(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    // The save must succeed, and the text it produced is returned either way.
    EXPECT_TRUE(object.ZsaveXML(stream, true, nullptr, nullptr));
    return stream.toString();
}

// A control element that writes its name as its web configuration line.
class WebElement : public ZTestControlElement
{
public:
    bool ZgenerateWebConfig(juce::OutputStream& stream, juce::NamedValueSet& table) override
    {
        // The count lives in the table the caller passes, so it adds up across every element the
        // walk reaches.
        table.set("calls", static_cast<int>(table.getWithDefault("calls", 0)) + 1);
        stream << ZgetName() << "\n";
        return answer;
    }
    bool answer = true;
};

WebElement* webElement(const juce::String& name, int displayOrder)
{
    auto* element = new WebElement();
    element->ZsetName(name);
    element->ZsetDisplayOrder(displayOrder);
    return element;
}
} // namespace

// --- web server containers ---------------------------------------------------------------------

TEST(WebServerContainers, ElementNamesPageTypesAndDefaultPages)
{
    struct Case
    {
        int objectID;
        const char* element;
        int pageType;
        int kindCode;
    };
    const Case cases[] = {{130014, "WEB_SERVER", 0, 4}, {130029, "VENDRAL_WEB_SERVER", 1, 8}};
    for (const auto& testCase : cases)
    {
        auto server = make<ZProjectWebServerContainer>(testCase.objectID);
        ASSERT_NE(server, nullptr);
        EXPECT_TRUE(server->ZhasNameRegistry());
        // Changed flags are cleared first so that ZisChanged below shows whether adding the
        // default page marks the server changed.
        server->ZmarkChangedDown(false);
        auto* page = dynamic_cast<ZTestPanelPage*>(server->ZcreateDefaultChild());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pageType, testCase.pageType);
        EXPECT_EQ(page->containerKindCode, testCase.kindCode);
        EXPECT_EQ(server->ZgetNumChildren(), 1);
        EXPECT_TRUE(server->ZisChanged());
        const auto text = saved(*server);
        // The XML opens on a newline, then the element name and a DEF_ID equal to the object id,
        // and it closes with the matching end tag.
        EXPECT_TRUE(text.startsWith(juce::String("\n<") + testCase.element + " DEF_ID=\"" +
                                    juce::String(testCase.objectID) + "\""))
            << text;
        EXPECT_TRUE(text.endsWith(juce::String("\n</") + testCase.element + ">"));
    }
}

TEST(WebServerContainers, EditorsOnePerPageInChildOrder)
{
    auto server = make<ZProjectWebServerContainer>(130014);
    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    // With no pages the call still succeeds and sets panel type 1, but it yields no editors.
    ASSERT_TRUE(server->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 1);
    EXPECT_TRUE(editors.isEmpty());

    auto* first = server->ZcreateDefaultChild();
    auto* second = server->ZcreateDefaultChild();
    ASSERT_TRUE(server->ZcreateObjectEditor(nullptr, panelType, editors));
    // There is one editor per page, with object id 220013, and each shows the page at its own
    // position in child order.
    ASSERT_EQ(editors.size(), 2);
    EXPECT_EQ(editors[0]->ZgetObjectID(), 220013);
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editors[0])->shown, first);
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editors[1])->shown, second);
    for (auto* editor : editors)
        delete editor;

    std::unique_ptr<ZBaseObject> editor(server->ZcreateObjectEditorForChild(nullptr, second));
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editor.get())->shown, second);
    ZLogCapture log;
    ZTestPanelPage stranger;
    // A page that is not a child gives null and one log line naming the container and the method.
    EXPECT_EQ(server->ZcreateObjectEditorForChild(nullptr, &stranger), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZProjectWebServerContainer->ZcreateObjectEditorForChild: Child not found!"));
}

TEST(WebConfigWalk, ElementsByDisplayOrderRenumbered)
{
    ZTestPanelPage page;
    auto* a = webElement("A", 0);
    auto* b = webElement("B", 1);
    auto* c = webElement("C", 5);
    auto* plain = new ZNamedComponent(); // a drawing item: writes nothing, passed over
    page.ZaddChild(c);
    page.ZaddChild(a);
    page.ZaddChild(plain);
    page.ZaddChild(b);
    a->ZsetDisplayOrder(0);
    plain->ZsetDisplayOrder(1);
    b->ZsetDisplayOrder(2);
    c->ZsetDisplayOrder(7);

    juce::MemoryOutputStream stream;
    juce::NamedValueSet table;
    ASSERT_TRUE(ZgenerateContainerWebConfig(page, stream, table));
    // Output follows display order, not child order (C, A, item, B), and the drawing item writes
    // nothing.
    EXPECT_EQ(stream.toString(), "A\nB\nC\n");
    // C is renumbered to its position among all children: A is 0, the drawing item 1 and B 2, so C
    // goes from 7 to 3.
    EXPECT_EQ(c->ZgetDisplayOrder(), 3);
    EXPECT_EQ(static_cast<int>(table["calls"]), 3); // one table for the whole walk

    b->answer = false;
    juce::MemoryOutputStream stopped;
    // B answering false ends the walk there: the call fails and C is never written.
    EXPECT_FALSE(ZgenerateContainerWebConfig(page, stopped, table));
    EXPECT_EQ(stopped.toString(), "A\nB\n");

    ZTestPanelPage empty;
    juce::MemoryOutputStream nothing;
    // An empty page succeeds with no output.
    EXPECT_TRUE(ZgenerateContainerWebConfig(empty, nothing, table));
    EXPECT_EQ(nothing.getDataSize(), 0u);
}

TEST(QuentaControlSupport, AnsweredByThePagesOwner)
{
    zregisterProjectDeviceTestRows();
    // Builds a device definition element with ID, NAME and, when asked, QUENTA_CTL set to TRUE.
    // Both definition classes load the same tag.
    const auto definitionWith = [](const char* tag, bool quentaControl)
    {
        juce::XmlElement element(tag);
        element.setAttribute("ID", 630001);
        element.setAttribute("NAME", "D");
        if (quentaControl)
            element.setAttribute("QUENTA_CTL", "TRUE");
        return element;
    };
    ZQuentaDeviceDefinition quentaOn, quentaOff;
    ZOstrelDeviceDefinition ostrelOn, ostrelOff;
    auto e1 = definitionWith("DEVICE", true);
    quentaOn.ZloadXML(&e1);
    auto e2 = definitionWith("DEVICE", false);
    quentaOff.ZloadXML(&e2);
    auto e3 = definitionWith("DEVICE", true);
    ostrelOn.ZloadXML(&e3);
    auto e4 = definitionWith("DEVICE", false);
    ostrelOff.ZloadXML(&e4);

    ZTestDevice device;
    auto webServer = make<ZProjectWebServerContainer>(130014);
    auto vendral = make<ZVendralWebServerContainer>(130029);
    auto can = make<ZCANControllerContainer>(130025);
    struct Case
    {
        const char* what;
        ZBaseObject* owner;
        ZObjectDefinition* definition;
        bool expected;
    };
    // Devices follow their definition's flag whatever the definition class. A device without a
    // definition, or no owner at all, gives false; both web servers give true and the CAN
    // controller gives false.
    const Case cases[] = {{"no owner", nullptr, nullptr, false},
                          {"main-family device, flag set", &device, &quentaOn, true},
                          {"main-family device, flag clear", &device, &quentaOff, false},
                          {"earlier-family device, flag set", &device, &ostrelOn, true},
                          {"earlier-family device, flag clear", &device, &ostrelOff, false},
                          {"device without definition", &device, nullptr, false},
                          {"web server", webServer.get(), nullptr, true},
                          {"third-family web server", vendral.get(), nullptr, true},
                          {"CAN controller", can.get(), nullptr, false}};
    for (const auto& testCase : cases)
    {
        // One device is reused and given each row's definition. Rows for other owners set it to
        // null, which leaves those owners untouched.
        device.zsetDefinition(testCase.definition);
        EXPECT_EQ(ZisQuentaControlSupported(testCase.owner), testCase.expected) << testCase.what;
    }
}

// --- CAN controller ----------------------------------------------------------------------------

TEST(CANController, BusIDNameSuffix)
{
    struct Case
    {
        const char* name;
        int busID;
        const char* expected;
    };
    // A trailing suffix for the same id is kept once, and repeated copies of it fold to one. A
    // suffix for another id stays and the new one follows it, and an empty name still gets "
    // (ID:0)".
    const Case cases[] = {{"Lobby", 3, "Lobby (ID:3)"},
                          {"Lobby (ID:3)", 3, "Lobby (ID:3)"},
                          {"Lobby (ID:3) (ID:3)", 3, "Lobby (ID:3)"},
                          {"Lobby (ID:3)", 4, "Lobby (ID:3) (ID:4)"},
                          {"", 0, " (ID:0)"}};
    for (const auto& testCase : cases)
        EXPECT_EQ(zapplyCANBusIDNameSuffix(testCase.name, testCase.busID), testCase.expected) << testCase.name;
}

TEST(CANController, PagesOnFreeBusIDsUpToTheLimit)
{
    auto controller = make<ZCANControllerContainer>(130025);
    // A controller with no pages offers bus id 0.
    EXPECT_EQ(controller->ZgetFreeBusID(), 0);
    for (int id : {0, 1, 3})
        ASSERT_NE(controller->ZcreateSpecificChild("CAN_S4K1_xml", "Panel", static_cast<juce::uint8>(id)), nullptr);
    // With pages on 0, 1 and 3, the free id is 2, the lowest one unused.
    EXPECT_EQ(controller->ZgetFreeBusID(), 2);
    EXPECT_FALSE(controller->ZisCANBusIDFree(3));
    EXPECT_TRUE(controller->ZisCANBusIDFree(2));

    // Asking for child 3 gives the page made on bus id 3, named with its id suffix and keeping the
    // resource it was made from.
    auto* page = dynamic_cast<ZTestCANPanelPage*>(controller->ZgetChild(3));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ZgetName(), "Panel (ID:3)");
    EXPECT_EQ(page->resource, "CAN_S4K1_xml");
    EXPECT_EQ(page->ZgetParent(), controller.get());

    // Every remaining id below 16 gets a page, 13 more. With all 16 taken, the free id reported is
    // 99.
    for (int id = 0; id < 16; ++id)
        if (controller->ZisCANBusIDFree(id))
            ASSERT_NE(controller->ZcreateSpecificChild("CAN_K1_xml", "More", static_cast<juce::uint8>(id)), nullptr);
    EXPECT_EQ(controller->ZgetNumChildren(), 16);
    EXPECT_EQ(controller->ZgetFreeBusID(), 99);

    ZLogCapture log;
    auto other = make<ZCANControllerContainer>(130025);
    // Bus id 16 is refused, as is a resource that does not exist. Both give null, add no page and
    // log one line each, and the first line names the resource and the id.
    EXPECT_EQ(other->ZcreateSpecificChild("CAN_K1_xml", "Too far", 16), nullptr);
    EXPECT_EQ(other->ZcreateSpecificChild("missing", "No panel", 2), nullptr);
    EXPECT_EQ(other->ZgetNumChildren(), 0);
    EXPECT_EQ(log.zmessages().size(), 2);
    EXPECT_TRUE(log.zmessages()[0].contains("CAN_K1_xml") && log.zmessages()[0].contains("16"));
    // ZcreateDefaultChild gives null for the controller, so its pages come only from
    // ZcreateSpecificChild.
    EXPECT_EQ(other->ZcreateDefaultChild(), nullptr);
}

TEST(CANController, ElementAndEditors)
{
    auto controller = make<ZCANControllerContainer>(130025);
    auto* page = controller->ZcreateSpecificChild("CAN_S4_xml", "Wall", 0);
    const auto text = saved(*controller);
    EXPECT_TRUE(text.startsWith("\n<CAN_CONTROLLER DEF_ID=\"130025\""));
    EXPECT_TRUE(text.endsWith("\n</CAN_CONTROLLER>"));

    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    ASSERT_TRUE(controller->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 1);
    ASSERT_EQ(editors.size(), 1);
    // There is one editor for the single page, with object id 220019.
    EXPECT_EQ(editors[0]->ZgetObjectID(), 220019);
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editors[0])->shown, page);
    delete editors[0];
    ZLogCapture log;
    // Passing the controller itself, which is not its own child, gives null and logs a line.
    EXPECT_EQ(controller->ZcreateObjectEditorForChild(nullptr, controller.get()), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZCANControllerContainer->ZcreateObjectEditorForChild: Child not found!"));
}

// The CAN panel dialog, driven against the real container: a new panel on the first free bus id,
// made by the container from the dialog's answer; a taken id refused; editing keeps its own id.
TEST(CANController, PanelDialogAgainstTheContainer)
{
    auto controller = make<ZCANControllerContainer>(130025);
    ASSERT_NE(controller->ZcreateSpecificChild("CAN_S4K1_xml", "Lobby", 0), nullptr);
    ASSERT_NE(controller->ZcreateSpecificChild("CAN_S4_xml", "Bar", 1), nullptr);

    auto* dialog = ZAsyncCANPanelConfigDialog::ZgetInstance();
    auto boxes = childrenOfType<juce::ComboBox>(*dialog);
    juce::ComboBox* typeBox = boxes.at(0);
    juce::ComboBox* busIdBox = boxes.at(1);
    // The dialog is activated with no page, so it makes a new panel with the default name "CAN
    // Panel".
    ASSERT_TRUE(dialog->ZactivateDialog(controller.get(), nullptr, "CAN Panel"));
    {
        ZScriptedPromptService script;
        DialogRun run(*dialog);
        // The scripted prompt service answers "Ok" to the prompt raised by choosing a taken id.
        script.zanswerButton("Ok");
        busIdBox->setSelectedId(2, juce::sendNotificationSync); // id 1: Bar's
        // Item ids run one above bus ids, so item 2 is bus 1, and picking it raises exactly one
        // prompt.
        ASSERT_EQ(script.zgetPrompts().size(), 1u);
        // Type item 3 later shows up as resource CAN_K1_xml on the page.
        typeBox->setSelectedId(3, juce::sendNotificationSync);
        busIdBox->setSelectedId(6, juce::sendNotificationSync); // id 5: free
        clickAndWait(*buttonWithText(*dialog, "Ok"));
        EXPECT_EQ(run.result(), 0);
    }
    juce::String name, layout;
    juce::uint8 busId = 0;
    // The dialog only reports name, layout and bus id; the page itself is made by the container
    // from them.
    dialog->ZgetResult(name, layout, busId);
    EXPECT_EQ(busId, 5);
    auto* page = dynamic_cast<ZTestCANPanelPage*>(controller->ZcreateSpecificChild(layout, name, busId));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ZgetName(), "CAN Panel (ID:5)");
    EXPECT_EQ(page->resource, "CAN_K1_xml");
    // Bus 2 is still unused, so it stays the free id after the page on 5 is added.
    EXPECT_EQ(controller->ZgetFreeBusID(), 2);

    // Editing the new panel shows its name without the suffix and keeps its own id.
    ASSERT_TRUE(dialog->ZactivateDialog(controller.get(), page, {}));
    dialog->ZgetResult(name, layout, busId);
    EXPECT_EQ(busId, 5);
    EXPECT_EQ(childrenOfType<juce::TextEditor>(*dialog).at(0)->getText(), "CAN Panel");
    ZAsyncCANPanelConfigDialog::ZdestroyInstance();
}

// --- periodic reads ----------------------------------------------------------------------------

TEST(PeriodicReads, OnlyMarkedThirdPartyAndGenericElementsAreRead)
{
    enum Bound
    {
        none,
        thirdParty,
        generic,
        dsp
    };
    struct Case
    {
        const char* what;
        int kind;
        Bound bound;
        bool periodic;
        int reads;
    };
    const Case cases[] = {{"kind 2, third-party, periodic", 2, thirdParty, true, 1},
                          {"kind 2, third-party, not periodic", 2, thirdParty, false, 0},
                          {"kind 2, generic, periodic", 2, generic, true, 0},
                          {"kind 3, generic, periodic", 3, generic, true, 1},
                          {"kind 3, generic, not periodic", 3, generic, false, 0},
                          {"kind 3, third-party, periodic", 3, thirdParty, true, 0},
                          {"kind 1, DSP parameter", 1, dsp, false, 0},
                          {"kind 4, generic, periodic", 4, generic, true, 0},
                          {"kind 2, nothing bound", 2, none, false, 0}};
    // Only two pairs are read, once each: a kind 2 element whose first address is third-party and
    // periodic, and a kind 3 element whose first address is generic and periodic. A mismatched
    // pair, a cleared flag, another kind or no address gives no read.
    ZTestPanelPage panel;
    std::vector<ZTestControlElement*> elements;
    for (const auto& testCase : cases)
    {
        auto* element = new ZTestControlElement();
        element->controlKind = testCase.kind;
        if (testCase.bound == thirdParty)
        {
            auto parameter = std::make_unique<ZDSP3rdPartyParameterID>();
            bool changed = false;
            // The third-party setter reports a changed flag, which is not used here.
            parameter->ZsetPeriodicRead(testCase.periodic, changed);
            element->parameters.push_back(std::move(parameter));
        }
        else if (testCase.bound == generic)
        {
            auto parameter = std::make_unique<ZDSPGenericParameterID>();
            parameter->ZsetPeriodicRead(testCase.periodic);
            element->parameters.push_back(std::move(parameter));
        }
        else if (testCase.bound == dsp)
        {
            element->parameters.push_back(std::make_unique<ZDSPKorvelParameterID>());
        }
        // A second binding never decides.
        auto second = std::make_unique<ZDSPGenericParameterID>();
        second->ZsetPeriodicRead(true);
        // The second address is added only when a first address exists. So on kind 3, a periodic
        // generic second address behind a third-party one still gives no read.
        if (testCase.bound != none)
            element->parameters.push_back(std::move(second));
        panel.ZaddChild(element);
        elements.push_back(element);
    }
    // A child that is not a control element is passed over.
    panel.ZaddChild(new ZNamedComponent()); // not an element
    ZreadPeriodicControls(panel);
    for (size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i]->reads, cases[i].reads) << cases[i].what;
}
