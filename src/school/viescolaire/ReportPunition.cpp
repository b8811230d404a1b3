/*
 * Keeps the postponements of punishments and finds them by place, by supervisor or by period.
 * Three indexes each serve one reference field, while a fourth, on date and place, is walked in
 * order for the period query. The single-row getters go through ChampOu, so a missing row yields a
 * default value.
 */
#include "school/viescolaire/ReportPunition.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LieuDossier.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiReportPunition::TXiReportPunition(TXiLieuDossier &ALieux, TXiPersonnel &APersonnels,
                                     TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiReportPunition"_s), FLieux(ALieux), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
    // The date comes first because ReportsEntreDates searches on it alone; the place then orders
    // the reports of one day.
    FIndexDatePlace = CreerIndex(false, {u"DateReport"_s, u"PlaceReport"_s});
    FIndexLieu = CreerIndex(false, {u"NumeroLieuDossier"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnelSurveillant"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseurSurveillant"_s});
    // The date index is left out, as neither of its fields is a reference.
    for (auto *index : {FIndexLieu, FIndexPersonnel, FIndexProfesseur})
        Referencements().ProposerIndex(*index);
}

void TXiReportPunition::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true for all three references because 0 is a valid value meaning none.
    DeclarerReferencement({u"NumeroLieuDossier"_s}, &FLieux, true);
    DeclarerReferencement({u"NumeroPersonnelSurveillant"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroProfesseurSurveillant"_s}, &FProfesseurs, true);
}

TCardinalDynArray TXiReportPunition::ReportsDeLieu(uint32_t ALieu) const {
    return NumerosDeChamp(*FIndexLieu, &TypeReportPunition::NumeroLieuDossier, ALieu);
}

TCardinalDynArray TXiReportPunition::ReportsDePersonnelSurveillant(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeReportPunition::NumeroPersonnelSurveillant,
                          APersonnel);
}

TCardinalDynArray TXiReportPunition::ReportsDeProfesseurSurveillant(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeReportPunition::NumeroProfesseurSurveillant,
                          AProfesseur);
}

TCardinalDynArray TXiReportPunition::ReportsEntreDates(double ADebut, double AFin) const {
    TypeReportPunition cle{};
    // Drops the time of day so that the walk starts at the beginning of the first day.
    cle.DateReport = std::trunc(ADebut);
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexDatePlace, &cle, 1);
    while (p.Suivant()) {
        const double jour = std::trunc(Get(p.Numero)->DateReport);
        // Rows come in date order, so the walk can stop at the first one outside the period. With
        // bounds 100 and 102, a report at 102.75 counts as day 102 and is kept, and one on day 103
        // ends the loop. If ADebut is greater than AFin, the first row already stops it and the
        // result is empty.
        if (jour < ADebut || jour > AFin) break;
        resultat.append(p.Numero);
    }
    return resultat;
}

double TXiReportPunition::GetDateReport(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeReportPunition::DateReport);
}

uint32_t TXiReportPunition::GetPlaceReport(uint32_t ANumero) const {
    // The stored value is one more than the place, so 3 reads as place 2, and 0 means that there
    // is none.
    return PlaceDuJourLue(ChampOu(Get(ANumero), &TypeReportPunition::PlaceReport));
}
