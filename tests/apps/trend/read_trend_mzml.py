"""Reads a trend's mzML with pymzml, an independent reader, and checks that its chromatograms hold the
points of the trend's CSV: the run times, the pressure (psi in the CSV, pascal in the file), the flow
(ml/min, µl/min) and the three solvents (percent). Exit 0 when every point agrees, 1 otherwise."""

import csv
import sys

import numpy
import pymzml

PASCAL_PER_PSI = 6894.757293168

# chromatogram id: (CSV column, factor from the CSV's unit to the file's)
TRACES = {
    "pressure": ("pressure_psi", PASCAL_PER_PSI),
    "flow": ("flow_ml_min", 1000.0),
    "solvent A": ("percent_a", 1.0),
    "solvent B": ("percent_b", 1.0),
    "solvent C": ("percent_c", 1.0),
}
ARRAYS = {
    "pressure": "pressure array",
    "flow": "flow rate array",
    "solvent A": "non-standard data array",
    "solvent B": "non-standard data array",
    "solvent C": "non-standard data array",
}


def single(text):
    # The CSV holds single-precision values; the file their exact double.
    return float(numpy.float32(text))


def chromatograms(path):
    found = {}
    for element in pymzml.run.Reader(path, skip_chromatogram=False):
        if isinstance(element, pymzml.spec.Chromatogram):
            found[element.ID] = element
    return found


def values_of(chromatogram, array_name):
    return list(chromatogram._decode(*chromatogram._get_encoding_parameters(array_name)))


def main(mzml_path, csv_path):
    with open(csv_path, newline="") as handle:
        rows = list(csv.DictReader(handle))
    found = chromatograms(mzml_path)
    failures = []
    if sorted(found) != sorted(TRACES):
        failures.append(f"chromatograms {sorted(found)}, expected {sorted(TRACES)}")
    for name, (column, factor) in TRACES.items():
        chromatogram = found.get(name)
        if chromatogram is None:
            continue
        times = list(chromatogram.time)
        values = values_of(chromatogram, ARRAYS[name])
        if len(times) != len(rows) or len(values) != len(rows):
            failures.append(f"{name}: {len(times)} times and {len(values)} values for {len(rows)} reports")
            continue
        for index, row in enumerate(rows):
            expected_time = single(row["time_min"])
            expected_value = single(row[column]) * factor
            if times[index] != expected_time or values[index] != expected_value:
                failures.append(
                    f"{name} point {index}: ({times[index]}, {values[index]}), "
                    f"expected ({expected_time}, {expected_value})")
                break
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(rows)} points in each of {len(found)} chromatograms agree")
    return 1 if failures or not rows else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
