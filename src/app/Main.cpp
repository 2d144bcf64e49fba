/*
 * Starts the program with QuentaApplication as its application object.
 */
#include "app/QuentaApplication.h"

START_JUCE_APPLICATION(QuentaApplication)
