/*
 * Checks whether the courses a resource has in one set of weeks can be packed into its half-days.
 * InitialisationSession must run first: it gathers the courses, sums their loads by frequency and
 * prepares three grids of closed places, which SessionStandard then leaves to the driver's tests.
 * PlacementZonal takes a set of diagnostics, drops the limits the resource does not have, picks
 * the matching grid, sorts the courses and hands them to one of two packers, with or without
 * subject constraints. When packing fails it files a failure with the driver, and may withdraw it
 * again if a plain count of places shows enough room.
 */
#include "calc/coherence/DomaineVerificateur.h"

#include "calc/coherence/ClasseMatiere.h"
#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/PlacementZonal.h"
#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/Verificateur.h"
#include "calc/coherence/ZonesVerificateur.h"

#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenrePeriode;

// Asks the resource for one limit and answers whether it has it. Both outputs get a value before
// the call, so a caller never reads an unset number.
bool Limite(TVRessource &ARessource, TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
            uint32_t &AValeur) {
    bool avec = false;
    AValeur = SansLimite;
    ARessource.LireLimite(ADiagnostic, ASecondaire, avec, AValeur);
    return avec;
}

// Reads the rows of one limit kind: each member of the set asks the resource for its limit,
// which goes to its entry; a member without one leaves the set. Answers whether any was found.
struct TypeLigneLimite {
    // Membre is tested in the set and removed from it; Question and Secondaire are what the
    // resource is asked. They differ for the guarantees, where one question such as
    // DiagDemiJourneeTravaillee is put several times and the secondary tells the answers apart.
    TypeDiagnostic Membre, Question, Secondaire;
    size_t Entree;
};
bool LireLignes(TVRessource &ARessource, std::initializer_list<TypeLigneLimite> ALignes,
                TypeDiagnostics &AReduit, TypeVTabLimitesCardinaux &ALimites) {
    bool trouve = false;
    for (const TypeLigneLimite &l : ALignes) {
        // A kind outside the set is not asked for, and its entry in ALimites keeps the value it
        // had; callers that need a zero there must set it themselves.
        if (!AReduit.Contient(l.Membre)) continue;
        uint32_t v;
        if (Limite(ARessource, l.Question, l.Secondaire, v)) {
            ALimites[l.Entree] = v;
            trouve = true;
        } else {
            AReduit.Exclure(l.Membre);
        }
    }
    return trouve;
}

const TypeDiagnostics Poids4{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                             DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir};
// These two only choose a grid of closed places. Subtracting them from a set shows whether a real
// limit is left to check.
const TypeDiagnostics Indispos{DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource};
// The soft and hard marks: what closes a place of a course's own grid.
constexpr uint32_t MasqueIndispoCours = MarqueIndisponibiliteSouple | MarqueIndisponibiliteDure;
// A request that names one of these asks for a limit check, so it can end early when the resource
// turns out to have none of them.
const TypeDiagnostics MembresLimites{DiagMaximumHoraireRessourceJourneeAB,
                                     DiagMaximumHoraireRessourceMatinAB,
                                     DiagMaximumHoraireRessourceSoirAB,
                                     DiagPlageHoraireGarantie,
                                     DiagDemiJourneeTravaillee,
                                     DiagJoursEcourtesGarantis};

} // namespace

TVTypeDomaine::TVTypeDomaine(TVRessource *ARessource, TypeDomaine ADomaine)
    : TVElementDeRessource(ARessource, eTypeEltTypeDomaine), FDomaine(ADomaine) {}

// Starts from a reset because the loads below are accumulated with +=; a second session would
// otherwise add to the first. When no course is kept it returns false with FInitialise still
// false, and the grids stay empty.
bool TVTypeDomaine::InitialisationSession() {
    Reinitialisation();
    TVRessource &ressource = *FRessource;
    TVPool &cours = ressource.FPoolCours;
    for (int32_t i = 0; i < cours.Count(); ++i) {
        auto *c = static_cast<TVCours *>(cours.Items(i));
        // A course is left out when it shares no week with the domain, when the resource does not
        // retain it for the test, or when its unweighted load is zero. Such a course counts
        // neither in the list nor in the loads.
        if (!c || c->FDomaineRelation.EstDisjoint(FDomaine) ||
            !ressource.EstCoursRetenuPourTest(*c) || c->Charge(false) == 0)
            continue;
        FListeCours.Add(c);
        // Both tables are indexed by the course's frequency, so the weekly, fortnightly and
        // single-week loads stay apart until GetCharge adds them up.
        FCharges[size_t(c->Frequence())] += c->Charge(false);
        FChargesPoids[size_t(c->Frequence())] += c->Charge(true);
    }
    if (FListeCours.Count() == 0) return false;

    ressource.GetIndisponibilites(FTavIndispo, FDomaine);
    // The service or team closures go into the same grid, so they must be in before one week is
    // copied over the other below.
    ressource.AjouteIndisponibilitesServiceEquipe(FTavIndispo, FDomaine, *this);
    // A domain without week A (or B) cycles: its courses have the other week's places.
    TParametresAnnee &annee = *Verificateur()->Base().ParametresAnnee;
    const bool avecA = !FDomaine.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ1));
    const bool avecB = !FDomaine.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ2));
    if (!avecA && avecB) FTavIndispo[0] = FTavIndispo[1];
    if (!avecB && avecA) FTavIndispo[1] = FTavIndispo[0];
    CalculerIndisponibilitesCours();
    // The course grids exist only after the call above, hence a second copy. It has to come before
    // the union, or the week without cycles would miss the closures that come from the courses.
    if (!avecA && avecB) FTavIndispoCours[0] = FTavIndispoCours[1];
    if (!avecB && avecA) FTavIndispoCours[1] = FTavIndispoCours[0];
    FTavIndispoRessourceEtCours = FTavIndispo;
    // The union starts as the resource's grid. With no course grid the loop stops at once and the
    // union stays equal to it; the two size bounds keep the merge inside both grids.
    for (size_t w = 0; w < 2 && !FTavIndispoCours[w].isEmpty(); ++w)
        for (qsizetype p = 0;
             p < FTavIndispoRessourceEtCours[w].size() && p < FTavIndispoCours[w].size(); ++p)
            FTavIndispoRessourceEtCours[w][p] |= FTavIndispoCours[w][p];
    FInitialise = true;
    return true;
}

// Computes the places where no course of the list can go. A place closed to just some of them is
// not closed here: with one course closed at places 3 and 4 and another at 4 and 5, only place 4
// ends up closed. It relies on the list not being empty, which InitialisationSession has checked,
// because with no course every place would stay closed.
void TVTypeDomaine::CalculerIndisponibilitesCours() {
    // Left empty (nothing closed) unless every course has rows of its own over the weeks.
    FTavIndispoCours = {};
    TBaseViVur &base = Verificateur()->Base();
    for (int32_t i = 0; i < FListeCours.Count(); ++i)
        if (base.XiDisponibilite
                ->NumerosDisponibilitesSurDomaine(
                    static_cast<TVCours *>(FListeCours.Items(i))->NumeroXi(), GA_Cours, FDomaine)
                .isEmpty())
            return;
    // A course without rows of its own is free everywhere, so no place could be closed to all; the
    // loop above therefore returns before any grid is built.
    TRequetesCalculDisponibilite &calcul = *base.RequetesCalculDisponibilite;
    calcul.InitialiserDisponibilites(FTavIndispoCours);
    const size_t places = size_t(FTavIndispoCours[0].size());
    // A place stays closed until one course of the list is free there.
    std::array<std::vector<bool>, 2> ferme{std::vector<bool>(places, true),
                                           std::vector<bool>(places, true)};
    TypeTAVRessource grille;
    for (int32_t i = 0; i < FListeCours.Count(); ++i) {
        // The grid is reset for each course, since closures left from the previous one would make
        // the next course look less free than it is.
        calcul.InitialiserDisponibilites(grille);
        calcul.AjouterDisponibilitesArticle(
            GA_Cours, static_cast<TVCours *>(FListeCours.Items(i))->NumeroXi(), FDomaine, grille);
        for (size_t w = 0; w < 2; ++w)
            for (size_t p = 0; p < places && p < size_t(grille[w].size()); ++p)
                if ((grille[w][qsizetype(p)] & MasqueIndispoCours) == 0) ferme[w][p] = false;
    }
    // The result carries both marks whatever mix of soft and hard the courses had, as the test
    // above treats either one as closed.
    for (size_t w = 0; w < 2; ++w)
        for (size_t p = 0; p < places; ++p)
            if (ferme[w][p]) FTavIndispoCours[w][qsizetype(p)] = MasqueIndispoCours;
}

// The four entries already include SemaineAB, so adding it again is what doubles it. Loads of 3 in
// week A, 2 in week B, 1 for SemaineQ and 10 for SemaineAB give 3 + 2 + 1 + 10 + 10 = 26.
uint32_t TVTypeDomaine::GetCharge(bool AbAvecPoids) const {
    const auto &c = AbAvecPoids ? FChargesPoids : FCharges;
    return c[0] + c[1] + c[2] + c[3] + c[size_t(G::SemaineAB)];
}

// A domain that kept no course passes without running a test.
bool TVTypeDomaine::SessionStandard() {
    if (!FInitialise) return true;
    return Verificateur()->ExecuterTestsDeLaSession(*this);
}

namespace {

// The diagnostic that names a kind of subject constraint in a failure.
TypeDiagnostic DiagnosticDuGenre(TypeIncompatibiliteMatiereClasse AGenre) {
    switch (AGenre) {
    case MemeDemiJournee: return DiagMatieresIncompatiblesMatinOuSoir;
    case MemeJournee: return DiagMatieresIncompatiblesJournee;
    case DeuxJours: return DiagMatieresIncompatiblesDeuxJours;
    case MaxHDemiJournee: return DiagMaximumHoraireMatiereMatinOuSoirAB;
    default: return DiagMaximumHoraireMatiereJourneeAB;
    }
}

// The retry with the courses ordered otherwise: first the courses whose subjects weigh most
// under their constraints, each constraint counting the places of its subjects' courses times
// a factor of its kind.
void TrierParContraintes(std::vector<TypeCoursZonal> &ACours,
                         const std::vector<TypeContrainteZonaleMatiere> &AContraintes) {
    // Places needed per subject. A course with two subjects adds its whole length to both.
    std::map<uint32_t, uint64_t> places;
    for (const TypeCoursZonal &c : ACours)
        for (const uint32_t m : c.Matieres) places[m] += c.Duree;
    auto facteur = [](TypeIncompatibiliteMatiereClasse AGenre) -> uint64_t {
        switch (AGenre) {
        case MemeDemiJournee: return 4;
        case MemeJournee: return 2;
        case MaxHDemiJournee: return 5;
        case MaxHJournee: return 3;
        default: return 1;
        }
    };
    // Example: subject 7 has 5 places of courses, subject 9 has 4, and a MemeDemiJournee
    // constraint binds them. Each course of either subject gets 4 x (5 + 4) = 36 from it, and the
    // amounts of several constraints add up.
    auto cle = [&](const TypeCoursZonal &ACoursZonal) {
        uint64_t r = 0;
        for (const TypeContrainteZonaleMatiere &k : AContraintes) {
            const bool concerne =
                std::any_of(ACoursZonal.Matieres.begin(), ACoursZonal.Matieres.end(),
                            [&](uint32_t m) { return k.Concerne(m); });
            if (!concerne) continue;
            uint64_t p = places[k.Matiere];
            // A constraint of a subject with itself counts its places once; adding the other
            // subject would double them.
            if (!k.MemeMatiere()) p += places[k.AutreMatiere];
            r += facteur(k.Genre) * p;
        }
        // A course that no constraint touches weighs 1, so it goes behind the constrained ones.
        return std::max<uint64_t>(r, 1);
    };
    std::vector<std::pair<uint64_t, size_t>> cles;
    for (size_t i = 0; i < ACours.size(); ++i) cles.emplace_back(cle(ACours[i]), i);
    // Stability matters: courses of equal weight keep the order they came in, which is the
    // caller's longest-first order.
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<TypeCoursZonal> tries;
    tries.reserve(ACours.size());
    // The courses are moved out by their old index, which stays valid because ACours is replaced
    // only after the last move. The keys had to be computed before this, as a moved course may
    // have lost its subjects.
    for (const auto &[k, i] : cles) tries.push_back(std::move(ACours[i]));
    ACours = std::move(tries);
}

} // namespace

// Works in three stages: AReduit is cut down to what the resource really has, the courses and the
// grid are prepared, then one packer runs. InitialisationSession must have filled the list and the
// grids. The early returns of true mean that nothing was left to check, not that a packing was
// found.
bool TVTypeDomaine::PlacementZonal(const TypeDiagnostics &AEnsemble, TypeDiagnostics &AReduit) {
    TVRessource &ressource = *FRessource;
    TVerificateur &verificateur = *Verificateur();
    AReduit = AEnsemble;
    // A subject check packs the courses whatever limits the class has.
    const auto *classeMatiere = dynamic_cast<const TVClasseMatiere *>(&ressource);
    const bool avecMatieres = classeMatiere && classeMatiere->AvecContraintesAppliquees();
    // Taken from the requested set before anything is removed, to tell a request that never named
    // a limit from one whose limits all dropped out.
    const bool sansLimite = (AEnsemble * MembresLimites).EstVide();
    TypeLimitesZonales l;

    const bool demandePoids = !(AEnsemble * Poids4).EstVide();
    // Removed first because no row below reads it: the weights have entries for morning, evening
    // and day only. Left in, it would keep the set from becoming empty.
    AReduit.Exclure(DiagPoidsPedagogiquesMatinOuSoir);
    l.AvecPoids = LireLignes(
        ressource,
        {{DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesMatin, 0},
         {DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesSoir, 1},
         {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesJournee,
          2}},
        AReduit, l.Poids);
    if (!l.AvecPoids) AReduit = AReduit - Poids4;
    // The weights were asked for, the resource has none, and at most the unavailabilities remain,
    // so there is nothing to pack against. A subject check goes on regardless.
    if (!avecMatieres && demandePoids && !l.AvecPoids && (AReduit - Indispos).EstVide())
        return true;

    l.AvecMaxHoraire =
        LireLignes(ressource,
                   {{DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceMatinAB,
                     DiagMaximumHoraireRessourceMatinAB, 0},
                    {DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceSoirAB,
                     DiagMaximumHoraireRessourceSoirAB, 1},
                    {DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceJourneeAB,
                     DiagMaximumHoraireRessourceJourneeAB, 2}},
                   AReduit, l.MaxHoraire);
    const TypeOptionsCalculQuinzaines &options = verificateur.OptionsCalculQuinzaines();
    // The strict option exists for teachers and classes; other resources keep the default of the
    // limits structure.
    switch (ressource.GetGenreRessource()) {
    case TypeGenreRessource::Professeur:
        l.MaxHoraireStrict = options.Contient(oqMaxHoraireProfStrictChaqueQuinzaine);
        break;
    case TypeGenreRessource::Classe:
        l.MaxHoraireStrict = options.Contient(oqMaxHoraireClasseStrictChaqueQuinzaine);
        break;
    default: break;
    }

    if (AReduit.Contient(DiagDemiJourneeTravaillee)) {
        const TypeDiagnostics secondaires{DiagMaximumHoraireRessourceMatinQ,
                                          DiagMaximumHoraireRessourceSoirQ,
                                          DiagMaximumHoraireRessourceMatinOuSoirQ};
        // The secondaries choose which forms of the guarantee are read. A caller that names none
        // gets all three; one that names some gets only those, because LireLignes skips rows
        // outside the set.
        if ((AReduit * secondaires).EstVide()) AReduit = AReduit + secondaires;
        l.AvecDemiJourneeTravaillee =
            LireLignes(ressource,
                       {{DiagMaximumHoraireRessourceMatinQ, DiagDemiJourneeTravaillee,
                         DiagMaximumHoraireRessourceMatinQ, 0},
                        {DiagMaximumHoraireRessourceSoirQ, DiagDemiJourneeTravaillee,
                         DiagMaximumHoraireRessourceSoirQ, 1},
                        {DiagMaximumHoraireRessourceMatinOuSoirQ, DiagDemiJourneeTravaillee,
                         DiagMaximumHoraireRessourceMatinOuSoirQ, 2}},
                       AReduit, l.DemiJourneeTravaillee);
        // Entry 2 is cleared both when its form was not requested and when the resource has no
        // such limit, since the member is absent from the set in both cases.
        if (!AReduit.Contient(DiagMaximumHoraireRessourceMatinOuSoirQ))
            l.DemiJourneeTravaillee[2] = 0;
        if (!l.AvecDemiJourneeTravaillee) AReduit.Exclure(DiagDemiJourneeTravaillee);
    }
    if (AReduit.Contient(DiagPlageHoraireGarantie)) {
        const TypeDiagnostics secondaires{DiagMaximumHoraireRessourceMatinOuSoirAB,
                                          DiagMaximumHoraireRessourceJourneeQ};
        // As for the worked half-days, naming no secondary means trying both forms.
        if ((AReduit * secondaires).EstVide()) AReduit = AReduit + secondaires;
        l.AvecPlageGarantie =
            LireLignes(ressource,
                       {{DiagMaximumHoraireRessourceMatinOuSoirAB, DiagPlageHoraireGarantie,
                         DiagMaximumHoraireRessourceMatinOuSoirAB, 0},
                        {DiagMaximumHoraireRessourceJourneeQ, DiagPlageHoraireGarantie,
                         DiagMaximumHoraireRessourceJourneeQ, 2}},
                       AReduit, l.PlageGarantie);
        if (!AReduit.Contient(DiagMaximumHoraireRessourceMatinOuSoirAB)) l.PlageGarantie[0] = 0;
        if (!AReduit.Contient(DiagMaximumHoraireRessourceJourneeQ)) l.PlageGarantie[2] = 0;
        // Morning and evening share one limit. The copy follows the clearing above so that an
        // absent limit gives 0 in both entries, and the call below likewise reads entry 2 once it
        // is settled.
        l.PlageGarantie[1] = l.PlageGarantie[0];
        l.NbreDemiJourOuvertSuivantJLG =
            verificateur.NombreDemiJoursOuvertsSuivantJoursLibresGarantis(l.PlageGarantie[2]);
        if (!l.AvecPlageGarantie) AReduit.Exclure(DiagPlageHoraireGarantie);
    }
    // Each guarantee packs its days and the places it keeps free as days x 10000 + places.
    std::array<uint32_t, 2> placesEcourtees{0, 0};
    if (AReduit.Contient(DiagJoursEcourtesGarantis)) {
        const TypeDiagnostics secondaires{DiagMaximumHoraireMatiereMatinQ,
                                          DiagMaximumHoraireMatiereSoirQ};
        if ((AReduit * secondaires).EstVide()) AReduit = AReduit + secondaires;
        // Starting from zeros makes a guarantee that was not read decode as no day at all.
        TypeVTabLimitesCardinaux codes{0, 0, 0};
        l.AvecJoursEcourtes =
            LireLignes(ressource,
                       {{DiagMaximumHoraireMatiereMatinQ, DiagJoursEcourtesGarantis,
                         DiagMaximumHoraireMatiereMatinQ, 0},
                        {DiagMaximumHoraireMatiereSoirQ, DiagJoursEcourtesGarantis,
                         DiagMaximumHoraireMatiereSoirQ, 1}},
                       AReduit, codes);
        for (size_t g = 0; g < 2; ++g) {
            // A code of 20003 gives 2 days with 3 places each. A code of 3 gives 0 days, and its
            // places are then forced to 0 so that the zones get no threshold without a day to
            // apply it to.
            l.JoursEcourtes[g] = codes[g] / 10000;
            placesEcourtees[g] = l.JoursEcourtes[g] == 0 ? 0 : codes[g] % 10000;
        }
        if (!l.AvecJoursEcourtes) AReduit.Exclure(DiagJoursEcourtesGarantis);
    } else {
        // Without the guarantee these two select nothing. They are taken out so that they cannot
        // keep the set from looking empty in the next test.
        AReduit.Exclure(DiagMaximumHoraireMatiereMatinQ);
        AReduit.Exclure(DiagMaximumHoraireMatiereSoirQ);
    }
    // Limits were requested but none survived, and nothing else than unavailabilities remains. A
    // request that named no limit from the start does go on, and packs the courses against the
    // closed places alone.
    if (!avecMatieres && !sansLimite && (AReduit * MembresLimites).EstVide() &&
        (AReduit - Indispos).EstVide())
        return true;

    const bool indispoRessource = AReduit.Contient(DiagIndisponibiliteDureRessource),
               indispoCours = AReduit.Contient(DiagIndisponibiliteCours);
    l.AvecIndispo = indispoRessource || indispoCours;
    l.GenreIndispo = TypeVIntIndispo((indispoRessource ? eVIIndispoRessource : eVISansIndispo) +
                                     (indispoCours ? eVIIndispoCours : eVISansIndispo));
    // The grid has to agree with the kind set just above: the union when both are asked for, the
    // courses' own grid for courses alone. The resource's grid also serves when neither is asked
    // for, with AvecIndispo false.
    const TypeTAVRessource &grille = indispoRessource && indispoCours ? FTavIndispoRessourceEtCours
                                     : indispoCours                   ? FTavIndispoCours
                                                                      : FTavIndispo;
    TVZones &zones = verificateur.Zones();
    // The thresholds and closed places are loaded into the driver's zones, which both packers
    // below work on, so this must be done before either one is built.
    zones.InitSeuilsJoursEcourtes(placesEcourtees);
    for (uint32_t semaine = 0; semaine < 2; ++semaine)
        zones.InitTabZonesIndisponibilites(semaine, grille[semaine],
                                           verificateur.PlacesNonTravailleesSelonDemiPension());

    // Children of one father share its length in a subject check.
    if (auto *classe = dynamic_cast<TVClasseMatiere *>(&ressource))
        classe->RemplirMapDesCoursFils(FListeCours);
    // The longest (the heaviest, with weights) first: first fit packs them best. The order is
    // a stable sort's, found on the keys alone so that the courses are built in place.
    std::vector<std::pair<uint64_t, int32_t>> ordre;
    ordre.reserve(size_t(FListeCours.Count()));
    for (int32_t i = 0; i < FListeCours.Count(); ++i) {
        const auto *c = static_cast<const TVCours *>(FListeCours.Items(i));
        // A weight of zero or less counts as 1, otherwise the course's sort key would lose its
        // length.
        const uint32_t poids = l.AvecPoids ? uint32_t(std::max(c->FPoidsPedagogique, 1)) : 1;
        // With weights, 2 places of weight 3 give 6 and go before 4 places of weight 1. The index
        // is kept to find the course again after the sort.
        ordre.emplace_back(uint64_t(c->FDuree * poids), i);
    }
    // Equal keys fall back on the list index: keys 6, 4, 6 at indexes 0, 1, 2 come out as 0, 2, 1.
    // This keeps the result the same from run to run.
    std::sort(ordre.begin(), ordre.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<TypeCoursZonal> cours;
    cours.reserve(ordre.size());
    for (const auto &[cle, i] : ordre) {
        auto *c = static_cast<TVCours *>(FListeCours.Items(i));
        TypeCoursZonal z;
        z.Duree = c->FDuree;
        z.Frequence = c->Frequence();
        z.PoidsPedagogique = l.AvecPoids ? uint32_t(std::max(c->FPoidsPedagogique, 1)) : 1;
        z.IgnoreDemiPension = verificateur.EstDureePlusGrandeQueDemiJournee(c->FDuree);
        if (const TVCoursMatiere *m = c->CommeCoursMatiere()) {
            // The father and its length are passed on only when the course counts as a sibling in
            // this mode; otherwise the fields keep their defaults.
            if (c->Fratrie(l.AvecPoids)) {
                z.Pere = m->FNumeroXiPere;
                z.DureePere = m->FDureePere;
            }
            for (int32_t k = 0; k < m->FTabNumeroMatieres.Count(); ++k)
                z.Matieres.push_back(m->FTabNumeroMatieres.GetVal(k));
        }
        cours.push_back(z);
    }
    if (avecMatieres) {
        l.TriAlterne = classeMatiere->EnReEssaiZones();
        // This replaces the longest-first order, which survives only between courses of equal
        // constraint weight.
        if (classeMatiere->EnReEssaiCours())
            TrierParContraintes(cours, classeMatiere->ContraintesAppliquees());
    }
    std::array<uint32_t, 4> nonPlacees{};
    std::array<int32_t, 2> dureeNonUtilisee{};
    uint32_t placesNonUtilisees = 0;
    std::vector<uint32_t> matieres, numeros;
    if (avecMatieres) {
        // The kind under test (or every kind) binds the subjects of the courses as well.
        const auto contraintes = classeMatiere->ContraintesAppliquees();
        TVZonesMatiere zonesMatiere(zones, verificateur.Combis2Jours());
        if (zonesMatiere.PZSPlacementZonal(l, cours, contraintes,
                                           verificateur.OptionsCalculQuinzaines().Contient(
                                               oqMaxHoraireMatiereStrictChaqueQuinzaine)))
            return true;
        nonPlacees = zonesMatiere.ChargesNonPlacees();
        matieres = zonesMatiere.MatieresNonPlacees();
        // Constraints numbered 0 are not listed in the failure, though their kind is still named
        // through the diagnostics added below.
        for (const TypeContrainteZonaleMatiere &c : contraintes)
            if (c.Numero != 0) numeros.push_back(c.Numero);
        // Added before the failure is created, because its diagnostics and index are computed from
        // AReduit at construction. The caller sees these members too.
        for (const TypeContrainteZonaleMatiere &c : contraintes)
            AReduit.Inclure(DiagnosticDuGenre(c.Genre));
    } else {
        // One unit per week, linked before any placement; from there on week A's unit is the one
        // that is driven, and it answers for the leftover loads and unused places.
        TVUniteDeCalculPlacementZonal a(zones, G::SemaineA), b(zones, G::SemaineB);
        TVUniteDeCalculPlacementZonal::Lier(a, b);
        a.PreInitialisation(l, cours);
        if (a.PlacementZonal(ressource.GetNbreOccurence())) return true;
        nonPlacees = a.ChargesNonPlacees();
        placesNonUtilisees = a.CalculDureeNonUtilisee(dureeNonUtilisee);
    }

    // The failure is filed as soon as it is created. No other may be created before the end of
    // this method, since the withdrawal below removes the last one.
    auto *echec = CreerElement<TVEchec>(&verificateur, AReduit);
    CollecteInfosEchec(*echec);
    echec->SetNumerosMatiere(matieres);
    echec->SetNumerosContrainte(numeros);
    const auto &charges = l.AvecPoids ? FChargesPoids : FCharges;
    for (int f = 0; f < 4; ++f) {
        const auto frequence = TypeGenrePeriode(f);
        echec->SetChargeCoursAPlacerFrequence(frequence, charges[size_t(f)]);
        // The leftovers go into the unweighted slot even when weights are in use;
        // CalculPlacesRestantesParFrequence reads that same slot.
        echec->SetChargeCoursNonPlaceFrequence(false, frequence, nonPlacees[size_t(f)]);
        echec->FChargeNonPlacee += nonPlacees[size_t(f)];
    }
    // Second count of the weekly leftovers, to match GetCharge: 1 left in week A and 2 weekly give
    // 1 + 2 + 2 = 5.
    echec->FChargeNonPlacee += nonPlacees[size_t(G::SemaineAB)];
    echec->FCharge = GetCharge(l.AvecPoids);
    echec->FFrequence = G::SemaineAB;
    echec->FPlacesNonUtilisees = placesNonUtilisees;
    FRessource->CollecteInfosEchec(*echec);
    // First fit is no proof: when the places still usable hold every charge left over, on a
    // resource not occupied beyond its time, the failure is not reported.
    if (!avecMatieres && echec->CalculPlacesRestantesParFrequence(dureeNonUtilisee) &&
        FRessource->EstTOPOk()) {
        if (OptionsLibrairies.trace.actif)
            EcrireLigneTrace(u"PZS: Laisse Passer Echec Ressource "_s +
                             LettreGenreRessource(FRessource->GetGenreRessource()) + u" n° "_s +
                             QString::number(FRessource->NumeroXi()) + u" TOP = "_s +
                             QString::number(FRessource->GetTOP()));
        // Withdrawing the failure goes with returning true: a passed test must not leave one in
        // the driver's pool. A subject check never gets here.
        verificateur.SupprimerDernierEchec();
        return true;
    }
    return false;
}

// Returns the domain to its state before a session. The week domain itself is kept, as it
// identifies the element.
void TVTypeDomaine::Reinitialisation() {
    FListeCours.Clear();
    FCharges.fill(0);
    FChargesPoids.fill(0);
    FTavIndispo = {};
    FTavIndispoCours = {};
    FTavIndispoRessourceEtCours = {};
    FInitialise = false;
}

// Gives the failure the weeks and the courses concerned; the resource adds its own data in a
// separate call.
void TVTypeDomaine::CollecteInfosEchec(TVEchec &ATEchec) const {
    ATEchec.FDomaine = FDomaine;
    ATEchec.SetNumerosCoursAPlacerEtPartiesDeClasse(FListeCours);
}
