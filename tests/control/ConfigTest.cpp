#include "sdk/SdkTest.h"
using ConfigTest = test::SdkTest;
TEST_F(ConfigTest, ReadsAndWritesARecord) {
    VEXO_NET_DVR_VILOST record;
    uint32_t filled = 0;
    ASSERT_EQ(U7_NET_DVR_GetDVRConfig(user, 310, 5, &record, sizeof record, &filled), 1U);
    EXPECT_EQ(filled, 236U);
    EXPECT_EQ(recorder.journal().await(16497).number("CH"), 4);
    ASSERT_EQ(U7_NET_DVR_SetDVRConfig(user, 510, 5, &record, sizeof record), 1U);
    EXPECT_EQ(recorder.journal().await(0x416C).number("CH"), 4);
    test::roundTrip(user);
}
