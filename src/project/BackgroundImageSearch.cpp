#include "project/BackgroundImageSearch.h"

#include "foundation/resources/ZNamedResource.h"
#include "localisation/TextTables.h"

#include <juce_graphics/juce_graphics.h>

#include <filesystem>

namespace
{
constexpr int notFoundMessage = 80;
constexpr int tooLargeMessage = 81;
constexpr int cannotOpenMessage = 82;
constexpr int noNameMessage = 83;

// Recognised by its signature as one of the framework's picture formats. Not decoded here: the
// framework's PNG decoder crashes on some damaged files (found by fuzzing), so outside bytes are
// not run through it on this path.
bool isPicture(const void* bytes, size_t size)
{
    juce::MemoryInputStream stream(bytes, size, false);
    return juce::ImageFileFormat::findImageFormatForStream(stream) != nullptr;
}

// The file in the data folder for a name read from a project file: a relative name that stays
// inside the folder as it stands, anything else by its file name alone.
juce::File fileInDataFolder(const juce::String& name, const juce::File& dataFolder)
{
    const auto normalised = name.replaceCharacter('\\', '/');
    const bool staysInside = !juce::File::isAbsolutePath(normalised) && !normalised.startsWithChar('~') &&
                             !juce::StringArray::fromTokens(normalised, "/", "").contains("..");
    const auto candidate =
        staysInside
            ? dataFolder.getChildFile(normalised)
            : dataFolder.getChildFile(juce::File::createFileWithoutCheckingPath("/" + normalised).getFileName());
    // No link may lead out of the folder.
    std::error_code error;
    const auto real = std::filesystem::weakly_canonical(candidate.getFullPathName().toStdString(), error);
    const auto folder = std::filesystem::weakly_canonical(dataFolder.getFullPathName().toStdString(), error);
    const auto relative = real.lexically_relative(folder);
    if (error || relative.empty() || *relative.begin() == "..")
        return {};
    return candidate;
}
} // namespace

bool ZreadBackgroundImageFile(const juce::File& file, juce::MemoryBlock& data, juce::String& message)
{
    if (!file.existsAsFile())
    {
        message = zgetMessageText(notFoundMessage) + file.getFullPathName();
        return false;
    }
    const auto size = file.getSize();
    if (size > zmaxBackgroundImageBytes)
    {
        message = zgetMessageText(tooLargeMessage) + juce::String(size);
        return false;
    }
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes) || !isPicture(bytes.getData(), bytes.getSize()))
    {
        message = zgetMessageText(cannotOpenMessage) + file.getFullPathName();
        return false;
    }
    data = std::move(bytes);
    return true;
}

bool ZloadBackgroundImageData(const juce::String& name, const juce::File& dataFolder, bool& reloadMark,
                              juce::MemoryBlock& data, juce::String& message)
{
    if (name.isEmpty())
    {
        message = zgetMessageText(noNameMessage);
        return false;
    }

    // A name the user has just picked is read where it points; one from a file never is.
    const bool picked = reloadMark;
    bool found =
        picked && ZreadBackgroundImageFile(juce::File::getCurrentWorkingDirectory().getChildFile(name), data, message);
    const auto inDataFolder = picked ? dataFolder.getChildFile(name) : fileInDataFolder(name, dataFolder);
    if (!found && dataFolder != juce::File())
        found = ZreadBackgroundImageFile(inDataFolder, data, message);
    if (!found)
    {
        const auto resourceName = name.replaceCharacter('-', '_').replaceCharacter('.', '_');
        int size = 0;
        const char* bytes = zgetNamedResource(resourceName.toRawUTF8(), size);
        if (bytes == nullptr || !isPicture(bytes, static_cast<size_t>(size)))
        {
            message = zgetMessageText(notFoundMessage) + dataFolder.getFullPathName() + "/" + name;
            return false;
        }
        data = juce::MemoryBlock(bytes, static_cast<size_t>(size));
    }
    reloadMark = false;
    return true;
}
