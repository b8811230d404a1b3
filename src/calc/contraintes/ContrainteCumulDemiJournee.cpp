/*
 * Limits how many places a resource may have occupied per morning, evening and day, for each place
 * the evaluated course could take. InitialiserSeuils comes first: it sets the active thresholds
 * and loads the intermediate values with what the course itself leaves free. InstancierCumuls then
 * makes the totals those thresholds need, CumulerCousin adds each cousin's share to them, and
 * FinaliserCumuls takes the totals off the values with their diagnostics. Places between the end
 * of the morning and the start of the evening are kept apart as jokers, because placing the course
 * can move these limits. In twin mode thresholds and shares cover two paired weeks.
 */
#include "calc/contraintes/ContrainteCumulDemiJournee.h"

#include "calc/conteneurs/Ensemble256.h"
#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Numbers of the four intermediate values sized in the constructor. The arrays actifs and vi of
// InitialiserSeuils follow the same order, so they must change together.
constexpr int32_t ViMatin = 0, ViSoir = 1, ViMatinOuSoir = 2, ViJournee = 3;
} // namespace

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TBaseViVur &ABase,
                                                         const TypeDiagnostics &ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerCyclesJumeaux,
                                                         TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerCyclesJumeaux(ACumulerCyclesJumeaux) {
    DimensionnerValeursIntermediaires(4);
    // The cast gives null when there is no mother constraint or when it is of another kind; the
    // two subjects then keep their initial values. They are passed on with the morning, evening
    // and day decrements.
    if (const auto *couple = dynamic_cast<const TContrainteCoupleMatieres *>(AContrainteMere)) {
        FMatiere1 = couple->Matiere1();
        FMatiere2 = couple->Matiere2();
    }
    FAutreCycleMemeQuinzaine = DomainesPourCalcul(ABase).AutreCycleMemeQuinzaine();
}

// Covers a constraint destroyed while it still holds totals, for example when Finaliser has not
// run.
TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() { LibererCumuls(); }

QString TContrainteCumulDemiJournee::StrPourTrace() const {
    QString r = TContrainteIndirecteCours::StrPourTrace();
    if (FCumulerCyclesJumeaux) r += u" - cumul jumelles AB"_s;
    return r;
}

bool TContrainteCumulDemiJournee::Applicable(TypeDomaine ADomaine) const {
    // The context is read only in twin mode and once the base has accepted the weeks; twin mode
    // does not apply to a substitute evaluation.
    return TContrainteIndirecteCours::Applicable(ADomaine) &&
           !(FCumulerCyclesJumeaux && ContexteCours()->PourSubstitut);
}

// Point of extension for the evaluated course's own share. InitialiserSeuils calls it once per
// week when only the day counts, otherwise for each week, day and offset, and doubles the result
// for twin weeks afterwards, so an override returns the share of a single week.
TypeDJEmpietees
TContrainteCumulDemiJournee::ContributionCoursAEvaluer(uint32_t,
                                                       const TypeDJEmpietees &AEmpietees) {
    return AEmpietees;
}

// Point of extension for a cousin's share, called by CumulerCousin with the week and then the day,
// before anything is added to the totals. The default counts the share whole.
TypeDJEmpietees TContrainteCumulDemiJournee::ContributionCousin(const TypeCours &, uint32_t,
                                                                uint32_t,
                                                                const TypeDJEmpietees &AEmpietees,
                                                                TValeursPlaces &) {
    return AEmpietees;
}

bool TContrainteCumulDemiJournee::CoursConcerneRessource(uint32_t ACours,
                                                         TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRessourceContexte &r = c.RessourceAEvaluer;
    // Kept as a function so that the constraint set receives the means of computing the answer
    // rather than the answer itself. The extended query is used unless the clique strategy is to
    // ignore them.
    const auto calculer = [&] {
        const TRequetesCoursDeRessource &requetes = *FBaseViVur.RequetesCoursDeRessource;
        if (FBaseViVur.ParametresCalculateur->GetStrategieCliques(c.PourSubstitut) !=
            cCliquesIgnorer)
            return requetes.EstRessourceDuCoursEtendu(c.DateEffet(), r.Genre, r.Numero, ACours,
                                                      ADomaine, true, false, false);
        return requetes.EstRessourceDuCours(r.Genre, r.Numero, ACours, ADomaine, false);
    };
    TJeuDeContraintesCours *jeu = JeuCours();
    return jeu ? jeu->CoursConcerneRessource(r.Genre, r.Numero, ACours, ADomaine, calculer)
               : calculer();
}

void TContrainteCumulDemiJournee::LibererCumuls() {
    // Totals exist only for the thresholds that were active, hence the test on each pointer.
    for (auto *c : {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin,
                    &FCumulJokerSoir})
        if (*c) TCumulParPlace::Liberer(*c);
}

void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // FinaliserCumuls has to run before this point, since it reads the totals released here.
    LibererCumuls();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteCumulDemiJournee::InstancierCumuls() {
    // Totals left from an earlier run go first. The flags tested below come from
    // InitialiserSeuils, which must therefore have been called for the same evaluation.
    LibererCumuls();
    const TContexteContraintesCours &c = *ContexteCours();
    const auto prendre = [&](std::unique_ptr<TCumulParPlace> &ACumul, bool AActif) {
        if (AActif) ACumul = TCumulParPlace::Instancier(c.InfoBase, c.CliquesParJour());
    };
    prendre(FCumulMatin, FSeuilMatinActif);
    prendre(FCumulSoir, FSeuilSoirActif);
    prendre(FCumulJoker, FSeuilMatinActif || FSeuilSoirActif);
    // The crossing is intended: FinaliserCumuls adds the morning jokers to the evening total and
    // the evening jokers to the morning total, so each follows the threshold of the other
    // half-day.
    prendre(FCumulJokerMatin, FSeuilSoirActif);
    prendre(FCumulJokerSoir, FSeuilMatinActif);
    prendre(FCumulJournee, FSeuilJourneeActif);
    FAutreCycleMemeQuinzaine = DomainesPourCalcul(FBaseViVur).AutreCycleMemeQuinzaine();
}

TypeDJEmpietees TContrainteCumulDemiJournee::EmpietementCours(uint32_t AJour, uint32_t ACycle,
                                                              uint32_t AOffset) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeInfosDJ &infos = c.InfosDJ(AJour, ACycle);
    // The shares prepared in the context are used while they reach this offset; beyond them the
    // share is worked out from the course's mask, which must then exist.
    if (AOffset < infos.DJEmpietees.size()) return infos.DJEmpietees[AOffset];
    const TMasqueCours &masque = *c.CoursAEvaluerPlus.Masque;
    const uint32_t debut = masque.PlaceDebut(ACycle), fin = masque.PlaceFin(ACycle);
    const TypeEnsemble256 occupes = masque.MasqueCycle(ACycle);
    // Indexed by place from 0 up to and including fin, hence the extra element. Holes in the
    // course stay false.
    std::vector<bool> b(fin + 1, false);
    for (uint32_t i = 0; i <= fin; ++i) b[i] = occupes.Contient(i);
    TypeDJEmpietees r;
    CalculerDJEmpietees(r, FDemiPension, AOffset, debut, fin, b, infos.DJAvant,
                        !JeuCours()->EstCoursPereHeterogene(c.CoursAEvaluer.Numero));
    return r;
}

void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir,
                                                    uint32_t ASeuilJournee, TypeDomaine ADomaine,
                                                    bool AAvecTolerance) {
    TContexteContraintesCours &c = *ContexteCours();
    const TypeInfoGrilleCalcul &g = c.InfoBase;
    // The weeks with their twins added: CumulerCousin uses this to decide whether a cousin may
    // also be counted on the twin week.
    FDomaineRechercheJumelles = DomainesPourCalcul(FBaseViVur).CompleterJumelles(ADomaine);
    FSeuilMatinActif = ASeuilMatin != 0;
    FSeuilSoirActif = ASeuilSoir != 0;
    FSeuilJourneeActif = ASeuilJournee != 0;
    // Signed and wide, because what remains after taking off the course's share can be negative.
    int64_t seuilMatin = ASeuilMatin, seuilSoir = ASeuilSoir, seuilJournee = ASeuilJournee;
    // Twin mode compares two weeks at once, so a threshold of 6 becomes 12 and no tolerance is
    // added. Otherwise the tolerance is half a sequence rounded down: 2 places for a sequence of
    // 5, which turns 6 into 8.
    if (FCumulerCyclesJumeaux) {
        seuilMatin *= 2;
        seuilSoir *= 2;
        seuilJournee *= 2;
    } else if (AAvecTolerance) {
        const int64_t tolerance = g.PlacesParSequence / 2;
        if (FSeuilMatinActif) seuilMatin += tolerance;
        if (FSeuilSoirActif) seuilSoir += tolerance;
        if (FSeuilJourneeActif) seuilJournee += tolerance;
    }
    // The combined morning-or-evening value needs both thresholds; with a single one it is neither
    // initialised nor set.
    const bool actifs[4] = {FSeuilMatinActif, FSeuilSoirActif, FSeuilMatinActif && FSeuilSoirActif,
                            FSeuilJourneeActif};
    TValeursIntermediaires *vi[4] = {};
    for (int32_t i = 0; i < 4; ++i) {
        vi[i] = ValeursIntermediairesNumero(i);
        if (!actifs[i] || !vi[i]) continue;
        // A starting value of 1 is what remains zero plus one, the same convention as in poser.
        // Places that no line below sets keep it.
        vi[i]->InitialiserValeurs(1, ADomaine);
        vi[i]->DiviserLesDepassements = FCumulerCyclesJumeaux;
    }
    // The day entries must already have been sized by Initialiser, otherwise there is nothing to
    // make and the cousins' places in the way are not recorded.
    ViderPlacesOuCousinGenantParJour();
    // Must be set before the loops below, since EmpietementCours reads it when it has to compute a
    // share.
    FDemiPension = DemiPensionDeGrille(FBaseViVur);

    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    if (!masque) return;
    const uint32_t ppj = g.PlacesParJour, duree = c.CoursAEvaluer.Duree;
    // Also protects ppj - duree in the loops below, which is unsigned and would wrap to a huge
    // bound.
    if (duree > ppj) return;
    // A course whose frequency is SemaineAB counts in both paired weeks, so its share doubles like
    // the threshold: with 6 raised to 12, a share of 2 becomes 4 and leaves 8, while a course on
    // one week of the pair leaves 10.
    const bool doubler =
        FCumulerCyclesJumeaux && c.CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB;
    // Stores the remainder plus one. With a threshold of 8 and a share of 2, 6 remain and 7 is
    // stored: cousins totalling 6 bring it to 1, and a seventh place brings it to 0. Inactive
    // thresholds are ignored, so callers need not test them.
    const auto poser = [&](int32_t AIndice, uint32_t ACycle, uint32_t APlace, int64_t AReste) {
        if (actifs[AIndice] && vi[AIndice])
            vi[AIndice]->SetValeur(ACycle, int32_t(APlace),
                                   int32_t(std::clamp<int64_t>(AReste + 1, INT32_MIN, INT32_MAX)));
    };
    for (uint32_t y = 1; y <= 62; ++y) {
        if (!ADomaine.Contient(y)) continue;
        const uint32_t debut = masque->PlaceDebut(y), fin = masque->PlaceFin(y);
        // An end before the start means the course has no place in this week; going on would wrap
        // the unsigned length computed below.
        if (fin < debut) continue;
        // With the day as sole threshold the share does not depend on where the course starts, so
        // it is worked out once per week instead of once per offset.
        if (!FSeuilMatinActif && !FSeuilSoirActif) {
            if (!FSeuilJourneeActif) continue;
            // Only the day counts: the occupied places of the mask, holes left out.
            const uint32_t n = fin - debut + 1;
            const TypeEnsemble256 occupes = masque->MasqueCycle(y);
            uint32_t k = 0;
            for (uint32_t i = debut; i <= fin; ++i) k += occupes.Contient(i) ? 1 : 0;
            TypeDJEmpietees e;
            // The span is split only to fill the half-day fields, the odd place going to the
            // evening: 5 gives 2 and 3. The day gets the occupied places alone, so a span of 3
            // with a hole in the middle counts 2.
            e.NbPlacesMatinPlusTrous = e.NbPlacesMatin = n / 2;
            e.NbPlacesSoirPlusTrous = e.NbPlacesSoir = n - n / 2;
            e.NbPlacesJourneePlusTrous = e.NbPlacesJournee = k;
            TypeDJEmpietees o = ContributionCoursAEvaluer(y, e);
            if (doubler) o.NbPlacesJournee *= 2;
            for (uint32_t d = 0; d < g.JoursOuvresParCycle; ++d) {
                if (!c.JourEstAEvaluer(d)) continue;
                const uint32_t s = d * ppj;
                // The last start keeps the course within its day: with 20 places and a duration of
                // 4, the offsets go from 0 to 16.
                for (uint32_t p = s; p <= s + ppj - duree; ++p)
                    poser(ViJournee, y, p, seuilJournee - int64_t(o.NbPlacesJournee));
            }
            continue;
        }
        for (uint32_t d = 0; d < g.JoursOuvresParCycle; ++d) {
            if (!c.JourEstAEvaluer(d)) continue;
            const uint32_t s = d * ppj;
            for (uint32_t k = 0; k <= ppj - duree; ++k) {
                // Here the share changes with the offset, since the same course may fall in the
                // morning, at midday, in the evening or across a limit.
                TypeDJEmpietees o = ContributionCoursAEvaluer(y, EmpietementCours(d, y, k));
                if (doubler) {
                    o.NbPlacesMatin *= 2;
                    o.NbPlacesJoker *= 2;
                    o.NbPlacesSoir *= 2;
                    o.NbPlacesJournee *= 2;
                }
                const int64_t rM = seuilMatin - int64_t(o.NbPlacesMatin);
                const int64_t rS = seuilSoir - int64_t(o.NbPlacesSoir);
                // Midday places may go to either half-day, so they are taken off the two
                // remainders together. With both thresholds at 4 and a course of 2 wholly at
                // midday, morning and evening each keep 4 and the combined remainder is 6.
                const int64_t rMS = rM + rS - int64_t(o.NbPlacesJoker);
                const int64_t rJ = seuilJournee - int64_t(o.NbPlacesJournee);
                poser(ViMatin, y, s + k, rM);
                poser(ViSoir, y, s + k, rS);
                poser(ViMatinOuSoir, y, s + k, rMS);
                poser(ViJournee, y, s + k, rJ);
            }
        }
    }
}

void TContrainteCumulDemiJournee::CumulerCousin(uint32_t ARelation, TypeDomaine ADomaine,
                                                TValeursPlaces &AValeursPlaces,
                                                const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeInfoGrilleCalcul &g = c.InfoBase;
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cours = CoursDuCousin(ARelation, relation);
    const TypeGenreRessourceEtNumero ressource(relation.GenreRessource, relation.NumeroRessource);
    const uint32_t ppj = g.PlacesParJour;
    // Must come before the divisions below.
    if (ppj == 0) return;
    const uint32_t place = PlaceDuCousin(cours);
    // Day number and offset within the day; the half-day limits used below are offsets as well, so
    // q compares with them directly.
    const uint32_t d = place / ppj, q = place % ppj;
    if (!c.JourEstAEvaluer(d) || d >= NombreJoursContexte) return;

    const TTableauDomaine *genants = nullptr;
    if (AGenants) {
        // This buffer belongs to the constraint and is overwritten by the next cousin that has
        // places in the way. It is made again only when the day's size changes.
        if (!FGenantsDuJour || FGenantsDuJour->Count() != int32_t(ppj))
            FGenantsDuJour = std::make_unique<TTableauDomaine>(int32_t(ppj));
        for (uint32_t i = 0; i < ppj; ++i) FGenantsDuJour->SetDomaine(int32_t(i), AGenants[i]);
        genants = FGenantsDuJour.get();
        AjouterPlacesOuCousinGenant(relation.NumeroCours, *genants);
    }
    const uint32_t duree = cours.Duree;
    const uint32_t debutDP = FDemiPension.FDebutDemiPension, finDP = FDemiPension.FFinDemiPension;
    // The father stands for its children among the courses in the way.
    const uint32_t genant = cours.NumeroCoursPere ? cours.NumeroCoursPere : relation.NumeroCours;
    const bool matinOuSoir = FSeuilMatinActif || FSeuilSoirActif;

    for (uint32_t y = 1; y <= 62; ++y) {
        if (!ADomaine.Contient(y)) continue;
        // The limits in force before the evaluated course is placed. FinMatin is the first offset
        // after the morning and DebutSoir the first of the evening.
        const TypeLimitesDJ &l = c.InfosDJ(d, y).DJAvant;
        TypeDJEmpietees e;
        // Takes the part of the cousin before the end of the morning. With FinMatin 8 and
        // DebutSoir 10, a cousin starting at 6 for 5 places gives 2 to the morning here and 11 -
        // 10 = 1 to the evening below. The tests ahead of each subtraction keep it from wrapping.
        if (FSeuilMatinActif && q < l.FinMatin) e.NbPlacesMatin = std::min(l.FinMatin - q, duree);
        if (FSeuilSoirActif && q + duree > l.DebutSoir)
            e.NbPlacesSoir = std::min(q + duree - l.DebutSoir, duree);
        // A joker must lie wholly between the two limits, so the same cousin starting at 8 for 2
        // places counts 2 here and nothing in either half-day. One that crosses a limit adds
        // nothing here.
        if (matinOuSoir && q >= l.FinMatin && q + duree <= l.DebutSoir) e.NbPlacesJoker = duree;
        e.NbPlacesJournee = duree;
        // For a cousin that starts in the morning and runs past debutDP, the places from debutDP
        // on: with debutDP 7, a start at 5 and a duration of 4, that is 9 - 7 = 2. FinaliserCumuls
        // adds them to the evening if the limits come to cross.
        if (FSeuilSoirActif && l.FinMatin < l.DebutSoir && q < l.FinMatin && q + duree > debutDP)
            e.NbPlacesJokerMatin = std::min(q + duree - debutDP, duree);
        // The mirror case, for a cousin reaching into the evening: the places from its start to
        // finDP, so a start at 10 with finDP 12 gives at most 2.
        if (FSeuilMatinActif && l.FinMatin < l.DebutSoir && q + duree > l.DebutSoir && q < finDP)
            e.NbPlacesJokerSoir = std::min(finDP - q, duree);
        const TypeDJEmpietees o = ContributionCousin(cours, y, d, e, AValeursPlaces);
        if (EstTracable(tcEvaluationDecrementVI))
            TracerLigneFormatee(
                u"          jour %u sem %u : contrib M=%u S=%u MS=%u J=%u (jM=%u, jS=%u)"_s, d, y,
                o.NbPlacesMatin, o.NbPlacesSoir, o.NbPlacesJoker, o.NbPlacesJournee,
                o.NbPlacesJokerMatin, o.NbPlacesJokerSoir);
        const auto decompter = [&](uint32_t ACycle) {
            const auto ajouter = [&](std::unique_ptr<TCumulParPlace> &ACumul, uint32_t AValeur) {
                // A missing total means that its threshold is inactive, so the share has nowhere
                // to go.
                if (ACumul)
                    ACumul->DecompterSurJourSaufGenants(ACycle, d, genants, int32_t(AValeur),
                                                        genant, ressource);
            };
            ajouter(FCumulMatin, o.NbPlacesMatin);
            ajouter(FCumulSoir, o.NbPlacesSoir);
            // The midday totals are only read as values, never for their courses in the way:
            // a cousin that adds nothing to them is not recorded there.
            if (o.NbPlacesJoker) ajouter(FCumulJoker, o.NbPlacesJoker);
            if (o.NbPlacesJokerMatin) ajouter(FCumulJokerMatin, o.NbPlacesJokerMatin);
            if (o.NbPlacesJokerSoir) ajouter(FCumulJokerSoir, o.NbPlacesJokerSoir);
            ajouter(FCumulJournee, o.NbPlacesJournee);
        };
        decompter(y);
        if (FCumulerCyclesJumeaux) {
            // The table starts at index 0 for week 1, and a value of 0 or less means no twin. A
            // cousin of 2 places held in both weeks adds 2 from each pass, so each week totals 4;
            // held in one week only, it adds 2 to both. That is what the doubled thresholds are
            // compared with.
            const int32_t y2 = FAutreCycleMemeQuinzaine[y - 1];
            if (y2 > 0 && FDomaineRechercheJumelles.Contient(uint32_t(y2))) decompter(uint32_t(y2));
        }
    }
}

void TContrainteCumulDemiJournee::FinaliserCumuls(TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine, TypeDiagnostic ADiagJournee,
                                                  TypeDiagnostic ADiagMatin,
                                                  TypeDiagnostic ADiagSoir,
                                                  TypeDiagnostic ADiagMatinOuSoir,
                                                  TypeGenreDiagnostic AGenreDiagno) {
    // The increments must be closed before any value is read below, so no cousin may be added
    // after this step.
    for (auto *cumul : {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin,
                        &FCumulJokerSoir})
        if (*cumul) (*cumul)->FinaliserIncrementValeurs();
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeInfoGrilleCalcul &g = c.InfoBase;
    const uint32_t ppj = g.PlacesParJour, duree = c.CoursAEvaluer.Duree;
    // Both tests guard unsigned arithmetic: the last place of the day computed from ppj, and the
    // bound ppj - duree.
    if (ppj == 0 || duree > ppj) return;
    TValeursIntermediaires *viMatin = ValeursIntermediairesNumero(ViMatin);
    TValeursIntermediaires *viSoir = ValeursIntermediairesNumero(ViSoir);
    TValeursIntermediaires *viMidi = ValeursIntermediairesNumero(ViMatinOuSoir);
    TValeursIntermediaires *viJour = ValeursIntermediairesNumero(ViJournee);
    const auto valeur = [](const std::unique_ptr<TCumulParPlace> &ACumul, uint32_t ACycle,
                           uint32_t APlace) {
        // A total that was not made counts as zero, so the sums below need no test of their own.
        return ACumul ? ACumul->GetValeur(ACycle, int32_t(APlace)) : 0;
    };
    const uint32_t tout = UINT32_MAX;
    for (uint32_t d = 0; d < g.JoursOuvresParCycle; ++d) {
        if (!c.JourEstAEvaluer(d)) continue;
        const uint32_t s = d * ppj, e = s + ppj - 1;
        for (uint32_t y = 1; y <= 62; ++y) {
            if (!ADomaine.Contient(y)) continue;
            if (FSeuilMatinActif || FSeuilSoirActif) {
                const TypeInfosDJ &i = c.InfosDJ(d, y);
                const TypeLimitesDJ &avant = i.DJAvant;
                // Filled limits by offset mean that placing the course shifts the morning or the
                // evening, so each start is judged with its own limits. Otherwise one range per
                // half-day is enough, as in the other branch.
                if (!i.DJApres.empty()) {
                    AValeursPlaces.ViderPlacesJusteNotifiees();
                    for (uint32_t k = 0; k <= ppj - duree && k < i.DJApres.size(); ++k) {
                        const TypeLimitesDJ &a = i.DJApres[k];
                        // The prepared shares may stop before the limits do; the remaining offsets
                        // are then computed.
                        const TypeDJEmpietees emp =
                            k < i.DJEmpietees.size() ? i.DJEmpietees[k] : EmpietementCours(d, y, k);
                        const uint32_t p = s + k;
                        // The morning is charged only when the course itself has places in it at
                        // this offset. The test on FinMatin also keeps the end of the range below
                        // from falling before the day.
                        if (FSeuilMatinActif && viMatin && emp.NbPlacesMatin != 0 &&
                            a.FinMatin != 0) {
                            PlagerViolation(s, s + a.FinMatin - 1, pvMatin, a.FinMatin,
                                            a.DebutSoir);
                            int32_t total = valeur(FCumulMatin, y, p);
                            // If the course pushes the end of the morning later, the midday
                            // cousins join it: with the end moving from 8 to 10, a morning total
                            // of 3 and 2 jokers make 5.
                            if (a.FinMatin > avant.FinMatin) total += valeur(FCumulJoker, y, p);
                            // The limits can also cross, for example an end of morning at 11 with
                            // an evening from 10 where there was a gap before. Cousins of the
                            // evening that reach into midday then weigh on the morning too.
                            if (a.FinMatin > a.DebutSoir && avant.FinMatin < avant.DebutSoir)
                                total += valeur(FCumulJokerSoir, y, p);
                            viMatin->DecrementerValPlace(
                                y, int32_t(p), total, ADiagMatin, AGenreDiagno, false,
                                FCumulMatin->GetGenants(int32_t(p), y), FMatiere1, FMatiere2);
                        }
                        if (FSeuilSoirActif && viSoir && emp.NbPlacesSoir != 0 &&
                            s + a.DebutSoir <= e) {
                            PlagerViolation(s + a.DebutSoir, e, pvSoir, a.FinMatin, a.DebutSoir);
                            // Same reasoning as for the morning, reversed: midday cousins are
                            // added when the evening starts earlier than before, and the morning
                            // cousins that run into midday when the limits cross.
                            int32_t total = valeur(FCumulSoir, y, p);
                            if (a.DebutSoir < avant.DebutSoir) total += valeur(FCumulJoker, y, p);
                            if (a.FinMatin > a.DebutSoir && avant.FinMatin < avant.DebutSoir)
                                total += valeur(FCumulJokerMatin, y, p);
                            viSoir->DecrementerValPlace(
                                y, int32_t(p), total, ADiagSoir, AGenreDiagno, false,
                                FCumulSoir->GetGenants(int32_t(p), y), FMatiere1, FMatiere2);
                        }
                        // The combined check applies only while a gap remains between the two
                        // limits and the course has joker places at this offset.
                        if (FSeuilMatinActif && FSeuilSoirActif && viMidi &&
                            a.FinMatin < a.DebutSoir && emp.NbPlacesJoker != 0) {
                            PlagerViolation(s, e, pvMatinOuSoir, a.FinMatin, a.DebutSoir);
                            // Jokers count double less one: 3 jokers give 5, 1 gives 1 and 0 stays
                            // 0. With 4 places in the morning and 2 in the evening, 3 jokers
                            // therefore take 11 off the combined value.
                            int32_t j = 2 * valeur(FCumulJoker, y, p);
                            if (j > 1) --j;
                            const int32_t total =
                                j + valeur(FCumulMatin, y, p) + valeur(FCumulSoir, y, p);
                            viMidi->DecrementerValPlace(y, int32_t(p), total, ADiagMatinOuSoir,
                                                        AGenreDiagno, false);
                        }
                    }
                    if (c.AvecOption(oeAvecDiagnostic))
                        AValeursPlaces.NotifierPlageBleue(TypeDomaine::FromArray({int32_t(y)}), s,
                                                          e, 0, ADiagJournee, AGenreDiagno);
                } else {
                    // The limits stay the same wherever the course goes, so the half-day is
                    // charged as one range. FCumulMatin can be dereferenced because
                    // InstancierCumuls makes it under this same flag; the evening relies on its
                    // own flag likewise.
                    if (FSeuilMatinActif && viMatin && avant.FinMatin != 0) {
                        PlagerViolation(s, s + avant.FinMatin - 1, pvMatin, avant.FinMatin,
                                        avant.DebutSoir);
                        viMatin->DecrementerVal(y, int32_t(s), int32_t(s + avant.FinMatin - 1),
                                                duree, nullptr, *FCumulMatin, nullptr, ADiagMatin,
                                                AGenreDiagno, true, FMatiere1, FMatiere2);
                    }
                    if (FSeuilSoirActif && viSoir && s + avant.DebutSoir <= e) {
                        PlagerViolation(s + avant.DebutSoir, e, pvSoir, avant.FinMatin,
                                        avant.DebutSoir);
                        viSoir->DecrementerVal(y, int32_t(s + avant.DebutSoir), int32_t(e), duree,
                                               nullptr, *FCumulSoir, nullptr, ADiagSoir,
                                               AGenreDiagno, true, FMatiere1, FMatiere2);
                    }
                }
            }
            // The day total does not depend on the half-day limits, so the whole day is charged
            // once per week, whichever branch ran above, and the violation range receives the
            // largest value in place of both limits.
            if (FSeuilJourneeActif && viJour) {
                PlagerViolation(s, e, pvJournee, tout, tout);
                viJour->DecrementerVal(y, int32_t(s), int32_t(e), 0, nullptr, *FCumulJournee,
                                       nullptr, ADiagJournee, AGenreDiagno, true, FMatiere1,
                                       FMatiere2);
            }
        }
    }
}
