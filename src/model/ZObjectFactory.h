#pragma once

#include "model/ZBaseObject.h"

#include <initializer_list>

// The table behind ZBaseObject::ZcreateObject: object ids and ranges of object ids mapped to a
// creator, the view object id of the new object and the registries a new container gets.
//
// Each library adds the rows of its own classes from a registration function of its own
// (zregister...ObjectFactoryRows), which the program calls once at start-up. Explicit calls rather
// than static registrar objects: a static library only contributes the object files something
// refers to, so a registrar that nothing names would be silently left out of the program. The rows
// of this library, the ids that are not implemented and the refused ids are always present.

using ZObjectCreator = ZBaseObject* (*)(const ZObjectSource& source);

struct ZObjectIDRange
{
    int first;
    int last;
};

struct ZObjectFactoryRow
{
    juce::String className; // the class the creator builds, for the log and for checks
    ZObjectCreator creator = nullptr;
    int viewObjectID = zNoObjectID; // zNoObjectID: no on-screen twin
    bool ownNames = false;          // a new container gets its own name registry
    bool ownIds = false;            // and its own 32-bit id allocator
};

// Creators for the two kinds of constructor.
template <typename ObjectClass> ZBaseObject* zcreateObjectWithoutSource(const ZObjectSource&)
{
    return new ObjectClass();
}

template <typename ObjectClass> ZBaseObject* zcreateObjectFromSource(const ZObjectSource& source)
{
    return new ObjectClass(source);
}

// Adds one row for the given ids and ranges. Refused (false, logged) when the row has no creator,
// a range is empty or an id already has a row: every id maps to exactly one row.
bool zaddObjectFactoryRow(std::initializer_list<ZObjectIDRange> ids, const ZObjectFactoryRow& row);

// How the factory treats an object id.
enum class ZObjectIDKind
{
    buildable,      // a registered row
    notImplemented, // named by the table but never built
    refused,        // processor objects, never built as design objects
    unknown         // no row (also rows whose library has not registered them)
};

ZObjectIDKind zclassifyObjectID(int objectID);

// A copy of the row of a buildable id; false for any other id.
bool zfindObjectFactoryRow(int objectID, ZObjectFactoryRow& row);

// The rows of this library's own classes; called by the factory itself.
void zregisterModelObjectFactoryRows();
