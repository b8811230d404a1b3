/*
 * Writes the dates of a boarding absence as French text. The row stores dates, not places, so they
 * go straight to StrDateVieScolaireVisu with no conversion and no hours. A number without a row
 * gives an empty string.
 */
#include "queries/viescolaire/RequetesVisuAbsenceInternat.h"

#include "queries/viescolaire/DatesVieScolaireVisu.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuAbsenceInternat::StrPeriode(uint32_t AAbsence, bool AAvecAnnee) const {
    const TypeAbsenceInternat *a = FAbsences.Get(AAbsence);
    if (!a) return QString();
    if (a->DateDebut == a->DateFin)
        return u"le %1"_s.arg(StrDateVieScolaireVisu(a->DateDebut, AAvecAnnee, false));
    // The last argument is the one StrDateDebut and StrDateFin expose as AAnneeSurQuatreChiffres;
    // a period passes false on both ends, even when AAvecAnnee is set.
    return u"du %1 au %2"_s.arg(StrDateVieScolaireVisu(a->DateDebut, AAvecAnnee, false),
                                StrDateVieScolaireVisu(a->DateFin, AAvecAnnee, false));
}

QString TRequetesVisuAbsenceInternat::StrDateDebut(uint32_t AAbsence, bool AAvecAnnee,
                                                   bool AAnneeSurQuatreChiffres) const {
    const TypeAbsenceInternat *a = FAbsences.Get(AAbsence);
    return a ? StrDateVieScolaireVisu(a->DateDebut, AAvecAnnee, AAnneeSurQuatreChiffres)
             : QString();
}

QString TRequetesVisuAbsenceInternat::StrDateFin(uint32_t AAbsence, bool AAvecAnnee,
                                                 bool AAnneeSurQuatreChiffres) const {
    const TypeAbsenceInternat *a = FAbsences.Get(AAbsence);
    return a ? StrDateVieScolaireVisu(a->DateFin, AAvecAnnee, AAnneeSurQuatreChiffres) : QString();
}
