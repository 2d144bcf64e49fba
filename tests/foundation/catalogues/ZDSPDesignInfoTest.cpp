/*
 * Checks the design-template catalogue. It reads DSPTemplateList.xml from the data folder and
 * resolves each design's files inside the DSPDesignTemplate subfolder. Tests build the list text
 * with the helpers below, load it, then query designs by model. An entry counts as downloaded only
 * when both its design and its picture file exist. Its image is the TemplateNotLoaded_png resource
 * until the picture file has been read. Lists handed out are copies, and the global catalogue is a
 * single object.
 */
#include "foundation/catalogues/ZDSPDesignInfo.h"
#include "catalogues/CatalogueTestSupport.h"
#include "foundation/resources/ZNamedResource.h"

#include <gtest/gtest.h>

namespace
{
juce::String designList(const juce::String& designs)
{
    return "<DESIGN_TEMPLATE><DESIGN_LIST DESIGN_TEMPLATE_VERSION=\"3.2\">" + designs +
           "</DESIGN_LIST></DESIGN_TEMPLATE>";
}

juce::String design(const juce::String& name, const juce::String& models, const juce::String& designFile,
                    const juce::String& imageFile)
{
    // Each design has a fixed description and a download address built from its design file name;
    // only the name, models and the two file names vary.
    return "<DESIGN NAME=\"" + name + "\" DESC=\"d\" SUPPORTED_MODEL=\"" + models + "\" DESIGN_CACHE_LOCATION=\"" +
           designFile + "\" IMAGE_CACHE_LOCATION=\"" + imageFile + "\" DESIGN_DOWNLOAD_URL=\"http://x/" + designFile +
           "\"/>";
}

juce::MemoryBlock pngOf(int w, int h)
{
    juce::Image image(juce::Image::RGB, w, h, true);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    return out.getMemoryBlock();
}

juce::Image placeholder()
{
    int size = 0;
    const char* data = zgetNamedResource("TemplateNotLoaded_png", size);
    return juce::ImageFileFormat::loadFrom(data, (size_t)size);
}
} // namespace

TEST(ZDSPDesignInfo, MissingListIsLoggedAndLeavesNoTemplates)
{
    ZCatalogueFolder folder;
    ZDSPDesignInfo catalogue;
    // A missing list still returns true, logs an error and leaves the catalogue empty, so even the
    // empty model finds nothing. A list that is not well-formed XML ends the same way.
    EXPECT_TRUE(catalogue.ZloadDesignListFromFile());
    EXPECT_FALSE(catalogue.ZhasDesignForModel("M1"));
    EXPECT_FALSE(catalogue.ZhasDesignForModel(""));
    EXPECT_TRUE(folder.zlog().contains("*ERROR  * ZDSPDesignInfo::ZloadDesignListFromFile: File not found"));

    folder.zwrite("DSPTemplateList.xml", "<DESIGN_TEMPLATE><unclosed");
    catalogue.ZloadDesignListFromFile(); // not well-formed: the same as missing
    EXPECT_FALSE(catalogue.ZhasDesignForModel(""));
}

TEST(ZDSPDesignInfo, ModelMustBeEnclosedExactlyByParentheses)
{
    ZCatalogueFolder folder;
    folder.zwrite("DSPTemplateList.xml", designList(design("Conference (M12)", "(M12)", "a.xml", "a.png") +
                                                    design("Lobby (M1)", "(M1)(M12)", "b.xml", "b.png")));
    ZDSPDesignInfo catalogue;
    catalogue.ZloadDesignListFromFile();
    EXPECT_EQ(catalogue.ZgetListVersion(), "3.2");
    struct Case
    {
        const char* model;
        bool found;
    };
    // SUPPORTED_MODEL is a run of parenthesised names, and a model matches only a whole one, case
    // included, so M1 matches "(M1)(M12)" but M and M2 do not. The empty model reports true once
    // any design is loaded.
    const Case cases[] = {{"M1", true}, {"M12", true}, {"M", false}, {"M2", false}, {"m1", false}, {"", true}};
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.ZhasDesignForModel(c.model), c.found) << c.model;

    const auto forM12 = catalogue.ZgetDesignsForModel("M12");
    ASSERT_EQ(forM12.size(), 2);
    // Ids follow the order of designs in the list. A file path is the DSPDesignTemplate subfolder
    // plus the listed name.
    EXPECT_EQ(forM12[0].id, 0);
    EXPECT_EQ(forM12[1].id, 1);
    EXPECT_EQ(forM12[1].designFilePath, folder.zchild("DSPDesignTemplate/b.xml").getFullPathName());
    EXPECT_EQ(catalogue.ZgetDesignsForModel("M").size(), 0);
}

TEST(ZDSPDesignInfo, MissingPictureShowsThePlaceholderUntilTheFileArrives)
{
    ZCatalogueFolder folder;
    folder.zwrite("DSPDesignTemplate/a.xml", "<KORVEL/>");
    folder.zwrite("DSPTemplateList.xml", designList(design("Hall (M1)", "(M1)", "a.xml", "a.png")));
    ZDSPDesignInfo catalogue;
    catalogue.ZloadDesignListFromFile();
    auto entries = catalogue.ZgetDesignsForModel("M1");
    ASSERT_EQ(entries.size(), 1);
    ZDSPDesignEntry entry = entries[0];
    EXPECT_FALSE(entry.downloaded);
    EXPECT_FALSE(entry.imageLoaded);
    ASSERT_TRUE(entry.image.isValid());
    // With no picture file, imageLoaded stays false and the image is the placeholder, which is
    // compared here by its size.
    EXPECT_EQ(entry.image.getBounds(), placeholder().getBounds());

    const juce::MemoryBlock png = pngOf(40, 30);
    ASSERT_TRUE(folder.zchild("DSPDesignTemplate/a.png").replaceWithData(png.getData(), png.getSize()));
    entry.zloadTemplateImage();
    EXPECT_TRUE(entry.imageLoaded);
    EXPECT_EQ(entry.image.getWidth(), 40);

    folder.zchild("DSPDesignTemplate/a.png").deleteFile();
    // Once imageLoaded is set, later calls keep the image even after the file is gone.
    entry.zloadTemplateImage(); // loaded once: kept
    EXPECT_EQ(entry.image.getWidth(), 40);

    catalogue.ZloadDesignListFromFile();
    // Reloading rebuilds the entries from disk, so once the picture is deleted the design no
    // longer counts as downloaded.
    EXPECT_FALSE(catalogue.ZgetDesignsForModel("M1")[0].downloaded);
}

TEST(ZDSPDesignInfo, PictureFileWithoutAPictureCountsAsLoaded)
{
    ZCatalogueFolder folder;
    ZDSPDesignEntry entry;
    entry.imageFilePath = folder.zwrite("junk.png", "not a picture").getFullPathName();
    // A file that exists but does not decode still sets imageLoaded, with an invalid image. An
    // entry with no path stays unloaded but keeps a valid placeholder.
    entry.zloadTemplateImage();
    EXPECT_TRUE(entry.imageLoaded);
    EXPECT_FALSE(entry.image.isValid());

    ZDSPDesignEntry noPath;
    noPath.zloadTemplateImage();
    EXPECT_FALSE(noPath.imageLoaded);
    EXPECT_TRUE(noPath.image.isValid());
}

TEST(ZDSPDesignInfo, DownloadedWhenDesignAndPictureExist)
{
    ZCatalogueFolder folder;
    folder.zwrite("DSPDesignTemplate/a.xml", "<KORVEL/>");
    const juce::MemoryBlock png = pngOf(8, 8);
    folder.zchild("DSPDesignTemplate/a.png").replaceWithData(png.getData(), png.getSize());
    folder.zwrite("DSPTemplateList.xml",
                  designList(design("Hall (M1)", "(M1)", "a.xml", "a.png") + design("Bar (M1)", "(M1)", "a.xml", "")));
    ZDSPDesignInfo catalogue;
    catalogue.ZloadDesignListFromFile();
    const auto entries = catalogue.ZgetDesignsForModel("M1");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].downloaded);
    EXPECT_TRUE(entries[0].imageLoaded);
    // The second entry shares the design file but names no picture.
    EXPECT_FALSE(entries[1].downloaded); // no picture named
}

// File names in a downloaded list must stay inside the template folder.
TEST(ZDSPDesignInfo, FileNamesWithPathsAreRefused)
{
    ZCatalogueFolder folder;
    folder.zwrite("DSPTemplateList.xml", designList(design("Evil (M1)", "(M1)", "../Settings.xml", "a.png") +
                                                    design("Deep (M1)", "(M1)", "sub/a.xml", "a.png") +
                                                    design("Back (M1)", "(M1)", "a.xml", "..\\a.png") +
                                                    design("Win (M1)", "(M1)", "a.xml", "c:\\x\\a.png") +
                                                    design("Fine (M1)", "(M1)", "a..b.xml", "a.png")));
    ZDSPDesignInfo catalogue;
    catalogue.ZloadDesignListFromFile();
    const auto entries = catalogue.ZgetDesignsForModel("M1");
    // All five entries are absent, the a..b.xml one included. A forward slash, a backslash and a
    // parent folder are each logged by name.
    ASSERT_EQ(entries.size(), 0);
    const juce::String log = folder.zlog();
    EXPECT_TRUE(log.contains("ZDSPDesignInfo::ZloadDesignListFromFile: File name refused: ../Settings.xml"));
    EXPECT_TRUE(log.contains("ZDSPDesignInfo::ZloadDesignListFromFile: File name refused: sub/a.xml"));
    EXPECT_TRUE(log.contains("ZDSPDesignInfo::ZloadDesignListFromFile: File name refused: ..\\a.png"));
}

TEST(ZDSPDesignInfo, CopiesHandedOutOutliveAReload)
{
    ZCatalogueFolder folder;
    folder.zwrite("DSPTemplateList.xml", designList(design("Hall (M1)", "(M1)", "a.xml", "a.png")));
    ZDSPDesignInfo catalogue;
    catalogue.ZloadDesignListFromFile();
    auto copy = catalogue.ZgetDesignsForModel("M1");
    // getReference changes only the copy. Deleting the list and reloading empties the catalogue
    // but leaves the copy intact.
    copy.getReference(0).name = "changed";
    folder.zchild("DSPTemplateList.xml").deleteFile();
    catalogue.ZloadDesignListFromFile();
    ASSERT_EQ(copy.size(), 1);
    EXPECT_EQ(copy[0].name, "changed");
    EXPECT_FALSE(catalogue.ZhasDesignForModel(""));
    EXPECT_EQ(&zgetDesignCatalogue(), &zgetDesignCatalogue());
}
