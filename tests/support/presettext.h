#pragma once
// The text of a post-processing preset file as the settings class writes it, built directly so that a
// test can make a file of a hundred thousand operators in a moment: the header in "General", then one
// section per operator whose first parameter value (in thousandths) is its index, so that a reader's
// result shows which operators it took. A blank line parts two sections; the file ends with the end of
// its last key line.

#include <QByteArray>
#include <QString>

namespace testimg {

inline QByteArray presetHeader(const QString& displayName, quint32 stamp, const QString& category = "user") {
    return "[General]\nCategory=" + category.toUtf8() + "\nDisplayName=" + displayName.toUtf8() +
           "\nTimeStamp=" + QByteArray::number(stamp) +
           "\nVersionBuild=2033\nVersionFamily=0\nVersionMajor=2\nVersionMinor=25\n";
}

/// Operator i's section: "MP_calcPixelColorIntensity" with the first value of its row i / 1000.
inline QByteArray presetOperator(int i) {
    return "\n[Operator_" + QString("%1").arg(i, 6, 10, QLatin1Char('0')).toLatin1() +
           "]\nKernel=MP_calcPixelColorIntensity\nParameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=" +
           QByteArray::number(i) +
           "\nParameter_0\\pfValues\\size=256\nbActive=true\nbCalcBW=false\nbCalcGradation=false\n"
           "bReadBWPoint=false\neType=0\niprecalcSmooth=0\n";
}

/// A whole preset of `operators` operators in the order the settings class writes them.
inline QByteArray presetText(const QString& displayName, quint32 stamp, int operators) {
    QByteArray text = presetHeader(displayName, stamp);
    text.reserve(text.size() + operators * 260);
    for (int i = 0; i < operators; ++i)
        text += presetOperator(i);
    return text;
}

} // namespace testimg
