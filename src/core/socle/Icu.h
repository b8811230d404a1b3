#pragma once

// Helpers of the text library's sources over ICU; not for other areas, which never see ICU.

#include "core/socle/ExceptionSysteme.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <limits>
#include <unicode/utypes.h>

inline const UChar *Icu(QStringView ATexte) {
    return reinterpret_cast<const UChar *>(ATexte.utf16());
}

// ICU counts in 32 bits; texts of this program never come near.
inline int32_t LongueurIcu(QStringView ATexte) {
    return int32_t(std::min<qsizetype>(ATexte.size(), std::numeric_limits<int32_t>::max()));
}

// The text an ICU call writes: ARemplir(buffer, capacity, error) answers the length it
// needs; a buffer too small is grown once to that length. A failure raises the
// system-error exception naming AFonction.
template <class F> QString TexteIcu(qsizetype ACapacite, const char *AFonction, F ARemplir) {
    QString r(ACapacite, Qt::Uninitialized);
    for (;;) {
        UErrorCode e = U_ZERO_ERROR;
        const int32_t n = ARemplir(reinterpret_cast<UChar *>(r.data()), int32_t(r.size()), &e);
        if (e == U_BUFFER_OVERFLOW_ERROR) {
            r.resize(n);
            continue;
        }
        if (U_FAILURE(e)) LeverErreurIcu(AFonction, e);
        r.truncate(n);
        return r;
    }
}
