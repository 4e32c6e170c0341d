#pragma once
// One integer, one real and one text item of the host's status items, with the values they hold.

#include "host/sharedstatus/OrvStatus.h"

#include <gtest/gtest.h>

struct OrvStatusValues {
    int integerItem = 0;
    int integer = 0;
    int realItem = 0;
    float real = 0.0f;
    int textItem = 0;
    const char* text = "";
};

inline void SetOrvStatus(const OrvStatusValues& values) {
    ASSERT_TRUE(OrvStatusSetInt(values.integerItem, values.integer));
    ASSERT_TRUE(OrvStatusSetFloat(values.realItem, values.real));
    ASSERT_TRUE(OrvStatusSetString(values.textItem, values.text));
}

// Reads the three items back and expects the values.
inline void ExpectOrvStatus(const OrvStatusValues& expected) {
    int integer = 0;
    float real = 0.0f;
    char text[256] = {};
    EXPECT_TRUE(OrvStatusGetInt(expected.integerItem, &integer));
    EXPECT_TRUE(OrvStatusGetFloat(expected.realItem, &real));
    EXPECT_TRUE(OrvStatusGetString(expected.textItem, text, sizeof text));
    EXPECT_EQ(integer, expected.integer);
    EXPECT_EQ(real, expected.real);
    EXPECT_STREQ(text, expected.text);
}
