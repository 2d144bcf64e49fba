#include "app/Zerazav.h"

Zerazav::Zerazav()
{
    setSize(800, 600);
}

Zerazav::~Zerazav() = default;

bool Zerazav::zprepareShutdown()
{
    // Nothing can be open yet, so the shut-down may always go on. Cover the component while the
    // main window completes the quit.
    shutdownLabel = std::make_unique<juce::Label>("Shutdown", juce::String());
    shutdownLabel->setColour(juce::Label::backgroundColourId, juce::Colour(0x99000000));
    shutdownLabel->setColour(juce::Label::textColourId, juce::Colour(0xffffffff));
    shutdownLabel->setFont(juce::Font(30.0f));
    shutdownLabel->setJustificationType(juce::Justification::centred);
    shutdownLabel->setText("Shutting down application... ", juce::dontSendNotification);
    shutdownLabel->setBounds(0, 0, getWidth(), getHeight());
    addAndMakeVisible(*shutdownLabel);
    return true;
}

void Zerazav::resized()
{
    if (shutdownLabel != nullptr)
        shutdownLabel->setBounds(getLocalBounds());
}
