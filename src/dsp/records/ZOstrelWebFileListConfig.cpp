/*
 * Keeps each kind of pair in two parallel lists. Every add and clear touches both lists, so
 * entries at the same position stay matched.
 */
#include "dsp/records/ZOstrelWebFileListConfig.h"

void ZOstrelWebFileListConfig::ZaddPageFile(const juce::String& first, const juce::String& second)
{
    pageFirst.add(first);
    pageSecond.add(second);
}

void ZOstrelWebFileListConfig::ZaddResourceFile(const juce::String& first, const juce::String& second)
{
    resourceFirst.add(first);
    resourceSecond.add(second);
}

void ZOstrelWebFileListConfig::ZclearFileList()
{
    pageFirst.clear();
    pageSecond.clear();
    resourceFirst.clear();
    resourceSecond.clear();
}
