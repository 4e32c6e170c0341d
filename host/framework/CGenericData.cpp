/*
 * Defines the base data object, whose Print and Serialize do nothing until a derived class
 * overrides them.
 */
#include "host/framework/CGenericData.h"

const CRuntimeClass CGenericData::runtimeClass = RuntimeClassFor<CGenericData, CObject>("CGenericData");

CGenericData::CGenericData(LPCTSTR dataTypeName)
    : m_strDataTypeName(dataTypeName) {}

void CGenericData::Print(CGenericPrint*) {}

void CGenericData::Serialize(CArchiveS&) {}
