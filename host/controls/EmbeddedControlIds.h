#pragma once
// Class identifiers under which the host's embedded controls are registered. A dialog template names
// them as the class of a CONTROL statement, written out there as the same text (resource scripts
// take only numeric constants from headers).

inline constexpr const char* INDICATOR_LAMP_CLASS_ID = "{9F9D62F4-6526-11CF-AB7B-00AA006A97D3}";
inline constexpr const char* EXTENDED_STATIC_TEXT_CLASS_ID = "{4439D154-E9FC-11CF-B526-00AA006A97D3}";
