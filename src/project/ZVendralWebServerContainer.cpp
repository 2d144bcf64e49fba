/*
 * Sets this container's XML element name and uses page type 1.
 */
#include "project/ZVendralWebServerContainer.h"

#include "project/ProjectXmlNames.h"

ZVendralWebServerContainer::ZVendralWebServerContainer()
{
    elementName = ZProjectXml::VENDRAL_WEB_SERVER;
    pageType = 1;
}
