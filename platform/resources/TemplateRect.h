#pragma once
// A rectangle of a dialog template, in dialog units.

struct TemplateRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TemplateRect&) const = default;
};
