/*
 * Builds the whole mzML document as one string, from top to bottom. Text puts the run id into a
 * fixed head that ends inside the open run element, adds the markers as user parameters, then
 * writes one chromatogram for each row of kChromatograms and closes what is open.
 * ChromatogramElement scales one trace and pairs it with the shared time array, and BinaryArray
 * wraps the encoded bytes of either. Text from the caller passes through Escaped, while the terms
 * written here as literals go in as they stand.
 */
#include "apps/orvantis/trend/MzmlFormat.h"

#include "apps/orvantis/trend/Base64.h"
#include "apps/orvantis/trend/TrendNumber.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// One chromatogram: its id, its chromatogram type and y-array terms, and how a report gives its value.
struct Chromatogram {
    // Also serves as the array's name when the array term is the non-standard one, so it must stay
    // distinct between rows.
    const char* id;
    const char* typeAccession;
    const char* typeName;
    const char* arrayAccession;
    const char* arrayName;
    const char* unitAccession;
    const char* unitName;
    TrendTrace trace;
    // Factor from the sample's unit to the unit named in the row: a flow of 1.5 ml/min times 1000
    // is written as 1500 microliters per minute. Change it together with the unit terms.
    double scale;
};

// The row order sets the index attribute, and the list's count follows the table's size, so a new
// row needs no change elsewhere. The three solvent rows share the same general terms and differ
// only by id and trace.
const Chromatogram kChromatograms[] = {
    {"pressure", "MS:1003019", "pressure chromatogram", "MS:1000821", "pressure array", "UO:0000110",
     "pascal", TrendTrace::Pressure, MzmlFormat::PascalPerPsi},
    {"flow", "MS:1003020", "flow rate chromatogram", "MS:1000820", "flow rate array", "UO:0000271",
     "microliters per minute", TrendTrace::Flow, 1000.0},
    {"solvent A", "MS:1000626", "chromatogram type", "MS:1000786", "non-standard data array", "UO:0000187",
     "percent", TrendTrace::PercentA, 1.0},
    {"solvent B", "MS:1000626", "chromatogram type", "MS:1000786", "non-standard data array", "UO:0000187",
     "percent", TrendTrace::PercentB, 1.0},
    {"solvent C", "MS:1000626", "chromatogram type", "MS:1000786", "non-standard data array", "UO:0000187",
     "percent", TrendTrace::PercentC, 1.0},
};

// Makes text fit for an attribute in double quotes, which is why the apostrophe can stay. Each
// character is replaced once, in a single pass, so the ampersand of an entity just written is not
// escaped again: "A&B" becomes "A&amp;B". The unsigned cast in the default case keeps UTF-8 bytes
// from 0x80 up, which would be negative where char is signed and turn into spaces. Tabs and line
// breaks become spaces too.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters have no place in XML 1.0 text.
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string EncodedReals(const std::vector<double>& values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 8);
    for (const double value : values) {
        // Shifting the bit pattern, rather than copying memory, gives the lowest byte first
        // whatever the machine's byte order. The value 1.0 has the bits 0x3FF0000000000000 and is
        // written as six zero bytes, then F0, then 3F.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int byte = 0; byte < 8; ++byte)
            bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * byte)));
    }
    return Base64::Encode(bytes);
}

// The value attribute is written even when empty. Only the value is escaped, so accession and name
// must be literals free of markup characters.
std::string CvParam(const char* accession, const char* name, const std::string& value = {}) {
    return std::string("<cvParam cvRef=\"MS\" accession=\"") + accession + "\" name=\"" + name +
           "\" value=\"" + Escaped(value) + "\"/>";
}

// A term with a unit; a non-standard data array names itself in its value.
std::string CvParamWithUnit(const char* accession, const char* name, const std::string& value,
                            const char* unitAccession, const char* unitName) {
    return std::string("<cvParam cvRef=\"MS\" accession=\"") + accession + "\" name=\"" + name +
           "\" value=\"" + Escaped(value) + "\" unitCvRef=\"UO\" unitAccession=\"" + unitAccession +
           "\" unitName=\"" + unitName + "\"/>";
}

// The encodedLength attribute counts Base64 characters, not bytes or values, so the encoding must
// be done before the opening tag is written. Three values make 24 bytes and thus 32 characters.
std::string BinaryArray(const std::vector<double>& values, const std::string& arrayTerm) {
    const std::string encoded = EncodedReals(values);
    return "<binaryDataArray encodedLength=\"" + std::to_string(encoded.size()) + "\">\n" +
           CvParam("MS:1000523", "64-bit float") + "\n" + CvParam("MS:1000576", "no compression") + "\n" +
           arrayTerm + "\n<binary>" + encoded + "</binary>\n</binaryDataArray>\n";
}

// The times must come from the same samples in the same order: a point is a pair of entries at
// equal positions, and defaultArrayLength states one length for both arrays.
std::string ChromatogramElement(const Chromatogram& chromatogram, int index, const std::vector<double>& times,
                                std::span<const TrendSample> samples) {
    std::vector<double> values;
    values.reserve(samples.size());
    // The value is widened to double before scaling, so the product is not rounded to float.
    for (const TrendSample& sample : samples)
        values.push_back(static_cast<double>(sample.Value(chromatogram.trace)) * chromatogram.scale);
    // Compares the text, not the pointer, so this wording must match the table's array name
    // exactly; otherwise the solvent arrays would lose their names.
    const bool nonStandard = std::string_view(chromatogram.arrayName) == "non-standard data array";
    const std::string arrayTerm = CvParamWithUnit(chromatogram.arrayAccession, chromatogram.arrayName,
                                                  nonStandard ? chromatogram.id : "",
                                                  chromatogram.unitAccession, chromatogram.unitName);
    return "<chromatogram index=\"" + std::to_string(index) + "\" id=\"" + chromatogram.id +
           "\" defaultArrayLength=\"" + std::to_string(samples.size()) + "\">\n" +
           CvParam(chromatogram.typeAccession, chromatogram.typeName) +
           "\n<binaryDataArrayList count=\"2\">\n" +
           BinaryArray(times, CvParamWithUnit("MS:1000595", "time array", "", "UO:0000031", "minute")) +
           BinaryArray(values, arrayTerm) + "</binaryDataArrayList>\n</chromatogram>\n";
}

const char* MarkerName(TrendMarker::Kind kind) {
    switch (kind) {
    case TrendMarker::Kind::Injection:
        return "injection";
    case TrendMarker::Kind::Aborted:
        return "run aborted";
    case TrendMarker::Kind::TimedEvent:
        break;
    }
    // Placed after the switch so that a path out of it always returns a name.
    return "timed event";
}

// A timed event at 12.5 minutes labelled "Valve" gets the value "12.5 min Valve". No markers give
// an empty string.
std::string MarkerParams(std::span<const TrendMarker> markers) {
    std::string text;
    for (const TrendMarker& marker : markers)
        text += "<userParam name=\"" + std::string(MarkerName(marker.kind)) + "\" value=\"" +
                TrendNumber::Text(marker.minutes) + " min " + Escaped(marker.label) +
                "\" type=\"xsd:string\"/>\n";
    return text;
}

// The XML declaration must be the very first characters of the document, so nothing may come
// between the raw string's opening and it. The ids "orvantis", "LC" and "trend" are referred to
// further down or by Text, and have to be renamed together.
constexpr const char* kHead = R"(<?xml version="1.0" encoding="utf-8"?>
<mzML xmlns="http://psi.hupo.org/ms/mzml" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://psi.hupo.org/ms/mzml http://psidev.info/files/ms/mzML/xsd/mzML1.1.0.xsd" version="1.1.0" id="@ID@">
<cvList count="2">
<cv id="MS" fullName="Proteomics Standards Initiative Mass Spectrometry Ontology" version="4.1.33" URI="https://raw.githubusercontent.com/HUPO-PSI/psi-ms-CV/master/psi-ms.obo"/>
<cv id="UO" fullName="Unit Ontology" version="09:04:2014" URI="https://raw.githubusercontent.com/bio-ontology-research-group/unit-ontology/master/unit.obo"/>
</cvList>
<fileDescription>
<fileContent>
<cvParam cvRef="MS" accession="MS:1003019" name="pressure chromatogram" value=""/>
<cvParam cvRef="MS" accession="MS:1003020" name="flow rate chromatogram" value=""/>
</fileContent>
</fileDescription>
<softwareList count="1">
<software id="orvantis" version="1">
<cvParam cvRef="MS" accession="MS:1000799" name="custom unreleased software tool" value="Orvantis live trend"/>
</software>
</softwareList>
<instrumentConfigurationList count="1">
<instrumentConfiguration id="LC">
<userParam name="instrument" value="Corvan Mirel LC" type="xsd:string"/>
</instrumentConfiguration>
</instrumentConfigurationList>
<dataProcessingList count="1">
<dataProcessing id="trend">
<processingMethod order="0" softwareRef="orvantis">
<cvParam cvRef="MS" accession="MS:1000544" name="Conversion to mzML" value=""/>
</processingMethod>
</dataProcessing>
</dataProcessingList>
<run id="@ID@" defaultInstrumentConfigurationRef="LC">
)";

} // namespace

std::string MzmlFormat::Text(std::span<const TrendSample> samples, std::span<const TrendMarker> markers,
                             const std::string& runId) {
    std::string text = kHead;
    const std::string id = Escaped(runId);
    // The id stands in two places, on the mzML element and on the run, and the loop goes on until
    // no placeholder is left.
    for (std::size_t at; (at = text.find("@ID@")) != std::string::npos;)
        text.replace(at, 4, id);
    // The run's parameters must precede its chromatogram list, as the mzML schema fixes that
    // order.
    text += MarkerParams(markers);
    // Built once and encoded again for each chromatogram. With no samples the arrays are empty,
    // but all the chromatograms are still written.
    std::vector<double> times;
    times.reserve(samples.size());
    for (const TrendSample& sample : samples)
        times.push_back(sample.minutes);
    text += "<chromatogramList count=\"" + std::to_string(std::size(kChromatograms)) +
            "\" defaultDataProcessingRef=\"trend\">\n";
    int index = 0;
    for (const Chromatogram& chromatogram : kChromatograms)
        text += ChromatogramElement(chromatogram, index++, times, samples);
    text += "</chromatogramList>\n</run>\n</mzML>\n";
    return text;
}
