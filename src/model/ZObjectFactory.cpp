/*
 * Maps object ids to how the factory treats them and, for buildable ids, to a row holding a
 * creator. One lazily built table keeps non-overlapping id ranges sorted by their first id. Its
 * constructor seeds the not-implemented and refused ranges, and the first lookup through
 * factoryTable registers this library's rows. ZcreateObject classifies an id, copies its row out
 * under a shared lock, builds the object, then sets its id, parent, view id and registries in a
 * fixed order.
 */
#include "model/ZObjectFactory.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ZContainerServices.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace
{
// Ids the table names but never builds.
constexpr ZObjectIDRange notImplementedIDs[] = {
    {0, 0},           {120000, 120000}, {130000, 130000}, {130002, 130002}, {130006, 130006},   {130011, 130011},
    {130018, 130018}, {220016, 220016}, {230001, 230001}, {230002, 230002}, {240000, 240040},   {243000, 243020},
    {245000, 245000}, {245001, 245001}, {245010, 245010}, {310000, 310000}, {2000000, 3999999},
};

// Processor objects belong to device definitions and are never design objects.
constexpr ZObjectIDRange refusedIDs[] = {{610000, 610019}};

struct TableEntry
{
    ZObjectIDRange range;
    ZObjectIDKind kind;
    int rowIndex; // into the rows, for buildable entries
};

class ObjectFactoryTable
{
public:
    static ObjectFactoryTable& instance()
    {
        static ObjectFactoryTable table;
        return table;
    }

    bool add(std::initializer_list<ZObjectIDRange> ids, const ZObjectFactoryRow& row)
    {
        // The write lock covers the whole check-and-insert, so two concurrent additions cannot
        // both pass the overlap test for the same id.
        std::unique_lock lock(mutex);
        if (row.creator == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZObjectFactory::zaddObjectFactoryRow: no creator for class " + row.className);
            return false;
        }
        // Every range is checked before anything is stored, so a refused row leaves no partial
        // entries behind.
        for (const auto& range : ids)
        {
            if (range.first > range.last || overlapsLocked(range))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZObjectFactory::zaddObjectFactoryRow: object ID " +
                                                juce::String(range.first) + " to " + juce::String(range.last) +
                                                " cannot take a row of class " + row.className);
                return false;
            }
        }

        rows.push_back(row);
        for (const auto& range : ids)
            insertLocked({range, ZObjectIDKind::buildable, static_cast<int>(rows.size()) - 1});
        return true;
    }

    ZObjectIDKind classify(int objectID, ZObjectFactoryRow* row) const
    {
        std::shared_lock lock(mutex);
        const auto* entry = findLocked(objectID);
        if (entry == nullptr)
            return ZObjectIDKind::unknown;
        // The row is copied while the lock is held, because a later add can reallocate rows and
        // invalidate any reference into them.
        if (row != nullptr && entry->kind == ZObjectIDKind::buildable)
            *row = rows[static_cast<size_t>(entry->rowIndex)];
        return entry->kind;
    }

private:
    ObjectFactoryTable()
    {
        for (const auto& range : notImplementedIDs)
            insertLocked({range, ZObjectIDKind::notImplemented, -1});
        for (const auto& range : refusedIDs)
            insertLocked({range, ZObjectIDKind::refused, -1});
    }

    bool overlapsLocked(const ZObjectIDRange& range) const
    {
        // Closed ranges overlap when each starts no later than the other ends. Example: 5..10 and
        // 10..12 share id 10.
        return std::any_of(entries.begin(), entries.end(),
                           [&](const TableEntry& entry)
                           { return range.first <= entry.range.last && entry.range.first <= range.last; });
    }

    void insertLocked(const TableEntry& entry)
    {
        // Inserting after every entry whose first id is the same or smaller keeps the vector
        // sorted for the binary search in findLocked.
        const auto place = std::upper_bound(entries.begin(), entries.end(), entry.range.first,
                                            [](int id, const TableEntry& e) { return id < e.range.first; });
        entries.insert(place, entry);
    }

    const TableEntry* findLocked(int objectID) const
    {
        // Only the last entry starting at or before the id can hold it. Example: with
        // 120000..120000 and 130000..130000 present, 125000 lands on the first entry but lies past
        // its end, so the result is null and the id is unknown.
        auto after = std::upper_bound(entries.begin(), entries.end(), objectID,
                                      [](int id, const TableEntry& e) { return id < e.range.first; });
        if (after == entries.begin())
            return nullptr;
        const auto& candidate = *(after - 1);
        return objectID <= candidate.range.last ? &candidate : nullptr;
    }

    mutable std::shared_mutex mutex;
    std::vector<TableEntry> entries; // sorted by first id, never overlapping
    std::vector<ZObjectFactoryRow> rows;
};

// The library's own rows join the table the first time anything asks it.
ObjectFactoryTable& factoryTable()
{
    // A function-local static runs the registration exactly once, even when several threads make
    // the first call at the same time.
    static const bool ownRowsRegistered = []
    {
        zregisterModelObjectFactoryRows();
        return true;
    }();
    juce::ignoreUnused(ownRowsRegistered);
    return ObjectFactoryTable::instance();
}

void logNotImplemented(int objectID)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseObject->ZcreateObject: Not Yet Implemented object ID " + juce::String(objectID));
}
} // namespace

// Going through factoryTable here would, when called from zregisterModelObjectFactoryRows during
// the first lookup, re-enter the initialisation of its once-only flag.
bool zaddObjectFactoryRow(std::initializer_list<ZObjectIDRange> ids, const ZObjectFactoryRow& row)
{
    // Registering the library's own rows goes straight to the table; everyone else waits for them.
    return ObjectFactoryTable::instance().add(ids, row);
}

ZObjectIDKind zclassifyObjectID(int objectID)
{
    return factoryTable().classify(objectID, nullptr);
}

bool zfindObjectFactoryRow(int objectID, ZObjectFactoryRow& row)
{
    return factoryTable().classify(objectID, &row) == ZObjectIDKind::buildable;
}

ZBaseObject* ZBaseObject::ZcreateObject(int objectID, ZBaseObject* parent, ZObjectSource source)
{
    ZObjectFactoryRow row;
    switch (factoryTable().classify(objectID, &row))
    {
    case ZObjectIDKind::buildable:
        break;
    case ZObjectIDKind::notImplemented:
        logNotImplemented(objectID);
        return nullptr;
    case ZObjectIDKind::refused:
        zwriteSystemLog(ZLOG_ERROR,
                        "ZBaseObject->ZcreateObject: Should not instantiate DSP Processor Object object ID " +
                            juce::String(objectID));
        logNotImplemented(objectID);
        return nullptr;
    case ZObjectIDKind::unknown:
        zwriteSystemLog(ZLOG_ERROR, "ZBaseObject->ZcreateObject: Unknown object ID " + juce::String(objectID));
        logNotImplemented(objectID);
        return nullptr;
    }

    // The creator runs outside the table lock, on the copied row.
    ZBaseObject* object = row.creator(source);
    if (object == nullptr)
    {
        logNotImplemented(objectID);
        return nullptr;
    }

    // The requested id, not a canonical one of the class: several ids build the same class.
    object->objectID = objectID;
    // Id and parent are in place before ZobjectInitialize runs, and the view id is set after it,
    // so initialisation cannot change the view id.
    object->parent = parent;
    object->ZobjectInitialize();
    object->viewObjectID = row.viewObjectID;

    // Only objects with container services get registries, in the way the row requests.
    if (auto* container = dynamic_cast<ZContainerServices*>(object))
        container->ZenableUniqueRegistries(row.ownNames, row.ownIds);

    return object;
}
