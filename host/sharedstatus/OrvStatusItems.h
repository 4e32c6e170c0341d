#pragma once
// The host's numbered status items, in the shared block "ORVANTIS_STATUS_ITEMS": integers and reals
// numbered 1 to 128 and texts numbered 1 to 64 (255 characters each), three separate number ranges
// (integer 2 and real 2 are different items). Any process of the session may write them; every item
// reads as 0, 0.0 or empty until written. Items the module reads: integers 2 (error state word),
// 3 (not-ready state word), 21 (operate lamp colour index); real 1 (acquisition retention time);
// texts 54 (not-ready description), 55 (error description).

#include "host/sharedstatus/CShareMem.h"

class OrvStatusItems {
public:
    static constexpr const char* BlockName = "ORVANTIS_STATUS_ITEMS";
    static constexpr int IntegerCount = 128;
    static constexpr int FloatCount = 128;
    static constexpr int StringCount = 64;
    static constexpr int StringSize = 256;

    enum Item : int {
        RetentionTime = 1,  // real
        ErrorState = 2,     // integer
        NotReadyState = 3,  // integer
        OperateColour = 21, // integer
        NotReadyText = 54,  // text
        ErrorText = 55,     // text
    };

    explicit OrvStatusItems(CShareMem::Access access = CShareMem::Access::Read);

    BOOL GetInt(int item, int& value) { return m_block.GetValue(IntegerKey(item), value); }
    BOOL GetFloat(int item, float& value) { return m_block.GetValue(FloatKey(item), value); }
    BOOL GetString(int item, char* buffer, int size) {
        return m_block.GetValue(StringKey(item), buffer, size);
    }

    // Writer only.
    BOOL SetInt(int item, int value) { return m_block.SetValue(IntegerKey(item), value); }
    BOOL SetFloat(int item, float value) { return m_block.SetValue(FloatKey(item), value); }
    BOOL SetString(int item, LPCTSTR text) { return m_block.SetValue(StringKey(item), text); }
    // Writer only: removes the block for every process of the session.
    BOOL Remove() { return m_block.Remove(); }

    const std::string& LastError() const { return m_block.LastError(); }

private:
    // Each range gets its own item numbers in the block; numbers out of range map to no item.
    static int IntegerKey(int item) { return InRange(item, IntegerCount) ? item : 0; }
    static int FloatKey(int item) { return InRange(item, FloatCount) ? FloatBase + item : 0; }
    static int StringKey(int item) { return InRange(item, StringCount) ? StringBase + item : 0; }
    static bool InRange(int item, int count) { return item >= 1 && item <= count; }

    static constexpr int FloatBase = 1000;
    static constexpr int StringBase = 2000;

    CShareMem m_block;
};
