/*
 * Reads one hardware family's firmware names, boot id, object ids, model names and card-type table
 * after the base loader succeeds.
 */
#include "definitions/devices/ZDeviceModelDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZDeviceModelDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZManufacturerDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    cpuFirmware = element->getStringAttribute("CPU_FW");
    analogFirmware = element->getStringAttribute("ANALOG_FW");
    panelFirmware = element->getStringAttribute("PANEL_FW");
    bootId = zreadDefinitionBootID(*element, "BOOT_ID");
    proxyObjectId = element->getIntAttribute("PROXY_ID", 0);
    networkViewObjectId = element->getIntAttribute("NV_GUI", 0);

    // Only non-empty T_ names are kept, so a name's place in the list need not match its attribute
    // number.
    modelNames.clear();
    for (const auto& attributeName : zmakeNumberedDefinitionNames("T_", 1, 16))
    {
        const auto modelName = element->getStringAttribute(attributeName);
        if (modelName.isNotEmpty())
            modelNames.add(modelName);
    }
    // A missing IO_BOARD_T_n leaves 0, meaning no card for that code.
    for (int cardType = 0; cardType < cardTypeCount; ++cardType)
        ioBoardIdByCardType[static_cast<std::size_t>(cardType)] =
            element->getIntAttribute("IO_BOARD_T_" + juce::String(cardType), 0);
    return result;
}

int ZDeviceModelDefinition::ZgetIOBoardIdForCardType(int cardType) const
{
    if (cardType < 0 || cardType >= cardTypeCount)
        return 0;
    return ioBoardIdByCardType[static_cast<std::size_t>(cardType)];
}
