#pragma once

#include "model/ModelXmlNames.h"

#include <array>

// The element and attribute names of containers and of the design objects that share them, as
// they stand in the files, with the constant tables built from them. Each attribute carries its
// plain name, for reading, and its token (a blank, the name, "=" and the opening double quote).

// clang-format off
#define Z_PROJECT_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZProjectXml
{
// Containers
Z_PROJECT_XML_ATTRIBUTE(CONTAINER_WIDTH);
Z_PROJECT_XML_ATTRIBUTE(CONTAINER_HEIGHT);
Z_PROJECT_XML_ATTRIBUTE(DEF_NAME);
Z_PROJECT_XML_ATTRIBUTE(NAME);

// Project presets
Z_PROJECT_XML_ATTRIBUTE(ID);
Z_PROJECT_XML_ATTRIBUTE(NOMUTE);
Z_PROJECT_XML_ATTRIBUTE(LAST_ONLINE);
Z_PROJECT_XML_ATTRIBUTE(LAST_OFFLINE);

// The project, in writing order
Z_PROJECT_XML_ATTRIBUTE(COMPANY_NAME);
Z_PROJECT_XML_ATTRIBUTE(PROJECT_TYPE);
Z_PROJECT_XML_ATTRIBUTE(PROJECT_ID);
Z_PROJECT_XML_ATTRIBUTE(COMPANY_ADDRESS);
Z_PROJECT_XML_ATTRIBUTE(AUTHOR);
Z_PROJECT_XML_ATTRIBUTE(DESC);
Z_PROJECT_XML_ATTRIBUTE(NOTE);
Z_PROJECT_XML_ATTRIBUTE(KEY);
Z_PROJECT_XML_ATTRIBUTE(POWERON_PRESET);

// Schedule entries, in writing order
Z_PROJECT_XML_ATTRIBUTE(PRESET_ID);
Z_PROJECT_XML_ATTRIBUTE(DATETIME);
Z_PROJECT_XML_ATTRIBUTE(END_DATE);
Z_PROJECT_XML_ATTRIBUTE(TYPE);

// Third-party control entries
Z_PROJECT_XML_ATTRIBUTE(PRECISION);

// The control schematic
Z_PROJECT_XML_ATTRIBUTE(MAX_IO_BUF);
Z_PROJECT_XML_ATTRIBUTE(INSTALLED_DRIVERS);

// Control panels, in writing order (the password is written as the units need it, never logged)
Z_PROJECT_XML_ATTRIBUTE(PASSWORD);
Z_PROJECT_XML_ATTRIBUTE(AUTO_LOGOUT);
Z_PROJECT_XML_ATTRIBUTE(TIMEOUT_LOGOUT);
Z_PROJECT_XML_ATTRIBUTE(TIMEOUT_HOME);
Z_PROJECT_XML_ATTRIBUTE(TIMEOUT_TIME);
Z_PROJECT_XML_ATTRIBUTE(BG_COLOR);
Z_PROJECT_XML_ATTRIBUTE(BG_IMAGE);
Z_PROJECT_XML_ATTRIBUTE(BG_IMAGE_DATA);
Z_PROJECT_XML_ATTRIBUTE(SYS);
Z_PROJECT_XML_ATTRIBUTE(BUS_ID);
Z_PROJECT_XML_ATTRIBUTE(RESOURCE);
Z_PROJECT_XML_ATTRIBUTE(PANEL_TYPE);

// Panel drawing items
Z_PROJECT_XML_ATTRIBUTE(LINE_THICKNESS);
Z_PROJECT_XML_ATTRIBUTE(FILL_AREA);
Z_PROJECT_XML_ATTRIBUTE(LINE_TYPE);
Z_PROJECT_XML_ATTRIBUTE(IMAGE);
Z_PROJECT_XML_ATTRIBUTE(IMAGE_DATA);
Z_PROJECT_XML_ATTRIBUTE(LABEL_TEXT);
Z_PROJECT_XML_ATTRIBUTE(DYNAMIC_LABEL_TEXT);
Z_PROJECT_XML_ATTRIBUTE(BUTTON_TYPE);
Z_PROJECT_XML_ATTRIBUTE(PAGE_NAME);
Z_PROJECT_XML_ATTRIBUTE(WEB_URL);
Z_PROJECT_XML_ATTRIBUTE(WEB_MENU);
Z_PROJECT_XML_ATTRIBUTE(WEB_RELOAD);
Z_PROJECT_XML_ATTRIBUTE(WEB_BACK);
Z_PROJECT_XML_ATTRIBUTE(WEB_FORWARD);

// System cables and network audio points
Z_PROJECT_XML_ATTRIBUTE(CABLE);
Z_PROJECT_XML_ATTRIBUTE(CABLE_TYPE);
Z_PROJECT_XML_ATTRIBUTE(CABLE_LENGTH);
Z_PROJECT_XML_ATTRIBUTE(CABLE_DESC);
Z_PROJECT_XML_ATTRIBUTE(CABLE_COLOR);
Z_PROJECT_XML_ATTRIBUTE(DANTE_IDX);

// Third-family DSP modules
Z_PROJECT_XML_ATTRIBUTE(NUM_CH);

// The value of a set flag attribute; an absent one reads as clear.
inline constexpr const char* TRUE_VALUE = "TRUE";

// Attributes by the object kind that writes them, in writing order.
inline constexpr std::array<const ZXmlAttribute*, 9> controlPanelAttributes{
    &PASSWORD, &AUTO_LOGOUT, &TIMEOUT_LOGOUT, &TIMEOUT_HOME, &TIMEOUT_TIME, &BG_COLOR, &BG_IMAGE, &BG_IMAGE_DATA, &SYS};
inline constexpr std::array<const ZXmlAttribute*, 2> canPanelAttributes{&BUS_ID, &RESOURCE};
inline constexpr std::array<const ZXmlAttribute*, 2> ellipseAttributes{&LINE_THICKNESS, &FILL_AREA};
inline constexpr std::array<const ZXmlAttribute*, 2> rectangleAttributes{&LINE_THICKNESS, &FILL_AREA};
inline constexpr std::array<const ZXmlAttribute*, 2> lineAttributes{&LINE_THICKNESS, &LINE_TYPE};
inline constexpr std::array<const ZXmlAttribute*, 3> imageAttributes{&IMAGE, &IMAGE_DATA, &SYS};
inline constexpr std::array<const ZXmlAttribute*, 2> labelAttributes{&LABEL_TEXT, &DYNAMIC_LABEL_TEXT};
inline constexpr std::array<const ZXmlAttribute*, 6> pageButtonAttributes{&BUTTON_TYPE, &PAGE_NAME,  &NAME,
                                                                          &IMAGE,       &IMAGE_DATA, &SYS};
inline constexpr std::array<const ZXmlAttribute*, 5> webBrowserAttributes{&WEB_URL, &WEB_MENU, &WEB_RELOAD, &WEB_BACK,
                                                                          &WEB_FORWARD};
inline constexpr std::array<const ZXmlAttribute*, 5> systemCableAttributes{&CABLE, &CABLE_TYPE, &CABLE_LENGTH,
                                                                           &CABLE_DESC, &CABLE_COLOR};
inline constexpr std::array<const ZXmlAttribute*, 1> networkAudioPointAttributes{&DANTE_IDX};
inline constexpr std::array<const ZXmlAttribute*, 1> awModuleAttributes{&NUM_CH};

// Elements, and the child tag each container kind reads.
inline constexpr const char* COMPONENT = "COMPONENT";
inline constexpr const char* PROJECT_PRESET = "PROJECT_PRESET";
inline constexpr const char* PROJECT_PRESET_LIST = "PROJECT_PRESET_LIST";
inline constexpr const char* controlPanelChildTag = COMPONENT;
inline constexpr const char* scheduleChildTag = "SCHEDULE_OBJECT";
inline constexpr const char* thirdPartyControlChildTag = "THIRD_PARTY_CONTROL_OBJECT";
inline constexpr const char* luaDriverChildTag = "LUA_PANEL";
inline constexpr const char* canControllerChildTag = "CAN_PANEL";
inline constexpr const char* webServerChildTag = "WEB_PANEL";

// Container elements of the project and its sub-containers.
inline constexpr const char* PROJECT = "PROJECT";
inline constexpr const char* SCHEDULER = "SCHEDULER";
inline constexpr const char* THIRD_PARTY_CONTROL = "THIRD_PARTY_CONTROL";
inline constexpr const char* CTL_SCHEMATIC = "CTL_SCHEMATIC";
inline constexpr const char* WEB_SERVER = "WEB_SERVER";
inline constexpr const char* VENDRAL_WEB_SERVER = "VENDRAL_WEB_SERVER";
inline constexpr const char* CAN_CONTROLLER = "CAN_CONTROLLER";

// The designed-device elements a project reads as children, in this order.
inline constexpr std::array<const char*, 15> projectChildTags{
    "COMPONENT",          "OSTREL_DEVICE",     "OSTPANEL_MINI_DEVICE", "OSTPANEL_TOUCH_DEVICE",
    "OSTPANEL_PC_DEVICE", "OSTREL_SITE_MASTER_DEVICE", "DANTE_DEVICE", "GENERIC_DEVICE",
    "PALIMAR_DEVICE",     "QUENTA_DSP_DEVICE", "QUENTA_CONTROL_DEVICE", "MUREL_DEVICE",
    "QUENTA_KINTO_IO_DEVICE", "KINTO_RANVEL_DEVICE", "VENDRAL_DSP_DEVICE"};

// Page-size choices of the panel containers; the first entry is a panel's initial size.
struct ZPageSize
{
    const char* name;
    int width;
    int height;
};

inline constexpr std::array<ZPageSize, 3> controlPanelPageSizes{
    {{"800 x 600", 800, 600}, {"1000 x 750", 1000, 750}, {"1200 x 900", 1200, 900}}};
inline constexpr std::array<ZPageSize, 1> touchPanelPageSizes{{{"800 x 430", 800, 430}}};
inline constexpr std::array<ZPageSize, 10> luaPanelPageSizes{{{"Faceta50 Landscape", 656, 369},
                                                              {"Faceta80 Landscape", 963, 601},
                                                              {"Faceta50 Portrait", 369, 656},
                                                              {"Faceta80 Portrait", 601, 963},
                                                              {"360 x 640", 360, 640},
                                                              {"800 x 480", 800, 480},
                                                              {"1024 x 620", 1024, 620},
                                                              {"1024 x 768", 1024, 768},
                                                              {"1920 x 1080", 1920, 1080},
                                                              {"1366 x 768", 1366, 768}}};
inline constexpr std::array<ZPageSize, 10> quentaPanelPageSizes{{{"Faceta50 Landscape", 699, 395},
                                                                 {"Faceta80 Landscape", 963, 601},
                                                                 {"Faceta50 Portrait", 395, 699},
                                                                 {"Faceta80 Portrait", 601, 963},
                                                                 {"360 x 640", 360, 640},
                                                                 {"800 x 480", 800, 480},
                                                                 {"1024 x 620", 1024, 620},
                                                                 {"1024 x 768", 1024, 768},
                                                                 {"1920 x 1080", 1920, 1080},
                                                                 {"1366 x 768", 1366, 768}}};

// Schedule kinds, and the placeholders a control element's dynamic label replaces.
inline constexpr std::array<const char*, 5> scheduleTypeNames{"OneTime", "Daily", "Weekly", "Monthly", "Yearly"};
inline constexpr std::array<const char*, 4> labelPlaceholders{"#i", "#o", "#f", "#GEQFrequency"};
} // namespace ZProjectXml

#undef Z_PROJECT_XML_ATTRIBUTE
