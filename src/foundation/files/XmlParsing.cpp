#include "foundation/files/XmlParsing.h"

#include "foundation/logs/ZSystemLog.h"

#include <limits>

std::unique_ptr<juce::XmlElement> zparseXmlBytes(const void* data, size_t size, const char* readerName)
{
    if (data == nullptr || size == 0)
        return nullptr;
    auto text = static_cast<const char*>(data);
    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark(text))
    {
        text += 3;
        size -= 3;
    }
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !juce::CharPointer_UTF8::isValidString(text, static_cast<int>(size)))
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String("zparseXmlBytes: ") + readerName + ": the text is not valid UTF-8");
        return nullptr;
    }
    return juce::parseXML(juce::String::fromUTF8(text, static_cast<int>(size)));
}

std::unique_ptr<juce::XmlElement> zparseXmlFile(const juce::File& file, const char* readerName)
{
    if (file.getFullPathName().isEmpty() || !file.existsAsFile())
        return nullptr;
    if (file.getSize() > zmaxXmlFileSize)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String("zparseXmlFile: ") + readerName + ": the file is larger than " +
                                        juce::String(zmaxXmlFileSize) + " bytes");
        return nullptr;
    }
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        return nullptr;
    return zparseXmlBytes(bytes.getData(), bytes.getSize(), readerName);
}
