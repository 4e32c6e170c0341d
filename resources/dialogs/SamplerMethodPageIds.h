/*
 * Gives numeric names to the controls of three separate dialogs, so that page code and dialog
 * templates agree on them. A value is unique within its own group but not across the groups, so an
 * id means something only together with the dialog it is looked up in.
 */
#pragma once
// Control ids of the autosampler's method pages and the pump's chart recording page
// (SamplerMethodPages.rc).

// ---- Sampler initial conditions ----
inline constexpr unsigned int IDC_SAMPLER_DRAW_HEIGHT = 3000;
inline constexpr unsigned int IDC_SAMPLER_DRAW_SPEED = 3004;
inline constexpr unsigned int IDC_SAMPLER_INJECTION_TYPE = 3071;
inline constexpr unsigned int IDC_SAMPLER_FLUSH_VOLUME = 3051;
inline constexpr unsigned int IDC_SAMPLER_WASH_VOLUME = 3052;
inline constexpr unsigned int IDC_SAMPLER_SAMPLE_TEMPERATURE = 3075;
inline constexpr unsigned int IDC_SAMPLER_TEMPERATURE_LIMIT = 3049;
inline constexpr unsigned int IDC_SAMPLER_HEAD_SPACE_PRESSURE = 3095;
inline constexpr unsigned int IDC_SAMPLER_AIR_SPACE_SEGMENT = 3096;
inline constexpr unsigned int IDC_SAMPLER_HIGH_EFFICIENCY_MODE = 3097;

// ---- Mix method ----
inline constexpr unsigned int IDC_MIX_DELAY = 3100;
inline constexpr unsigned int IDC_MIX_CYCLES = 3048;
// 3049 is also IDC_SAMPLER_TEMPERATURE_LIMIT; 3051 and 3052 below recur among the sampler's ids
// too.
inline constexpr unsigned int IDC_MIX_REAGENT_A_POSITION = 3049;
inline constexpr unsigned int IDC_MIX_REAGENT_A_VOLUME = 3051;
inline constexpr unsigned int IDC_MIX_REAGENT_B_POSITION = 3052;
inline constexpr unsigned int IDC_MIX_REAGENT_B_VOLUME = 3053;

// ---- Chart recording ----
inline constexpr unsigned int IDC_CHART_OUTPUT_1 = 3094;
// Same value as IDC_SAMPLER_HEAD_SPACE_PRESSURE.
inline constexpr unsigned int IDC_CHART_OUTPUT_2 = 3095;
