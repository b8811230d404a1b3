/*
 * Checks the timetable of one teacher, class or room, week interval by week interval, against its
 * unavailabilities and the limits that apply to it. A session starts with InitialisationSession,
 * which reads the related courses, cuts their calendars into intervals, then loads courses,
 * unavailabilities and constraints; SessionStandard then walks the intervals and stops on a
 * failure to report. LireLimite answers what limit applies to a diagnostic. Classes with a team
 * and teachers with service classes add the closures of those partners, and a failure is reported
 * for them only if it disappears when the additions are switched off. The interval cursor and the
 * driver's current service class must survive a failure, because CollecteInfosEchec reads them.
 */
#include "calc/coherence/RessourcesVerificateur.h"

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/DomaineVerificateur.h"
#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/Verificateur.h"
#include "calc/conteneurs/Tas.h"

#include "calc/resolution/GenreEchec.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/types/GenreArticleDispo.h"

#include <algorithm>
#include <set>

namespace {

// Days x 10000 + hours, or 0 when either is 0: the zonal units read this coding back.
uint32_t CodeJoursEcourtes(uint32_t AJours, uint32_t AHeures) {
    // 2 days of 3 hours give 20003. Days weigh more than hours below 10000, so taking the larger
    // of two codes favours the one with more days.
    return AJours == 0 || AHeures == 0 ? 0 : AJours * 10000 + AHeures;
}

// A maximum of 0 in the constraint record means none was set; turning it into SansLimite lets
// ReglesCommunes recognise that with a single comparison.
uint32_t ZeroSansLimite(uint32_t AValeur) { return AValeur == 0 ? SansLimite : AValeur; }

// Eight or more half-days worked is every half-day of a week: no limit.
uint32_t MaxDemiJournees(uint32_t AValeur) { return AValeur < 8 ? AValeur : SansLimite; }

// Only the AB maxima count here, not the Q ones: these are the hour limits that
// TVProfesseurAvecService combines with those of the current class.
bool EstMaxHoraire(TypeDiagnostic ADiagnostic) {
    return ADiagnostic == DiagMaximumHoraireRessourceJourneeAB ||
           ADiagnostic == DiagMaximumHoraireRessourceMatinAB ||
           ADiagnostic == DiagMaximumHoraireRessourceSoirAB;
}

} // namespace

TVRessource::TVRessource(const TypeDateEffet &ADateEffet, TVerificateur *AVerificateur,
                         TypeTypeElement ATypeElement, uint32_t ANumeroXi)
    : TVElementDeVerificateurXi(AVerificateur, ATypeElement, ANumeroXi), FDateEffet(ADateEffet) {}

TVRessource::~TVRessource() {
    // The domains list courses of this resource: they go first.
    FPoolDomainesTestes.Clear();
    FPoolCours.Clear();
}

TBaseViVur &TVRessource::Base() const { return FVerificateur->Base(); }

// Only courses and week domains are stored in the resource itself; for other types the answer is
// null. Service and team elements live in the driver's pools.
TVPool *TVRessource::GetPool(TypeTypeElement ATypeElement) {
    switch (ATypeElement) {
    case eTypeEltCours: return &FPoolCours;
    case eTypeEltTypeDomaine: return &FPoolDomainesTestes;
    default: return nullptr;
    }
}

// Last resort of the LireLimite overrides: it never finds a limit, it only supplies a neutral
// value. True means the diagnostic is one a resource knows, not that a limit exists.
bool TVRessource::ReglesRessource(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                                  bool &AbAvecLimite, uint32_t &AValLimite) const {
    AbAvecLimite = false;
    switch (ADiagnostic) {
    case DiagMaximumHoraireRessourceJourneeAB:
    case DiagMaximumHoraireRessourceMatinAB:
    case DiagMaximumHoraireRessourceSoirAB:
    case DiagMaximumHoraireRessourceJourneeQ:
    case DiagMaximumHoraireRessourceMatinQ:
    case DiagMaximumHoraireRessourceSoirQ:
    case DiagPoidsPedagogiquesJournee:
    case DiagPoidsPedagogiquesMatin:
    case DiagPoidsPedagogiquesSoir:
    case DiagPoidsPedagogiquesMatinOuSoir: AValLimite = SansLimite; return true;
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee:
        // The neutral value depends on the meaning: SansLimite where the secondary diagnostic asks
        // for a maximum of mornings or afternoons, 0 where something is guaranteed or required.
        AValLimite = ASecondaire == DiagMaximumHoraireRessourceMatinQ ||
                             ASecondaire == DiagMaximumHoraireRessourceSoirQ
                         ? SansLimite
                         : 0;
        return true;
    case DiagJoursEcourtesGarantis: AValLimite = 0; return true;
    default: AValLimite = SansLimite; return false;
    }
}

// Resources that do not override this, such as rooms, therefore have no limit of their own.
bool TVRessource::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                             bool &AbAvecLimite, uint32_t &AValLimite) {
    return ReglesRessource(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
}

// When the answer is false both output parameters are left as they were, so a caller can go on to
// its next source of limits. When it is true, AbAvecLimite says whether a limit was really set.
bool TVRessource::ReglesCommunes(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                                 bool &AbAvecLimite, uint32_t &AValLimite) const {
    const TypeContraintesRessource &c = FContraintes;
    uint32_t v;
    switch (ADiagnostic) {
    case DiagMaximumHoraireRessourceJourneeAB: v = ZeroSansLimite(c.MaxHeuresParJour); break;
    case DiagMaximumHoraireRessourceMatinAB: v = ZeroSansLimite(c.MaxHeuresMatin); break;
    case DiagMaximumHoraireRessourceSoirAB: v = ZeroSansLimite(c.MaxHeuresApresMidi); break;
    // Unlike the hour maxima, 0 is a real limit here: no morning or afternoon may be worked. A
    // record of 5 gives a limit of 5, a record of 8 gives SansLimite.
    case DiagDemiJourneeTravaillee:
        if (ASecondaire == DiagMaximumHoraireRessourceMatinQ)
            v = MaxDemiJournees(c.MaxMatinsTravailles);
        else if (ASecondaire == DiagMaximumHoraireRessourceSoirQ)
            v = MaxDemiJournees(c.MaxApresMidisTravailles);
        else if (ASecondaire == DiagMaximumHoraireRessourceMatinOuSoirQ) {
            // A yes or no rule carried as a number: 1 when work must stay within half-days, 0 when
            // there is no such rule.
            AValLimite = c.TravailEnDemiJournee ? 1 : 0;
            AbAvecLimite = AValLimite != 0;
            return true;
        } else
            return false;
        break;
    case DiagJoursEcourtesGarantis:
        if (ASecondaire == DiagMaximumHoraireMatiereMatinQ)
            AValLimite = CodeJoursEcourtes(c.JoursEcourtesAuPlusTotGarantis,
                                           c.NombreHeuresEcourteesAuPlusTot);
        else if (ASecondaire == DiagMaximumHoraireMatiereSoirQ)
            AValLimite = CodeJoursEcourtes(c.JoursEcourtesAuPlusTardGarantis,
                                           c.NombreHeuresEcourteesAuPlusTard);
        else
            return false;
        // Both the days and the hours must be set for a guarantee to exist, since the code is 0 as
        // soon as one of them is.
        AbAvecLimite = AValLimite != 0;
        return true;
    default: return false;
    }
    AValLimite = v;
    // SansLimite still answers true below: the question belongs to this method and the answer is
    // that nothing limits it.
    AbAvecLimite = v < SansLimite;
    return true;
}

// Read on first use and kept until Reinitialisation lowers the flag. Domains and courses are thus
// built from the same relations within a session.
const std::vector<TVRessource::TypeRelationLiee> &TVRessource::RelationsLiees() {
    if (!FRelationsLieesLues) {
        TypeListeGenreRessourceEtNumero liees;
        FVerificateur->RessourcesConcernees(FDateEffet, GetGenreRessource(), FNumeroXi, liees);
        FRelationsLiees.clear();
        for (int32_t i = 0; i < liees.Count(); ++i) {
            const TypeGenreRessourceEtNumero r = liees.GetVal(i);
            // Relations are appended resource after resource, so the list covers this resource and
            // those occupied with it.
            FVerificateur->AjouterRelationsDeRessource(r.Genre, r.Numero, FRelationsLiees);
        }
        FRelationsLieesLues = true;
    }
    return FRelationsLiees;
}

// Creates one course element per relation that shares a week with ADomaine. Parent courses are
// left out here, whereas ChargementDomainesTestes leaves out the children: the calendars come from
// the parents, the courses to place from the children, and a course that is neither serves for
// both.
void TVRessource::ChargementCours(TypeDomaine ADomaine) {
    for (const auto &[relation, cours] : RelationsLiees()) {
        if (relation->DomaineRelation.EstDisjoint(ADomaine)) continue;
        if (cours->Parente == CoursPere || cours->StatutCours != EnseignementNormal ||
            cours->Duree < 1)
            continue;
        CreerCours(*cours, *relation);
    }
}

TVCours *TVRessource::CreerCours(const TypeCours &ACours,
                                 const TypeRelationCoursRessource &ARelation) {
    return CreerElement<TVCours>(this, ACours, ARelation);
}

// Cuts the weeks at every start and end of a calendar period, so that no period begins or ends
// inside a tested interval.
void TVRessource::ChargementDomainesTestes() {
    // Calendars in the order first met; a resource has very few.
    std::vector<uint32_t> calendriers;
    for (const auto &[relation, cours] : RelationsLiees()) {
        if (cours->Parente == CoursFils || cours->StatutCours != EnseignementNormal) continue;
        if (std::find(calendriers.begin(), calendriers.end(), cours->NumeroCalendrier) ==
            calendriers.end())
            calendriers.push_back(cours->NumeroCalendrier);
    }
    // Bounds are half-open: a period gives its first cycle and the cycle after its last. Periods
    // 1-10 and 5-20 give 1, 5, 11, 21, hence the intervals 1-4, 5-10 and 11-20. The set sorts the
    // bounds and removes duplicates.
    std::set<uint32_t> bornes;
    for (const uint32_t c : calendriers)
        for (const TypeDomaine d : FVerificateur->PeriodesCalendrier(c)) {
            if (d.EstVide()) continue;
            bornes.insert(uint32_t(d.PremierCycle()));
            // Without the + 1, the last cycle of a period would fall into the next interval.
            bornes.insert(uint32_t(d.DernierCycle()) + 1);
        }
    FDomainesTestes.Vider();
    const TypeDomaine affichage = FVerificateur->DomaineAffichage();
    for (auto it = bornes.begin(); it != bornes.end(); ++it) {
        const auto suivant = std::next(it);
        // The last bound only closes the previous interval and opens none.
        if (suivant == bornes.end()) break;
        TypeDomaine d;
        d.AjouterIntervalle(*it, *suivant - 1);
        // Intervals are trimmed to the display weeks, and those wholly outside them are dropped.
        // FDomainesTestes ends up as the union of what remains.
        d.Intersecter(affichage);
        if (d.EstVide()) continue;
        CreerElement<TVTypeDomaine>(this, d);
        FDomainesTestes.AjouterDomaine(d);
    }
}

// Called on a domain that has just failed. True makes SessionDomaines stop and report the failure;
// false means the domain fails even without the additions, so the recorded failures are emptied
// and the walk goes on.
bool TVRessource::EchecDuAuxAjouts(TVTypeDomaine &ATypeDomaine) {
    if (!FVerificateur->SessionEchec()) return true;
    FbSansLesContraintesActivesOuRessourceServiceOuEquipe = true;
    // A domain that has nothing to initialise once the additions are off counts as passing.
    const bool passe = !ATypeDomaine.InitialisationSession() || ATypeDomaine.SessionStandard();
    // The flag must be lowered before the domain is initialised again, because methods that test
    // SansAjouts would otherwise still leave the additions out.
    FbSansLesContraintesActivesOuRessourceServiceOuEquipe = false;
    ATypeDomaine.InitialisationSession();
    if (!passe) FVerificateur->ViderEchecs();
    return passe;
}

// By default there is nothing to add; classes with a team and teachers with a service override
// this.
void TVRessource::AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &, TypeDomaine,
                                                      const TVTypeDomaine &) {}

// Domains go before courses, as in the destructor. The grids per domain are derived from
// FIndisponibilites and must be dropped with it. The occupancy of GetTOP is not reset, so it
// outlives the session.
void TVRessource::Reinitialisation() {
    FPoolDomainesTestes.Clear();
    FPoolCours.Clear();
    FIndDomaineCur = -1;
    FIndisponibilites.reset();
    FGrillesParDomaine.clear();
    FRelationsLieesLues = false;
}

// The order matters: the call to Reinitialisation is virtual and also empties the service or team
// of derived classes, and the domains must be known before courses and unavailabilities can be
// restricted to them.
bool TVRessource::InitialisationSession() {
    Reinitialisation();
    TXiClientServeur_ *table = Base().XiDeGenreRessource(GetGenreRessource());
    if (!table || !table->Existe(FNumeroXi)) return false;
    ChargementDomainesTestes();
    if (FDomainesTestes.EstVide()) return false;
    FTabPresenceCoursFrequence.fill(false);
    ChargementCours(FDomainesTestes);
    // Domains may exist without any course to check, for example when the only relation leads to a
    // parent course. The domains are then removed so that a later walk finds none.
    if (FPoolCours.Count() == 0) {
        FPoolDomainesTestes.Clear();
        FDomainesTestes.Vider();
        return false;
    }
    InitIndisponibilites(FDomainesTestes);
    ChargerContraintes();
    return true;
}

// FIndDomaineCur moves with the walk. A domain that cannot be initialised is skipped, one that
// passes is reset at once, and a failing one keeps its state and the cursor so that the failure
// can be described.
bool TVRessource::SessionDomaines(bool AbInitialiser, bool AbTolerant) {
    TVElementDe *e = nullptr;
    while (GetNextElement(eTypeEltTypeDomaine, FIndDomaineCur, e)) {
        auto *d = static_cast<TVTypeDomaine *>(e);
        if (AbInitialiser && !d->InitialisationSession()) continue;
        if (!d->SessionStandard()) {
            // A forgiving walk reports only the failures the additions cause.
            if (!AbTolerant || EchecDuAuxAjouts(*d)) return false;
        }
        d->Reinitialisation();
    }
    return true;
}

// Strict walk: the first failure is reported whatever its cause.
bool TVRessource::SessionStandard() { return SessionDomaines(true, false); }

void TVRessource::CollecteInfosEchec(TVEchec &ATEchec) {
    ATEchec.FIndDomaineCur = FIndDomaineCur;
    ATEchec.FNumeroXi = FNumeroXi;
    ATEchec.FGenreRessource = GetGenreRessource();
    ATEchec.FNbreOccurence = GetNbreOccurence();
    FVerificateur->CollecteInfosEchec(ATEchec);
}

// Also called directly on service classes and team teachers with the domains of the resource they
// serve, since their own InitialisationSession is not run here.
void TVRessource::InitIndisponibilites(TypeDomaine ADomaine) {
    FIndisponibilites.reset();
    FGrillesParDomaine.clear();
    // Most resources have no availability row over their weeks: their grid is empty, and
    // neither the annual table nor its conversion per domain is needed.
    TBaseViVur &base = Base();
    const TypeGenreRessource genre = GetGenreRessource();
    const uint32_t porteur =
        base.RequetesDisponibilite->NumeroPorteurDisponibilite(genre, FNumeroXi);
    // Groups, resources without a carrier and carriers without rows stop here. FIndisponibilites
    // stays null, which GetIndisponibilites turns into a grid of zeros.
    if (genre == TypeGenreRessource::Groupe || porteur == 0 ||
        base.XiDisponibilite
            ->NumerosDisponibilitesSurDomaine(porteur, GenreArticleDispoDeGenreRessource(genre),
                                              ADomaine)
            .isEmpty())
        return;
    FIndisponibilites = std::make_unique<TTavAnnuelRessource>(base, false);
    uint32_t compteur = 0;
    FIndisponibilites->AjouterDisponibilitesDeRessourceNumeroDuGenre(genre, FNumeroXi, false,
                                                                     ADomaine, compteur);
}

// The cache is mutable so that this const method can fill it. It holds only as long as
// FIndisponibilites does not change, hence its clearing in InitIndisponibilites.
void TVRessource::GetIndisponibilites(TypeTAVRessource &ATavRessource, TypeDomaine ADomaine) const {
    // Every pass of a session asks again for the same domains: each is converted once and
    // handed out shared (the caller's changes copy it).
    for (const auto &[domaine, grille] : FGrillesParDomaine)
        if (domaine == ADomaine) {
            ATavRessource = grille;
            return;
        }
    TypeTAVRessource grille;
    if (FIndisponibilites)
        FIndisponibilites->ConvertirEnTavRessource(grille, ADomaine);
    else
        for (TypeSimpleTAVRessource &moitie : grille)
            moitie = TypeSimpleTAVRessource(qsizetype(FVerificateur->PlacesParCycle()), 0u);
    FGrillesParDomaine.emplace_back(ADomaine, grille);
    ATavRessource = std::move(grille);
}

// Adds to ATableauEquipe without emptying it, so teams of several courses can be accumulated. A
// non-zero ANumeroXiClique asks the question for that class part instead of for this resource.
void TVRessource::AjouterEquipePedagogiqueDuCoursNumero(uint32_t ANumeroCours,
                                                        TypeEnsembleCardinal &ATableauEquipe,
                                                        TypeDomaine ADomaine,
                                                        uint32_t ANumeroXiClique) {
    TBaseViVur &base = Base();
    TypeEnsemblesRessources r;
    const TypeGenreRessource genre =
        ANumeroXiClique ? TypeGenreRessource::PartieDivision : GetGenreRessource();
    base.RequetesCoursDeRessource->RemplirRessourcesDuCours(
        FDateEffet, TypeGenreRessource::Professeur, false, ANumeroCours, genre,
        ANumeroXiClique ? ANumeroXiClique : FNumeroXi, false, false, false, false, ADomaine, true,
        r);
    for (const uint32_t p : r[TypeGenreRessource::Professeur].Items()) {
        const TypeProfesseur *prof = base.XiProfesseur->Get(p);
        // A teacher standing for several people is no one's team.
        if (prof && prof->NombreDOccurences <= 1) ATableauEquipe.Add(p);
    }
}

// Counterpart of the team query for classes: the classes found are joined to those already in the
// set.
void TVRessource::AjouterServiceDuCoursNumero(uint32_t ANumeroCours,
                                              TypeEnsembleCardinal &ATableauService,
                                              TypeDomaine ADomaine) {
    TypeEnsemblesRessources r;
    Base().RequetesCoursDeRessource->RemplirRessourcesDuCours(
        FDateEffet, TypeGenreRessource::Classe, false, ANumeroCours, GetGenreRessource(), FNumeroXi,
        false, false, false, false, ADomaine, true, r);
    ATableauService.Add(r[TypeGenreRessource::Classe]);
}

int32_t TVRessource::GetTOP() {
    if (FbTopPasEncoreCalcule) {
        FTop = TauxOccupationRessource(Base(), GetGenreRessource(), FNumeroXi, 7,
                                       FVerificateur->DomaineAffichage());
        FbTopPasEncoreCalcule = false;
    }
    return FTop;
}

// The record is looked up by kind and number, so this must not be called from the TVRessource
// constructor, where GetGenreRessource is still pure virtual.
void TVRessource::ChargerContraintes() {
    FContraintes =
        Base().RequetesContraintes->ContraintesDeRessource(GetGenreRessource(), FNumeroXi);
}

// --- classes ---

bool TVClasse::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                          bool &AbAvecLimite, uint32_t &AValLimite) {
    // Cleared first because ReglesCommunes leaves it alone when it answers false.
    AbAvecLimite = false;
    if (ReglesCommunes(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite)) return true;
    if (ADiagnostic == DiagPoidsPedagogiquesJournee || ADiagnostic == DiagPoidsPedagogiquesMatin ||
        ADiagnostic == DiagPoidsPedagogiquesSoir) {
        // The limit on pedagogic weights comes from the driver, not from the class's own record,
        // and the question counts as answered whatever the driver returns.
        FVerificateur->LireLimite(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
        return true;
    }
    return ReglesRessource(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
}

uint32_t TVClasse::CliqueMaximum(TBaseViVur &ABaseXi, const TypeDateEffet &ADateEffet,
                                 const std::vector<std::pair<uint32_t, uint32_t>> &APartiesDeClasse,
                                 TypeEnsembleCardinal &AMeilleur) {
    TRequetesPartiesLiees &liees = *ABaseXi.RequetesPartiesLiees;
    return CliqueMaximum(
        APartiesDeClasse,
        [&](uint32_t A, uint32_t B) { return liees.SontLieesParEleves(ADateEffet, A, B); },
        AMeilleur);
}

// Branch and bound: each part in turn is taken, if it conflicts with those already held, then left
// out. Heavy parts come first so that a good total is found early and cuts off much of the rest.
uint32_t TVClasse::CliqueMaximum(const std::vector<std::pair<uint32_t, uint32_t>> &APartiesDeClasse,
                                 const std::function<bool(uint32_t, uint32_t)> &AEnConflit,
                                 TypeEnsembleCardinal &AMeilleur, uint32_t *AAppels) {
    // Greatest weight first, equal weights by smaller part number. Weights are loads in
    // places: far below the signed key's range, clamped all the same.
    TTas tas(true);
    for (const auto &[p, partie] : APartiesDeClasse)
        tas.Inserer(int32_t(std::min<uint32_t>(p, INT32_MAX)), partie);
    std::vector<uint32_t> parties, poids;
    while (tas.Encore()) {
        poids.push_back(uint32_t(tas.TopCle()));
        parties.push_back(tas.Extraire());
    }
    const size_t n = parties.size();
    if (AAppels) *AAppels = 0;
    if (n == 0) return 0;
    std::vector<uint64_t> reste(n + 1, 0);
    // reste[i] is the weight of the parts from i to the end, an upper bound on what can still be
    // gained. Weights 5, 3, 2 give 10, 5, 2, 0. The sums are 64-bit so that they cannot wrap.
    for (size_t i = n; i-- > 0;) reste[i] = reste[i + 1] + poids[i];
    std::vector<std::vector<bool>> conflit(n, std::vector<bool>(n, false));
    // Each pair is asked once and mirrored, so AEnConflit must be symmetric.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            conflit[i][j] = conflit[j][i] = AEnConflit(parties[i], parties[j]);

    // The budget counts every call from the first, so that a search that has found no clique
    // yet is bounded too.
    uint32_t appels = 0;
    uint64_t meilleurPoids = 0;
    std::vector<size_t> pris, meilleur;
    std::function<void(size_t, uint64_t)> chercher = [&](size_t i, uint64_t APoids) {
        // Past the budget each call returns at once, and the open calls unwind with the best set
        // found so far.
        if (++appels > BudgetCliqueMaximum) return;
        if (APoids > meilleurPoids) {
            meilleurPoids = APoids;
            meilleur = pris;
        }
        // Only a strictly heavier set can replace the best, so an equal bound is cut too. With
        // weights 5, 3, 2 and a conflict only between 5 and 2, taking both gives 7; leaving out
        // the 5 can reach 0 + 5 at most, so that branch ends immediately.
        if (i == n || APoids + reste[i] <= meilleurPoids) return;
        bool compatible = true;
        // Held parts already conflict with each other, so only the new one has to be compared with
        // them.
        for (const size_t p : pris)
            if (!conflit[p][i]) {
                compatible = false;
                break;
            }
        if (compatible) {
            pris.push_back(i);
            chercher(i + 1, APoids + poids[i]);
            pris.pop_back();
        }
        chercher(i + 1, APoids);
    };
    chercher(0, 0);
    // The counter can pass the budget while the search unwinds, so the reported number is capped.
    if (AAppels) *AAppels = std::min(appels, BudgetCliqueMaximum);
    // Parts of weight 0 alone never beat the starting best, so they also end here and leave
    // AMeilleur as it was.
    if (meilleurPoids == 0) return 0;
    AMeilleur.Clear();
    for (const size_t p : meilleur) AMeilleur.Add(parties[p]);
    return uint32_t(std::min<uint64_t>(meilleurPoids, SansLimite));
}

TVClasseDeService::TVClasseDeService(TVRessource *ARessourceServiceDe, TVerificateur *AVerificateur,
                                     uint32_t ANumeroXi)
    : TVClasse(TypeDateEffet::MakeAnnuel, AVerificateur, ANumeroXi),
      FRessourceServiceDe(ARessourceServiceDe) {
    // Loaded here because this element goes through no session of its own, and CombinerLimite
    // reads its limits. GetGenreRessource already resolves to TVClasse's at this point.
    ChargerContraintes();
}

TVClasseAvecEquipe::TVClasseAvecEquipe(TVerificateur *AVerificateur, uint32_t ANumeroXi)
    : TVClasse(TypeDateEffet::MakeAnnuel, AVerificateur, ANumeroXi) {}

TVCours *TVClasseAvecEquipe::CreerCours(const TypeCours &ACours,
                                        const TypeRelationCoursRessource &ARelation) {
    // The casts to TVCoursAvecProfsEquipe elsewhere in this class rely on every course being
    // created here.
    return CreerElement<TVCoursAvecProfsEquipe>(this, ACours, ARelation);
}

// The base call empties the previous team and loads the courses, so the team can only be gathered
// after it. Each teacher gets one element, however many courses they share with the class.
bool TVClasseAvecEquipe::InitialisationSession() {
    if (!TVRessource::InitialisationSession()) return false;
    for (int32_t i = 0; i < FPoolCours.Count(); ++i) {
        const auto *c = static_cast<const TVCoursAvecProfsEquipe *>(FPoolCours.Items(i));
        for (const uint32_t p : c->FTabNumeroProfs.Items()) {
            if (FAssocNumXiRessourceService.contains(p)) continue;
            auto *prof = CreerElement<TVProfesseurDEquipe>(this, FVerificateur, p);
            // Only the unavailabilities of a team teacher are used, over the weeks of the class;
            // their constraints are not loaded.
            prof->InitIndisponibilites(FDomainesTestes);
            FAssocNumXiRessourceService[p] = prof;
        }
    }
    return true;
}

void TVClasseAvecEquipe::AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo,
                                                             TypeDomaine ADomaine,
                                                             const TVTypeDomaine &ATypeDomaine) {
    // Emptied even when the additions are off, so that a run without them names no team in
    // CollecteInfosEchec.
    FTabNumeroProfsCur.Clear();
    if (SansAjouts()) return;
    std::vector<TVRessource *> equipe;
    const TVListe &cours = ATypeDomaine.Cours();
    for (int32_t i = 0; i < cours.Count(); ++i) {
        const auto *c = static_cast<const TVCoursAvecProfsEquipe *>(cours.Items(i));
        for (const uint32_t p : c->FTabNumeroProfs.Items()) {
            const auto it = FAssocNumXiRessourceService.find(p);
            // The team is that of the domain's courses, each teacher once, and only those for whom
            // InitialisationSession made an element.
            if (it == FAssocNumXiRessourceService.end() || FTabNumeroProfsCur.Contains(p)) continue;
            FTabNumeroProfsCur.Add(p);
            equipe.push_back(it->second);
        }
    }
    AjouterIndisponibilitesCommunes(ATavIndispo, equipe, ADomaine);
}

// Intersects the hard marks of the team. If one teacher is unavailable at places 3 and 4 and
// another at 4 and 5, only place 4 is closed. A team of one closes every place where that teacher
// is unavailable.
void AjouterIndisponibilitesCommunes(TypeTAVRessource &ATavIndispo,
                                     const std::vector<TVRessource *> &AEquipe,
                                     TypeDomaine ADomaine) {
    if (AEquipe.empty()) return;
    TypeTAVRessource cumul, prof;
    AEquipe.front()->GetIndisponibilites(cumul, ADomaine);
    for (size_t e = 1; e < AEquipe.size(); ++e) {
        AEquipe[e]->GetIndisponibilites(prof, ADomaine);
        // Only where every teacher so far is unavailable.
        for (size_t h = 0; h < 2; ++h)
            for (qsizetype k = 0; k < cumul[h].size() && k < prof[h].size(); ++k)
                if (!(prof[h][k] & BitIndispoDureTav)) cumul[h][k] &= ~BitIndispoDureTav;
    }
    // Only the hard mark is added; other marks already in ATavIndispo are kept.
    for (size_t h = 0; h < 2; ++h)
        for (qsizetype k = 0; k < cumul[h].size() && k < ATavIndispo[h].size(); ++k)
            if (cumul[h][k] & BitIndispoDureTav) ATavIndispo[h][k] |= BitIndispoDureTav;
}

// Tolerant walk: failures the class would have without its team are passed over.
bool TVClasseAvecEquipe::SessionStandard() { return SessionDomaines(true, true); }

// The map only borrows elements held by the driver, so its pointers must go when the driver
// empties them. With an empty map the driver is left alone.
void TVClasseAvecEquipe::OublierEquipe() {
    if (!FAssocNumXiRessourceService.empty()) FVerificateur->ViderRessourcesServices();
    FAssocNumXiRessourceService.clear();
    FTabNumeroProfsCur.Clear();
}

void TVClasseAvecEquipe::Reinitialisation() {
    TVRessource::Reinitialisation();
    OublierEquipe();
}

void TVClasseAvecEquipe::CollecteInfosEchec(TVEchec &ATEchec) {
    // The team is written before the base call, which passes the failure on to the driver.
    if (FTabNumeroProfsCur.Count() > 0) {
        ATEchec.FGenreRessourceService = TypeGenreRessource::Professeur;
        ATEchec.FTabNumeroRessourceService = FTabNumeroProfsCur;
    }
    TVRessource::CollecteInfosEchec(ATEchec);
}

// --- teachers ---

bool TVProfesseur::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                              bool &AbAvecLimite, uint32_t &AValLimite) {
    AbAvecLimite = false;
    if (ReglesCommunes(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite)) return true;
    // Guaranteed free time exists for teachers only: half-days for one secondary diagnostic, whole
    // days for the other. A record of 2 gives a limit of 2; 0 answers true with no limit.
    if (ADiagnostic == DiagPlageHoraireGarantie &&
        (ASecondaire == DiagMaximumHoraireRessourceMatinOuSoirAB ||
         ASecondaire == DiagMaximumHoraireRessourceJourneeQ)) {
        AValLimite = ASecondaire == DiagMaximumHoraireRessourceMatinOuSoirAB
                         ? FContraintes.DemiJoursLibresGarantis
                         : FContraintes.JoursLibresGarantis;
        AbAvecLimite = AValLimite != 0;
        return true;
    }
    return ReglesRessource(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
}

TVProfesseurDeClasseMatiere::TVProfesseurDeClasseMatiere(TVRessource *ARessourceServiceDe,
                                                         TVerificateur *AVerificateur,
                                                         uint32_t ANumeroXi)
    : TVProfesseurDEquipe(ARessourceServiceDe, AVerificateur, ANumeroXi) {
    // As for a service class, the constraints are loaded at construction rather than by a session.
    ChargerContraintes();
}

bool TVProfesseurAvecService::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                                         bool &AbAvecLimite, uint32_t &AValLimite) {
    const bool r = TVProfesseur::LireLimite(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
    if (!(EstMaxHoraire(ADiagnostic) || ADiagnostic == DiagDemiJourneeTravaillee ||
          ADiagnostic == DiagJoursEcourtesGarantis))
        return r;
    // With the additions off or no current class, the teacher's own limit stands alone.
    TVRessource *classe = SansAjouts() ? nullptr : FVerificateur->GetRessourceServiceCur();
    if (!classe) return r;
    // CombinerLimite comes first in the expression because it must run even when r is already
    // true.
    return CombinerLimite(*classe, ADiagnostic, ASecondaire, AbAvecLimite, AValLimite) || r;
}

// Maxima keep the stricter value: 6 hours for one and 5 for the other give 5. Guarantees keep the
// larger: 20003 and 10004 give 20003. If AAutre has no limit, the values read before are not
// touched.
bool CombinerLimite(TVRessource &AAutre, TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                    bool &AbAvecLimite, uint32_t &AValLimite) {
    bool avec = false;
    uint32_t valeur = SansLimite;
    AAutre.LireLimite(ADiagnostic, ASecondaire, avec, valeur);
    if (!avec) return false;
    if (!AbAvecLimite)
        AValLimite = valeur;
    else if ((ADiagnostic == DiagDemiJourneeTravaillee &&
              ASecondaire == DiagMaximumHoraireRessourceMatinOuSoirQ) ||
             ADiagnostic == DiagPlageHoraireGarantie || ADiagnostic == DiagJoursEcourtesGarantis)
        AValLimite = std::max(AValLimite, valeur);
    else
        AValLimite = std::min(AValLimite, valeur);
    AbAvecLimite = true;
    return true;
}

TVCours *TVProfesseurAvecService::CreerCours(const TypeCours &ACours,
                                             const TypeRelationCoursRessource &ARelation) {
    return CreerElement<TVCoursAvecClassesService>(this, ACours, ARelation);
}

// Makes one element per distinct class found in the courses. Its constructor loads the constraints
// and InitIndisponibilites the grid over the teacher's weeks, since both are used in the checks.
bool TVProfesseurAvecService::InitialisationSession() {
    if (!TVRessource::InitialisationSession()) return false;
    for (int32_t i = 0; i < FPoolCours.Count(); ++i) {
        const auto *c = static_cast<const TVCoursAvecClassesService *>(FPoolCours.Items(i));
        for (const uint32_t n : c->FTabNumeroClasses.Items()) {
            if (FAssocNumXiRessourceService.contains(n)) continue;
            auto *classe = CreerElement<TVClasseDeService>(this, FVerificateur, n);
            classe->InitIndisponibilites(FDomainesTestes);
            FAssocNumXiRessourceService[n] = classe;
        }
    }
    return true;
}

// With no current class no course is retained; otherwise only the courses of that class are.
bool TVProfesseurAvecService::EstCoursRetenuPourTest(const TVCours &ATCours) const {
    const TVRessource *classe = FVerificateur->GetRessourceServiceCur();
    const auto *c = dynamic_cast<const TVCoursAvecClassesService *>(&ATCours);
    return classe && c && c->IsCoursDe(classe->NumeroXi());
}

void TVProfesseurAvecService::AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo,
                                                                  TypeDomaine ADomaine,
                                                                  const TVTypeDomaine &) {
    // A single class is current at a time, so each of its hard marks closes the place, unlike a
    // team, where the teachers must all be unavailable.
    TVRessource *classe = FVerificateur->GetRessourceServiceCur();
    if (SansAjouts() || !classe) return;
    TypeTAVRessource grille;
    classe->GetIndisponibilites(grille, ADomaine);
    for (size_t h = 0; h < 2; ++h)
        for (qsizetype k = 0; k < grille[h].size() && k < ATavIndispo[h].size(); ++k)
            ATavIndispo[h][k] |= grille[h][k] & BitIndispoDureTav;
}

// Runs the whole walk once per service class. On failure it returns at once, leaving the current
// class and the domain cursor in place for CollecteInfosEchec; only a full success rewinds both.
// Without a service class the loop does not run and the answer is true.
bool TVProfesseurAvecService::SessionStandard() {
    // The service classes are this teacher's: the class pool holds nothing else.
    FVerificateur->RestartRessourceService();
    while (FVerificateur->NextRessourceService()) {
        // A domain's courses follow the current class, so it is initialised for each.
        FIndDomaineCur = -1;
        if (!SessionDomaines(true, true)) return false;
    }
    FIndDomaineCur = -1;
    FVerificateur->RestartRessourceService();
    return true;
}

// Same rule as for a team: the borrowed pointers are forgotten together with the driver's
// elements.
void TVProfesseurAvecService::OublierService() {
    if (!FAssocNumXiRessourceService.empty()) FVerificateur->ViderRessourcesServices();
    FAssocNumXiRessourceService.clear();
}

void TVProfesseurAvecService::Reinitialisation() {
    TVRessource::Reinitialisation();
    OublierService();
}

void TVProfesseurAvecService::CollecteInfosEchec(TVEchec &ATEchec) {
    // Names the class that was current when the session stopped, so this must be called before the
    // driver's class walk is restarted.
    if (const TVRessource *classe = FVerificateur->GetRessourceServiceCur()) {
        ATEchec.FGenreRessourceService = classe->GetGenreRessource();
        ATEchec.FTabNumeroRessourceService = TypeEnsembleCardinal{classe->NumeroXi()};
    }
    TVRessource::CollecteInfosEchec(ATEchec);
}

// --- rooms ---

uint32_t TVSalle::GetNbreOccurence() const {
    const TypeSalle *s = Base().XiSalle->Get(FNumeroXi);
    // A room that no longer exists, or whose count is 0 or 1, counts as one; a count of 3 gives 3.
    return s && s->NombreDOccurences > 1 ? uint32_t(s->NombreDOccurences) : 1;
}
