#pragma once

#include "foundation/catalogues/ZDSPDesignEntry.h"

// The catalogue of design templates offered for download, read from the downloaded list
// "DSPTemplateList.xml" in the data folder. One process-wide instance, guarded by its own lock;
// lookups hand out copies, so nothing handed out changes under a caller when a reload runs on the
// version checker's thread.
class ZDSPDesignInfo
{
public:
    ZDSPDesignInfo();
    ~ZDSPDesignInfo();

    // Empties the catalogue and reads the list from the data folder; a missing or unreadable list
    // is logged and leaves the catalogue empty. Always true.
    bool ZloadDesignListFromFile();
    void ZclearDesignList();

    // Whether a template's name names the model in parentheses; with an empty model, whether any
    // template exists.
    bool ZhasDesignForModel(const juce::String& model) const;
    // Copies of the templates whose supported models name the model in parentheses (every template
    // for an empty model), in catalogue order.
    juce::Array<ZDSPDesignEntry> ZgetDesignsForModel(const juce::String& model) const;
    // The DESIGN_TEMPLATE_VERSION of the last list read.
    juce::String ZgetListVersion() const;

    ZDSPDesignInfo(const ZDSPDesignInfo&) = delete;
    ZDSPDesignInfo& operator=(const ZDSPDesignInfo&) = delete;

private:
    juce::CriticalSection lock;
    juce::OwnedArray<ZDSPDesignEntry> entries;
    juce::String listVersion;
};

// The process-wide design-template catalogue.
ZDSPDesignInfo& zgetDesignCatalogue();
