#include "editor/CMirelSamplerInitialConsPage.h"

#include "config/ConfigurationStore.h"
#include "editor/CCorvanMirelViewsData.h"
#include "editor/MethodPartExchange.h"
#include "editor/PageFieldExchange.h"
#include "host/bedlayout/BedLayoutLibrary.h"
#include "host/inlet/VialRange.h"
#include "platform/dialogs/DataExchange.h"
#include "resources/dialogs/SamplerMethodPageIds.h"

#include <cmath>
#include <limits>

namespace {

// The vial range in force before the first live sampler page, put back when the last one goes.
struct SavedVialRange {
    int livePages = 0;
    int low = VialRange::DefaultLow;
    int high = VialRange::DefaultHigh;
};

// The one record shared by all pages of this class, made on first use, so its defaults are in
// place before the first constructor reads it.
SavedVialRange& SavedRange() {
    static SavedVialRange saved;
    return saved;
}

// Whole millimetres, cut towards zero; a value out of the field's range stays so, for the range test
// to refuse. Only what no int holds (not a number, infinite, too large) is limited to the range
// first, so that the conversion is defined.
int WholeDrawHeight(float stored) {
    const double whole = std::trunc(static_cast<double>(stored));
    if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        return static_cast<int>(whole);
    return std::isnan(stored) || stored < 0.0f ? 0 : CMirelSamplerInitialConsPage::maximumDrawHeight;
}

} // namespace

const CRuntimeClass CMirelSamplerInitialConsPage::runtimeClass =
    RuntimeClassFor<CMirelSamplerInitialConsPage, CGenericPropertyPage>("CMirelSamplerInitialConsPage");

CMirelSamplerInitialConsPage::CMirelSamplerInitialConsPage()
    : CGenericPropertyPage(templateName, "AutoSampler") {
    m_bResizeToTab = 0;
    SavedVialRange& saved = SavedRange();
    // Only the change from 0 to 1 saves the range, and it must happen before the page sets its own
    // below. With two pages alive, the second takes the count from 1 to 2 and saves nothing;
    // otherwise it would record the first page's range as the one to restore.
    if (saved.livePages++ == 0)
        GetVialRange(saved.low, saved.high);
    CreateDefaultBedsAndPlates();
    SetVialRange();
}

CMirelSamplerInitialConsPage::~CMirelSamplerInitialConsPage() {
    SavedVialRange& saved = SavedRange();
    // Pages may go in any order: with two alive, the first destruction leaves the count at 1 and
    // the range alone, and the second brings it to 0 and restores the saved limits.
    if (--saved.livePages == 0)
        SetVialRange(saved.low, saved.high);
}

BOOL CMirelSamplerInitialConsPage::OnInitDialog() {
    CGenericPropertyPage::OnInitDialog();
    // A configuration value of 0 means no sample heater; the two temperature controls are then
    // visible but cannot be edited.
    const BOOL heaterFitted = GetSampleHeaterConfig() != 0;
    for (const UINT id : {IDC_SAMPLER_SAMPLE_TEMPERATURE, IDC_SAMPLER_TEMPERATURE_LIMIT}) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(heaterFitted);
    }
    return TRUE;
}

BOOL CMirelSamplerInitialConsPage::DoDocDataExchange(BOOL bSaveToDocument) {
    const BOOL result = CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    // Without document data of this type the exchange with the method is skipped and m_samplerCons
    // keeps its values.
    if (auto* data = dynamic_cast<CCorvanMirelViewsData*>(m_pDocData))
        ExchangeWithMethod(*data->GetMethod(), bSaveToDocument);
    return result;
}

void CMirelSamplerInitialConsPage::ExchangeWithMethod(CorvanMirelMethod& method, BOOL bSaveToMethod) {
    ExchangeMethodPart(*this, *method.samplerInitialCons, m_samplerCons, bSaveToMethod);
}

void CMirelSamplerInitialConsPage::DoDataExchange(CDataExchange* exchange) {
    // Showing runs the base class first and saving runs it last, after all the fields below have
    // been read into m_samplerCons.
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    ExchangeDrawHeight(exchange);
    // The item index itself is the stored value, here and for the injection type, so reordering
    // the items in the template would change the meaning of methods already stored.
    DDX_CBIndex(exchange, IDC_SAMPLER_DRAW_SPEED, m_samplerCons.drawSpeed);
    DDX_CBIndex(exchange, IDC_SAMPLER_INJECTION_TYPE, m_samplerCons.injectionType);
    // Exchanged and tested also while disabled for want of a sample heater.
    ExchangeRangedReal(exchange, IDC_SAMPLER_SAMPLE_TEMPERATURE, m_samplerCons.sampleTemperature, 1, 4.0f,
                       40.0f);
    ExchangeRangedReal(exchange, IDC_SAMPLER_TEMPERATURE_LIMIT, m_samplerCons.temperatureLimit, 1, 1.0f,
                       36.0f);
    ExchangeRangedReal(exchange, IDC_SAMPLER_FLUSH_VOLUME, m_samplerCons.flushVolume, 1, 0.0f, 999.0f);
    ExchangeRangedReal(exchange, IDC_SAMPLER_WASH_VOLUME, m_samplerCons.washVolume, 1, 0.0f, 999.0f);
    DDX_Check(exchange, IDC_SAMPLER_HEAD_SPACE_PRESSURE, m_samplerCons.headSpacePressure);
    DDX_Check(exchange, IDC_SAMPLER_AIR_SPACE_SEGMENT, m_samplerCons.airSpaceSegment);
    DDX_Check(exchange, IDC_SAMPLER_HIGH_EFFICIENCY_MODE, m_samplerCons.highEfficiencyMode);
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}

// Shown and entered as whole millimetres; the field holds that whole number from then on.
void CMirelSamplerInitialConsPage::ExchangeDrawHeight(CDataExchange* exchange) {
    // The field is a float, so a local integer goes through the exchange. It is limited first, so
    // a stored -2.0 is shown as 0 and not as an entry outside the range.
    int drawHeight = WholeDrawHeight(m_samplerCons.drawHeight);
    ExchangeRangedInteger(exchange, IDC_SAMPLER_DRAW_HEIGHT, drawHeight, 0, maximumDrawHeight);
    // Done in both directions: merely showing a stored 3.7 already turns the page's copy into 3.0.
    m_samplerCons.drawHeight = static_cast<float>(drawHeight);
}
