/*
 * Decides whether a marking period can be deleted by testing both obstacles without stopping at
 * the first, so a second semester that also has sessions reports 1 + 2 = 3.
 */
#include "school/requetes/RequetesPeriodeNotation.h"

#include "school/conseils/SessionConseil.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"

bool TRequetesPeriodeNotation::PeutSupprimerPeriode(uint32_t APeriode, uint8_t &ARaisons) const {
    ARaisons = 0;
    if (const uint32_t semestre2 = FPeriodes.NumeroDOrigine(OCPN_Pre_Semestre2);
        semestre2 != 0 && semestre2 == APeriode)
        ARaisons |= RaisonPeriodeSemestre2;
    if (!FSessions.SessionsDeLaPeriodeNotation(APeriode).isEmpty())
        ARaisons |= RaisonPeriodeAvecSessions;
    return ARaisons == 0;
}
