/*
 * Turns a pupil's absence row into French display text: its period, its bounds and the texts of a
 * list line. Each method looks the row up by number and gives an empty result when there is none.
 * Dates and hours both come from places, slot numbers that run on through the year: FPlaces or
 * FRequetesAbsences gives the date, and the remainder within the day picks the hour label. The
 * last place is asked of FRequetesAbsences, not read from the row.
 */
#include "queries/viescolaire/RequetesVisuAbsenceEleve.h"

#include "queries/base/TextesVisu.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/viescolaire/PeriodeAbsenceVisu.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuAbsenceEleve::StrPeriode(uint32_t AAbsence, bool AAvecHeures,
                                              bool AAvecAnnee) const {
    const TypeAbsenceEleve *a = FAbsences.Get(AAbsence);
    if (!a) return QString();
    // Lists write thousands of these: the row, its dates and the format are read once.
    const QString format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
    const double debut = FPlaces.DateDePlaceAnnuelle(int32_t(a->PlaceDebut));
    TBornesAbsenceVisu b;
    b.DateDebut = StrDateFormatVisu(format, debut);
    // An open absence returns here, before any end is computed, so it shows neither an end date
    // nor hours even when AAvecHeures is set.
    if (TXiAbsenceEleve::EstAbsenceOuverte(*a)) return u"depuis le %1"_s.arg(b.DateDebut);
    const uint32_t derniere = FRequetesAbsences.PlaceFinEffective(*a);
    const double fin = FPlaces.DateDePlaceAnnuelle(int32_t(derniere));
    // An exact comparison of doubles: it relies on two places of one day converting to the very
    // same date value.
    b.MemeJour = debut == fin;
    if (!b.MemeJour) b.DateFin = StrDateFormatVisu(format, fin);
    if (AAvecHeures) {
        b.HeureDebut = FHoraires.GetStrHoraireDebutPlace(PlaceDuJour(a->PlaceDebut));
        // PlaceDuJour keeps the remainder within the day: with 10 places a day, place 23 is read
        // as place 3.
        b.HeureFin = FHoraires.GetStrHoraireFinPlace(PlaceDuJour(derniere));
    }
    return StrPeriodeAbsenceVisu(b, AAvecHeures);
}

QString TRequetesVisuAbsenceEleve::StrDateDebut(uint32_t AAbsence, bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    // std::floor drops the time of day, the fraction of the date value, so that only the day is
    // formatted.
    return StrDateCourteNumeriqueVisu(std::floor(FRequetesAbsences.DateDebutDAbsence(AAbsence)),
                                      AAvecAnnee);
}

QString TRequetesVisuAbsenceEleve::StrDateFin(uint32_t AAbsence, bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    return StrDateCourteNumeriqueVisu(std::floor(FRequetesAbsences.DateFinDAbsence(AAbsence)),
                                      AAvecAnnee);
}

QString TRequetesVisuAbsenceEleve::StrHeureDebut(uint32_t AAbsence) const {
    const TypeAbsenceEleve *a = FAbsences.Get(AAbsence);
    return a ? FHoraires.GetStrHoraireDebutPlace(PlaceDuJour(a->PlaceDebut)) : QString();
}

QString TRequetesVisuAbsenceEleve::StrHeureFin(uint32_t AAbsence) const {
    const TypeAbsenceEleve *a = FAbsences.Get(AAbsence);
    if (!a) return QString();
    return FHoraires.GetStrHoraireFinPlace(PlaceDuJour(FRequetesAbsences.PlaceFinEffective(*a)));
}

QStringList TRequetesVisuAbsenceEleve::StrDescription(uint32_t AAbsence) const {
    const TypeAbsenceEleve *a = FAbsences.Get(AAbsence);
    if (!a) return {};
    QString auteur;
    switch (a->GenreIndividu) {
    case GIA_Personnel: auteur = FPersonnels.StrNom(a->NumeroIndividu, MNP_Civ_Nom_Prenom); break;
    case GIA_Professeur: auteur = FProfesseurs.StrNom(a->NumeroIndividu, MNP_Civ_Nom_Prenom); break;
    default: auteur = u"aucun"_s;
    }
    return {StrPeriode(AAbsence, true, true), FEleves.StrNom(a->NumeroEleve, MNP_Nom_Prenom),
            auteur};
}
