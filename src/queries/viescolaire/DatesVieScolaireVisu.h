#pragma once

#include "queries/base/TextesVisu.h"

#include <cmath>

// A school-life date, its time dropped: the short numeric format, with a two-digit year when
// asked, or a four-digit one; "" for a date not above 0.
inline QString StrDateVieScolaireVisu(double ADate, bool AAvecAnnee, bool AAnneeSurQuatreChiffres) {
    const double jour = std::floor(ADate);
    if (AAnneeSurQuatreChiffres)
        return StrDateFormatVisu(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), jour);
    return StrDateCourteNumeriqueVisu(jour, AAvecAnnee);
}
