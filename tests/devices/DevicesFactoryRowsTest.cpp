#include "DevicesTestSupport.h"

#include "model/ZObjectFactory.h"

#include <gtest/gtest.h>

// Every row of the landed factory table whose class this library builds: each id is buildable,
// builds that class, and names the table's view object id.
TEST(DevicesFactoryRowsTest, TheTableWalkBuildsThisLibrarysClassesWithTheirViewIds)
{
    zregisterDevicesTestRows();
    int walked = 0;
    for (const auto& row : zreadFactoryGoldenRows())
    {
        const auto& className = row.cells[1];
        if (!className.startsWith("ZSystem"))
            continue;
        const int viewID = row.cells[2] == "none" ? zNoObjectID : row.cells[2].getIntValue();
        for (const auto& range : row.ranges)
        {
            for (int id = range.first; id <= range.last; ++id)
            {
                ZObjectFactoryRow found;
                ASSERT_TRUE(zfindObjectFactoryRow(id, found)) << id;
                EXPECT_EQ(found.className, className) << id;
                EXPECT_EQ(found.viewObjectID, viewID) << id;
                std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(id, nullptr));
                ASSERT_NE(object, nullptr) << id;
                ++walked;
            }
        }
    }
    EXPECT_EQ(walked, 97); // 13 points, 13 cables, 71 component ids
}
