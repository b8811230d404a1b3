/*
 * Holds the planned sittings of punishments and finds them by punishment, day, place, supervisor
 * or postponement. The constructor builds one index for each kind of search, and the list methods
 * read them. The single-row methods fetch a row by its number and derive its state from which
 * fields are set, 0 meaning unset. Whether a punishment can be planned at all is asked of the
 * punishment table, so EstPlanifiee depends on both tables.
 */
#include "school/viescolaire/ProgrammationPunition.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TXiProgrammationPunition::TXiProgrammationPunition(TXiLieuDossier &ALieux,
                                                   TXiPersonnel &APersonnels,
                                                   TXiProfesseur &AProfesseurs,
                                                   TXiPunition &APunitions,
                                                   TXiReportPunition &AReports)
    : TXiClientServeur(u"TXiProgrammationPunition"_s), FLieux(ALieux), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FPunitions(APunitions), FReports(AReports) {
    // Not unique: a punishment may have several rows, even with the same date and place, as blank
    // ones have. Its first field alone serves ProgrammationsDePunition, and all three serve
    // ProgrammationDePunitionALaPlace.
    FIndexPunitionDatePlace =
        CreerIndex(false, {u"NumeroPunition"_s, u"DateExecution"_s, u"PlaceExecution"_s});
    FIndexDatePlace = CreerIndex(false, {u"DateExecution"_s, u"PlaceExecution"_s});
    FIndexLieu = CreerIndex(false, {u"NumeroLieuDossier"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnelSurveillant"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseurSurveillant"_s});
    FIndexReport = CreerIndex(false, {u"NumeroReportPunition"_s});
    // FIndexDatePlace stays out of this list because neither of its fields is a reference to
    // another table.
    for (auto *index :
         {FIndexPunitionDatePlace, FIndexLieu, FIndexPersonnel, FIndexProfesseur, FIndexReport})
        Referencements().ProposerIndex(*index);
}

void TXiProgrammationPunition::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroLieuDossier"_s}, &FLieux, true);
    DeclarerReferencement({u"NumeroPersonnelSurveillant"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroProfesseurSurveillant"_s}, &FProfesseurs, true);
    // The one link declared with false: a sitting belongs to a punishment, while place,
    // supervisors and postponement may be left at 0.
    DeclarerReferencement({u"NumeroPunition"_s}, &FPunitions, false);
    DeclarerReferencement({u"NumeroReportPunition"_s}, &FReports, true);
}

TCardinalDynArray TXiProgrammationPunition::ProgrammationsDeLieu(uint32_t ALieu) const {
    return NumerosDeChamp(*FIndexLieu, &TypeProgrammationPunition::NumeroLieuDossier, ALieu);
}

TCardinalDynArray
TXiProgrammationPunition::ProgrammationsDePersonnelSurveillant(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeProgrammationPunition::NumeroPersonnelSurveillant,
                          APersonnel);
}

TCardinalDynArray
TXiProgrammationPunition::ProgrammationsDeProfesseurSurveillant(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur,
                          &TypeProgrammationPunition::NumeroProfesseurSurveillant, AProfesseur);
}

TCardinalDynArray TXiProgrammationPunition::ProgrammationsDeReport(uint32_t AReport) const {
    return NumerosDeChamp(*FIndexReport, &TypeProgrammationPunition::NumeroReportPunition, AReport);
}

TCardinalDynArray TXiProgrammationPunition::ProgrammationsDePunition(uint32_t APunition) const {
    // The final 1 keeps only the punishment in the key, so its sittings come by date, then by
    // place.
    return NumerosDeChamp(*FIndexPunitionDatePlace, &TypeProgrammationPunition::NumeroPunition,
                          APunition, 1);
}

uint32_t TXiProgrammationPunition::ProgrammationUniqueDePunition(uint32_t APunition,
                                                                 bool &APlusieurs) const {
    const TCardinalDynArray programmations = ProgrammationsDePunition(APunition);
    // Tells apart the two cases that return 0. No sitting gives 0 and false, one gives its number
    // and false, three give 0 and true.
    APlusieurs = programmations.size() > 1;
    return programmations.size() == 1 ? programmations.first() : 0;
}

TCardinalDynArray TXiProgrammationPunition::ProgrammationsEntreJours(double ADebut,
                                                                     double AFin) const {
    // Both bounds are cut to whole days and both days are included. From 45000.4 to 45002.1, a
    // sitting at 45002.9 is returned and one at 45003 ends the walk.
    const double premier = std::trunc(ADebut), dernier = std::trunc(AFin);
    TypeProgrammationPunition cle{};
    cle.DateExecution = premier;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    // Only the date is used as key, so the walk begins at the first sitting on or after the first
    // day. Undated sittings, at 0, sort before any positive first day and are not met. If the last
    // day precedes the first, the first row read ends the loop and the list is empty.
    p.InitSurCle(*FIndexDatePlace, &cle, 1);
    while (p.Suivant()) {
        const double jour = std::trunc(Get(p.Numero)->DateExecution);
        if (jour < premier || jour > dernier) break;
        resultat.append(p.Numero);
    }
    return resultat;
}

uint32_t TXiProgrammationPunition::ProgrammationDeReport(uint32_t AReport) const {
    // Gives a single number where ProgrammationsDeReport gives the whole list.
    return NumeroDeChamp(*FIndexReport, &TypeProgrammationPunition::NumeroReportPunition, AReport);
}

uint32_t TXiProgrammationPunition::ProgrammationDePunitionALaPlace(uint32_t APunition, double ADate,
                                                                   uint32_t APlaceStockee) const {
    TypeProgrammationPunition cle{};
    cle.NumeroPunition = APunition;
    cle.DateExecution = ADate;
    // Expects the stored form, the place plus one: place 3 is searched as 4, and 0 finds a sitting
    // without a place. A value from GetPlaceExecution has to go through PlaceDuJourStockee first.
    // The date is compared as given, without cutting its time.
    cle.PlaceExecution = APlaceStockee;
    return FIndexPunitionDatePlace->NumeroDeCle(&cle);
}

bool TXiProgrammationPunition::NumeroReportDeProgrammation(uint32_t ANumero,
                                                           uint32_t &AReport) const {
    // Written whatever the result, so a caller that gets false finds the value read here and not
    // its own earlier one. EstReportee can thus pass an uninitialised variable.
    AReport = ChampOu(Get(ANumero), &TypeProgrammationPunition::NumeroReportPunition);
    return AReport > 0;
}

bool TXiProgrammationPunition::EstReportee(uint32_t ANumero) const {
    uint32_t report;
    return NumeroReportDeProgrammation(ANumero, report);
}

bool TXiProgrammationPunition::AUneDateDExecution(uint32_t ANumero) const {
    // A date of 0 stands for no date.
    return GetDateExecution(ANumero) > 0;
}

double TXiProgrammationPunition::GetDateExecution(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::DateExecution);
}

uint32_t TXiProgrammationPunition::GetPlaceExecution(uint32_t ANumero) const {
    // Turns the stored place back into a place of the day: 4 gives 3, and 0 gives
    // PlaceDuJourAucune. Callers must test for that value before using the result as a position.
    return PlaceDuJourLue(ChampOu(Get(ANumero), &TypeProgrammationPunition::PlaceExecution));
}

TypeDuree TXiProgrammationPunition::GetDureeExecution(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::DureeExecution);
}

uint32_t TXiProgrammationPunition::GetNumeroPunition(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::NumeroPunition);
}

uint32_t TXiProgrammationPunition::GetNumeroLieuDossier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::NumeroLieuDossier);
}

QString TXiProgrammationPunition::GetCommentaire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::Commentaire);
}

TypeIndividuAuteur TXiProgrammationPunition::GetSurveillant(uint32_t ANumero) const {
    const TypeProgrammationPunition *r = Get(ANumero);
    if (!r) return {};
    // The teacher takes precedence if both supervisors are set.
    if (r->NumeroProfesseurSurveillant != 0)
        return {GIA_Professeur, r->NumeroProfesseurSurveillant};
    // Also reached when neither is set: the result is then GIA_Personnel with number 0, so the
    // number, not the kind, tells whether there is a supervisor.
    return {GIA_Personnel, r->NumeroPersonnelSurveillant};
}

bool TXiProgrammationPunition::EstPlanifiee(uint32_t ANumero) const {
    const TypeProgrammationPunition *r = Get(ANumero);
    // The null test has to come first, as the row supplies the punishment number. A postponed
    // sitting counts as planned even with no date; a sitting with neither does not, whatever its
    // place or supervisor.
    return r && FPunitions.EstProgrammable(r->NumeroPunition) &&
           (r->NumeroReportPunition > 0 || r->DateExecution > 0);
}

bool TXiProgrammationPunition::EstRenseignee(uint32_t ANumero) const {
    const TypeProgrammationPunition *r = Get(ANumero);
    // One of these five fields is enough. The place is tested in its stored form, so the day's
    // first place, stored as 1, counts as set. Comment, duration, state and postponement are not
    // looked at: a row with only those still passes for blank in ProgrammationVideDePunition.
    return r && (r->DateExecution > 0 || r->PlaceExecution != 0 || r->NumeroLieuDossier != 0 ||
                 r->NumeroPersonnelSurveillant != 0 || r->NumeroProfesseurSurveillant != 0);
}

uint32_t TXiProgrammationPunition::ProgrammationVideDePunition(uint32_t APunition) const {
    // Blank rows have date 0 and place 0, so they sort ahead of the punishment's dated ones and
    // the search normally ends early. The result is 0 when each row has something filled in, or
    // when there is no row.
    for (const uint32_t n : ProgrammationsDePunition(APunition))
        if (!EstRenseignee(n)) return n;
    return 0;
}

bool TXiProgrammationPunition::EstRealisee(uint32_t ANumero) const {
    // TE_Inconnu is the fallback for an absent row, so only an explicit TE_Oui counts as carried
    // out.
    return ChampOu(Get(ANumero), &TypeProgrammationPunition::Etat, TE_Inconnu) == TE_Oui;
}

bool TXiProgrammationPunition::UneDesProgrammationsEstRealisee(
    std::span<const uint32_t> AProgrammations, int32_t AIndiceHaut) const {
    // AIndiceHaut is the last index to look at, included: 2 covers the first three sittings, -1
    // covers none, and 10 on a list of four covers four. The max with 0 comes before the
    // conversion to size_t, where a negative number would become a huge one.
    const size_t fin = std::min(AProgrammations.size(), size_t(std::max(AIndiceHaut + 1, 0)));
    // Stops at the first sitting carried out; an empty range gives false.
    return std::any_of(AProgrammations.begin(), AProgrammations.begin() + fin,
                       [&](uint32_t ANumero) { return EstRealisee(ANumero); });
}
