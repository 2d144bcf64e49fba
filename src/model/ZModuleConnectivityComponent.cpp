/*
 * Rebuilds a module's input and output points whenever its counts change, and loads, saves, clones
 * and edits those counts. A rebuild walks the definition's layout in a fixed order (group,
 * repetition, kind, direction, number) or, in per-type mode, the user counts of each kind, and
 * hands each place to LayoutBuilder. The builder reuses the old point that held the same place, or
 * the one at the same position when places are not known, and creates a point otherwise. After
 * swapping in the new sets it deletes the old points that no place took. Setting a count property
 * stores the count and starts a rebuild at once.
 */
#include "model/ZModuleConnectivityComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/core/ZConnectivityObjectDefinition.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZIO.h"

#include <map>
#include <tuple>

namespace
{
const char* const rebuildCaller = "ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition";

// The place of a point in a module's layout: group, repetition, kind, direction and its number
// among the points of those four.
using PointPlace = std::tuple<int, int, int, int, int>;

// Numbers the points of a set by place, in set order.
std::map<PointPlace, ZIO*> placesOf(const juce::Array<ZIO*>& points)
{
    // Counters run per (group, repetition, kind, direction), so two kind-3 inputs of group 0,
    // repetition 0 get numbers 0 and 1 in set order; null entries take no number.
    std::map<PointPlace, ZIO*> places;
    std::map<std::tuple<int, int, int, int>, int> counters;
    for (auto* point : points)
    {
        if (point == nullptr)
            continue;
        const auto group = std::make_tuple(point->ZgetPointGroup(), point->ZgetGroupInstance(), point->ZgetPointKind(),
                                           point->ZgetDirection());
        const int number = counters[group]++;
        places[std::tuple_cat(group, std::make_tuple(number))] = point;
    }
    return places;
}

// Builds the new sets of a rebuild: each place takes the old point that held it, or a new one.
class LayoutBuilder
{
public:
    // oldInputs and oldOutputs are the component's live arrays and are changed in place: takeOld
    // nulls their slots as points are taken, and finish clears them.
    LayoutBuilder(ZConnectivityComponent& owner, juce::Array<ZIO*>& oldInputs, juce::Array<ZIO*>& oldOutputs,
                  int oldInputCount, int oldOutputCount, bool byPlace)
        : component(owner), byPlace(byPlace)
    {
        // The place map is built only when matching by place; when matching by position it stays
        // empty and takeOld reads the old array instead.
        sets[0] = {&oldInputs, oldInputCount, {}, byPlace ? placesOf(oldInputs) : std::map<PointPlace, ZIO*>()};
        sets[1] = {&oldOutputs, oldOutputCount, {}, byPlace ? placesOf(oldOutputs) : std::map<PointPlace, ZIO*>()};
    }

    // Places one point of kind t and direction d; in-out points go with the inputs.
    void place(int group, int repetition, int kind, int direction, int number, const juce::String& label)
    {
        auto& set = sets[direction == ZIO::outputDirection ? 1 : 0];
        // The point's index is its position in the new set, so in-out points are numbered among
        // the inputs.
        const int position = set.points.size();
        // Once a set reaches maximumPoints every further point for it is dropped; full keeps the
        // warning to one per set for this builder.
        if (position >= ZConnectivityComponent::maximumPoints)
        {
            if (!set.full)
                zwriteSystemLog(ZLOG_WARNING, juce::String(rebuildCaller) + ": More than " +
                                                  juce::String(ZConnectivityComponent::maximumPoints) +
                                                  (direction == ZIO::outputDirection ? " output" : " input") +
                                                  " points. Skipping the rest!");
            set.full = true;
            return;
        }

        ZIO* point = takeOld(set, position, {group, repetition, kind, direction, number});
        if (point == nullptr)
        {
            // A fresh point gets its direction here; a reused one already has it, because takeOld
            // only returns points of the same direction.
            point = dynamic_cast<ZIO*>(ZBaseObject::ZcreateObject(280000 + kind, &component));
            if (point == nullptr)
                return; // the next point takes the place
            point->ZsetDirection(direction);
        }
        // A point matched by position learns its place, so later changes can match it by place.
        point->ZsetPointGroup(group);
        point->ZsetGroupInstance(repetition);
        point->ZsetBaseLabel(label);
        // Index and label are set on reused points too, since their position and repetition suffix
        // may have moved.
        point->ZsetIndex(position);
        set.points.add(point);
    }

    // Hands the new sets over, then deletes the old points that found no place (so their wires are
    // let go of while the component already shows its new layout).
    void finish(juce::Array<ZIO*>& inputs, juce::Array<ZIO*>& outputs)
    {
        // Points taken by takeOld are null by now, so only unplaced old points are gathered.
        juce::Array<ZIO*> leftovers;
        for (auto& set : sets)
        {
            for (auto* left : *set.old)
                if (left != nullptr)
                    leftovers.add(left);
            // Clearing without deleting is needed because the caller passes the same arrays as
            // inputs and outputs; the swap below then fills them with the new sets.
            set.old->clearQuick();
        }
        inputs.swapWith(sets[0].points);
        outputs.swapWith(sets[1].points);
        for (auto* left : leftovers)
            ZConnectivityComponent::zremoveOldLayoutPoint(left, rebuildCaller);
    }

private:
    struct Set
    {
        juce::Array<ZIO*>* old;
        int oldCount;
        juce::Array<ZIO*> points;
        std::map<PointPlace, ZIO*> places;
        bool full = false;
    };

    // Returns the old point for a place, or null. By place it looks up the exact place; by
    // position it takes the old point at that index only when it lies within both the old count
    // and the array, and has the same kind and direction.
    ZIO* takeOld(Set& set, int position, const PointPlace& place)
    {
        ZIO* found = nullptr;
        if (byPlace)
        {
            const auto it = set.places.find(place);
            if (it != set.places.end())
                found = it->second;
        }
        else if (position < set.oldCount && position < set.old->size())
        {
            auto* candidate = set.old->getUnchecked(position);
            if (candidate != nullptr && candidate->ZgetPointKind() == std::get<2>(place) &&
                candidate->ZgetDirection() == std::get<3>(place))
                found = candidate;
        }
        if (found != nullptr)
        {
            // A found point is nulled in the old array and its place erased, so it cannot be
            // handed out twice and finish will not delete it; a point no longer in the old array
            // is not reused.
            const int at = set.old->indexOf(found);
            if (at < 0)
                return nullptr;
            set.old->set(at, nullptr);
            set.places.erase(place);
        }
        return found;
    }

    ZConnectivityComponent& component;
    bool byPlace;
    Set sets[2];
};
} // namespace

void ZModuleConnectivityComponent::ZobjectInitialize()
{
    // All 21 kinds are zeroed, not only perTypeKinds, and per-type mode is switched off.
    for (int t = 0; t < 21; ++t)
        userInputs[t] = userOutputs[t] = 0;
    perTypeCounts = false;
    ZConnectivityComponent::ZobjectInitialize();
    // Without a connectivity definition numInputs and numOutputs keep their values; with one each
    // takes the first entry of its choice list, or 0 when the list is empty.
    if (const auto* connectivity = dynamic_cast<const ZConnectivityObjectDefinition*>(definition))
    {
        numInputs = connectivity->ZgetInputChoices().isEmpty() ? 0 : connectivity->ZgetInputChoices()[0];
        numOutputs = connectivity->ZgetOutputChoices().isEmpty() ? 0 : connectivity->ZgetOutputChoices()[0];
    }
}

void ZModuleConnectivityComponent::zsetUserCounts(int kind, int inputs, int outputs)
{
    // Kinds outside 0 to 20 are ignored without a log entry.
    if (kind < 0 || kind >= 21)
        return;
    userInputs[kind] = inputs;
    userOutputs[kind] = outputs;
}

void ZModuleConnectivityComponent::ZobjectClone(ZBaseObject* target, int option)
{
    if (auto* module =
            zcloneTargetAs<ZModuleConnectivityComponent>(target, "ZModuleConnectivityComponent::ZobjectClone"))
    {
        module->numInputs = numInputs;
        module->numOutputs = numOutputs;
        // Only perTypeKinds are copied, and only in per-type mode; the target's other user counts
        // stay as they were.
        if (perTypeCounts)
            for (int t : perTypeKinds)
            {
                module->userInputs[t] = userInputs[t];
                module->userOutputs[t] = userOutputs[t];
            }
        module->perTypeCounts = perTypeCounts;
    }
    // Last, so the target's points follow the counts just copied.
    ZConnectivityComponent::ZobjectClone(target, option);
}

bool ZModuleConnectivityComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZConnectivityComponent::ZloadXMLAttribute(element))
        return false;
    // Missing count attributes load as 0, which matches the save leaving zero counts out.
    numInputs = element.getIntAttribute(ZModelXml::NUM_IN.name, 0);
    numOutputs = element.getIntAttribute(ZModelXml::NUM_OUT.name, 0);
    // The per-type attributes are read only when perTypeCounts is already set as this runs; this
    // method never sets it. Each attribute is named by its prefix plus the kind number.
    if (perTypeCounts)
    {
        for (int t : perTypeKinds)
        {
            userInputs[t] = element.getIntAttribute(ZModelXml::USER_INPUTS_PREFIX + juce::String(t), 0);
            userOutputs[t] = element.getIntAttribute(ZModelXml::USER_OUTPUTS_PREFIX + juce::String(t), 0);
        }
    }
    return true;
}

bool ZModuleConnectivityComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZConnectivityComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // A zero count writes no attribute, and load reads the missing attribute back as 0.
    if (numInputs != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NUM_IN, numInputs))
        return false;
    if (numOutputs != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NUM_OUT, numOutputs))
        return false;
    if (!perTypeCounts)
        return true;
    for (int t : perTypeKinds)
    {
        // User counts of 0 or below are not written and load back as 0.
        if (userInputs[t] > 0 &&
            !zwriteXMLText(stream, " " + juce::String(ZModelXml::USER_INPUTS_PREFIX) + juce::String(t) + "=\"" +
                                       juce::String(userInputs[t]) + "\""))
            return false;
        if (userOutputs[t] > 0 &&
            !zwriteXMLText(stream, " " + juce::String(ZModelXml::USER_OUTPUTS_PREFIX) + juce::String(t) + "=\"" +
                                       juce::String(userOutputs[t]) + "\""))
            return false;
    }
    return true;
}

bool ZModuleConnectivityComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    // Counts are read-only unless both permissions are given and the component is editable.
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    if (!ZConnectivityComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // In per-type mode the two count properties are left as the base filled them.
    if (perTypeCounts)
        return true;
    if (const auto* connectivity = dynamic_cast<const ZConnectivityObjectDefinition*>(definition))
    {
        // The count properties are narrowed through ZkeepCommonChoices against the definition's
        // input and output choice texts and values.
        table.ZgetProperty(inputCountProperty)
            .ZkeepCommonChoices(connectivity->ZgetInputChoiceTexts(), connectivity->ZgetInputChoices());
        table.ZgetProperty(outputCountProperty)
            .ZkeepCommonChoices(connectivity->ZgetOutputChoiceTexts(), connectivity->ZgetOutputChoices());
    }
    table.ZsetProperty(inputCountProperty, readOnly, numInputs);
    table.ZsetProperty(outputCountProperty, readOnly, numOutputs);
    return true;
}

bool ZModuleConnectivityComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // The base gets each property first; only when it does not take it are the two count
    // properties handled here, and any other number returns false.
    if (ZConnectivityComponent::ZsetObjectProperty(propertyNumber, table))
        return true;
    if (propertyNumber != inputCountProperty && propertyNumber != outputCountProperty)
        return false;

    // The value is cast to int and stored in numInputs or numOutputs through the conditional, then
    // the points are rebuilt and the component is marked changed.
    const int count = static_cast<int>(table.ZgetProperty(propertyNumber).ZgetValue());
    (propertyNumber == inputCountProperty ? numInputs : numOutputs) = count;
    ZreConstructIOPointsFromDefinition();
    ZmarkChanged(true);
    return true;
}

bool ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition()
{
    const auto* connectivity = dynamic_cast<const ZConnectivityObjectDefinition*>(definition);
    if (connectivity == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(rebuildCaller) + ": no defintion found!");
        return false;
    }

    // Points are matched by their place in the layout, which they carry as group and repetition.
    // Points of files that never wrote their group can only be matched by position; such a file
    // is read with the layout it was written with.
    bool placesKnown = perTypeCounts;
    // Any point that already carries a non-zero group or repetition shows that places were
    // written, so the whole component is matched by place.
    for (auto* points : {&inputPoints, &outputPoints})
        for (auto* point : *points)
            if (point != nullptr && (point->ZgetPointGroup() != 0 || point->ZgetGroupInstance() != 0))
                placesKnown = true;
    if (!placesKnown && !connectivity->ZisGroupUsed(1) && !connectivity->ZisGroupUsed(2))
        placesKnown = true; // every point is of group 0: place and position agree

    // Position matching is bounded by numInputPoints and numOutputPoints as well as by the array
    // sizes.
    LayoutBuilder builder(*this, inputPoints, outputPoints, numInputPoints, numOutputPoints, placesKnown);

    // Per-type mode places every point in group 0, repetition 0: each kind's inputs, then its
    // outputs, numbered from 0 per kind and direction.
    if (perTypeCounts)
    {
        for (int t : perTypeKinds)
        {
            for (int i = 0; i < userInputs[t]; ++i)
                builder.place(0, 0, t, ZIO::inputDirection, i, {});
            for (int i = 0; i < userOutputs[t]; ++i)
                builder.place(0, 0, t, ZIO::outputDirection, i, {});
        }
    }
    else
    {
        int inputsSoFar = 0;
        int outputsSoFar = 0;
        for (int g = 0; g < ZConnectivityObjectDefinition::groupCount; ++g)
        {
            // Group 1 repeats numInputs times and group 2 numOutputs times; every other group is
            // laid out once. A group the definition does not use places nothing, however large its
            // count.
            const int repeat = g == 1 ? numInputs : g == 2 ? numOutputs : 1;
            for (int r = 0; r < repeat && connectivity->ZisGroupUsed(g); ++r)
            {
                for (int t = 0; t < ZConnectivityObjectDefinition::kindCount; ++t)
                {
                    if (!connectivity->ZisKindUsed(t))
                        continue;
                    // Within a kind, inputs come first, then in-out points, then outputs, so
                    // in-out points follow the inputs in the input set.
                    for (int d : {ZIO::inputDirection, ZIO::inOutDirection, ZIO::outputDirection})
                    {
                        const int count = connectivity->getDimensionCount(g, t, d);
                        for (int i = 0; i < count; ++i)
                        {
                            juce::String label = connectivity->getPointLabel(g, t, d, i);
                            // Only repeated groups number their labels: with numInputs 3, a group
                            // 1 label gets 1, 2 and 3 appended after a space, while numInputs 1
                            // leaves it bare.
                            if (repeat >= 2)
                                label << " " << (r + 1);
                            builder.place(g, r, t, d, i, label);
                            // In-out points count as inputs, as in the builder. The counters
                            // include points the builder drops, which is why the offsets below are
                            // capped.
                            ++(d == ZIO::outputDirection ? outputsSoFar : inputsSoFar);
                        }
                    }
                }
            }
            // The offsets record how many inputs and outputs group 0 laid out: for example, group
            // 0 with two inputs, one in-out point and one output gives inputOffset 3 and
            // outputOffset 1.
            if (g == 0)
            {
                inputOffset = juce::jmin(inputsSoFar, maximumPoints);
                outputOffset = juce::jmin(outputsSoFar, maximumPoints);
                channelOffsetsApplied = true;
            }
        }
    }

    builder.finish(inputPoints, outputPoints);
    // The counts follow the new sets, which hold fewer points than the layout asked for when
    // points were dropped at the cap or could not be created; the channels are then numbered from
    // these counts.
    numInputPoints = inputPoints.size();
    numOutputPoints = outputPoints.size();
    znumberDanteChannels(numInputPoints, numOutputPoints);
    return true;
}
