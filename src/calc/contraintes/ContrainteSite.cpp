/*
 * Restricts where a teacher's, class's or class part's course may go, according to the sites of
 * the courses around it. Applicable gathers the evaluated course's sites, which Initialiser turns
 * into a profile per week: first sites, last sites and inner changes. AppliquerCousin records each
 * cousin at its start place and forbids places too close for the journey or on the wrong side of a
 * break. Finaliser needs all those records, because it counts the changes per day and week, then
 * frees the state. Applicable therefore has to run again before the next evaluation.
 */
#include "calc/contraintes/ContrainteSite.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/TrajetSite.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresSite.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

using G = TypeGenreRessource;

// A child number standing for the whole course in a father's mask.
constexpr uint32_t CoursEntier = 2147483647;
// A travel without a journey row: the rest of the day.
constexpr uint32_t TrajetNonBorne = std::numeric_limits<uint32_t>::max();

// Adds the room's site and, when the room belongs to a group, the group's too. Either may be 0,
// which the callers filter out.
void AjouterSiteDeSalle(TBaseViVur &ABase, TypeEnsembleCardinal &ASites, uint32_t ASalle) {
    ASites.Add(ABase.XiSalle->GetNumeroSite(ASalle));
    if (const uint32_t groupe = ABase.XiRelationSalles->GetGroupeDeSalle(ASalle))
        ASites.Add(ABase.XiSalle->GetNumeroSite(groupe));
}

} // namespace

// Splits the sites in two: those valid on every week of ADomaine go to FToujours, while a room
// held on part of the domain goes to FParSemaine with its weeks. An unknown course leaves both
// empty, which SitesIncompatibles treats as compatible with everything.
TSitesDuCours::TSitesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                             TypeGenreRessource AGenreEvalue, uint32_t ANumeroEvalue,
                             uint32_t ASitePropre) {
    const TypeCours *cours = ABase.XiCours->Get(ACours);
    if (!cours) return;
    FToujours.Add(ASitePropre == SiteDuCours ? cours->NumeroSite : ASitePropre);
    if (AGenreEvalue == G::Salle) {
        AjouterSiteDeSalle(ABase, FToujours, ANumeroEvalue);
    } else {
        for (const uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCoursDeGenreSurDomaine(
                 ACours, G::Salle, ADomaine)) {
            const TypeRelationCoursRessource *rel = ABase.XiRelationCoursRessource->Get(n);
            if (!rel) continue;
            // Only the weeks shared with the evaluation matter, so a room held on more weeks than
            // ADomaine still counts as permanent.
            const TypeDomaine semaines = rel->DomaineRelation * ADomaine;
            if (semaines == ADomaine) {
                AjouterSiteDeSalle(ABase, FToujours, rel->NumeroRessource);
            } else {
                TypeEnsembleCardinal sites;
                AjouterSiteDeSalle(ABase, sites, rel->NumeroRessource);
                for (int32_t i = 0; i < sites.Count(); ++i)
                    FParSemaine.push_back({sites.GetVal(i), semaines});
            }
        }
    }
    // Site 0 is dropped once here for the permanent sites; the weekly entries keep it and are
    // filtered when read.
    FToujours.Remove(0);
}

// Starts from the permanent sites and adds those of the rooms held on that week.
TypeEnsembleCardinal TSitesDuCours::Semaine(uint32_t ACycle) const {
    if (FParSemaine.empty()) return FToujours;
    TypeEnsembleCardinal r = FToujours;
    for (const auto &[site, semaines] : FParSemaine)
        if (site && semaines.Contient(ACycle)) r.Add(site);
    return r;
}

TypeEnsembleCardinal TSitesDuCours::Tous() const {
    TypeEnsembleCardinal r = FToujours;
    for (const auto &[site, semaines] : FParSemaine)
        if (site) r.Add(site);
    return r;
}

// Two sets of several sites conflict even when equal: {1} and {1} are compatible, {1,2} and {1,2}
// are not, since a move may be needed between them. An empty set conflicts with nothing.
bool SitesIncompatibles(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B) {
    if (A.Count() == 0 || B.Count() == 0) return false;
    return !(A.Count() == 1 && B.Count() == 1 && A.GetVal(0) == B.GetVal(0));
}

TContrainteSite::TContrainteSite(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                 TypeDiagnostic ADiagnosticPourViolation,
                                 TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContrainteSite::~TContrainteSite() = default;

bool TContrainteSite::Professeur() const {
    return ContexteCours()->RessourceAEvaluer.Genre == G::Professeur;
}

// Besides answering, it fills FTousSitesCAE and FAvecMaxCycle, which the later steps read; hence
// the mutable members. A course without a site has nothing to check and is refused.
bool TContrainteSite::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    if (!FBaseViVur.ParametresSite->EstActif()) return false;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRessourceContexte &r = c.RessourceAEvaluer;
    if (r.Genre != G::Professeur && r.Genre != G::Classe && r.Genre != G::PartieDivision)
        return false;
    FTousSitesCAE.Clear();
    const uint32_t cours = c.CoursAEvaluer.Numero;
    const TJeuDeContraintesCours *jeu = JeuCours();
    TCardinalDynArray porteurs;
    // A heterogeneous father contributes its children's sites, not its own.
    if (jeu && jeu->EstCoursPereHeterogene(cours))
        porteurs = FBaseViVur.XiCours->CoursFilsDe(cours);
    else
        porteurs.append(cours);
    // The context's site replaces the course's own only for the evaluated course; children keep
    // theirs.
    for (const uint32_t n : porteurs)
        FTousSitesCAE.Add(
            TSitesDuCours(FBaseViVur, n, ADomaine, r.Genre, r.Numero,
                          n == cours ? c.CoursAEvaluerPlus.Site : TSitesDuCours::SiteDuCours)
                .Tous());
    const TypeGenreRessourceSite cote = r.Genre == G::Professeur ? grsProfesseur : grsEleve;
    // A negative weekly maximum means no weekly limit.
    FAvecMaxCycle = FBaseViVur.ParametresSite->GetMaxChangementsCycle(cote) >= 0;
    return FTousSitesCAE.Count() > 0;
}

// Builds, for each week, the sites the course begins and ends on and the number of changes inside
// it. For a father, children on sites {1}, {1}, none, {2} at offsets 0 to 3 give a first stretch
// 0-1, a last stretch 3-3 and one change. FTousSitesCAE has to be filled beforehand, as it stands
// for the whole course in the mask.
void TContrainteSite::CalculerSitesDuCAE(TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRessourceContexte &r = c.RessourceAEvaluer;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const bool pere = c.CoursAEvaluerPlus.Parente == CoursPere;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    FSitesDuFilsALaPlace.clear();
    if (pere) FSitesDuFilsALaPlace.resize(duree);
    // The context's site is the course's own, or the one a search tries.
    const TSitesDuCours sitesDuCours(FBaseViVur, c.CoursAEvaluer.Numero, ADomaine, r.Genre,
                                     r.Numero, c.CoursAEvaluerPlus.Site);
    // The children's sites, read once each.
    std::vector<std::pair<uint32_t, TSitesDuCours>> sitesDesFils;
    // The returned reference points into a growing vector, so it has to be used before the next
    // call.
    auto sitesDuFils = [&](uint32_t AFils) -> const TSitesDuCours & {
        for (const auto &[fils, sites] : sitesDesFils)
            if (fils == AFils) return sites;
        sitesDesFils.emplace_back(AFils,
                                  TSitesDuCours(FBaseViVur, AFils, ADomaine, r.Genre, r.Numero));
        return sitesDesFils.back().second;
    };
    PourChaqueSemaine(ADomaine, [&](uint32_t cycle) {
        TypeSitesDuCAE &s = FSitesDuCAE[cycle - 1];
        s = TypeSitesDuCAE();
        s.DeltaFinPremierSite = s.DeltaFinDernierSite = duree ? duree - 1 : 0;
        // Without children to tell apart, one set of sites covers the whole length: first and last
        // are the same and no change is counted.
        if (!pere || !masque) {
            s.PremiersSites = sitesDuCours.Semaine(cycle);
            s.DerniersSites = s.PremiersSites;
            return;
        }
        // These starting values make the walk below empty when the course is absent that week.
        uint32_t premier = duree, dernier = 0;
        for (uint32_t k = 0; k < duree && k < masque->Duree(); ++k)
            if (masque->GetDomaine(k).Contient(cycle)) {
                premier = std::min(premier, k);
                dernier = k;
            }
        // Child 0 marks an offset without a course, so it serves as the starting value and is
        // never reused as a previous child.
        uint32_t filsPrecedent = 0;
        bool vu = false, enPremiereSerie = false;
        TypeEnsembleCardinal precedents;
        for (uint32_t k = premier; k <= dernier && k < duree; ++k) {
            const uint32_t fils = masque->GetNumeroCoursCycle(cycle, k);
            TypeEnsembleCardinal sites;
            // The same child on consecutive offsets has the same sites, so the previous offset's
            // set is copied instead of being looked up again.
            if (k > premier && fils == filsPrecedent && fils != 0)
                sites = FSitesDuFilsALaPlace[k - 1][cycle - 1];
            else if (fils == CoursEntier)
                sites = FTousSitesCAE;
            else if (fils != 0)
                sites = sitesDuFils(fils).Semaine(cycle);
            filsPrecedent = fils;
            FSitesDuFilsALaPlace[k][cycle - 1] = sites;
            // An offset without a site is skipped and leaves the previous sites in place, so a
            // change is still seen across the hole.
            if (sites.Count() == 0) continue;
            if (!vu) {
                vu = enPremiereSerie = true;
                s.PremiersSites = sites;
                s.DeltaDebutPremierSite = s.DeltaFinPremierSite = k;
                s.DeltaDebutDernierSite = s.DeltaFinDernierSite = k;
                s.CoursPremiersSites.Add(fils);
            } else {
                if (SitesIncompatibles(sites, precedents)) ++s.NombreChangements;
                // The first stretch grows only until a different set appears; returning to the
                // first sites later does not reopen it.
                if (enPremiereSerie) {
                    if (sites == FSitesDuFilsALaPlace[s.DeltaDebutPremierSite][cycle - 1])
                        s.DeltaFinPremierSite = k;
                    else
                        enPremiereSerie = false;
                }
            }
            // A set differing from the one that opened the last stretch opens a new one, so at the
            // end the stretch is that of the final sites.
            if (!(sites == FSitesDuFilsALaPlace[s.DeltaDebutDernierSite][cycle - 1]))
                s.DeltaDebutDernierSite = k;
            s.DerniersSites = sites;
            s.DeltaFinDernierSite = k;
            s.CoursDerniersSites.Add(fils);
            precedents = sites;
        }
    });
}

// Prepares the state of one evaluation. Each evaluated week gets a compact rank, so the records
// take places times evaluated weeks rather than 62 weeks. With weeks 3 and 7 ranked 0 and 1, place
// 5 on week 7 is record 5 * 2 + 1 = 11.
void TContrainteSite::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    ViderPlacesOuCousinGenantParJour();
    CalculerSitesDuCAE(ADomaine);
    FNombreSemaines = 0;
    // Weeks outside this domain have no valid rank, so both later steps intersect with it before
    // calling Occupation.
    FDomaineEvalue = ADomaine;
    FTrajetsLus.clear();
    PourChaqueSemaine(
        ADomaine, [&](uint32_t cycle) { FRangSemaine[cycle - 1] = uint8_t(FNombreSemaines++); });
    // A record of length 0 means that no cousin starts there.
    FOccupationSites.assign(size_t(ContexteCours()->InfoBase.PlacesParCycle) * FNombreSemaines,
                            TypeOccupationSite());
}

// Picks the course to name in a violation: the child on the side facing the cousin, provided the
// set holds exactly one real child. With several children, or a mask entry for the whole course,
// the evaluated course is named.
uint32_t TContrainteSite::CoursDuCouple(bool ACoursEnPremier, uint32_t ACycle) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t cours = c.CoursAEvaluer.Numero;
    const TJeuDeContraintesCours *jeu = JeuCours();
    if (!jeu || !jeu->EstCoursPereHeterogene(cours)) return cours;
    const TypeSitesDuCAE &s = FSitesDuCAE[ACycle - 1];
    const TypeEnsembleCardinal &porteurs =
        ACoursEnPremier ? s.CoursDerniersSites : s.CoursPremiersSites;
    if (porteurs.Count() != 1) return cours;
    const uint32_t fils = porteurs.GetVal(0);
    return fils == 0 || fils == CoursEntier ? cours : fils;
}

// Looks the ordered pair up among the journeys already read, then in the journey table. The
// direction matters, as ADe to AVers and its reverse are separate entries. Negative lengths are
// brought to 0, which forbids nothing.
uint32_t TContrainteSite::Trajet(uint32_t ADe, uint32_t AVers) {
    for (const TypeTrajetLu &t : FTrajetsLus)
        if (t.De == ADe && t.Vers == AVers) return t.Places;
    TypeDuree duree;
    const uint32_t places =
        FBaseViVur.XiTrajetSite->DureeTrajet(ADe, AVers, duree)
            ? uint32_t(std::max(FBaseViVur.ParametresGrille->PlacesDeDuree(duree.Valeur), 0))
            : TrajetNonBorne;
    FTrajetsLus.push_back({ADe, AVers, places});
    return places;
}

// Sets the pair, earlier course first, that the next prohibition refers to, so it has to be called
// before each one.
void TContrainteSite::Couple(uint32_t AMaitre, uint32_t AEsclave) {
    FViolable->PreViolation.FCoursMaitre = AMaitre;
    FViolable->PreViolation.FCoursEsclave = AEsclave;
}

// Records the cousin for Finaliser, then forbids the places around it that leave no break or too
// little time for the journey. Both rules are applied when changes happen on breaks only.
void TContrainteSite::AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces,
                                      TypeDomaine ADomaine, const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const uint32_t n = relation.NumeroCours;
    const TypeCours &cousin = FBaseViVur.XiCours->GetExistant(n);
    const uint32_t ppj = c.InfoBase.PlacesParJour, du = cousin.Duree;
    // Also protects the divisions by ppj below.
    if (ppj == 0 || du == 0) return;
    const uint32_t p = PlaceDuCousin(cousin);
    if (p >= c.InfoBase.PlacesParCycle) return;
    const uint32_t d = p / ppj, debutJour = d * ppj, finJour = debutJour + ppj - 1;
    // With a weekly limit, cousins on days that are not evaluated still count towards the week's
    // changes and must be recorded.
    if (!FAvecMaxCycle && !c.JourEstAEvaluer(d)) return;
    PlagerViolation(debutJour, finJour, pvJournee, UINT32_MAX, UINT32_MAX);

    // The stretch of the day between the breaks around the cousin, when changes happen on
    // breaks only.
    const TypeGenreRessourceSite cote = Professeur() ? grsProfesseur : grsEleve;
    TParametresSite &parametres = *FBaseViVur.ParametresSite;
    const bool surPauses = parametres.GetGenreActivation(cote) == SurPauses;
    uint32_t bas = 0, haut = ppj - 1;
    if (surPauses) {
        // Finds the last active break at or before the cousin's start and the first one after its
        // end. With breaks at 3 and 6 and a cousin on offsets 4-5, bas is 3 and haut is 5. Each
        // loop keeps its last match, so the breaks have to be in ascending order.
        const uint32_t premierDecalage = p % ppj, dernierDecalage = premierDecalage + du - 1;
        for (const TypeGenrePauseSite pause : {gpsPause1, gpsPause2, gpsPause3}) {
            const int32_t position = parametres.GetPositionPause(cote, pause);
            if (parametres.GetActivationPause(cote, pause) && position >= 0 &&
                uint32_t(position) <= premierDecalage)
                bas = uint32_t(position);
        }
        for (const TypeGenrePauseSite pause : {gpsPause3, gpsPause2, gpsPause1}) {
            const int32_t position = parametres.GetPositionPause(cote, pause);
            if (parametres.GetActivationPause(cote, pause) && position > 0 &&
                uint32_t(position) > dernierDecalage)
                haut = uint32_t(position) - 1;
        }
    }

    const TTableauDomaine *genants = GenantsEnTableau(AGenants);
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    auto interdire = [&](uint32_t ACycle, uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACause) {
        AValeursPlaces.Interdire(ACycle, ADebut, AFin, duree, masque, genants, ACause,
                                 DiagnoPourRessource, true);
    };

    // Limited to the evaluated weeks because Occupation has no record for the others.
    const TypeDomaine semaines = c.DomaineLienStdRcrMemeJour(ARelation, ADomaine) * FDomaineEvalue;
    const TSitesDuCours sitesDuCousin(FBaseViVur, n, semaines, c.RessourceAEvaluer.Genre,
                                      c.RessourceAEvaluer.Numero);
    PourChaqueSemaine(semaines, [&](uint32_t cycle) {
        const TypeEnsembleCardinal S = sitesDuCousin.Semaine(cycle);
        TypeOccupationSite &occupation = Occupation(p, cycle);
        // Stored before any early return: a cousin without conflict still counts when Finaliser
        // looks for changes between neighbours.
        occupation = {S, false, false, du};
        // Quick exit: compatibility with the union of the course's sites means the same single
        // site, or a side without any.
        if (!SitesIncompatibles(S, FTousSitesCAE)) return;
        const TypeSitesDuCAE &cae = FSitesDuCAE[cycle - 1];
        // With the cousin before the course, its sites meet the course's first ones; with the
        // cousin after, the course's last ones.
        occupation.ConflitAvantCAE = SitesIncompatibles(S, cae.PremiersSites);
        occupation.ConflitApresCAE = SitesIncompatibles(S, cae.DerniersSites);
        if (!occupation.ConflitAvantCAE && !occupation.ConflitApresCAE) return;

        if (surPauses) {
            // In the cousin's stretch no break separates the two courses, so the course may not be
            // there on the conflicting side. The comparison also rules out an empty range.
            if (debutJour + bas < p && occupation.ConflitApresCAE) {
                Couple(CoursDuCouple(true, cycle), n);
                interdire(cycle, debutJour + bas, p - 1, DiagSitesIncompatiblesHeureTransition);
            }
            if (p + du <= debutJour + haut && occupation.ConflitAvantCAE) {
                Couple(n, CoursDuCouple(false, cycle));
                interdire(cycle, p + du, debutJour + haut, DiagSitesIncompatiblesHeureTransition);
            }
        }

        // The longest journey over all pairs of different sites is kept: avant with the course
        // before the cousin, apres with it after. One pair without a journey row is enough to
        // block the rest of the day on that side.
        uint32_t avant = 0, apres = 0;
        for (int32_t i = 0; i < S.Count(); ++i) {
            const uint32_t s = S.GetVal(i);
            for (int32_t k = 0; k < cae.DerniersSites.Count(); ++k)
                if (const uint32_t t = cae.DerniersSites.GetVal(k); t != s)
                    avant = std::max(avant, Trajet(t, s));
            for (int32_t k = 0; k < cae.PremiersSites.Count(); ++k)
                if (const uint32_t t = cae.PremiersSites.GetVal(k); t != s)
                    apres = std::max(apres, Trajet(s, t));
        }
        // Needs at least one place left in the day after the cousin.
        if (apres != 0 && (p % ppj) + du + 1 <= ppj) {
            Couple(n, CoursDuCouple(false, cycle));
            // An unbounded journey is handled apart, as adding it would overflow. With 10 places a
            // day, a cousin at 4 lasting 2 and a journey of 1, only place 6 is forbidden.
            const uint32_t fin =
                apres == TrajetNonBorne ? finJour : std::min(finJour, p + du + apres - 1);
            interdire(cycle, p + du, fin, DiagSitesIncompatiblesDureeTrajet);
        }
        if (avant != 0 && p % ppj != 0) {
            Couple(CoursDuCouple(true, cycle), n);
            // Testing avant against p keeps the subtraction from wrapping, and the maximum keeps
            // the range within the cousin's day. In the same example, only place 3 is forbidden.
            const uint32_t debut =
                avant == TrajetNonBorne || avant > p ? debutJour : std::max(debutJour, p - avant);
            interdire(cycle, debut, p - 1, DiagSitesIncompatiblesDureeTrajet);
        }
    });
}

void TContrainteSite::Liberer() {
    FTousSitesCAE.Clear();
    FSitesDuFilsALaPlace.clear();
    FOccupationSites.clear();
    LibererPlacesOuCousinGenantParJour();
}

// Works on the records left by AppliquerCousin: first it measures what the course would add in
// each gap between cousins, then it forbids the gaps that exceed the daily or weekly maximum, and
// finally applies the same-site rule for replacing teachers.
void TContrainteSite::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // The destructor runs on every exit, the early return included, so the records stay readable
    // throughout the body and are freed before the base class finishes.
    struct TLiberer {
        TContrainteSite &C;
        TValeursPlaces &V;
        TypeDomaine D;
        ~TLiberer() {
            C.Liberer();
            C.TContrainteIndirecteCours::Finaliser(V, D);
        }
    } liberer{*this, AValeursPlaces, ADomaine};

    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t nj = c.InfoBase.JoursOuvresParCycle;
    // Without the full set of records, Occupation would read out of bounds.
    if (ppj == 0 || FOccupationSites.size() < size_t(nj) * ppj * FNombreSemaines) return;
    const TypeGenreRessourceSite cote = Professeur() ? grsProfesseur : grsEleve;
    const int32_t maxJour = FBaseViVur.ParametresSite->GetMaxChangements(cote);
    const int32_t maxCycle = FBaseViVur.ParametresSite->GetMaxChangementsCycle(cote);
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    // The same-site rule holds only for teachers, and only while its diagnostic is not inactive.
    const bool memeSite =
        Professeur() && !c.DiagnosticsInactifs().Contient(DiagRemplacementHorsMemeSitePresence);
    std::vector<std::vector<TypeTrou>> &trous = FTrous;
    trous.resize(nj);
    std::vector<int32_t> nbJour(nj);

    PourChaqueSemaine(ADomaine * FDomaineEvalue, [&](uint32_t cycle) {
        const TypeSitesDuCAE &cae = FSitesDuCAE[cycle - 1];
        // Changes inside the course count wherever it is placed, so they open both the weekly and
        // daily totals.
        int32_t nbCycle = cae.NombreChangements;
        const bool interne = nbCycle > 0;
        // The gaps of each day between its cousins and what putting the course in one adds.
        for (uint32_t d = 0; d < nj; ++d) {
            trous[d].clear();
            if (!FAvecMaxCycle && !c.JourEstAEvaluer(d)) continue;
            nbJour[d] = cae.NombreChangements;
            const uint32_t debutJour = d * ppj, finJour = debutJour + ppj - 1;
            const TypeOccupationSite *precedent = nullptr;
            uint32_t debutTrou = debutJour;
            // Walks from cousin to cousin; each one found closes the gap before it, and the jump
            // by its length opens the next.
            for (uint32_t q = debutJour; q <= finJour;) {
                const TypeOccupationSite &o = Occupation(q, cycle);
                if (o.Duree == 0) {
                    ++q;
                    continue;
                }
                int32_t cout = 0;
                // Before the day's first cousin, only the move from the course to that cousin can
                // be added.
                if (!precedent) {
                    cout = o.ConflitApresCAE ? 1 : 0;
                } else if (!(o.ConflitApresCAE && precedent->ConflitAvantCAE)) {
                    // With a conflict on one side only, the course replaces the neighbours' own
                    // change: site 1 between sites 1 and 2 adds nothing. If the course changes
                    // site itself, that conflict counts as one more.
                    cout = (o.ConflitApresCAE || precedent->ConflitAvantCAE) && interne ? 1 : 0;
                }
                const bool change = precedent && SitesIncompatibles(precedent->Sites, o.Sites);
                // With conflicts on both sides, site 3 between 1 and 1 adds two changes, but
                // between 1 and 2 only one, since one was already counted.
                if (precedent && o.ConflitApresCAE && precedent->ConflitAvantCAE)
                    cout = change ? 1 : 2;
                if (change) {
                    ++nbCycle;
                    ++nbJour[d];
                }
                // Adjacent cousins leave no gap to record.
                if (q > debutTrou) trous[d].push_back({debutTrou, q - 1, cout});
                precedent = &o;
                debutTrou = q + o.Duree;
                q += o.Duree;
            }
            // After the last cousin, only the move from it to the course counts; a day without
            // cousins is a single gap that adds nothing.
            if (debutTrou <= finJour)
                trous[d].push_back(
                    {debutTrou, finJour, precedent && precedent->ConflitAvantCAE ? 1 : 0});
        }
        // A second pass is needed because the weekly total is known only once all days have been
        // walked.
        for (uint32_t d = 0; d < nj; ++d)
            for (const TypeTrou &t : trous[d]) {
                // A gap that adds nothing is left alone even over the maximum, unless the course
                // brings changes of its own.
                if (t.Cout <= 0 && !interne) continue;
                // For example, with a daily maximum of 1, no change yet and a gap adding 2, the
                // whole gap is forbidden.
                if (nbJour[d] + t.Cout > maxJour)
                    AValeursPlaces.Interdire(cycle, t.Debut, t.Fin, duree, masque, nullptr,
                                             DiagSitesIncompatiblesNbTransitionsJour,
                                             DiagnoPourRessource, true);
                if (FAvecMaxCycle && nbCycle + t.Cout > maxCycle)
                    AValeursPlaces.Interdire(cycle, t.Debut, t.Fin, duree, masque, nullptr,
                                             DiagSitesIncompatiblesNbTransitionsHebdo,
                                             DiagnoPourRessource, true);
            }

        // A replacing teacher stays on a site he is on that day: next to a cousin that is.
        if (!memeSite) return;
        // For each place, looks at the nearest cousin starting at or before it and the nearest at
        // or after it; one of them has to share a site with the course's first ones. With cousins
        // at 2 on a shared site and at 6 elsewhere, places 0 to 5 stay possible and the rest are
        // forbidden. A day without cousins is forbidden entirely.
        for (uint32_t d = 0; d < nj; ++d) {
            if (!c.JourEstAEvaluer(d)) continue;
            const uint32_t debutJour = d * ppj;
            std::vector<bool> surSite(ppj, false);
            for (uint32_t k = 0; k < ppj; ++k) {
                const TypeOccupationSite &o = Occupation(debutJour + k, cycle);
                // Only start places carry a record, so a cousin's other places stay false.
                surSite[k] = o.Duree != 0 && o.Sites.Intersects(cae.PremiersSites);
            }
            int32_t avant = -1;
            for (uint32_t k = 0; k < ppj; ++k) {
                // Carried from one place to the next, whereas the following cousin is searched
                // again from each place.
                if (Occupation(debutJour + k, cycle).Duree != 0) avant = int32_t(k);
                int32_t apres = -1;
                for (uint32_t k2 = k; k2 < ppj && apres < 0; ++k2)
                    if (Occupation(debutJour + k2, cycle).Duree != 0) apres = int32_t(k2);
                const bool possible = (avant >= 0 && surSite[size_t(avant)]) ||
                                      (apres >= 0 && surSite[size_t(apres)]);
                if (!possible)
                    AValeursPlaces.InterdirePlace(cycle, int32_t(debutJour + k),
                                                  DiagRemplacementHorsMemeSitePresence,
                                                  DiagnoPourRessource);
            }
        }
    });
}
