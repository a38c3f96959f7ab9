#pragma once

#include <QString>

/// Distances from the position reference point (the GNSS antenna) to bow, stern, port side and
/// starboard side, in metres, each as decimal text.
struct TAIS_GPS_Pos {
    QString A;
    QString B;
    QString C;
    QString D;

    bool operator==(const TAIS_GPS_Pos&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("A", A);
        v("B", B);
        v("C", C);
        v("D", D);
    }
};
