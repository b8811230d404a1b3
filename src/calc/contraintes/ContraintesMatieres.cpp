/*
 * Applies the subject rules of a class to the course being evaluated. TContraintesMatieres selects
 * the rules that concern the course's subjects, opens one TContrainteCoupleMatieres for each and
 * forwards initialisation, cousins and finalisation to them. A couple gathers the rules of its
 * pair, creates a daughter constraint per family of rules and passes the same calls on.
 * Initialiser must come first, since it builds the couples and daughters, and Finaliser must close
 * the evaluation, since it empties them. Finalised couples and selected rule lists are kept for
 * later evaluations until the structure generation of the base changes.
 */
#include "calc/contraintes/ContraintesMatieres.h"

#include "calc/contraintes/ContrainteDeuxJoursMatiere.h"
#include "calc/contraintes/ContrainteOrdreCycle.h"
#include "calc/contraintes/ContrainteSuccessionImposee.h"
#include "calc/contraintes/ContrainteSuccessionMatieres.h"
#include "calc/contraintes/ContraintesCumulMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/occupations/SuiviEcrituresBase.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "queries/cours/RequetesVisuContrainteMatiereClasse.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString LibelleGenreContrainteMatiere(TBaseViVur &ABase, TypeIncompatibiliteMatiereClasse AGenre) {
    if (ABase.RequetesVisuContrainteMatiereClasse)
        return ABase.RequetesVisuContrainteMatiereClasse->StrIncompatibilite(AGenre);
    // A base opened without its display queries (the calculation's own tests) still names
    // its kinds the same way.
    return TRequetesVisuContrainteMatiereClasse(*ABase.XiContrainteMatiereClasse,
                                                *ABase.ParametresGrille)
        .StrIncompatibilite(AGenre);
}

namespace {

// Runs AFin when the scope ends, also through an exception.
template <class F> struct TALaFin {
    F Fin;
    // Destructors do not let exceptions out by default, so a Fin that throws ends the program:
    // give it only clean-up that cannot fail.
    ~TALaFin() { Fin(); }
};
// The type of a lambda cannot be spelled out, so this guide lets TALaFin fin{...} deduce it from
// the initialiser.
template <class F> TALaFin(F) -> TALaFin<F>;

// Daughters are timed only when profiling is traced and the context does not evaluate a single
// place; LancerProfil and StopperProfil both test this, so starts and stops stay paired.
bool ProfilerFilles(const TContexteContraintesCours &AContexte) {
    return !AContexte.AvecOption(oeAvecPlaceUnique) && EstTracable(tcProfilage);
}

} // namespace

// --- TContrainteCoupleMatieres ---

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TBaseViVur &ABase,
                                                     const TypeDiagnostics &ADiagnostics,
                                                     TContrainte *AContrainteMere,
                                                     const TypeContrainteMatiereClasse &APourCMC)
    : TContrainteIndirecteCours(ABase, ADiagnostics, DiagAucun, AContrainteMere),
      FMatieres(dynamic_cast<TContraintesMatieres *>(AContrainteMere)),
      FMatiere1(APourCMC.NumeroMatiere1), FMatiere2(APourCMC.NumeroMatiere2) {
    const TXiContrainteMatiereClasse &table = *ABase.XiContrainteMatiereClasse;
    // Every rule of the pair is read, not just APourCMC, so one couple serves all the kinds. If
    // two rules share a kind, the later one in the list replaces the threshold and the number of
    // the earlier.
    for (const uint32_t n :
         table.ListeDeClasseEtMatieres(APourCMC.NumeroClasse, FMatiere1, FMatiere2)) {
        const TypeContrainteMatiereClasse &r = table.GetExistant(n);
        if (r.Incompatibilite == SuccessionImposee && r.GenreSuccessionImposee == gsiAucune)
            continue;
        // The arrays have Rien + 1 slots, so a larger kind would write past their end.
        if (r.Incompatibilite > Rien) continue;
        FSeuil[r.Incompatibilite] = r.MaxHeures;
        FNumeroContrainte[r.Incompatibilite] = n;
    }
    // Daughters may change FSeuil through SetSeuil; this copy lets Initialiser restore the values
    // of the rules when the couple is reused.
    FSeuilDesRegles = FSeuil;
}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

TContraintesMatieres *TContrainteCoupleMatieres::ContrainteMatieres() const { return FMatieres; }

QString TContrainteCoupleMatieres::StrPourTrace() const {
    const TXiMatiere &matieres = *FBaseViVur.XiMatiere;
    const auto libelle = [&](uint32_t AMatiere) {
        // Get may find no subject, in which case the trace shows an empty label but still gives
        // the number.
        const TypeMatiere *m = matieres.Get(AMatiere);
        return m ? m->Libelle : QString();
    };
    return TContrainteIndirecteCours::StrPourTrace() + u", matières "_s +
           u"(%1, %2) = (%3, %4)"_s.arg(libelle(FMatiere1), libelle(FMatiere2))
               .arg(FMatiere1)
               .arg(FMatiere2);
}

TypeDiagnostics TContrainteCoupleMatieres::DiagnosticsFille(TypeFilleCoupleMatieres AFille) {
    switch (AFille) {
    case fcmIncompatibilite:
        return {DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
                DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir};
    case fcmSuccessionInterdite: return {DiagSuccessionMatiere};
    case fcmOrdreCycle: return {DiagOrdreHebdo};
    case fcmSuccessionImposee:
        return {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee};
    case fcmDeuxJours: return {DiagMatieresIncompatiblesDeuxJours};
    case fcmEcartDj: return {DiagMatieresEcartDj};
    case fcmMaxHeures:
        return {DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ,
                DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ};
    case fcmMaxHeuresJumelles:
        return {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
                DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB};
    }
    return {};
}

// One diagnostic stands for the daughter as a whole, where DiagnosticsFille lists its variants.
// Incompatibility, for instance, answers with the day diagnostic even when its rule is about
// half-days, and both maximum-hours daughters share the AB day diagnostic.
TypeDiagnostic
TContrainteCoupleMatieres::DiagnosticPourViolationFille(TypeFilleCoupleMatieres AFille) {
    switch (AFille) {
    case fcmIncompatibilite:
    case fcmDeuxJours: return DiagMatieresIncompatiblesJournee;
    case fcmSuccessionInterdite: return DiagSuccessionMatiere;
    case fcmOrdreCycle: return DiagOrdreHebdo;
    case fcmSuccessionImposee: return DiagEnchainementImposeJournee;
    case fcmEcartDj: return DiagMatieresEcartDj;
    case fcmMaxHeures:
    case fcmMaxHeuresJumelles: return DiagMaximumHoraireMatiereJourneeAB;
    }
    return DiagAucun;
}

// Starts from the kinds that have a rule, removes those whose diagnostics are switched off, then
// turns the remaining kinds into daughters. Several kinds can lead to the same daughter, so the
// result is shorter than the list of kinds when a pair has, say, both a day and a half-day limit.
std::vector<TypeFilleCoupleMatieres>
TContrainteCoupleMatieres::GenresFilles(const TypeDiagnostics &ADiagnosticsInactifs) const {
    // A kind is dropped only when its whole list is inactive. With the morning diagnostic off but
    // the evening one on, MemeDemiJournee stays and its daughter is still created.
    const auto tousInactifs = [&](std::initializer_list<TypeDiagnostic> ADiags) {
        return std::all_of(ADiags.begin(), ADiags.end(),
                           [&](TypeDiagnostic d) { return ADiagnosticsInactifs.Contient(d); });
    };
    TypeIncompatibilitesMatiereClasse genres;
    // The rule number marks a kind as present, because 0 there means no rule; the threshold array
    // cannot tell a missing rule from a threshold of 0.
    for (int32_t k = 0; k < NombreGenresContrainteMatiere; ++k)
        if (FNumeroContrainte[k]) genres.Inclure(TypeIncompatibiliteMatiereClasse(k));
    if (tousInactifs({DiagMatieresIncompatiblesJournee})) genres.Exclure(MemeJournee);
    if (tousInactifs({DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                      DiagMatieresIncompatiblesMatinOuSoir}))
        genres.Exclure(MemeDemiJournee);
    if (tousInactifs({DiagMatieresIncompatiblesDeuxJours})) genres.Exclure(DeuxJours);
    if (tousInactifs({DiagSuccessionMatiere})) genres.Exclure(SuccessionInterdite);
    if (tousInactifs({DiagOrdreHebdo})) genres.Exclure(OrdreHebdo);
    if (tousInactifs({DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee}))
        genres.Exclure(SuccessionImposee);
    if (tousInactifs({DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ}))
        genres.Exclure(MaxHJournee);
    if (tousInactifs({DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                      DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereMatinQ,
                      DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ}))
        genres.Exclure(MaxHDemiJournee);

    std::vector<TypeFilleCoupleMatieres> r;
    r.reserve(8);
    // Either maximum-hours kind calls for both daughters: a pair with only MaxHJournee gets
    // fcmMaxHeuresJumelles and then fcmMaxHeures. The order of these insertions is the order in
    // which the couple calls its daughters, and it follows the enumeration.
    if (genres.Contient(MaxHDemiJournee) || genres.Contient(MaxHJournee)) {
        r.push_back(fcmMaxHeuresJumelles);
        r.push_back(fcmMaxHeures);
    }
    if (genres.Contient(EcartDj)) r.push_back(fcmEcartDj);
    if (genres.Contient(DeuxJours)) r.push_back(fcmDeuxJours);
    if (genres.Contient(SuccessionImposee)) r.push_back(fcmSuccessionImposee);
    if (genres.Contient(OrdreHebdo)) r.push_back(fcmOrdreCycle);
    if (genres.Contient(SuccessionInterdite)) r.push_back(fcmSuccessionInterdite);
    // The day and half-day incompatibilities share one daughter, so having both rules still adds a
    // single entry.
    if (genres.Contient(MemeDemiJournee) || genres.Contient(MemeJournee))
        r.push_back(fcmIncompatibilite);
    return r;
}

// Two classes serve two daughters each, told apart by a flag: TContrainteMaxHeuresMatiere takes
// true for the cumulated fortnight weeks, and TContrainteDeuxJoursMatiere takes true for the gap
// in half-days. A derived class may override this; a null result makes CreerFilles skip the
// daughter.
std::unique_ptr<TContrainteIndirecteCours>
TContrainteCoupleMatieres::CreerFille(TypeFilleCoupleMatieres AFille) {
    switch (AFille) {
    case fcmIncompatibilite:
        return std::make_unique<TContrainteIncompatibiliteMatiere>(FBaseViVur, *this);
    case fcmMaxHeures:
        return std::make_unique<TContrainteMaxHeuresMatiere>(FBaseViVur, false, *this);
    case fcmMaxHeuresJumelles:
        return std::make_unique<TContrainteMaxHeuresMatiere>(FBaseViVur, true, *this);
    case fcmDeuxJours:
        return std::make_unique<TContrainteDeuxJoursMatiere>(FBaseViVur, *this, false);
    case fcmEcartDj: return std::make_unique<TContrainteDeuxJoursMatiere>(FBaseViVur, *this, true);
    case fcmSuccessionInterdite:
        return std::make_unique<TContrainteSuccessionMatieres>(FBaseViVur, *this);
    case fcmSuccessionImposee:
        return std::make_unique<TContrainteSuccessionImposee>(FBaseViVur, *this);
    case fcmOrdreCycle: return std::make_unique<TContrainteOrdreCycle>(FBaseViVur, *this);
    }
    return nullptr;
}

// Appends to FContraintesFilles without clearing it, so it relies on Liberer having emptied the
// list at the end of the previous evaluation.
void TContrainteCoupleMatieres::CreerFilles() {
    const TContexteContraintesCours &c = *ContexteCours();
    TContraintesMatieres *mere = ContrainteMatieres();
    const bool profils = EstTracable(tcProfilage);
    for (const TypeFilleCoupleMatieres genre : GenresFilles(c.DiagnosticsInactifs())) {
        std::unique_ptr<TContrainteIndirecteCours> fille = CreerFille(genre);
        if (!fille) continue;
        // The time of a daughter is also attributed to the mother's profile for its kind of rule,
        // which requires a mother that is a TContraintesMatieres.
        if (profils && mere && fille->Profil) {
            TypeIncompatibiliteMatiereClasse profil = Rien;
            switch (genre) {
            case fcmIncompatibilite:
                // A daughter has a single parent profile, so one that covers two kinds is counted
                // under the half-day kind as soon as the pair has such a rule, even if it has a
                // day rule too.
                profil = FNumeroContrainte[MemeDemiJournee] ? MemeDemiJournee : MemeJournee;
                break;
            case fcmSuccessionInterdite: profil = SuccessionInterdite; break;
            case fcmOrdreCycle: profil = OrdreHebdo; break;
            case fcmSuccessionImposee: profil = SuccessionImposee; break;
            case fcmDeuxJours: profil = DeuxJours; break;
            case fcmEcartDj: profil = EcartDj; break;
            case fcmMaxHeures:
            case fcmMaxHeuresJumelles:
                profil = FNumeroContrainte[MaxHDemiJournee] ? MaxHDemiJournee : MaxHJournee;
                break;
            }
            fille->Profil->AssignerPere(mere->ProfilDetaille(profil));
        }
        FContraintesFilles.push_back(std::move(fille));
    }
}

void TContrainteCoupleMatieres::LancerProfil(TContrainteIndirecteCours &AFille) const {
    if (AFille.Profil && ProfilerFilles(*ContexteCours())) AFille.Profil->Lancer();
}

void TContrainteCoupleMatieres::StopperProfil(TContrainteIndirecteCours &AFille) const {
    if (AFille.Profil && ProfilerFilles(*ContexteCours())) AFille.Profil->Stopper();
}

// Works out which subjects of the pair the course carries in each cycle, then creates and
// initialises the daughters, which can read that through PresenceMatiere. When it returns early
// for a father, the list of daughters stays empty and the later AppliquerCousin and Finaliser have
// nothing to forward.
void TContrainteCoupleMatieres::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    FSeuil = FSeuilDesRegles;
    TContexteContraintesCours &c = *ContexteCours();
    const uint32_t cours = c.CoursAEvaluer.Numero;
    // An ordinary course carries the same subjects at all its places, so one entry per cycle is
    // enough and the whole domain is kept. Only a father with differing children needs an entry
    // per offset.
    if (!JeuCours()->EstCoursPereHeterogene(cours)) {
        FDomainePresenceMatiereDansCoursAEvaluer = ADomaine;
        const TypePresenceMatiere presence{c.NumerosMatieresAEvaluer.Contains(FMatiere1),
                                           c.NumerosMatieresAEvaluer.Contains(FMatiere2), cours};
        for (uint32_t y = 1; y <= 62; ++y)
            if (ADomaine.Contient(y)) FPresenceMatiereDansCoursAEvaluer[y - 1].assign(1, presence);
    } else {
        // For a father the domain is rebuilt from nothing and gains a cycle only when some place
        // in it carries a subject of the pair; PlacesCoursAEvaluer uses it to skip the other
        // cycles.
        FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
        const TypeCours &pere = FBaseViVur.XiCours->GetExistant(cours);
        const bool p1 = pere.NumeroMatiere == FMatiere1;
        const bool p2 = pere.NumeroMatiere == FMatiere2;
        bool volatiles = !pere.CoursFilsVolatiles;
        const uint32_t duree = c.CoursAEvaluer.Duree;
        const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
        for (uint32_t y = 1; y <= 62; ++y) {
            if (!ADomaine.Contient(y)) continue;
            std::vector<TypePresenceMatiere> &entrees = FPresenceMatiereDansCoursAEvaluer[y - 1];
            // One entry per offset plus a last one for the whole course: with a duration of 4,
            // indexes 0 to 3 describe the places and index 4 their union.
            entrees.assign(duree + 1, TypePresenceMatiere{});
            for (uint32_t k = 0; masque && k < duree; ++k) {
                if (!masque->GetDomaine(k).Contient(y)) continue;
                // A 0 means that no course holds this offset in this cycle; its entry stays empty
                // and counts for nothing.
                uint32_t n = masque->GetNumeroCoursCycle(y, k);
                if (n == 0) continue;
                // The father itself carries the place.
                if (n == 2147483647u) {
                    n = cours;
                    volatiles = false;
                }
                const uint32_t m = FBaseViVur.XiCours->GetExistant(n).NumeroMatiere;
                // The father's own subject applies to all its children. If the father has
                // FMatiere1 and a child has FMatiere2, the child's entry carries both; if neither
                // of them has a subject of the pair, the entry stays empty.
                if (m != FMatiere1 && m != FMatiere2 && !p1 && !p2) continue;
                FDomainePresenceMatiereDansCoursAEvaluer.AjouterCycle(y);
                entrees[k] = {m == FMatiere1 || p1, m == FMatiere2 || p2, n};
            }
            // The union keeps CoursFinal at 0, because several children may contribute to it.
            for (uint32_t k = 0; k < duree; ++k) {
                entrees[duree].Mat1 = entrees[duree].Mat1 || entrees[k].Mat1;
                entrees[duree].Mat2 = entrees[duree].Mat2 || entrees[k].Mat2;
            }
        }
        // A father whose children come and go and never carry the pair has nothing to check.
        if (volatiles && FDomainePresenceMatiereDansCoursAEvaluer.EstVide()) return;
    }
    CreerFilles();
    for (const auto &fille : FContraintesFilles) {
        // The violation is prepared before each call into a daughter, here as in AppliquerCousin
        // and Finaliser, and outside the timed section.
        fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
        LancerProfil(*fille);
        fille->Initialiser(AValeursPlaces, ADomaine);
        StopperProfil(*fille);
    }
}

void TContrainteCoupleMatieres::AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces,
                                                TypeDomaine ADomaine, const TypeDomaine *AGenants) {
    for (const auto &fille : FContraintesFilles) {
        fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
        LancerProfil(*fille);
        fille->AppliquerCousin(ARelation, AValeursPlaces, ADomaine, AGenants);
        StopperProfil(*fille);
    }
}

// Drops what belongs to one evaluation and leaves the subjects, rule numbers and rule thresholds,
// which is what allows the mother to keep the couple and initialise it again.
void TContrainteCoupleMatieres::Liberer() {
    FContraintesFilles.clear();
    for (auto &entrees : FPresenceMatiereDansCoursAEvaluer) entrees.clear();
}

void TContrainteCoupleMatieres::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    {
        // The inner scope makes Liberer run after the last daughter and before the inherited
        // Finaliser, and also when a daughter throws; a couple never keeps daughters from an
        // interrupted evaluation.
        TALaFin fin{[this] { Liberer(); }};
        for (const auto &fille : FContraintesFilles) {
            fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
            LancerProfil(*fille);
            if (EstTracable(tcEvaluationContraintes))
                EcrireLigneTrace(u"("_s + fille->StrPourTrace() + u" ==> Finaliser)"_s);
            fille->Finaliser(AValeursPlaces, ADomaine);
            StopperProfil(*fille);
        }
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Converts the places the whole course occupies into the places that count for the pair. An
// ordinary course is returned unchanged; for a father, only offsets whose child carries one of the
// two subjects are counted, and a non-zero APourFils narrows this to that child.
void TContrainteCoupleMatieres::PlacesCoursAEvaluer(uint32_t ACycle,
                                                    const TypeDJEmpietees &AEmpietees,
                                                    TypeDJEmpietees &AResult,
                                                    uint32_t APourFils) const {
    const TContexteContraintesCours &c = *ContexteCours();
    if (!JeuCours()->EstCoursPereHeterogene(c.CoursAEvaluer.Numero)) {
        AResult = AEmpietees;
        return;
    }
    AResult = TypeDJEmpietees{};
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    // The cycle is checked before it is used as index ACycle - 1 in an array of 62. A cycle
    // without any subject of the pair gives zero everywhere.
    if (!masque || ACycle < 1 || ACycle > 62 ||
        !FDomainePresenceMatiereDansCoursAEvaluer.Contient(ACycle))
        return;
    const std::vector<TypePresenceMatiere> &entrees = FPresenceMatiereDansCoursAEvaluer[ACycle - 1];
    // Offsets are signed so that a walk that goes below 0 can be detected; positions outside the
    // table count for 0.
    const auto compte = [&](int64_t AOffset) {
        if (AOffset < 0 || size_t(AOffset) >= entrees.size()) return 0u;
        const TypePresenceMatiere &e = entrees[size_t(AOffset)];
        return (e.Mat1 || e.Mat2) && (APourFils == 0 || e.CoursFinal == APourFils) ? 1u : 0u;
    };
    const int64_t debut = masque->PlaceDebut(ACycle);
    const int64_t fin = masque->PlaceFin(ACycle);
    const auto compteDebutFin = [&] {
        uint32_t n = 0;
        for (int64_t i = debut; i <= fin; ++i) n += compte(i);
        return n;
    };
    // The morning is the front of the course, so it is walked forwards from its first place, over
    // a length that includes the holes. With debut 0 and a length of 4 it reads offsets 0 to 3; if
    // offset 2 is an empty hole and the others match, the result is 3.
    if (AEmpietees.NbPlacesMatin != 0) {
        uint32_t n = 0;
        for (int64_t i = 0; i < int64_t(AEmpietees.NbPlacesMatinPlusTrous); ++i)
            n += compte(debut + i);
        AResult.NbPlacesMatin = n;
    }
    // The afternoon is the tail of the course, so it is walked backwards from its last place. With
    // fin 5 and a length of 2 it reads offsets 5 and 4.
    if (AEmpietees.NbPlacesSoir != 0) {
        uint32_t n = 0;
        for (int64_t i = 0; i < int64_t(AEmpietees.NbPlacesSoirPlusTrous); ++i)
            n += compte(fin - i);
        AResult.NbPlacesSoir = n;
    }
    // These two totals are not tied to one end of the course, so each recounts the full span from
    // debut to fin.
    if (AEmpietees.NbPlacesJournee > 0) AResult.NbPlacesJournee = compteDebutFin();
    if (AEmpietees.NbPlacesJoker > 0) AResult.NbPlacesJoker = compteDebutFin();
}

// --- TContraintesMatieres ---

TContraintesMatieres::TContraintesMatieres(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics)
    : TContrainteIndirecteCours(ABase, ADiagnostics, DiagAucun) {}

TContraintesMatieres::~TContraintesMatieres() {
    // The couples' profiles name ours as parents.
    FContraintesFilles.clear();
    FCouplesGardes.clear();
}

// Must run before either store is read, as Initialiser does, or couples built from outdated rules
// would be reused. FGenerationGardes starts at UINT64_MAX, a value unlikely to equal a real
// generation, so the first call records the current one.
void TContraintesMatieres::ValiderGardes() {
    const uint64_t generation = TSuiviEcrituresBase::DeBase(FBaseViVur).GenerationStructure();
    if (generation == FGenerationGardes) return;
    FCouplesGardes.clear();
    FReglesGardees.clear();
    FGenerationGardes = generation;
}

std::unique_ptr<TContrainteCoupleMatieres> TContraintesMatieres::PrendreCouple(uint32_t ANumero) {
    const auto ou = FCouplesGardes.find(ANumero);
    if (ou != FCouplesGardes.end()) {
        // The couple leaves the store while in use, so it has one owner at a time; Finaliser puts
        // it back. It was detached from its constraint set when stored, and must be attached to
        // the current one before it is initialised.
        std::unique_ptr<TContrainteCoupleMatieres> r = std::move(ou->second);
        FCouplesGardes.erase(ou);
        RattacherAuJeu(*r, Jeu());
        return r;
    }
    return CreerCouple(FBaseViVur.XiContrainteMatiereClasse->GetExistant(ANumero));
}

void TContraintesMatieres::InitialiserProfil() {
    TContrainteIndirecteCours::InitialiserProfil();
    for (int32_t k = 0; k < NombreGenresContrainteMatiere; ++k) {
        const QString nom =
            u" filles pour "_s +
            LibelleGenreContrainteMatiere(FBaseViVur, TypeIncompatibiliteMatiereClasse(k));
        // An existing profile is reset rather than replaced, so its address stays valid for the
        // daughters' profiles that have it as parent.
        if (!ProfilsDetailles[k])
            ProfilsDetailles[k] = std::make_unique<TProfilCalcul>(false, nom);
        else
            ProfilsDetailles[k]->Initialiser();
    }
}

void TContraintesMatieres::TracerProfil(const QString &APrefixe) {
    TContrainteIndirecteCours::TracerProfil(APrefixe);
    for (const auto &p : ProfilsDetailles)
        if (p && p->Cumul() != 0) p->TracerProfil(APrefixe + u" -> "_s);
}

bool TContraintesMatieres::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
    return g == TypeGenreRessource::Classe || g == TypeGenreRessource::PartieDivision;
}

// Two passes per subject of the course: first the rules where it is the first subject, then the
// directed kinds where it is the second. The results go into a set, so a rule reached twice opens
// only one couple.
TCardinalDynArray TContraintesMatieres::ContraintesDesCouples(uint32_t AClasse) const {
    const TXiContrainteMatiereClasse &table = *FBaseViVur.XiContrainteMatiereClasse;
    const TypeEnsembleCardinal &matieres = ContexteCours()->NumerosMatieresAEvaluer;
    TypeEnsembleCardinal retenues;
    for (int32_t i = 0; i < matieres.Count(); ++i) {
        const uint32_t m = matieres[i];
        uint32_t derniere = 0;
        for (const uint32_t n : table.ListeDeClasseEtMatiere1(AClasse, m)) {
            const TypeContrainteMatiereClasse &r = table.GetExistant(n);
            // Skips further rules of a pair that is already open, which relies on the table
            // listing rules with the same second subject together. The marker moves only when a
            // rule is retained, so a pair whose first rule is Rien can still open through the next
            // one.
            if (r.NumeroMatiere2 == derniere || r.Incompatibilite == Rien) continue;
            // A pair of two subjects of the course opens from its smaller subject, except a
            // forbidden succession, which is read in its own direction.
            if (matieres.Contains(r.NumeroMatiere2) && m > r.NumeroMatiere2 &&
                r.Incompatibilite != SuccessionInterdite)
                continue;
            retenues.Add(n);
            derniere = r.NumeroMatiere2;
        }
        // If the first subject also belongs to the course, the first pass has already handled the
        // rule from that side. For a course with subject 3 only, an OrdreHebdo rule from 9 to 3 is
        // added here.
        for (const TypeIncompatibiliteMatiereClasse genre :
             {SuccessionInterdite, OrdreHebdo, SuccessionImposee})
            for (const uint32_t n : table.ListeDeClasseMatiere2EtGenre(AClasse, m, genre))
                if (!matieres.Contains(table.GetExistant(n).NumeroMatiere1)) retenues.Add(n);
    }
    TCardinalDynArray r;
    for (int32_t i = 0; i < retenues.Count(); ++i) r.append(retenues[i]);
    return r;
}

std::unique_ptr<TContrainteCoupleMatieres>
TContraintesMatieres::CreerCouple(const TypeContrainteMatiereClasse &APourCMC) {
    return std::make_unique<TContrainteCoupleMatieres>(FBaseViVur, FDiagnostics, this, APourCMC);
}

// Finds the rules for the class and the subjects of the course, from the store when possible, then
// takes or creates one couple per rule and initialises it at once.
void TContraintesMatieres::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    // A class part follows the rules of its class.
    const uint32_t classe = r.Genre == TypeGenreRessource::PartieDivision
                                ? FBaseViVur.XiPartieDeClasse->GetNumeroClasse(r.Numero)
                                : r.Numero;
    ValiderGardes();
    const TypeEnsembleCardinal &matieres = ContexteCours()->NumerosMatieresAEvaluer;
    // The class comes first and the subjects follow in the order of their set, so class 12 with
    // subjects 3 and 7 gives the key 12, 3, 7. Two courses with the same key share the same list
    // of rules.
    std::vector<uint32_t> cle;
    cle.reserve(size_t(matieres.Count()) + 1);
    cle.push_back(classe);
    for (int32_t i = 0; i < matieres.Count(); ++i) cle.push_back(matieres[i]);
    auto ou = FReglesGardees.find(cle);
    if (ou == FReglesGardees.end()) {
        std::vector<uint32_t> regles;
        for (const uint32_t n : ContraintesDesCouples(classe)) regles.push_back(n);
        // Every class and set of subjects met since the last write: a long run of them is
        // dropped rather than kept growing.
        if (FReglesGardees.size() >= 4096) FReglesGardees.clear();
        ou = FReglesGardees.emplace(std::move(cle), std::move(regles)).first;
    }
    FContraintesFilles.reserve(ou->second.size());
    // Entry i of this list is the rule of couple i in FContraintesFilles; Finaliser depends on
    // that match to store each couple under the right number.
    FReglesDesCouples = ou->second;
    for (const uint32_t n : FReglesDesCouples) {
        FContraintesFilles.push_back(PrendreCouple(n));
        FContraintesFilles.back()->Initialiser(AValeursPlaces, ADomaine);
    }
}

// Collects the subjects the cousin gives to the evaluated resource before calling the couples, so
// that their daughters can read them through MatieresDuCousin. They are read once here rather than
// by each couple.
void TContraintesMatieres::AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces,
                                           TypeDomaine ADomaine, const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    FMatieresDuCousin.Clear();
    // Clears the subjects on leaving, even through an exception, so that none of them is taken for
    // those of the next cousin.
    TALaFin fin{[this] { FMatieresDuCousin.Clear(); }};
    // The constraint set answers when there is one; without it, the same question goes to the
    // queries of the base, for the effective date of the context.
    if (TJeuDeContraintesCours *jeu = JeuCours()) {
        for (const uint32_t m :
             jeu->MatieresDeRessourceDansCours(relation.NumeroCours, c.RessourceAEvaluer.Genre,
                                               c.RessourceAEvaluer.Numero, ADomaine))
            FMatieresDuCousin.Add(m);
    } else {
        TypeListeCardinal matieres;
        FBaseViVur.RequetesCoursDeRessource->MatieresDeRessourceDansCours(
            c.DateEffet(), relation.NumeroCours, c.RessourceAEvaluer.Genre,
            c.RessourceAEvaluer.Numero, false, ADomaine, matieres);
        for (const uint32_t m : matieres) FMatieresDuCousin.Add(m);
    }
    for (const auto &couple : FContraintesFilles)
        couple->AppliquerCousin(ARelation, AValeursPlaces, ADomaine, AGenants);
}

// Both lists are emptied together because they are matched by index. The stores of kept couples
// and rules are left alone.
void TContraintesMatieres::Liberer() {
    FContraintesFilles.clear();
    FReglesDesCouples.clear();
}

void TContraintesMatieres::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    {
        // If a couple throws, it and those after it are destroyed instead of being stored, so only
        // couples that finished cleanly are ever reused.
        TALaFin fin{[this] { Liberer(); }};
        for (size_t i = 0; i < FContraintesFilles.size(); ++i) {
            std::unique_ptr<TContrainteCoupleMatieres> &couple = FContraintesFilles[i];
            if (EstTracable(tcEvaluationContraintes))
                EcrireLigneTrace(u"("_s + couple->StrPourTrace() + u" ==> Finaliser)"_s);
            couple->Finaliser(AValeursPlaces, ADomaine);
            // Finalised, it holds no daughter and no table of this evaluation.
            const uint32_t n = i < FReglesDesCouples.size() ? FReglesDesCouples[i] : 0;
            // A couple without a known rule, or whose rule already has a stored couple, is
            // destroyed instead of replacing the stored one.
            if (n && !FCouplesGardes.contains(n)) {
                // A stored couple can outlast this evaluation, so it is detached from the
                // constraint set first; PrendreCouple attaches it again.
                RattacherAuJeu(*couple, nullptr);
                FCouplesGardes.emplace(n, std::move(couple));
            } else {
                couple.reset();
            }
        }
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
