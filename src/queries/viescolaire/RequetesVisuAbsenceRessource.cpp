/*
 * Turns the absence of a resource into French text. StrPeriode gathers the dates and hours from
 * its sibling methods into a TBornesAbsenceVisu and leaves the wording to StrPeriodeAbsenceVisu.
 * Dates come from FRequetesAbsences, while hours come from the row's own first and last places. A
 * number without a row gives an empty string.
 */
#include "queries/viescolaire/RequetesVisuAbsenceRessource.h"

#include "queries/base/TextesVisu.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "queries/viescolaire/PeriodeAbsenceVisu.h"

QString TRequetesVisuAbsenceRessource::StrPeriode(uint32_t AAbsence, bool AAvecHeures,
                                                  bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    TBornesAbsenceVisu b;
    b.DateDebut = StrDateDebut(AAbsence, AAvecAnnee);
    b.DateFin = StrDateFin(AAbsence, AAvecAnnee);
    // Both dates are filled in even for a single day; this flag tells the formatter that they are
    // one day.
    b.MemeJour = FRequetesAbsences.EstAbsenceSurUnSeulJour(AAbsence);
    // Without AAvecHeures the hour fields keep their initial state, and the same flag is passed on
    // to the formatter below.
    if (AAvecHeures) {
        b.HeureDebut = StrHeureDebut(AAbsence);
        b.HeureFin = StrHeureFin(AAbsence);
    }
    return StrPeriodeAbsenceVisu(b, AAvecHeures);
}

QString TRequetesVisuAbsenceRessource::StrDateDebut(uint32_t AAbsence, bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    return StrDateCourteNumeriqueVisu(FRequetesAbsences.DateDebutDAbsence(AAbsence), AAvecAnnee);
}

QString TRequetesVisuAbsenceRessource::StrDateFin(uint32_t AAbsence, bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    return StrDateCourteNumeriqueVisu(FRequetesAbsences.DateFinDAbsence(AAbsence), AAvecAnnee);
}

QString TRequetesVisuAbsenceRessource::StrHeureDebut(uint32_t AAbsence) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a ? FHoraires.GetStrHoraireDebutPlace(PlaceDuJour(a->PlaceDebut)) : QString();
}

QString TRequetesVisuAbsenceRessource::StrHeureFin(uint32_t AAbsence) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    // PlaceFin is used as stored, since a resource absence has no open form; the remainder turns
    // the yearly place into a place of its day.
    return a ? FHoraires.GetStrHoraireFinPlace(PlaceDuJour(a->PlaceFin)) : QString();
}

QString TRequetesVisuAbsenceRessource::StrRessource(uint32_t AAbsence) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    if (!a) return QString();
    return FRessources.StrNomRessource(a->GenreRessource, a->NumeroRessource, MNP_Civ_Nom_Prenom,
                                       Partie_ClasseNom, {});
}
