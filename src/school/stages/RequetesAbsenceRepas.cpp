/*
 * Works out a pupil's meal state for a day and whether that meal may still be entered or changed.
 * Days and meals are turned into annual places, which sanctions and absences are searched by,
 * while meal rows, internships and presences are looked up by date. EtatRepasEleve gathers all
 * these sources in a fixed order in which a later finding replaces the cause of an earlier one.
 * SaisieRepasOuverte holds the rule on time, shared by RepasModifiable and by the part of
 * EtatRepasEleve that deals with absent resources. The object keeps no result between calls, so
 * each answer follows the current data and clock.
 */
#include "school/stages/RequetesAbsenceRepas.h"

#include "core/dates/DateHeure.h"
#include "school/eleves/RegimeEleve.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RequetesStage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/ControleDemiPension.h"
#include "school/viescolaire/PresenceEleveRepas.h"
#include "school/viescolaire/RequetesSanction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TypeGenreRepasEleve Repas[] = {RepasMidi, RepasSoir};
// The pair EtatRepasEleve adds when an absent resource explains the meal and removes when nothing
// does.
const TypeSetEtatAbsenceRepas PrevueEtEffective{EAR_Prevue, EAR_Effective};

// The time of day to the millisecond: comparing the fractions themselves would let a
// rounding of the day count put 10:00 after 10:00.
int64_t MillisecondesDuJour(TDateTime ADate) {
    // Subtracting the floor drops the day and keeps the result at 0 or above even for a negative
    // date. 10:00 is 10/24 of a day, which gives 36000000.
    return std::llround((ADate - std::floor(ADate)) * 86400000.0);
}

// The default stands for class parts: EtatRepasEleve searches groups, classes and class parts
// only, so a new genre added to that search needs its own case here.
uint8_t CauseDeGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Classe: return CauseRepasAbsenceClasse;
    case TypeGenreRessource::Groupe: return CauseRepasAbsenceGroupe;
    default: return CauseRepasAbsencePartie;
    }
}

} // namespace

// Only references are kept, so every object passed in must outlive this one.
TRequetesAbsenceRepas::TRequetesAbsenceRepas(
    TXiAbsenceRepas &AAbsencesRepas, TXiControleDemiPension &AControles, TXiRegimeEleve &ARegimes,
    TParametresGrille &AGrille, TParametresAnnee &AAnnee, TRequetesEleve &AEleves,
    TRequetesPlaces &APlaces, TParametresConfiguration &AConfiguration,
    TXiAbsenceEleve &AAbsencesEleve, TRequetesStage &AStages, TXiPresenceEleveRepas &APresences,
    TXiAbsenceRessource &AAbsencesRessource, TRequetesSanction &ASanctions)
    : FAbsencesRepas(AAbsencesRepas), FControles(AControles), FRegimes(ARegimes), FGrille(AGrille),
      FAnnee(AAnnee), FEleves(AEleves), FPlaces(APlaces), FConfiguration(AConfiguration),
      FAbsencesEleve(AAbsencesEleve), FStages(AStages), FPresences(APresences),
      FAbsencesRessource(AAbsencesRessource), FSanctions(ASanctions) {}

uint32_t TRequetesAbsenceRepas::PlacesParJour() {
    // At least 1, because PlaceDuRepasDansJour divides by this value.
    return std::max<uint32_t>(FGrille.GetPlacesParJour(), 1);
}

uint32_t TRequetesAbsenceRepas::PlaceDuRepasDansJour(TDateTime ADate, TypeGenreRepasEleve ARepas) {
    const int64_t ppj = PlacesParJour();
    const int64_t dansJour = ARepas == RepasMidi ? FGrille.GetPlaceDemiJourneeAbsence()
                                                 : FGrille.GetPlacesParJourMoins1();
    const int64_t place = int64_t(FPlaces.PremierePlaceAnnuelleDeDate(ADate)) + dansJour;
    // The double modulo brings a negative place back into the day. With 10 places a day and the
    // split at 5, a day starting at place -10 gives -5, then 5, the same as a day starting at 20.
    return uint32_t(((place % ppj) + ppj) % ppj);
}

bool TRequetesAbsenceRepas::SaisieRepasOuverte(TDateTime ADate, TypeGenreRepasEleve ARepas) {
    const TDateTime maintenant = Maintenant();
    const TDateTime aujourdhui = std::trunc(maintenant), jour = std::trunc(ADate);
    // Both year tests look at today, not at ADate: before the year starts even a past day is open,
    // and once it is over even a future day is closed.
    if (aujourdhui < std::trunc(FAnnee.GetPremiereDate())) return true;
    if (aujourdhui > std::trunc(FAnnee.GetDerniereDate())) return false;
    // Any day but today is settled here, so the time limit and the half-day test below apply to
    // today's meal alone.
    if (jour != aujourdhui) return jour > aujourdhui;
    // Only the time of day of the limit counts, and the limit itself is still open: with 10:00,
    // entry is accepted at 10:00:00.000 and refused one millisecond later.
    if (FConfiguration.GetActivationGestionDemiPension(ARepas))
        return MillisecondesDuJour(maintenant) <=
               MillisecondesDuJour(
                   FConfiguration.GetHeureLimitePriseEnCompteAbsenceDemiPension(ARepas));
    if (ARepas == RepasSoir) return true;
    return FPlaces.DemiJourneeDePlaceAnnuelle(FPlaces.PlaceAnnuelleDeDateHeure(maintenant)) ==
           TypeDemiJournee::Matin;
}

bool TRequetesAbsenceRepas::RepasModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    // Needed besides SaisieRepasOuverte, which compares today with the year's end and would accept
    // any later day, even one past that end.
    if (std::trunc(ADate) > std::trunc(FAnnee.GetDerniereDate())) return false;
    if (FControles.EstRepasVerrouille(ADate, ARepas)) return false;
    return SaisieRepasOuverte(ADate, ARepas);
}

TCardinalDynArray TRequetesAbsenceRepas::AbsencesRepasDeLEleveSelonReglement(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin, const TypeRepasEleve &ARepas,
    uint8_t AReglement) {
    TCardinalDynArray resultat;
    for (const uint32_t n : FAbsencesRepas.AbsencesRepasDeLEleve(AEleve)) {
        const TypeAbsenceRepas *r = FAbsencesRepas.Get(n);
        // Both bounds are inclusive and compared as given, with no truncation to the day.
        if (!r || r->DateRepas < ADebut || r->DateRepas > AFin) continue;
        // Validation at one requested meal is enough. An empty ARepas skips this test, so rows
        // validated at no meal are kept too.
        if (!ARepas.EstVide()) {
            bool validee = false;
            for (const TypeGenreRepasEleve repas : Repas)
                if (ARepas.Contient(repas) &&
                    EtatsDuRepas(r->GenreAbsenceRepas, repas).Contient(EAR_Validee))
                    validee = true;
            if (!validee) continue;
        }
        // Any value other than the two named here keeps settled and unsettled rows alike.
        if ((AReglement == ReglementRegles && !r->Reglee) ||
            (AReglement == ReglementNonRegles && r->Reglee))
            continue;
        resultat.append(n);
    }
    return resultat;
}

TCardinalDynArray TRequetesAbsenceRepas::AbsencesRepasPrevuesModifiables(uint32_t AEleve,
                                                                         TypeGenreRepasEleve ARepas,
                                                                         TDateTime ADate) {
    if (FControles.EstRepasVerrouille(ADate, ARepas)) return {};
    return FAbsencesRepas.AbsencesRepasPrevuesDeLEleveDepuisPourRepas(AEleve, ARepas, ADate);
}

bool TRequetesAbsenceRepas::AAbsenceRepasPrevueLeJour(uint32_t AEleve, int32_t AJour,
                                                      const TypeRepasEleve &ARepasIgnores,
                                                      TDateTime ADate) {
    for (const TypeGenreRepasEleve repas : Repas) {
        // Ignored meals are skipped before their rows are read, so ignoring both meals always
        // answers false.
        if (ARepasIgnores.Contient(repas)) continue;
        for (const uint32_t n : AbsencesRepasPrevuesModifiables(AEleve, repas, ADate))
            if (FGrille.IndiceJourDeDate(FAbsencesRepas.GetDateRepas(n)) == AJour) return true;
    }
    return false;
}

bool TRequetesAbsenceRepas::AAbsencesRepasPrevuesHorsRegime(uint32_t AEleve, uint32_t ARegime,
                                                            TDateTime ADate) {
    const TypeRegimeEleve *regime = FRegimes.Get(ARegime);
    // An unknown regime counts as one without meals, so any expected absence from ADate on is then
    // outside it.
    const TypeRepasEleve repasDuRegime = regime ? regime->GenreRegime : TypeRepasEleve{};
    if (repasDuRegime == TypeRepasEleve::Plein()) return false;
    for (int32_t jour = 0; jour < 7; ++jour) {
        // The regime's meals are ignored only on worked days. With a regime of lunch alone, a
        // worked day is searched for dinner only, and a non-worked day for both meals.
        const TypeRepasEleve repas =
            FGrille.GetJoursOuvres(jour) ? repasDuRegime : TypeRepasEleve{};
        if (AAbsenceRepasPrevueLeJour(AEleve, jour, repas, ADate)) return true;
    }
    return false;
}

uint32_t TRequetesAbsenceRepas::SanctionPendantRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                     TDateTime ADate) {
    static constexpr TypeGenresSanction Exclusions{GS_ExclusionTemporaireEtablissement,
                                                   GS_ExclusionDP, GS_MesureConservatoire};
    const int64_t premiere = FPlaces.PremierePlaceAnnuelleDeDate(ADate);
    int64_t debut = premiere, fin = FPlaces.DernierePlaceAnnuelleDeDate(ADate);
    // Lunch runs from the day's first place to the split, dinner from its last place to the day's
    // end. With 10 places a day, the split at 5 and a day starting at 20, lunch covers 20 to 25
    // and dinner starts at 29.
    if (ARepas == RepasMidi)
        fin = premiere + PlaceDuRepasDansJour(ADate, RepasMidi);
    else
        debut = premiere + PlaceDuRepasDansJour(ADate, RepasSoir);
    // A range ending before place 0 lies before the year. Leaving here keeps the unsigned
    // conversion below from turning a negative end into a huge place.
    if (fin < 0) return 0;
    return FSanctions.SanctionDeLEleveEntre(AEleve, uint32_t(std::max<int64_t>(debut, 0)),
                                            uint32_t(fin), Exclusions);
}

// The states come first from the pupil's meal row. An absence or an internship then changes only
// the cause and returns at once; an absent resource can change the states as well.
TypeSetEtatAbsenceRepas
TRequetesAbsenceRepas::EtatRepasEleve(uint32_t AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas,
                                      const TypeSetEtatAbsenceRepas &AFiltre,
                                      uint32_t &AAbsenceRepas, uint8_t &ACause,
                                      uint32_t &ANumeroCause) {
    const TDateTime jour = std::trunc(ADate);
    TypeSetEtatAbsenceRepas etats;
    ACause = CauseRepasAucune;
    ANumeroCause = 0;
    // Without a filter the row is found by day alone, whatever its meal, so the cause can be that
    // row while the states at ARepas are empty.
    AAbsenceRepas = AFiltre.EstVide() ? FAbsencesRepas.AbsenceRepasDeLEleveALaDate(AEleve, jour)
                                      : FAbsencesRepas.AbsenceRepasAvecEtats(AEleve, jour, ARepas,
                                                                             AFiltre, false);
    if (const TypeAbsenceRepas *r = FAbsencesRepas.Get(AAbsenceRepas)) {
        etats = EtatsDuRepas(r->GenreAbsenceRepas, ARepas);
        ACause = CauseRepasAbsenceRepas;
        ANumeroCause = AAbsenceRepas;
        // Sanctions are looked up only when a meal row exists; one found replaces the cause but
        // leaves the states as read.
        if (const uint32_t sanction = SanctionPendantRepas(AEleve, ARepas, ADate)) {
            ACause = CauseRepasSanction;
            ANumeroCause = sanction;
        }
    }

    // Lunch is met by the places around the half-day split, dinner by the day's last place.
    // Computed on 64 bits and kept at 0 or above, so no place wraps; a meal wholly before the
    // year has no place, and no absence on places can cover it.
    const int64_t premiere = FPlaces.PremierePlaceAnnuelleDeDate(ADate);
    int64_t debut, fin;
    if (ARepas == RepasMidi) {
        const int64_t coupure = premiere + FGrille.GetPlaceDemiJourneeAbsence();
        debut = coupure - 1;
        fin = coupure + 1;
    } else {
        debut = fin = premiere + PlacesParJour() - 1;
    }
    // Taken before the clamping below, after which a meal before the year could no longer be told
    // from one at place 0.
    const bool avantAnnee = fin < 0;
    debut = std::max<int64_t>(debut, 0);
    fin = std::max<int64_t>(fin, 0);

    const TypeListeCardinal absences =
        avantAnnee
            ? TypeListeCardinal()
            : FAbsencesEleve.AbsencesDeEleveChevauchant(AEleve, uint32_t(debut), uint32_t(fin));
    // The pupil's own absence outranks the meal row and the sanction. The states return as the row
    // gave them, expected and effective included.
    if (absences.Count() > 0) {
        ACause = CauseRepasAbsenceEleve;
        ANumeroCause = absences.GetVal(0);
        return etats;
    }
    const TCardinalDynArray stages = FStages.StagesDeLEleveEntreDates(AEleve, jour, jour);
    if (!stages.isEmpty()) {
        ACause = CauseRepasStage;
        ANumeroCause = stages.first();
        return etats;
    }

    const TypePresenceEleveRepas *presence =
        FPresences.Get(FPresences.PresenceRepasDeLEleveALaDate(jour, AEleve));
    TCardinalDynArray candidates;
    // A presence row that expects the pupil at this meal stops the search, so an absence of his
    // class or group does not count for him. Resource absences with the meal planned are left out
    // one by one.
    if (!avantAnnee &&
        (!presence || !EtatsDuRepas(presence->GenrePresenceRepas, ARepas).Contient(EAR_Prevue)))
        for (const TypeGenreRessource genre :
             {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
              TypeGenreRessource::PartieDivision})
            for (const uint32_t ressource :
                 FEleves.RessourcesDEleveDeGenreADate(genre, AEleve, ADate, GAEV_SansImportance))
                for (const uint32_t a : FAbsencesRessource.AbsencesDeRessourceSurPlaces(
                         genre, ressource, uint32_t(debut), uint32_t(fin)))
                    if (!FAbsencesRessource.RepasPrevuPendantAbsence(a, ARepas))
                        candidates.append(a);

    // Once entry is closed, resource absences no longer explain the meal and control falls to the
    // final subtraction.
    if (!candidates.isEmpty() && SaisieRepasOuverte(ADate, ARepas)) {
        const TCardinalDynArray restantes =
            FAbsencesRessource.AbsencesSansRepasPrevu(candidates, ARepas);
        if (!restantes.isEmpty() && FAbsencesRessource.Existe(restantes.first())) {
            ANumeroCause = restantes.first();
            ACause = CauseDeGenre(FAbsencesRessource.GetGenreRessource(ANumeroCause));
            // With no presence row, the resource absence alone makes the pupil expected and
            // effectively absent, even without a meal row. With one, the states it holds at this
            // meal are taken away instead.
            if (!presence)
                etats = etats + PrevueEtEffective;
            else
                etats = etats - EtatsDuRepas(presence->GenrePresenceRepas, ARepas);
            return etats;
        }
    }
    // Nothing above explains an absence, so expected and effective are dropped while other states
    // of the row, such as validated, remain. The cause still names the row or the sanction, if
    // there was one.
    etats = etats - PrevueEtEffective;
    return etats;
}
