#pragma once
// The post-processing operator catalogue as read from its XML file: every "operator" element with its
// attributes and its parameter elements, grouped by kind in document order. The reader validates
// nothing beyond what the panel needs to stay inside its arrays; admission is a separate question.

#include <QString>
#include <QVector>

/// One parameter element of a catalogue operator ("slider", "position", "line", "spline", "color",
/// "combo" or "geometry"); only the attributes of its kind are filled.
struct SPPCatalogueParameter {
    QString name, low, high, tooltip, style, unit;
    int minimum = 0, maximum = 0;
    float defaultValue = 0.0f;
    unsigned int grating = 0;
    bool isRadius = false;
    bool hasTexture = false;
    unsigned int positionType = 0;
    float x[2] = {0.0f, 0.0f}, y[2] = {0.0f, 0.0f}; // position: point 0; line: both end points
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    unsigned int category = 0, preset = 0; // spline: preset family and curve
    /// Whether the widget shows: "visible" is "1" and "version" at most 0.
    bool shown = false;
};

/// One operator element of the catalogue file.
struct SPPCatalogueOperator {
    QString visible, name, kernel, type;
    int version = 0;
    bool pano = false;
    int precalcSmooth = 0;
    bool readBWPoint = false, calcBW = false, calcGradation = false;
    // Parameter elements per kind, each in document order; the kernel rows follow the order
    // sliders, positions, lines, splines, colours, blend, geometry.
    QVector<SPPCatalogueParameter> sliders, positions, lines, splines, colors, combos, geometries;

    /// Whether the panel lists the operator: visible exactly "1" and version at most 0.
    bool IsAdmitted() const { return visible == QLatin1String("1") && version <= 0; }
    /// All parameter elements, which is the number of kernel rows the operator fills.
    int ParameterCount() const {
        return int(sliders.size() + positions.size() + lines.size() + splines.size() + colors.size() +
                   combos.size() + geometries.size());
    }
};

/// Reads every operator element of the file in document order. On a parse error the list is empty and
/// `error` holds "ERROR in PPOperators.xml: <message> at line <l> column <c>"; a file that cannot be
/// opened gives an empty list and an empty error. Parameter elements beyond the kernel record's rows
/// are dropped (and reported in `error`), so no operator can fill a row the record does not have.
QVector<SPPCatalogueOperator> ReadPPCatalogue(const QString& path, QString* error);

/// The type code of a type word (0 "tonemapping" ... 6 "artwork", compared case-sensitively); a word
/// outside the seven gets 6, so its item is coloured and filtered with the artistic filters.
int PPOperatorTypeCode(const QString& word);
