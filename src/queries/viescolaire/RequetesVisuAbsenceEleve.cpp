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
    if (TXiAbsenceEleve::EstAbsenceOuverte(*a))
        return u"depuis le %1"_s.arg(StrDateDebut(AAbsence, AAvecAnnee));
    TBornesAbsenceVisu b;
    b.DateDebut = StrDateDebut(AAbsence, AAvecAnnee);
    b.DateFin = StrDateFin(AAbsence, AAvecAnnee);
    b.MemeJour = std::floor(FRequetesAbsences.DateDebutDAbsence(AAbsence)) ==
                 std::floor(FRequetesAbsences.DateFinDAbsence(AAbsence));
    if (AAvecHeures) {
        b.HeureDebut = StrHeureDebut(AAbsence);
        b.HeureFin = StrHeureFin(AAbsence);
    }
    return StrPeriodeAbsenceVisu(b, AAvecHeures);
}

QString TRequetesVisuAbsenceEleve::StrDateDebut(uint32_t AAbsence, bool AAvecAnnee) const {
    if (!FAbsences.Get(AAbsence)) return QString();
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
