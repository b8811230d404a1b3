/*
 * Applies changes to courses through the direct services and tells the publisher's subscribers
 * about them. Most operations run inside Encadrer or EncadrerCreation: AvantOperation holds the
 * API events, publishes the before-events and silences the after-paths, the direct service does
 * the work, then ApresOperation lifts the hold and publishes one after-event per listed course.
 * Deposits and deletions also lock compaction and the substitutes' cancellations inside that
 * bracket. The state shared by the two halves of a bracket travels in a TCheminsApres local to the
 * call, so brackets can nest. Simple forwards skip the bracket.
 */
#include "services/cours/APICoursNormal.h"

#include "services/contrats/ServiceParenteCoursDirect.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/cours/ApplicateurSubstitutionRessource.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/GestionCourant.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// The %1 is filled by CoursUnique with the name of the calling method. The two texts after it are
// raised by AppliquerSubstitutionRessources and DomaineAnnulationSurPlace.
TAV_RESSOURCE(APICoursNormal, RS_PlusDunCours, "%1 a anormalement créé plus d'un cours")
TAV_RESSOURCE(APICoursNormal, RS_SubstitutionRefusee,
              "Problème application de la substitution ressources")
TAV_RESSOURCE(APICoursNormal, RS_PourFairePlaceInterdite,
              "cacPourFairePlace interdite car pas fiable dans DomaineAnnulationSurPlace")

namespace {

// The event codes are part of the published path, so subscribers depend on their values. They run
// without a gap from 1 to 6, which lets CheminCours use them as array indexes; a new code must
// extend those arrays too.
constexpr uint8_t CodeAvantCreation = 1;
constexpr uint8_t CodeApresCreation = 2;
constexpr uint8_t CodeAvantModification = 3;
constexpr uint8_t CodeApresModification = 4;
constexpr uint8_t CodeAvantSuppression = 5;
constexpr uint8_t CodeApresSuppression = 6;

// Reduces the refusals of a list operation to one set of codes, for the variants that take a
// single course.
TypeRefus CodesDe(const TypeRefusMultiple &ARefus) { return CodesDeRefusMultiple(ARefus); }

// Views one number as a list of one. The span points at the caller's variable, so it must be given
// something that outlives its use: a parameter or a local, not a temporary kept past its
// statement.
std::span<const uint32_t> Un(const uint32_t &ACours) { return {&ACours, 1}; }

// The operations that the described interfaces cannot carry are reached on the class; the
// service lives as long as the base's proxies list.
template <class C, class I> C &ClasseDuService(const TPtr<I> &AService) {
    // A service registered under the interface but made from another class stops here with an
    // error naming the class expected, instead of being used through a wrong type.
    auto *c = dynamic_cast<C *>(AService.get());
    if (!c) throw EErreurAnormale(QStringLiteral("%1 attendu").arg(C::ClassType()->ClassName()));
    return *c;
}

// The connected user's course operation, recorded for the guard's life.
class TOperationUtilisateur {
public:
    // The service fills FPrimaire through a reference when the operation opens, and the destructor
    // hands the same value back when it closes. FPrimaire has its initial false before this body
    // runs, so the service starts from a known value.
    TOperationUtilisateur(IServiceCoursDirect &AService, TypeOperationCours AOperation)
        : FService(AService), FOperation(AOperation) {
        FService.NotifierDebutOperation(AOperation, TypeIndividuAuteur(), FPrimaire);
    }
    // Not copyable: a copy would announce the end of the same operation twice.
    TOperationUtilisateur(const TOperationUtilisateur &) = delete;
    TOperationUtilisateur &operator=(const TOperationUtilisateur &) = delete;
    ~TOperationUtilisateur() { FService.NotifierFinOperation(FOperation, FPrimaire); }

private:
    // Held by reference, so the service must outlive the guard.
    IServiceCoursDirect &FService;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

} // namespace

// The channel name under which the course events are published. Kept as one static string, since
// the path builder asks for it and a subscriber needs the same text.
const QString &TAPICoursNormal::CanalCours() {
    static const QString c = QStringLiteral("APICoursNormal");
    return c;
}

// The channel of the resource events, separate from the courses': its paths carry a genre where
// the course paths carry a code and a course number.
const QString &TAPICoursNormal::CanalRessources() {
    static const QString c = QStringLiteral("RESSOURCE");
    return c;
}

// Gives the path on which changes to resources of one genre are published. The genre's numeric
// value is the path's last segment, so the events of two genres can be listened to apart.
TCheminEvenement TAPICoursNormal::CheminRessource(TypeGenreRessource AGenre) {
    // One path per genre, made once: a resource event then builds no text.
    static const auto chemins = [] {
        std::array<TCheminEvenement, NombreGenresRessource> r;
        for (int g = 0; g < NombreGenresRessource; ++g)
            r[g] = TPublisherStd::CheminApi(CanalRessources()).PlusNombre(uint32_t(g));
        return r;
    }();
    // A genre value outside the table still gets a correct path, built on the spot instead of read
    // past the array's end.
    const auto g = uint8_t(AGenre);
    return g < chemins.size() ? chemins[g]
                              : TPublisherStd::CheminApi(CanalRessources()).PlusNombre(g);
}

namespace {

// The path of a course event; the channel and the code's part is made once per code, and
// the paths of the last courses seen are kept per code: the solver places the same course
// again and again, and a kept path is shared instead of built.
TCheminEvenement CheminCours(uint8_t ACode, uint32_t ACours) {
    // Index 0 stays empty because the codes start at 1; the array has 7 entries so that a code is
    // its own index.
    static const auto prefixes = [] {
        std::array<TCheminEvenement, CodeApresSuppression + 1> r;
        for (uint8_t code = CodeAvantCreation; code <= CodeApresSuppression; ++code)
            r[code] = TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), code);
        return r;
    }();
    // The publisher's form: no article segment for 0.
    if (ACours == 0) return prefixes[ACode];
    struct TChemin {
        uint32_t Cours = 0;
        TCheminEvenement Chemin;
    };
    // Each code has 16 slots chosen by the remainder of the course number. Course 35 goes to slot
    // 3; course 19 goes there too and replaces it, so two such courses used in turn are rebuilt
    // each time, which costs time but gives the right path.
    constexpr uint32_t cParCode = 16;
    // One table per thread, so the slots are read and replaced without a lock.
    thread_local std::array<std::array<TChemin, cParCode>, CodeApresSuppression + 1> derniers;
    TChemin &e = derniers[ACode][ACours % cParCode];
    // A slot not yet used holds course 0, which has already returned above, so an empty slot can't
    // be taken for a match. The path is written before the number: if building it throws, the slot
    // still describes its former course.
    if (e.Cours != ACours) {
        e.Chemin = prefixes[ACode].PlusNombre(ACours);
        e.Cours = ACours;
    }
    return e.Chemin;
}

} // namespace

// Registers the local proxy through which callers reach this class as IServiceCours.
void TAPICoursNormal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCours::IID));
}

// --- the direct services, found for each call ---

TPtr<IServiceCoursDirect> TAPICoursNormal::ServiceCoursDirect() const {
    // Looked up on the current base for each call and not stored, as are the three other direct
    // services.
    return DonnerService<IServiceCoursDirect>(*BaseViVur());
}

// The direct course service as its class, for operations absent from the interface such as
// DoCreerCours or Fractionner. Throws if the registered service is of another class.
TServiceCoursDirect &TAPICoursNormal::ClasseCoursDirect() const {
    return ClasseDuService<TServiceCoursDirect>(ServiceCoursDirect());
}

TPtr<IServicePlacementCoursDirect> TAPICoursNormal::ServicePlacementCoursDirect() const {
    return DonnerService<IServicePlacementCoursDirect>(*BaseViVur());
}

TPtr<IServiceRessourceCoursDirect> TAPICoursNormal::ServiceRessourceCoursDirect() const {
    return DonnerService<IServiceRessourceCoursDirect>(*BaseViVur());
}

// The same access by class for the resource service, used by ModifierRessource,
// SetDomaineRelationCoursRessource and the two DifferencierGaev operations.
TServiceRessourceCoursDirect &TAPICoursNormal::ClasseRessourceCoursDirect() const {
    return ClasseDuService<TServiceRessourceCoursDirect>(ServiceRessourceCoursDirect());
}

TPtr<IServiceParenteCoursDirect> TAPICoursNormal::ServiceParenteCoursDirect() const {
    return DonnerService<IServiceParenteCoursDirect>(*BaseViVur());
}

// --- the notification bracket ---

void TAPICoursNormal::AvantOperation(std::span<const uint32_t> ACours, uint8_t ACode,
                                     uint8_t ACodeApres, TCheminsApres &AApres) {
    // Opens the bracket: holds the API events, then for each course publishes its record as it
    // stands before the change and switches off its after-path. AApres records what was done, so
    // that ApresOperation undoes just that.
    TBaseViVur &b = *BaseViVur();
    // In storage state nothing is held or published. Bloque then stays false, which turns the
    // matching ApresOperation into a no-op as well.
    if (b.EtatStockage()) return;
    TPublisherBaseXi &p = b.Publisher();
    p.BloquerApi();
    // Set right after the hold is taken: this flag is what entitles ApresOperation to lift it.
    AApres.Bloque = true;
    // A path is added for each number, including one without a record, so that Chemins[i] keeps
    // matching ACours[i] in ApresOperation.
    for (const uint32_t c : ACours) {
        // Built once: switched off here, switched on and published on after the call.
        AApres.Chemins.emplace_back(CheminCours(ACodeApres, c));
        // A course without a record has no before-event, and its after-path is left switched on
        // with Coupe false.
        const TypeCours *cours = b.XiCours->Get(c);
        if (!cours) continue;
        // The record is copied into the event because the operation is about to change it: a
        // subscriber reached after the hold is lifted must still see the old values.
        if (p.ApiBloquee()) {
            // Held until the block is lifted: no subscriber runs now to move the cursors.
            p.Notifier(CheminCours(ACode, c), std::make_shared<const TypeCours>(*cours));
        } else {
            // Delivery happens at once here, and a subscriber may move the current record of the
            // courses or of their relations. Both positions are saved and put back when these
            // locals go out of scope.
            TSauvegardeCourant courant(b.XiCours->GestionCourant());
            TSauvegardeCourant relations(b.XiRelationCoursRessource->GestionCourant());
            p.Notifier(CheminCours(ACode, c), std::make_shared<const TypeCours>(*cours));
        }
        // Whatever this operation's nested calls publish on the after-path is not delivered.
        p.ActivationEvenement(AApres.Chemins.back().Chemin, false);
        // Marks this path as switched off by this bracket. A course listed twice has two entries,
        // each switched off and later switched on once.
        AApres.Chemins.back().Coupe = true;
    }
}

// Closes the bracket in a fixed order: the after-paths are switched on again, the hold is lifted,
// and then the final state of each course is published. Publishing before the switch-on would lose
// the event, since its path would still be silent.
void TAPICoursNormal::ApresOperation(std::span<const uint32_t> ACours, uint8_t ACodeApres,
                                     TCheminsApres &AApres) {
    // The bracket ends what its start began, once: a second call on the error path must not
    // lift an enclosing operation's block.
    if (!std::exchange(AApres.Bloque, false)) return;
    // Past this point the bracket counts as closed even if something below throws, so a second
    // call from Encadrer's error path returns at once.
    TBaseViVur &b = *BaseViVur();
    TPublisherBaseXi &p = b.Publisher();
    // Only what was switched off: a switch-on of more would lift an enclosing operation's.
    for (TCheminApres &a : AApres.Chemins)
        if (std::exchange(a.Coupe, false)) p.ActivationEvenement(a.Chemin, true);
    // Lifted ahead of the after-events, so those held since the start precede them. Under an
    // enclosing operation's hold, the after-events join what that operation still keeps back.
    p.DebloquerApi();
    // The index ties a course to its prepared path. A creation starts with an empty list, so its
    // courses find no entry and have their path built here.
    for (qsizetype i = 0; i < qsizetype(ACours.size()); ++i) {
        const uint32_t c = ACours[i];
        if (const TypeCours *cours = b.XiCours->Get(c)) {
            // Storage for a path built on the spot, declared outside the conditional so that the
            // reference below can bind to it without copying a prepared path.
            TCheminEvenement propre;
            const TCheminEvenement &chemin = i < AApres.Chemins.size()
                                                 ? AApres.Chemins[i].Chemin
                                                 : (propre = CheminCours(ACodeApres, c));
            // Neither held nor heard: the record's copy would be dropped unread.
            if (!p.PublicationAttendue(chemin)) continue;
            // A subscriber may run inside Notifier and move the current records; the guards
            // restore them before the next course is read.
            TSauvegardeCourant courant(b.XiCours->GestionCourant());
            TSauvegardeCourant relations(b.XiRelationCoursRessource->GestionCourant());
            p.Notifier(chemin, std::make_shared<const TypeCours>(*cours));
        } else if (ACodeApres == CodeApresModification || ACodeApres == CodeApresSuppression) {
            // A course that no longer exists is announced on the deletion path without a record,
            // even if the operation was a modification: a change can end up removing a course, and
            // its listeners have to hear of that. After a creation a missing number publishes
            // nothing.
            TSauvegardeCourant courant(b.XiCours->GestionCourant());
            TSauvegardeCourant relations(b.XiRelationCoursRessource->GestionCourant());
            p.Notifier(CheminCours(CodeApresSuppression, c));
        }
    }
}

template <class F>
auto TAPICoursNormal::Encadrer(std::span<const uint32_t> ACours, uint8_t ACode, uint8_t ACodeApres,
                               F &&AAppel) {
    // The list is the caller's: a copy keeps it for the after-events whatever the call does.
    const QVarLengthArray<uint32_t, 4> cours(ACours.begin(), ACours.end());
    // Runs AAppel between the before-events and the after-events and returns what it returns. On
    // failure the after-events are still published, since part of the work may have been done and
    // the silenced paths must be switched on again; then the call's own exception goes on to the
    // caller.
    TCheminsApres apres;
    AvantOperation(cours, ACode, ACodeApres, apres);
    try {
        // A call without a result can't be stored in a variable, so the two cases are told apart
        // at compile time.
        if constexpr (std::is_void_v<decltype(AAppel())>) {
            AAppel();
            ApresOperation(cours, ACodeApres, apres);
        } else {
            // The result is kept while the bracket closes, so the caller receives it with the
            // after-events already published or handed to an outer hold.
            auto r = AAppel();
            ApresOperation(cours, ACodeApres, apres);
            return r;
        }
    } catch (...) {
        // Captured first, because the nested try may catch another exception. If the failure came
        // from the closing itself, the second ApresOperation finds Bloque already false and does
        // nothing.
        const std::exception_ptr e = std::current_exception();
        try {
            ApresOperation(cours, ACodeApres, apres);
        } catch (...) {
            // The call's own failure is the one the caller must see.
        }
        std::rethrow_exception(e);
    }
}

template <class F> TCardinalDynArray TAPICoursNormal::EncadrerCreation(F &&AAppel) {
    // The bracket for creations: the numbers are not known beforehand, so it opens with an empty
    // list, which only holds the events, and closes with the numbers that AAppel returns. AAppel
    // must therefore give real course numbers, which is why its users drop the zeros.
    TCheminsApres apres;
    AvantOperation({}, CodeAvantCreation, CodeApresCreation, apres);
    TCardinalDynArray crees;
    try {
        crees = AAppel();
    } catch (...) {
        // After a failure no number is known, so closing with an empty list only lifts the hold;
        // no creation is announced.
        const std::exception_ptr e = std::current_exception();
        try {
            ApresOperation({}, CodeApresCreation, apres);
        } catch (...) {}
        std::rethrow_exception(e);
    }
    // Outside the try: closing here and again in the handler can't both happen.
    ApresOperation(crees, CodeApresCreation, apres);
    return crees;
}

template <class F> auto TAPICoursNormal::AvecVerrous(F &&AAppel) {
    // Taken in this order, given back in the reverse one, on every exit.
    struct TLiberation {
        // Gives the locks back from a destructor so that one piece of code serves both the normal
        // return and the error path. Substituts is null until its lock is really held.
        TAPICoursNormal &Api;
        TPtr<IServiceSubstitut> Substituts;
        // Destructors don't let exceptions out by default; this one must, so that a failure to
        // unlock after a successful call reaches the caller.
        ~TLiberation() noexcept(false) {
            // Tells an unwinding from a normal return. Throwing during an unwinding would end the
            // program.
            const bool enErreur = std::uncaught_exceptions() > 0;
            std::exception_ptr e;
            // The two releases are tried separately: if the first fails, compaction is still
            // unlocked, and the first error is the one kept.
            try {
                if (Substituts) Substituts->DeverrouillerMajAnnulationsPourFairePlace();
            } catch (...) {
                e = std::current_exception();
            }
            try {
                Api.DebloquerCompactage();
            } catch (...) {
                if (!e) e = std::current_exception();
            }
            // While a failure is on its way it is the one the caller must see.
            if (e && !enErreur) std::rethrow_exception(e);
        }
    };
    BloquerCompactage();
    // Created between the two locks. If the substitution service can't be reached or refuses its
    // lock, the destructor unlocks compaction alone.
    TLiberation liberation{*this, nullptr};
    const TPtr<IServiceSubstitut> substituts = AccesServiceSubstitut(*BaseViVur());
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    // Set only once the lock is taken, so that the destructor doesn't release one it never had.
    liberation.Substituts = substituts;
    // The result is built before liberation is destroyed, so the work is finished when the locks
    // are given back.
    return AAppel();
}

// The lighter form of AvecVerrous: only the substitutes' cancellations are locked and compaction
// stays free, as CompacterCours needs. AAppel must return a value, since it is kept in a variable
// while the lock is released.
template <class F> auto TAPICoursNormal::AvecVerrouSubstituts(F &&AAppel) {
    const TPtr<IServiceSubstitut> substituts = AccesServiceSubstitut(*BaseViVur());
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    try {
        auto r = AAppel();
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        return r;
    } catch (...) {
        // Kept aside so that a failure to unlock can't replace the failure of the call.
        const std::exception_ptr e = std::current_exception();
        try {
            substituts->DeverrouillerMajAnnulationsPourFairePlace();
        } catch (...) {}
        std::rethrow_exception(e);
    }
}

// --- resource events ---

void TAPICoursNormal::NotifierRessourcesDesCours(std::span<const uint32_t> ACours,
                                                 TypeDomaine ADomaine) {
    // Publishes one event per resource genre, listing the resources tied to the given courses on
    // the domain. It reads the relations as they stand when it is called, so its place before or
    // after the work decides which resources are named.
    TBaseViVur &b = *BaseViVur();
    if (b.EtatStockage()) return;
    // One flat list of (genre, resource) sorted once: an array per genre grown item by item
    // cost more than the events themselves.
    QVarLengthArray<std::pair<TypeGenreRessource, uint32_t>, 8> ressources;
    // Walked in place: a course's relations are gathered without an array of their numbers.
    for (const uint32_t c : ACours)
        b.XiRelationCoursRessource->PourRelationsDuCoursSurDomaine(
            c, ADomaine, [&](uint32_t, const TypeRelationCoursRessource &ARelation) {
                // Two courses sharing a resource add it twice; the sort and the unique below bring
                // it down to one.
                ressources.emplace_back(ARelation.GenreRessource, ARelation.NumeroRessource);
            });
    // Pairs sort by genre, then by number, which groups the genres and puts duplicates side by
    // side. For example (2,7), (1,3), (2,7), (2,5) become (1,3), (2,5), (2,7), and then two
    // events: genre 1 with 3, genre 2 with 5 and 7.
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    for (auto debut = ressources.begin(); debut != ressources.end();) {
        // The end of the run of pairs sharing the first one's genre. It lies at least one past
        // debut, so the outer loop moves forward.
        const auto fin = std::find_if(debut, ressources.end(),
                                      [&](const auto &R) { return R.first != debut->first; });
        // Made where the held publication keeps it: no second copy.
        auto l = std::make_shared<TCardinalDynArray>();
        // The array is sized for the run at once and handed over by pointer, so the event owns it
        // after the local list is gone.
        l->reserve(fin - debut);
        for (auto i = debut; i != fin; ++i) l->append(i->second);
        b.Publisher().Notifier(CheminRessource(debut->first),
                               std::shared_ptr<const void>(std::move(l)));
        debut = fin;
    }
}

void TAPICoursNormal::NotifierRessources(TypeGenreRessource AGenre,
                                         std::span<const uint32_t> ARessources) {
    // Publishes a list that the caller already knows, in the order given and with its duplicates,
    // for one genre. An empty list publishes nothing.
    TBaseViVur &b = *BaseViVur();
    if (b.EtatStockage() || ARessources.empty()) return;
    b.Publisher().Notifier(CheminRessource(AGenre), std::make_shared<const TCardinalDynArray>(
                                                        ARessources.begin(), ARessources.end()));
}

uint32_t TAPICoursNormal::CoursUnique(const TCardinalDynArray &ACrees,
                                      const QString &AContexte) const {
    // Turns a creation's answer into a single number: 0 for none, the number for one, an exception
    // carrying all the numbers for more. It runs after EncadrerCreation has closed, so the
    // creations have been announced by the time it throws.
    if (ACrees.isEmpty()) return 0;
    if (ACrees.size() > 1)
        throw ETropCoursCrees(
            ChargerChaineRessourceTraduite(APICoursNormal_RS_PlusDunCours).arg(AContexte), ACrees);
    return ACrees.first();
}

// --- the solver's entries ---

TypeRefusMultiple TAPICoursNormal::DeposerPrm(const TypeDateEffet &,
                                              std::span<const uint32_t> AListeCours,
                                              const std::function<TypeRefusMultiple()> &AAppel,
                                              TypeDomaine ADomaine) {
    // The common path of the deposits and of the placings on hold: the bracket outside, the two
    // locks inside, and AAppel at the centre. The locks are thus released before the after-events
    // are published. An empty list is answered without opening anything.
    if (AListeCours.empty()) return {};
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification, [&] {
        return AvecVerrous([&] {
            TypeRefusMultiple r = AAppel();
            // Published after the work and whatever the refusals, since some of the listed courses
            // may have been deposited while others were refused.
            NotifierRessourcesDesCours(AListeCours, ADomaine);
            return r;
        });
    });
}

TypeRefusMultiple TAPICoursNormal::Deposer(const TypeDateEffet &ADateEffet,
                                           std::span<const uint32_t> AListeCours,
                                           TypeDomaine ADomaine,
                                           const TypeOptionsDeposeCours &AOptions) {
    // The list is given twice, to the bracket for the events and to the direct service for the
    // work; both must name the same courses.
    return DeposerPrm(
        ADateEffet, AListeCours,
        [&] {
            return ServicePlacementCoursDirect()->Deposer(ADateEffet, AListeCours, ADomaine,
                                                          TypeDomaine(), AOptions);
        },
        ADomaine);
}

TypeRefusMultiple TAPICoursNormal::AjouterRessources(const TypeDateEffet &ADateEffet,
                                                     std::span<const uint32_t> AListeCours,
                                                     TypeGenreRessource AGenre,
                                                     std::span<const uint32_t> ARessources,
                                                     TypeDomaine ADomaine) {
    // An addition is a replacement in which nothing is replaced: the empty list stands for the
    // resources removed, and the default options apply.
    return ModifierRessourcesSansSuivi(ADateEffet, AListeCours, AGenre, {}, ARessources, ADomaine,
                                       {});
}

void TAPICoursNormal::ActiverViolations(std::span<const uint32_t>, TypeOptionViolation AOption) {
    // Called outside the bracket, so it publishes no course event here. DomaineAnnulationSurPlace
    // uses the same switch inside its own transaction.
    ServicePlacementCoursDirect()->ActiverViolations(AOption);
}

TypeRefus TAPICoursNormal::DeposerCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                        TypeDomaine ADomaine,
                                        const TypeOptionsDeposeCours &AOptions) {
    // The single-course form of Deposer: it takes the same bracket and locks, and merges the
    // refusals into one set of codes.
    return CodesDe(Deposer(ADateEffet, Un(ACours), ADomaine, AOptions));
}

TypeResultatPlacement TAPICoursNormal::Placer(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                              uint32_t APlace, TypeGenrePeriode APeriode,
                                              uint32_t ADuree, TypeDomaine ADomaine,
                                              const TypeOptionsPlacementCours &AOptions) {
    // Places one course inside a modification bracket. The answer is gathered in one record: the
    // blocking conditions are returned by the direct service, while the hindering cousins, the
    // number of the split course and the refusal are filled by reference.
    TypeResultatPlacement r;
    Encadrer(Un(ACours), CodeAvantModification, CodeApresModification, [&] {
        // The try is inside the bracket, so a placement that doesn't apply closes the bracket
        // normally. Other exceptions go through Encadrer's error path to the caller.
        try {
            r.ConditionsBloquantes = ServicePlacementCoursDirect()->Placer(
                ADateEffet, ACours, APlace, APeriode, ADuree, ADomaine, TypeDomaine(), AOptions,
                r.CousinsGenants, r.NumeroFractionne, r.Refus);
            // Skipped when the call throws, but published for an ordinary refusal reported in
            // r.Refus.
            NotifierRessourcesDesCours(Un(ACours), ADomaine);
        } catch (const EOperationNonApplicable &) {
            // A placement that does not apply is a partial refusal, not a failure.
            r.Refus = TypeRefus{CODE_REFUS_PARTIEL};
        }
    });
    return r;
}

void TAPICoursNormal::StockerRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) {
    // Takes the same path as the single-course modification, so the course events are published;
    // the refusal codes are not passed on to the solver.
    ModifierRaisonEchecUnique(ACours, ARaison);
}

void TAPICoursNormal::AncrerPere(uint32_t APere, bool AAncrer) {
    // Same forwarding for the anchoring of a parent's sessions, again without returning the
    // refusal.
    AncrerSeancesPere(APere, AAncrer);
}

TypeDomaine TAPICoursNormal::DomaineAnnulation(uint32_t ACours,
                                               const TypePlaceEtDuree &AEmplacement) {
    // Starts from the full set of causes and takes out cacPourFairePlace, because
    // DomaineAnnulationSurPlace throws when that cause is asked for.
    TypeCausesAnnulationCours causes = TypeCausesAnnulationCours::Plein();
    causes.Exclure(cacPourFairePlace);
    return DomaineAnnulationSurPlace(ACours, AEmplacement, causes);
}

uint32_t TAPICoursNormal::CreerCoursPlace(const TypeDateEffet &ADateEffet,
                                          const TypeCours &AContenu,
                                          std::span<const TypeGenreRessourceEtNumero> ARessources,
                                          const TypePlaceEtDuree &AEmplacement) {
    // Creates a course with its resources, then places it, in two brackets one after the other:
    // the creation is announced first, unplaced, then the placement as a modification. Returns the
    // new number if the placement is accepted and 0 if it is refused.
    TBaseViVur &b = *BaseViVur();
    TServiceCoursDirect &direct = ClasseCoursDirect();
    const TCardinalDynArray crees = EncadrerCreation([&] {
        TypeCours c = AContenu;
        // The content serves as a model only: its identity, status and parentage are overwritten,
        // so a copy of a child or of another existing course comes out as a new simple course.
        c.Ident = 0;
        c.StatutCours = EnseignementNormal;
        c.Parente = CoursSimple;
        c.NumeroCoursPere = 0;
        // The course must start unplaced for the placement to follow: its place is the grid's
        // count of places per cycle, its own domain is empty and its state is APoser. The wanted
        // domain is given only as the potential one.
        c.Place = b.ParametresGrille->GetPlacesParCycle();
        c.Duree = AEmplacement.Duree;
        c.Periode = AEmplacement.Periode;
        c.DomaineCours = TypeDomaine();
        c.DomainePotentiel = AEmplacement.Domaine;
        c.Etat = APoser;
        const uint32_t n = direct.DoCreerCours(c);
        for (const TypeGenreRessourceEtNumero &res : ARessources) {
            // Starts from the table's default record so that the fields not set here have their
            // usual values. The relation covers the placement's domain, the same as the course's
            // potential one.
            TypeRelationCoursRessource rel = b.XiRelationCoursRessource->Defaut();
            rel.NumeroCours = n;
            rel.GenreRessource = res.Genre;
            rel.NumeroRessource = res.Numero;
            rel.DomaineRelation = AEmplacement.Domaine;
            direct.DoCreerRelationCoursRessource(rel);
        }
        return TCardinalDynArray{n};
    });
    // The lambda returns exactly one number or throws, so the list has a first element here.
    const uint32_t n = crees.first();
    const TypeResultatPlacement r = PlacerSurPlace(ADateEffet, n, AEmplacement, {});
    return r.EstUnRefus() ? 0 : n;
}

uint32_t TAPICoursNormal::DupliquerUnique(uint32_t AModele, TypeDomaine ADomainePotentiel,
                                          uint32_t ADuree, bool ASansLesSalles) {
    // The duplication asks for one copy of one model; the duration and the choice with or without
    // rooms are passed on. More than one course made is treated as an error by CoursUnique.
    const TCardinalDynArray crees = EncadrerCreation([&] {
        TCardinalDynArray r = ServiceCoursDirect()->Dupliquer(
            Un(AModele), 0, ADomainePotentiel, ADuree,
            ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
        // A 0 in the answer is no course. Left in, it would be counted by CoursUnique and given to
        // the after-events as a number.
        r.removeAll(0u);
        return r;
    });
    return CoursUnique(crees, QStringLiteral("TAPICoursNormal.DupliquerUnique"));
}

// --- creation ---

TCardinalDynArray TAPICoursNormal::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine &ADomainePotentiel, uint32_t ADuree, uint32_t ANumeroMatiere,
    std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ANumeroCalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
    // One bracket for the whole batch: the after-events go out once all the courses exist, not
    // between two of them.
    return EncadrerCreation([&] {
        return ServiceCoursDirect()->CreerCoursSimples(
            ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree, ANumeroMatiere,
            ANumerosRessources, AGenreRessources, ANumeroCalendrier, AAutoriserCreationVide,
            AIdentifiantCours, ASousFamilles);
    });
}

TCardinalDynArray TAPICoursNormal::CreerCoursSimplesParRessource(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine &ADomainePotentiel, uint32_t ADuree, uint32_t ANumeroMatiere,
    std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ANumeroCalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
    // Makes ANombreCours courses for each resource taken alone, where CreerCoursSimples gives all
    // the resources to each call. With 3 resources and ANombreCours at 2, three calls ask for 2
    // courses each. Each call has its own bracket, so the events of one resource may go out before
    // the next begins; no resources gives an empty answer.
    TCardinalDynArray r;
    for (const uint32_t &res : ANumerosRessources)
        r += CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree,
                               ANumeroMatiere, Un(res), AGenreRessources, ANumeroCalendrier,
                               AAutoriserCreationVide, AIdentifiantCours, ASousFamilles);
    return r;
}

TCardinalDynArray TAPICoursNormal::CreerCoursSimplesAvecPPs(uint32_t ANumeroMatiere,
                                                            uint32_t ADuree,
                                                            const TypeDomaine &ADomaine,
                                                            std::span<const uint32_t> AClasses,
                                                            uint32_t ANumeroCalendrier) {
    // Bracketed like the other creations; the lambda's references are used before the method
    // returns, so capturing them is enough.
    return EncadrerCreation([&] {
        return ServiceCoursDirect()->CreerCoursSimplesAvecPPs(ANumeroMatiere, ADuree, ADomaine,
                                                              AClasses, ANumeroCalendrier);
    });
}

uint32_t TAPICoursNormal::CreerCoursSimpleUnique(
    TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
    uint32_t ANumeroMatiere, std::span<const uint32_t> ANumerosRessources,
    TypeGenreRessource AGenreRessources, uint32_t ANumeroCalendrier, uint32_t AIdentifiantCours) {
    // Asks for one course, with empty creation not allowed and no sub-families. Unlike
    // DupliquerUnique it takes the first number without checking for more, and answers 0 when
    // nothing was made.
    const TCardinalDynArray r = CreerCoursSimples(
        1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, ANumeroMatiere, ANumerosRessources,
        AGenreRessources, ANumeroCalendrier, false, AIdentifiantCours, {});
    return r.isEmpty() ? 0 : r.first();
}

// --- deletion ---

TypeRefusMultiple TAPICoursNormal::Supprimer(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> AListeCours,
                                             const TypeOptionsSuppressionCours &AOptions) {
    // Deletes courses inside the bracket and both locks, so compaction can't start on courses that
    // are on their way out.
    return Encadrer(AListeCours, CodeAvantSuppression, CodeApresSuppression, [&] {
        return AvecVerrous([&] {
            // Before the deletion, because the resources are found through the relations of the
            // courses and those may be gone afterwards. The event is held by the bracket until the
            // work is done, and it goes out even if the deletion is refused.
            NotifierRessourcesDesCours(AListeCours, DomainePlein);
            return ServiceCoursDirect()->Supprimer(ADateEffet, AListeCours, AOptions);
        });
    });
}

TypeRefus TAPICoursNormal::SupprimerUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                           const TypeOptionsSuppressionCours &AOptions) {
    // The caller's number is viewed as a list for the length of the call, and the refusals are
    // merged into one set.
    return CodesDe(Supprimer(ADateEffet, Un(ANumeroCours), AOptions));
}

TypeRefusMultiple TAPICoursNormal::SupprimerSurDomaine(const TypeDateEffet &ADateEffet,
                                                       std::span<const uint32_t> AListeCours,
                                                       const TypeDomaine &ADomaine) {
    // Deletes on part of the courses' domain. A course with something left still has its record,
    // so the after-deletion event carries it; one that is gone is announced without a record. A
    // subscriber can tell the two apart by that.
    return Encadrer(AListeCours, CodeAvantSuppression, CodeApresSuppression, [&] {
        // Limited to ADomaine: resources tied to the course only elsewhere are not affected and
        // not named.
        NotifierRessourcesDesCours(AListeCours, ADomaine);
        return ServiceCoursDirect()->SupprimerSurDomaine(ADateEffet, AListeCours, ADomaine);
    });
}

// --- duplication and children ---

TCardinalDynArray TAPICoursNormal::Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                             const TypeDomaine &ADomainePotentiel,
                                             bool ASansLesSalles) {
    // Copies a list of models in one bracket. The duration is passed as 0 here, where
    // DupliquerUnique gives its caller's value.
    return EncadrerCreation([&] {
        TCardinalDynArray r = ServiceCoursDirect()->Dupliquer(
            AListeCoursModeles, 0, ADomainePotentiel, 0,
            ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
        // Keeps the numbers of courses really made; the answer can thus be shorter than the list
        // of models, and its positions don't match the models'.
        r.removeAll(0u);
        return r;
    });
}

uint32_t TAPICoursNormal::DupliquerCoursEnSimple(uint32_t ANumeroCoursModele,
                                                 const TypeDomaine &ADomainePotentiel) {
    // The same duplication in dupDupliquerEnSimple mode, on one model, with the answer checked by
    // CoursUnique.
    const TCardinalDynArray crees = EncadrerCreation([&] {
        TCardinalDynArray r = ServiceCoursDirect()->Dupliquer(
            Un(ANumeroCoursModele), 0, ADomainePotentiel, 0, dupDupliquerEnSimple);
        r.removeAll(0u);
        return r;
    });
    return CoursUnique(crees, QStringLiteral("TAPICoursNormal.DupliquerCoursEnSimple"));
}

uint32_t TAPICoursNormal::CreerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                                    TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t ANumeroMatiere,
                                    uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                    const TypeDomaine &ADomaine) {
    // The direct service answers with one number while the bracket wants a list, so the number is
    // wrapped for the after-event and unwrapped for the caller.
    const TCardinalDynArray r = EncadrerCreation([&] {
        const uint32_t n = ServiceCoursDirect()->CreerFils(
            ADateEffet, ANumeroCoursPere, AQuinzaine, APlaceRelative, ADuree, ANumeroMatiere,
            ANumeroAlternance, ANumeroPonderation, ADomaine);
        // 0 becomes an empty list: with a list holding 0, the bracket would look for a course of
        // that number.
        return n ? TCardinalDynArray{n} : TCardinalDynArray();
    });
    return r.isEmpty() ? 0 : r.first();
}

uint32_t TAPICoursNormal::DupliquerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursFils,
                                        const TypeDomaine &ADomaine) {
    // Same wrapping as CreerFils, around the parentage service.
    const TCardinalDynArray r = EncadrerCreation([&] {
        const uint32_t n =
            ServiceParenteCoursDirect()->DupliquerFils(ADateEffet, ANumeroCoursFils, ADomaine);
        return n ? TCardinalDynArray{n} : TCardinalDynArray();
    });
    return r.isEmpty() ? 0 : r.first();
}

uint32_t TAPICoursNormal::CreerCoursDePermanenceAvecPlacement(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
    TypeGenrePeriode APeriode, const TypeDomaine &ADomaine,
    std::span<const uint32_t> AClassesEntieres, std::span<const uint32_t> AClassesPartielles,
    std::span<const uint32_t> APartiesDeClasse, std::span<const uint32_t> AEleves,
    uint32_t ANumeroCalendrier, bool AForcerPlacement, TCardinalDynArray &APartiesPermanencesCreees,
    TypeResultatPlacement &AResultatPlacement) {
    // Creates and places in one call of the direct class. The lock on the substitutes'
    // cancellations is taken inside the creation bracket, so it is released before the new course
    // is announced. The parts created and the placement's result come back through the two
    // reference parameters.
    const TCardinalDynArray r = EncadrerCreation([&] {
        const uint32_t n = AvecVerrouSubstituts([&] {
            return ClasseCoursDirect().CreerCoursDePermanenceAvecPlacement(
                ADateEffet, ANumeroMatiere, APlace, ADuree, APeriode, ADomaine, AClassesEntieres,
                AClassesPartielles, APartiesDeClasse, AEleves, ANumeroCalendrier, AForcerPlacement,
                APartiesPermanencesCreees, AResultatPlacement);
        });
        return n ? TCardinalDynArray{n} : TCardinalDynArray();
    });
    return r.isEmpty() ? 0 : r.first();
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClasses,
    std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
    uint32_t ANumeroModalite, const QString &ANomGroupeGEP) {
    // The courses of one import call are announced together when the bracket closes.
    return EncadrerCreation([&] {
        return ServiceCoursDirect()->CreerCoursImportCoenseignement(
            ADureeAGenerer, ANumeroMatiereGenerique, AClasses, AProfs, AMatieresPrecisees,
            ANumeroModalite, ANomGroupeGEP);
    });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportNonCoenseignement(
    uint32_t ANumeroMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
    std::span<const uint32_t> ADurees, uint32_t ANumeroModalite, const QString &ANomGroupeGEP) {
    // Same bracket as the co-teaching import, but with a list of durations in place of the single
    // duration to generate.
    return EncadrerCreation([&] {
        return ServiceCoursDirect()->CreerCoursImportNonCoenseignement(
            ANumeroMatiere, AClasses, AProfs, ADurees, ANumeroModalite, ANomGroupeGEP);
    });
}

// --- changes of one property ---

#define TAV_MODIFICATION_LISTE(APPEL)                                                              \
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification,                     \
                    [&] { return ServiceCoursDirect()->APPEL; })

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                   const TypeDomaine &ADomaine,
                                                   uint32_t ANumeroLibelle) {
    // The macro returns from the method: it opens a modification bracket on the parameter named
    // AListeCours and runs the given call on the direct course service inside it. A method using
    // it must therefore keep that parameter name, and code placed after it would not run.
    TAV_MODIFICATION_LISTE(ModifierLibelle(AListeCours, ADomaine, ANumeroLibelle));
}

TypeRefusMultiple TAPICoursNormal::ModifierSite(const TypeDateEffet &ADateEffet,
                                                std::span<const uint32_t> AListeCours,
                                                const TypeDomaine &ADomaine, uint32_t ANumeroSite) {
    // The effect date goes to the direct service only; the bracket needs just the list of courses.
    TAV_MODIFICATION_LISTE(ModifierSite(ADateEffet, AListeCours, ADomaine, ANumeroSite));
}

TypeRefusMultiple TAPICoursNormal::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaine &ADomaine,
                                                       uint32_t ANumeroPonderation,
                                                       bool AFractionnementFils) {
    // AFractionnementFils is left to the caller here; ModifierPonderationUnique passes false.
    TAV_MODIFICATION_LISTE(
        ModifierPonderation(AListeCours, ADomaine, ANumeroPonderation, AFractionnementFils));
}

TypeRefusMultiple TAPICoursNormal::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                      const TypeDomaine &ADomaine,
                                                      uint32_t ANumeroAlternance,
                                                      bool AFractionnementFils) {
    // Also the way in for AppliquerAlternancesAutomatiques, through the single-course variant, so
    // its changes are announced like a user's.
    TAV_MODIFICATION_LISTE(
        ModifierAlternance(AListeCours, ADomaine, ANumeroAlternance, AFractionnementFils));
}

TypeRefusMultiple TAPICoursNormal::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                    const TypeDomaine &ADomaine,
                                                    uint32_t ANumeroModalite) {
    // The call lies inside the bracket, so a refusal returned by the direct service comes back
    // only after the after-events.
    TAV_MODIFICATION_LISTE(ModifierModalite(AListeCours, ADomaine, ANumeroModalite));
}

TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(const TypeDateEffet &ADateEffet,
                                                          std::span<const uint32_t> AListeCours,
                                                          const TypeDomaine &ADomaine,
                                                          bool AValeur) {
    // The after-events go out whether the refusals are empty or not: they describe the courses as
    // they are, not the success of the change.
    TAV_MODIFICATION_LISTE(ModifierCoEnseignement(ADateEffet, AListeCours, ADomaine, AValeur));
}

TypeRefusMultiple TAPICoursNormal::ModifierAvecInterClasse(const TypeDateEffet &ADateEffet,
                                                           std::span<const uint32_t> AListeCours,
                                                           const TypeDomaine &ADomaine,
                                                           bool AValeur) {
    TAV_MODIFICATION_LISTE(ModifierAvecInterClasse(ADateEffet, AListeCours, ADomaine, AValeur));
}

TypeRefusMultiple
TAPICoursNormal::ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                             TypeModeRepartition AMode) {
    // Works on the whole course: no domain is passed, unlike the label, site or weighting changes
    // above.
    TAV_MODIFICATION_LISTE(ModifierModeRepartitionReel(AListeCours, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                                      uint32_t ANumeroCalendrier) {
    // Gives the listed courses another calendar, each announced; RemplacerCalendrier works from
    // calendar numbers and opens no bracket.
    TAV_MODIFICATION_LISTE(ModifierCalendrier(AListeCours, ANumeroCalendrier));
}

TypeRefusMultiple
TAPICoursNormal::ModifierStatutExportationDorvane(std::span<const uint32_t> AListeCours,
                                                  TypeStatusExportationDorvane AStatutExport) {
    TAV_MODIFICATION_LISTE(ModifierStatutExportationDorvane(AListeCours, AStatutExport));
}

TypeRefusMultiple
TAPICoursNormal::ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                              TypeStatutExportationSTSWEB AValeur,
                                              const TypeDomaine &ADomaine) {
    // The domain comes last in this call, where the neighbouring operations put it right after the
    // list.
    TAV_MODIFICATION_LISTE(ModifierStatutExportationSTS(AListeCours, AValeur, ADomaine));
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                              TypeImpsMonoBloc AMode) {
    TAV_MODIFICATION_LISTE(ModifierImpressionMonoBloc(AListeCours, AMode));
}

TypeRefusMultiple
TAPICoursNormal::ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                TypeImpSeancesProfs AMode) {
    TAV_MODIFICATION_LISTE(ModifierImpressionSeancesProfs(AListeCours, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                       TypeRaisonEchec ARaison) {
    // StockerRaisonEchec comes through here as well, by way of the single-course variant, so
    // recording a failure publishes modification events.
    TAV_MODIFICATION_LISTE(ModifierRaisonEchec(AListeCours, ARaison));
}

TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                                            bool AFractionnable) {
    TAV_MODIFICATION_LISTE(ModifierFractionnabilite(AListeCours, AFractionnable));
}

TypeRefusMultiple TAPICoursNormal::ModifierMatiere(const TypeDateEffet &ADateEffet,
                                                   std::span<const uint32_t> AListeCours,
                                                   uint32_t ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
    // The call spans two arguments separated by commas inside its own parentheses, so the macro
    // still sees one argument.
    TAV_MODIFICATION_LISTE(
        ModifierMatiere(ADateEffet, AListeCours, ANumeroMatiere, AModaliteDElection));
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrou(std::span<const uint32_t> AListeCours,
                                                  TypeVerrou AVerrou) {
    // Sets the lock for the course as a whole; ModifierVerrouSurDomaine is the form limited to a
    // domain.
    TAV_MODIFICATION_LISTE(ModifierVerrou(AListeCours, AVerrou));
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                                            const TypeDomaine &ADomaine,
                                                            TypeVerrou AVerrou) {
    TAV_MODIFICATION_LISTE(ModifierVerrouSurDomaine(AListeCours, ADomaine, AVerrou));
}

TypeRefusMultiple TAPICoursNormal::SetVerrouSouple(std::span<const uint32_t> AListeCours,
                                                   bool AVal) {
    // Bracketed like the firm lock, so subscribers to course modifications see a soft lock change
    // too.
    TAV_MODIFICATION_LISTE(SetVerrouSouple(AListeCours, AVal));
}

TypeRefusMultiple TAPICoursNormal::ModifierEstPermanence(std::span<const uint32_t> AListeCours,
                                                         bool AEstPermanence) {
    TAV_MODIFICATION_LISTE(ModifierEstPermanence(AListeCours, AEstPermanence));
}

#undef TAV_MODIFICATION_LISTE

TypeRefus TAPICoursNormal::ModifierChoixSemaine(uint32_t ANumeroCours, TypeChoixSemaine AValeur,
                                                const TypeDomaine &ADomaine) {
    // Written out instead of using the macro, because the method takes one number, not
    // AListeCours, and its refusals must be merged.
    return CodesDe(Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        return ServiceCoursDirect()->ModifierChoixSemaine(Un(ANumeroCours), AValeur, ADomaine);
    }));
}

TypeRefus TAPICoursNormal::AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) {
    // Only the parent is in the bracket: the before-events and after-events name it and not its
    // sessions. The parentage service already gives a single set of codes, so nothing has to be
    // merged.
    return Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        return ServiceParenteCoursDirect()->AncrerSeancesPere(ANumeroCours, AAncrer);
    });
}

TypeRefus TAPICoursNormal::ModifierPonderationUnique(uint32_t ANumeroCours,
                                                     const TypeDomaine &ADomaine,
                                                     uint32_t ANumeroPonderation) {
    // The single-course variants view the number as a list of one and merge the refusals. They
    // open no bracket of their own: the list method does, and a second one would announce the
    // course twice. Here splitting of children is set to false.
    return CodesDe(ModifierPonderation(Un(ANumeroCours), ADomaine, ANumeroPonderation, false));
}

TypeRefus TAPICoursNormal::ModifierAlternanceUnique(uint32_t ANumeroCours,
                                                    const TypeDomaine &ADomaine,
                                                    uint32_t ANumeroAlternance) {
    // As for the weighting, the splitting of children is off in the single-course form.
    return CodesDe(ModifierAlternance(Un(ANumeroCours), ADomaine, ANumeroAlternance, false));
}

TypeRefus TAPICoursNormal::ModifierCoEnseignementUnique(const TypeDateEffet &ADateEffet,
                                                        uint32_t ANumeroCours,
                                                        const TypeDomaine &ADomaine, bool AValeur) {
    // The date and the domain pass through unchanged; only the shape of the list and of the answer
    // differs.
    return CodesDe(ModifierCoEnseignement(ADateEffet, Un(ANumeroCours), ADomaine, AValeur));
}

TypeRefus TAPICoursNormal::ModifierModeRepartitionReelUnique(uint32_t ANumeroCours,
                                                             TypeModeRepartition AMode) {
    return CodesDe(ModifierModeRepartitionReel(Un(ANumeroCours), AMode));
}

TypeRefus TAPICoursNormal::ModifierMatiereUnique(const TypeDateEffet &ADateEffet,
                                                 uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                                 TypeModaliteDElection AModaliteDElection) {
    return CodesDe(
        ModifierMatiere(ADateEffet, Un(ANumeroCours), ANumeroMatiere, AModaliteDElection));
}

TypeRefus TAPICoursNormal::ModifierVerrouUnique(uint32_t ANumeroCours, TypeVerrou AVerrou) {
    // Goes through the list form so that the lock change is announced in one place for both.
    return CodesDe(ModifierVerrou(Un(ANumeroCours), AVerrou));
}

TypeRefus TAPICoursNormal::ModifierVerrouSurDomaineUnique(uint32_t ANumeroCours,
                                                          const TypeDomaine &ADomaine,
                                                          TypeVerrou AVerrou) {
    return CodesDe(ModifierVerrouSurDomaine(Un(ANumeroCours), ADomaine, AVerrou));
}

TypeRefus TAPICoursNormal::SetVerrouSoupleUnique(uint32_t ANumeroCours, bool AVal) {
    return CodesDe(SetVerrouSouple(Un(ANumeroCours), AVal));
}

TypeRefus TAPICoursNormal::ModifierEstPermanenceUnique(uint32_t ANumeroCours, bool AEstPermanence) {
    return CodesDe(ModifierEstPermanence(Un(ANumeroCours), AEstPermanence));
}

TypeRefus TAPICoursNormal::ModifierRaisonEchecUnique(uint32_t ANumeroCours,
                                                     TypeRaisonEchec ARaison) {
    // The caller gets the codes here; StockerRaisonEchec uses this same method and ignores them.
    return CodesDe(ModifierRaisonEchec(Un(ANumeroCours), ARaison));
}

TypeRefus TAPICoursNormal::ModifierFractionnabiliteUnique(uint32_t ANumeroCours,
                                                          bool AFractionnable) {
    return CodesDe(ModifierFractionnabilite(Un(ANumeroCours), AFractionnable));
}

// --- calendars, alternations, parentage ---

void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine &AAncienDomaine1,
    const TypeDomaine &ANouveauDomaine1, const TypeDomaine &AAncienDomaine2,
    const TypeDomaine &ANouveauDomaine2, bool AForcerSuppressionSubstituts,
    TypeContexteModificationPeriode AContexteModification) {
    // Forwarded without a bracket: no list of courses is known here, so this method publishes no
    // before-events or after-events itself.
    ServiceCoursDirect()->MajDomainesTousCoursSurModificationPeriode(
        ANumeroCalendrier, AAncienDomaine1, ANouveauDomaine1, AAncienDomaine2, ANouveauDomaine2,
        AForcerSuppressionSubstituts, AContexteModification);
}

void TAPICoursNormal::AppliquerAlternancesAutomatiques(const TypeDomaine &ADomaine,
                                                       uint32_t ANumeroCalendrier,
                                                       bool ASeulementAutomatiques) {
    // Walks the courses and gives each one that qualifies the alternation worked out by the query.
    // Each change has its own bracket through ModifierAlternanceUnique, and its refusal codes are
    // ignored, like its exceptions, so one course can't stop the walk.
    TBaseViVur &b = *BaseViVur();
    for (const uint32_t n : b.XiCours->TousLesNumeros()) {
        // The loop changes courses as it goes, so a number is checked before its record is read.
        if (!b.XiCours->Existe(n)) continue;
        // A copy: the record is still used after the tests, and the modification below writes to
        // the same table.
        const TypeCours c = b.XiCours->GetExistant(n);
        // A course is kept if it is a normal one of this calendar, its potential domain meets
        // ADomaine, and its alternation is automatic or the caller wants the others too. A
        // potential domain of 1 to 10 meets 8 to 20 in 8 to 10 and passes; against 12 to 20
        // nothing is left and the course is skipped.
        if (c.StatutCours != EnseignementNormal || c.NumeroCalendrier != ANumeroCalendrier ||
            (c.DomainePotentiel * ADomaine).EstVide() ||
            (!c.AlternanceAutomatique && ASeulementAutomatiques))
            continue;
        const uint32_t alternance = b.RequetesAlternance->NumeroAlternanceDuCours(c);
        try {
            // ADomaine only selects the courses: the alternation itself is set on the full domain.
            ModifierAlternanceUnique(n, DomainePlein, alternance);
        } catch (const std::exception &) {
            // One course that refuses its alternation leaves the others to be done.
        }
    }
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ANumeroCalendrierInitial,
                                                       uint32_t ANumeroCalendrierRemplacant) {
    // The courses concerned are found by the direct service from the calendar, so there is no list
    // to open a bracket on.
    return ServiceCoursDirect()->RemplacerCalendrier(ANumeroCalendrierInitial,
                                                     ANumeroCalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                      TCardinalDynArray &ACoursSimplesFinaux) {
    // The final simple courses come back through the reference parameter; no bracket is opened on
    // the parents here.
    return ServiceCoursDirect()->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(const TypeDateEffet &ADateEffet,
                                                       std::span<const uint32_t> AListeCoursPeres,
                                                       bool AAutoriserDepose,
                                                       const TypeDomaine &ADomaine) {
    // Turns parents into simple courses, with the parents as the bracket's list. A parent that
    // disappears in the change is announced as deleted by ApresOperation.
    return Encadrer(AListeCoursPeres, CodeAvantModification, CodeApresModification, [&] {
        TypeRefusMultiple r = ServiceParenteCoursDirect()->CoursPeresEnSimples(
            ADateEffet, AListeCoursPeres, AAutoriserDepose, ADomaine);
        // Read after the change, so it names the resources still tied to the numbers given; the
        // courses that replace a parent are not looked up here.
        NotifierRessourcesDesCours(AListeCoursPeres, ADomaine);
        return r;
    });
}

TypeRefus TAPICoursNormal::CoursPeresEnSimplesUnique(const TypeDateEffet &ADateEffet,
                                                     uint32_t ANumeroCoursPere,
                                                     bool AAutoriserDepose,
                                                     const TypeDomaine &ADomaine) {
    // List of one and merged codes; the bracket and the resource event come from the list form.
    return CodesDe(
        CoursPeresEnSimples(ADateEffet, Un(ANumeroCoursPere), AAutoriserDepose, ADomaine));
}

TCardinalDynArray TAPICoursNormal::DupliquerPermuter(uint32_t ANumeroCours,
                                                     const TypeDomaine &ADomaine) {
    // A modification bracket although courses may be created: the source course is announced, and
    // the numbers made are returned to the caller without a creation event from here.
    return Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        return ServiceCoursDirect()->DupliquerPermuter(ANumeroCours, ADomaine);
    });
}

bool TAPICoursNormal::FractionnementUtile(std::span<const uint32_t> ACours,
                                          const TypeDomaine &ADomaine) {
    // Tells whether splitting on ADomaine would leave something outside it. A potential domain of
    // 1 to 10 split on 1 to 5 leaves 6 to 10, so it is useful; split on 1 to 20 it leaves nothing.
    // A domain covering the full one can't split anything, which saves the walk.
    if (DomainePlein <= ADomaine) return false;
    TBaseViVur &b = *BaseViVur();
    // One course that would be split is enough for a yes; numbers without a record are passed over
    // instead of failing.
    for (const uint32_t c : ACours)
        if (b.XiCours->Existe(c) && !(b.XiCours->GetDomainePotentiel(c) <= ADomaine)) return true;
    return false;
}

TypeRefus TAPICoursNormal::Fractionner(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                       TypeModeAuto AModeAutomatique, uint32_t &ANumeroCree) {
    // Cleared ahead of the early return, so that the caller reads 0 when nothing is split.
    ANumeroCree = 0;
    // Tested outside the bracket: a split that would change nothing publishes no event and gives
    // no refusal.
    if (!FractionnementUtile(Un(ANumeroCours), ADomaine)) return {};
    return Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        // Called on the class. The number created comes back by reference, and only the original
        // course has modification events from this bracket.
        return ClasseCoursDirect().Fractionner(ANumeroCours, ADomaine, AModeAutomatique, true,
                                               false, ANumeroCree);
    });
}

TCardinalDynArray
TAPICoursNormal::FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours,
                                           const TypeDomaine &ADomaine,
                                           bool AAutoriserFractionnementAvecDepose) {
    // The test is on the list as a whole: if one course can be split, the full list goes to the
    // direct service, including those that lie within the domain.
    if (!FractionnementUtile(ATableauCours, ADomaine)) return {};
    return Encadrer(ATableauCours, CodeAvantModification, CodeApresModification, [&] {
        return ServiceCoursDirect()->FractionnerPlusieursCours(ATableauCours, ADomaine,
                                                               AAutoriserFractionnementAvecDepose);
    });
}

// --- compaction ---

void TAPICoursNormal::BloquerCompactage() { ServiceCoursDirect()->VerrouillerCompactage(1, {}); }

void TAPICoursNormal::DebloquerCompactagePourCours(std::span<const uint32_t> ACours) {
    // Unlocks and names the courses to look at, where DebloquerCompactage gives an empty list.
    ServiceCoursDirect()->VerrouillerCompactage(-1, ACours);
}

void TAPICoursNormal::DebloquerCompactage() { ServiceCoursDirect()->VerrouillerCompactage(-1, {}); }

// Same call as BloquerCompactage: a resolution holds compaction back from start to end, and the
// deposits made meanwhile add and remove their own lock on top of it.
void TAPICoursNormal::DebuterResolution() { ServiceCoursDirect()->VerrouillerCompactage(1, {}); }

// Must follow each DebuterResolution, also when the resolution fails, or compaction stays locked.
void TAPICoursNormal::TerminerResolution() { ServiceCoursDirect()->VerrouillerCompactage(-1, {}); }

void TAPICoursNormal::MarquerCours(uint32_t ANumeroCours, bool AMarque) {
    // Sets or clears one bit of the course's Familles field and leaves the other bits alone. It
    // writes straight to the table, without a bracket, so no course event is published from here.
    TXiCours &cours = *BaseViVur()->XiCours;
    if (!cours.Existe(ANumeroCours)) throw EReferenceInvalide(&cours, ANumeroCours, {});
    // A copy is changed and then written back through EcrireArticle; changing the table's record
    // directly would bypass that write.
    TypeCours r = cours.GetExistant(ANumeroCours);
    const uint8_t bit = uint8_t(1u << TXiCours::BitCoursMarque);
    // With Familles at 0101 in binary and a mark bit of 0010, marking gives 0111 and unmarking
    // gives 0101. The casts bring the result back to 8 bits, since the operators work on int.
    const uint8_t familles = AMarque ? uint8_t(r.Familles | bit) : uint8_t(r.Familles & ~bit);
    // Nothing is written when the bit already has the wanted value, so repeating a mark costs no
    // write.
    if (familles == r.Familles) return;
    r.Familles = familles;
    cours.EcrireArticle(ANumeroCours, &r);
}

void TAPICoursNormal::CompacterCours(std::span<const uint32_t> ACours) {
    // The empty list means no course is announced here: the bracket serves to hold the events
    // raised during the compaction and let them out together.
    Encadrer({}, CodeAvantModification, CodeApresModification, [&] {
        return AvecVerrouSubstituts([&] {
            // The action 0 asks for compaction at once. The compaction lock isn't taken, as it
            // would hold back the very work asked for.
            ServiceCoursDirect()->VerrouillerCompactage(0, ACours);
            // A value is needed only because AvecVerrouSubstituts stores its call's result.
            return true;
        });
    });
}

void TAPICoursNormal::CompacterTousLesCours(bool AUnParUn) {
    // Course 0 is used as a signal, not as a number: one zero asks for all the courses one by one,
    // two zeros for all of them together. The arrays are static, so the spans made from them stay
    // valid.
    static constexpr uint32_t unParUn[] = {0};
    static constexpr uint32_t ensemble[] = {0, 0};
    if (AUnParUn)
        CompacterCours(unParUn);
    else
        CompacterCours(ensemble);
}

void TAPICoursNormal::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
    // Passed on alone: no bracket, lock or event is needed from here to set this for one number.
    ServiceCoursDirect()->DesactiverRecompactageCoursNumero(ANumeroCours);
}

bool TAPICoursNormal::ForcerCompactageCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) {
    // Forwarded without the lock that CompacterCours takes; the answer is the direct service's
    // own.
    return ServiceCoursDirect()->ForcerCompactageCours(ANumeroCours1, ANumeroCours2);
}

bool TAPICoursNormal::CompacterFils(uint32_t ANumeroFils) {
    // Goes to the parentage service, which handles children, and not to the course service.
    return ServiceParenteCoursDirect()->CompacterFils(ANumeroFils);
}

// --- placement ---

TypeResultatPlacement TAPICoursNormal::PlacerSurPlace(const TypeDateEffet &ADateEffet,
                                                      uint32_t ANumeroCours,
                                                      const TypePlaceEtDuree &APlacement,
                                                      const TypeOptionsPlacementCours &AOptions) {
    // Spreads the placement record over Placer's separate arguments. Note the order: the period
    // comes before the duration.
    return Placer(ADateEffet, ANumeroCours, APlacement.Place, APlacement.Periode, APlacement.Duree,
                  APlacement.Domaine, AOptions);
}

TypeResultatPlacement TAPICoursNormal::PoserFils(const TypeDateEffet &ADateEffet,
                                                 uint32_t ANumeroFils, uint32_t APlaceRelative,
                                                 TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                 const TypeDomaine &ADomaine,
                                                 const TypeOptionsPlacementCours &AOptions) {
    // Places a child at a place relative to its parent. EOperationNonApplicable isn't turned into
    // a partial refusal here as it is in Placer: it reaches the caller once the bracket has
    // closed.
    TypeResultatPlacement r;
    Encadrer(Un(ANumeroFils), CodeAvantModification, CodeApresModification, [&] {
        // The child can't be placed outside its own potential domain, so the request is cut down
        // to it: 1 to 20 asked with a potential of 10 to 30 places on 10 to 20.
        const TypeDomaine d = ADomaine * BaseViVur()->XiCours->GetDomainePotentiel(ANumeroFils);
        r.ConditionsBloquantes = ServicePlacementCoursDirect()->PoserFils(
            ADateEffet, ANumeroFils, APlaceRelative, AQuinzaine, ADuree, d, AOptions,
            r.CousinsGenants, r.Refus);
        // Uses the domain asked for and not the narrowed one, so a resource tied to the child
        // anywhere in the request is named.
        NotifierRessourcesDesCours(Un(ANumeroFils), ADomaine);
    });
    return r;
}

TypeResultatPlacement TAPICoursNormal::ModifierChoixSemaineEtReplacer(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeGenrePeriode AQuinzaine,
    TypeChoixSemaine AChoixSemaine, const TypeDomaine &ADomaine) {
    TypeResultatPlacement r;
    // Changes the choice of week, then places the course again at the place it has, in the week
    // asked for. These are two operations with a bracket each, the second running only if the
    // first gives no refusal.
    const TypeCours c = BaseViVur()->XiCours->GetExistant(ANumeroCours);
    // For a course of another status the answer is an empty result: no refusal and nothing done.
    if (c.StatutCours != EnseignementNormal) return r;
    r.Refus = ModifierChoixSemaine(ANumeroCours, AChoixSemaine, ADomaine);
    if (!r.Refus.EstVide()) return r;
    // Locked courses may be moved aside to make room, and the course keeps its own lock through
    // the new placement.
    const TypeOptionsPlacementCours options{cAutoriserFairePlaceVerrouilles, cConserverVerrou};
    // Read again, because the change just made may have altered the place, duration or parentage;
    // the first copy would be out of date.
    const TypeCours apres = BaseViVur()->XiCours->GetExistant(ANumeroCours);
    // A child's place is relative to its parent, so it goes through PoserFils, with 0 as the
    // duration; another course is placed with its current place and duration.
    if (apres.Parente == CoursFils)
        return PoserFils(ADateEffet, ANumeroCours, apres.Place, AQuinzaine, 0, ADomaine, options);
    return PlacerSurPlace(ADateEffet, ANumeroCours,
                          TypePlaceEtDuree::Create(apres.Place, apres.Duree, AQuinzaine, ADomaine),
                          options);
}

TypeRefusMultiple TAPICoursNormal::MiseEnAttente(const TypeDateEffet &ADateEffet,
                                                 std::span<const uint32_t> AListeCours,
                                                 const TypeDomaine &ADomaine,
                                                 const TypeOptionsDeposeCours &AOptionsDepose,
                                                 uint32_t APlaceMiseEnAttente) {
    // Putting on hold uses the deposit's path: same locks, same resource events, and the same
    // immediate answer for an empty list.
    return DeposerPrm(
        ADateEffet, AListeCours,
        [&] {
            return ServiceCoursDirect()->MiseEnAttente(ADateEffet, AListeCours, ADomaine,
                                                       AOptionsDepose, APlaceMiseEnAttente);
        },
        ADomaine);
}

TypeRefus TAPICoursNormal::MiseEnAttenteUnique(const TypeDateEffet &ADateEffet,
                                               uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                               const TypeOptionsDeposeCours &AOptionsDepose,
                                               uint32_t APlaceMiseEnAttente) {
    // The bracket, locks and events come from the list form; only the refusals are reshaped.
    return CodesDe(
        MiseEnAttente(ADateEffet, Un(ANumeroCours), ADomaine, AOptionsDepose, APlaceMiseEnAttente));
}

TypeRefusMultiple TAPICoursNormal::MiseEnAttenteRepartie(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
    const TypeRecNumerosRessourcesParGenre &ARessources) {
    // The variant that takes resources per genre instead of one waiting place. It is called on the
    // class, again through DeposerPrm.
    return DeposerPrm(
        ADateEffet, AListeCours,
        [&] {
            return ClasseCoursDirect().MiseEnAttenteRepartie(ADateEffet, AListeCours, ADomaine,
                                                             AOptionsDepose, ARessources);
        },
        ADomaine);
}

TypeRefusMultiple TAPICoursNormal::ModifierPlaceMiseEnAttente(std::span<const uint32_t> AListeCours,
                                                              uint32_t APlaceMiseEnAttente) {
    // Changes only the waiting place, so it takes no locks and publishes no resource event, unlike
    // MiseEnAttente.
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification, [&] {
        return ServiceCoursDirect()->ModifierPlaceMiseEnAttente(AListeCours, APlaceMiseEnAttente);
    });
}

TypeRefusMultiple TAPICoursNormal::ModifierPlaceMiseEnAttenteRepartie(
    std::span<const uint32_t> AListeCours, const TypeDomaine &ADomaine,
    const TypeRecNumerosRessourcesParGenre &ARessources) {
    // The counterpart of MiseEnAttenteRepartie for courses whose waiting place alone changes: a
    // bracket, but no locks.
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification, [&] {
        return ClasseCoursDirect().ModifierPlaceMiseEnAttenteRepartie(AListeCours, ADomaine,
                                                                      ARessources);
    });
}

TypeRefusMultiple TAPICoursNormal::ModifierDomaine(const TypeDateEffet &ADateEffet,
                                                   std::span<const uint32_t> AListeCours,
                                                   const TypeDomaine &ADomainePotentielAjoute,
                                                   const TypeDomaine &ADomainePotentielEnleve,
                                                   uint32_t ANumeroCalendrier,
                                                   TypeModeModifDomaine AMode) {
    // The change is given as two parts, what is added and what is removed, so that one call can
    // serve courses whose potential domains differ.
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification, [&] {
        return ServicePlacementCoursDirect()->ModifierDomaine(
            ADateEffet, AListeCours, ADomainePotentielAjoute, ADomainePotentielEnleve,
            ANumeroCalendrier, AMode);
    });
}

TypeRefus TAPICoursNormal::ModifierDomaineUnique(const TypeDateEffet &ADateEffet,
                                                 uint32_t ANumeroCours,
                                                 const TypeDomaine &ANouveauDomaine,
                                                 uint32_t ANumeroCalendrier,
                                                 TypeModeModifDomaine AMode) {
    // Turns a wanted domain into the two parts that ModifierDomaine takes. With a potential of 1
    // to 10 and 5 to 15 wanted, 11 to 15 is added and 1 to 4 is removed. The course must exist,
    // since its record is read first.
    const TypeDomaine potentiel = BaseViVur()->XiCours->GetExistant(ANumeroCours).DomainePotentiel;
    return CodesDe(ModifierDomaine(ADateEffet, Un(ANumeroCours), ANouveauDomaine - potentiel,
                                   potentiel - ANouveauDomaine, ANumeroCalendrier, AMode));
}

void TAPICoursNormal::MettreAJourViolations(std::span<const uint32_t> AListeCours,
                                            const TypeDomaine &ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie,
                                            TypeModeAuto AModeAutomatique) {
    // Forwarded without a bracket: no event is published from here for the listed courses.
    ServicePlacementCoursDirect()->MettreAJourViolations(AListeCours, ADomaineModifie,
                                                         AAnciennePlaceVraie, AModeAutomatique);
}

void TAPICoursNormal::NotifierDebutOperation(TypeOperationCours AOperation,
                                             const TypeIndividuAuteur &AModifiant,
                                             bool &APrimaire) {
    // APrimaire is filled by the service and must be given back unchanged to NotifierFinOperation.
    // TOperationUtilisateur does that pairing for the operations of this class.
    ServiceCoursDirect()->NotifierDebutOperation(AOperation, AModifiant, APrimaire);
}

void TAPICoursNormal::NotifierFinOperation(TypeOperationCours AOperation, bool APrimaire) {
    ServiceCoursDirect()->NotifierFinOperation(AOperation, APrimaire);
}

// --- resources ---

TypeRefusMultiple TAPICoursNormal::ModifierRessources(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
    std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions, TCardinalDynArray &ARcrsCreees,
    TCardinalDynArray &AIdentsRcrsSupprimees) {
    // Both lists are emptied before the first return, so numbers left from an earlier call can't
    // be taken for this one's.
    ARcrsCreees.clear();
    AIdentsRcrsSupprimees.clear();
    // On an empty domain there is nothing to change: no bracket is opened and no refusal given.
    if (ADomaine.EstVide()) return {};
    return Encadrer(AListeCours, CodeAvantModification, CodeApresModification, [&] {
        TypeRefusMultiple r = ServiceRessourceCoursDirect()->ModifierRessources(
            ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees,
            ARessourcesRemplacantes, ADomaine, AOptions, ARcrsCreees, AIdentsRcrsSupprimees);
        // Unlike the deposits, the resource event requires that no course refused: one refusal in
        // the list is enough to leave it out.
        if (r.isEmpty()) {
            // The resources that leave and those that arrive both change their timetable, so both
            // are named. Replacing 12 by 15 publishes 12 and 15; an addition has no replaced part
            // and publishes only the new ones.
            TCardinalDynArray ressources(ARessourcesRemplacees.begin(),
                                         ARessourcesRemplacees.end());
            ressources.append(
                TCardinalDynArray(ARessourcesRemplacantes.begin(), ARessourcesRemplacantes.end()));
            NotifierRessources(AGenreRessources, ressources);
        }
        return r;
    });
}

TypeRefus TAPICoursNormal::ModifierRessourceUnique(const TypeDateEffet &ADateEffet,
                                                   uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                   uint32_t ARemplacee, uint32_t ARemplacante,
                                                   const TypeDomaine &ADomaine,
                                                   const TypeOptionsModifRessource &AOptions,
                                                   uint32_t &ARelationCreee,
                                                   uint32_t &AIdentRelationSupprimee) {
    // Both answers start at 0, which the caller reads as no relation created or none deleted,
    // including after a refusal.
    ARelationCreee = 0;
    AIdentRelationSupprimee = 0;
    TCardinalDynArray creees;
    TCardinalDynArray supprimees;
    // A 0 means no resource on that side: with nothing replaced the call is an addition, with
    // nothing replacing it is a removal. Passing the 0 in a list would make it look like a
    // resource number.
    const std::span<const uint32_t> remplacees =
        ARemplacee ? Un(ARemplacee) : std::span<const uint32_t>();
    const std::span<const uint32_t> remplacantes =
        ARemplacante ? Un(ARemplacante) : std::span<const uint32_t>();
    const TypeRefus r =
        CodesDe(ModifierRessources(ADateEffet, Un(ANumeroCours), AGenre, remplacees, remplacantes,
                                   ADomaine, AOptions, creees, supprimees));
    // After a refusal the relations gathered are not reported.
    if (!r.EstVide()) return r;
    TBaseViVur &b = *BaseViVur();
    // Takes the first created relation that still exists and lies wholly within the domain asked
    // for. On a domain of 5 to 10, a relation on 11 to 20 is passed over and one on 5 to 10 is
    // kept; if none fits, the answer stays 0.
    for (const uint32_t n : creees)
        if (b.XiRelationCoursRessource->Existe(n) &&
            b.XiRelationCoursRessource->GetExistant(n).DomaineRelation <= ADomaine) {
            ARelationCreee = n;
            break;
        }
    // Only the first deleted identity is returned, as the caller has room for one.
    if (!supprimees.isEmpty()) AIdentRelationSupprimee = supprimees.first();
    return r;
}

TypeRefusMultiple TAPICoursNormal::ModifierRessourcesSansSuivi(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
    std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions) {
    // For callers that don't follow the relations: the two lists are filled and dropped.
    TCardinalDynArray creees;
    TCardinalDynArray supprimees;
    return ModifierRessources(ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees,
                              ARessourcesRemplacantes, ADomaine, AOptions, creees, supprimees);
}

TypeRefus TAPICoursNormal::ModifierRessourceUniqueSansSuivi(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeGenreRessource AGenre,
    uint32_t ARemplacee, uint32_t ARemplacante, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions) {
    // The same for one course: the two numbers are received and ignored.
    uint32_t creee = 0;
    uint32_t supprimee = 0;
    return ModifierRessourceUnique(ADateEffet, ANumeroCours, AGenre, ARemplacee, ARemplacante,
                                   ADomaine, AOptions, creee, supprimee);
}

TypeResultatPlacement TAPICoursNormal::ModifierRessource(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante, uint32_t APlace,
    TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions, const TypeOptionsPlacementCours &AOptionsPlacement) {
    // Replaces the resource and places the course in one call of the direct class, so subscribers
    // see one before-event and one after-event for both changes. No resource event is published
    // from this method.
    return Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        return ClasseRessourceCoursDirect().ModifierRessource(
            ADateEffet, ANumeroCours, AGenreRessource, ANumeroRessourceRemplacee,
            ANumeroRessourceRemplacante, APlace, AQuinzaine, ADuree, ADomaine, AOptions,
            AOptionsPlacement);
    });
}

void TAPICoursNormal::AppliquerSubstitutionRessources(const TypeDateEffet &ADateEffet,
                                                      const TSubstitutionRessources &ASubstitution,
                                                      bool ACompacter) {
    // Applies a whole room distribution or none of it: the relations and rooms are checked first,
    // then the work runs in a transaction that is rolled back on a refusal or an exception.
    TBaseViVur &b = *BaseViVur();
    // Declared first and so destroyed last: the operation's end is announced after the transaction
    // has been committed or rolled back.
    const TOperationUtilisateur operation(*ServiceCoursDirect(), opcRepartitionSalle);
    // Checked whole before anything changes.
    for (const uint32_t r : ASubstitution.Relations()) {
        if (!b.XiRelationCoursRessource->Existe(r))
            throw EExceptionArticleInexistant(b.XiRelationCoursRessource, r);
        const TVecteurCycleCardinal *v = ASubstitution.Vecteur(r);
        // The vector is read from 1 to 62; index 0 is not used. A value of 0 means no room at that
        // position and isn't looked up, while another value must be an existing room.
        for (uint32_t c = 1; c <= 62; ++c) {
            const uint32_t salle = v->GetValeur(uint8_t(c));
            if (salle != 0 && !b.XiSalle->Existe(salle))
                throw EExceptionArticleInexistant(b.XiSalle, salle);
        }
    }
    // The application works on its own copy, so the caller's substitution stays as it was. The
    // copy is declared before the applicator and therefore outlives it.
    TSubstitutionRessources clone = ASubstitution.Cloner();
    TApplicateurSubstitutionRessource applicateur(b, clone, ADateEffet);
    // Opened after the checks: a missing relation or room throws with no transaction to undo.
    const TPtr<ITransactionBase> transaction = b.DebuterTransaction(false);
    bool reussi = false;
    try {
        reussi = applicateur.AppliquerSubstitution(ACompacter);
        // A plain false is turned into an exception inside the try, so that a refusal and a
        // failure share the same rollback.
        if (!reussi)
            throw EEtapeRefusee(
                ChargerChaineRessourceTraduite(APICoursNormal_RS_SubstitutionRefusee));
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    // Reached only if the application succeeded; the handler above leaves by throwing.
    transaction->Commit();
}

bool TAPICoursNormal::PermuterSallesAvecGenantsSimples(const TypeDateEffet &ADateEffet,
                                                       uint32_t ANumeroCours,
                                                       uint32_t ANumeroSalleRemplacee,
                                                       uint32_t ANumeroSalleRemplacante,
                                                       const TypeDomaine &ADomaine,
                                                       const TypeOptionsModifRessource &AOptions) {
    // Forwarded as it is: the courses in the way are found by the direct service, so their list
    // isn't known here for a bracket.
    return ServiceRessourceCoursDirect()->PermuterSallesAvecGenantsSimples(
        ADateEffet, ANumeroCours, ANumeroSalleRemplacee, ANumeroSalleRemplacante, ADomaine,
        AOptions);
}

TypeRefusMultiple TAPICoursNormal::SupprimerRessourcesMultiCours(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ANosCours,
    TypeGenreRessource AGenreRessource, std::span<const uint32_t> ARessourcesARetirer,
    const TypeDomaine &ADomaine) {
    // No bracket and no resource event from here; the refusals come back per course as the service
    // gives them.
    return ServiceRessourceCoursDirect()->SupprimerRessourcesMultiCours(
        ADateEffet, ANosCours, AGenreRessource, ARessourcesARetirer, ADomaine);
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions) {
    TBaseViVur &b = *BaseViVur();
    // Copied before the call: the course, genre and resource are needed afterwards, when the
    // relation itself may have been changed or removed. An unknown relation stops here, before any
    // event.
    const TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(ANumeroRelation);
    return Encadrer(Un(rel.NumeroCours), CodeAvantModification, CodeApresModification, [&] {
        const TypeRefus r = ClasseRessourceCoursDirect().SetDomaineRelationCoursRessource(
            ADateEffet, ANumeroRelation, ADomaine, AOptions);
        // Published whatever the refusal, unlike in ModifierRessources.
        NotifierRessources(rel.GenreRessource, Un(rel.NumeroRessource));
        return r;
    });
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                                   uint32_t ANumeroMatiere) {
    // The lambda returns nothing, so Encadrer takes its branch without a result.
    Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        ServiceRessourceCoursDirect()->ModifierMatiereProfDansCours(ANumeroCours, ANumeroProf,
                                                                    ANumeroMatiere);
    });
}

void TAPICoursNormal::ModifierCycleDansDomaineAppel(uint32_t ANumeroCours, int32_t ACycle,
                                                    bool ASaisieProprietaire) {
    // The record changed is the course's, so a modification bracket on that one number is enough.
    Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        ServiceCoursDirect()->ModifierCycleDansDomaineAppel(ANumeroCours, ACycle,
                                                            ASaisieProprietaire);
    });
}

void TAPICoursNormal::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine &ADomaineAppel,
                                   const TypeDomaine &ADomaineAppelSaisieProf) {
    // Both domains go to the direct service in one call, so subscribers are told once.
    Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        ServiceCoursDirect()->AjouterAppel(ANumeroCours, ADomaineAppel, ADomaineAppelSaisieProf);
    });
}

TypeRefus TAPICoursNormal::DifferencierGaevDesCours(const TypeDateEffet &ADateEffet,
                                                    std::span<const uint32_t> ANosCours,
                                                    uint32_t ANumeroGroupeRemplace,
                                                    const QString &ANouveauNom,
                                                    bool AGroupeCreeDansTAV) {
    // The courses are handled as one group by the direct class and give one set of codes, so no
    // merging is needed.
    return Encadrer(ANosCours, CodeAvantModification, CodeApresModification, [&] {
        return ClasseRessourceCoursDirect().DifferencierGaevDesCours(
            ADateEffet, ANosCours, ANumeroGroupeRemplace, ANouveauNom, AGroupeCreeDansTAV);
    });
}

TypeRefus TAPICoursNormal::DifferencierGaev(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                            uint32_t ANumeroGroupeRemplace,
                                            uint32_t &ANumeroGroupeRemplacant,
                                            const QString &ANouveauNom, bool AGroupeCreeDansTAV) {
    // The replacing group's number comes back by reference; it is written during the call, before
    // the after-events are published.
    return Encadrer(Un(ANumeroCours), CodeAvantModification, CodeApresModification, [&] {
        return ClasseRessourceCoursDirect().DifferencierGaev(
            ADateEffet, ANumeroCours, ANumeroGroupeRemplace, ANumeroGroupeRemplacant, ANouveauNom,
            AGroupeCreeDansTAV);
    });
}

TypeRefusMultiple TAPICoursNormal::AjouterProfsPrincipaux(const TypeDateEffet &ADateEffet,
                                                          std::span<const uint32_t> ANosCours) {
    // The courses are announced, but the teachers added aren't named in a resource event from
    // here.
    return Encadrer(ANosCours, CodeAvantModification, CodeApresModification, [&] {
        return ServiceRessourceCoursDirect()->AjouterProfsPrincipaux(ADateEffet, ANosCours);
    });
}

void TAPICoursNormal::RetablirGroupesDeSalles(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> ASalles,
                                              std::span<const uint32_t> ANosCours,
                                              const TypeDomaine &ADomaine) {
    // The bracket lists the courses and not the rooms: subscribers to the courses are told, and
    // the rooms are only passed on.
    Encadrer(ANosCours, CodeAvantModification, CodeApresModification, [&] {
        ServiceRessourceCoursDirect()->RetablirGroupesDeSalles(ADateEffet, ASalles, ANosCours,
                                                               ADomaine);
    });
}

void TAPICoursNormal::SetRSallesReaffectables(std::span<const uint32_t> ARelationsCoursSalle,
                                              TypeReaffectabiliteSalle AReaffectable) {
    // The numbers are those of relations and not of courses, so they can't serve as a bracket's
    // list; no course event is published from here.
    ServiceRessourceCoursDirect()->SetRSallesReaffectables(ARelationsCoursSalle, AReaffectable);
}

uint32_t TAPICoursNormal::SynchroniserEnCoursComplexe(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
    uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
    std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose) {
    // The future children exist already, so they form the list of a modification bracket. The
    // number returned is not announced as a creation by this method.
    return Encadrer(AFutursFils, CodeAvantModification, CodeApresModification, [&] {
        return ServiceParenteCoursDirect()->SynchroniserEnCoursComplexe(
            ADateEffet, AFutursFils, ANumeroMatiereGenerique, AClassesDontPartiesDansPere,
            AGroupesDansPere, APlacementImpose);
    });
}

void TAPICoursNormal::IsolerSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroSeance) {
    // Only the session is listed in the bracket; its parent gets no event from here.
    Encadrer(Un(ANumeroSeance), CodeAvantModification, CodeApresModification,
             [&] { ServiceParenteCoursDirect()->IsolerSeance(ADateEffet, ANumeroSeance); });
}

uint32_t TAPICoursNormal::IntegrerCommeSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                                              std::span<const uint32_t> ANumerosCoursSimples) {
    // The parent changes too when it receives a session, so it is added to the courses to
    // announce. The direct service still gets the original list, since the parent must not be
    // integrated into itself.
    TCardinalDynArray cours(ANumerosCoursSimples.begin(), ANumerosCoursSimples.end());
    cours.append(ANumeroPere);
    return Encadrer(cours, CodeAvantModification, CodeApresModification, [&] {
        return ServiceParenteCoursDirect()->IntegrerCommeSeance(ADateEffet, ANumeroPere,
                                                                ANumerosCoursSimples);
    });
}

TypeDomaine TAPICoursNormal::DomaineAnnulationSurPlace(uint32_t ANumeroCours,
                                                       const TypePlaceEtDuree &APlacement,
                                                       TypeCausesAnnulationCours ACauses) {
    // Checked before the transaction starts, so a wrong argument leaves nothing to undo.
    if (ACauses.Contient(cacPourFairePlace))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(APICoursNormal_RS_PourFairePlaceInterdite));
    // Works out where a course would not take place if it were put at APlacement, by really
    // placing it, asking the query and then rolling everything back. The base therefore ends as it
    // was, on success and on failure.
    TBaseViVur &b = *BaseViVur();
    // The switch and the two locks taken here are given back by the rollback with the rest.
    const TPtr<ITransactionBase> transaction = b.DebuterTransaction(true);
    try {
        // Violations, compaction and the substitutes' updates are stopped before the trial
        // placement, so that it does no more than the question needs.
        ServicePlacementCoursDirect()->ActiverViolations(cDesactiverViolations);
        BloquerCompactage();
        AccesServiceSubstitut(b)->VerrouillerMajAnnulationsPourFairePlace();
        // Locked courses may be moved aside, existing arrangements are kept, and the cancellations
        // are studied roughly.
        const TypeOptionsPlacementCours options{cAutoriserFairePlaceVerrouilles,
                                                cConserverTousAmenagements,
                                                cEtudeAnnulationsGrossiere};
        // Read before the trial, since a child's relative place is needed to work out its
        // parent's.
        const TypeCours c = b.XiCours->GetExistant(ANumeroCours);
        if (c.Parente == CoursSimple) {
            // The placement's result isn't looked at: the query below reads the state that it
            // left.
            PlacerSurPlace(TypeDateEffet::MakeAnnuelAction, ANumeroCours, APlacement, options);
        } else if (c.Parente == CoursFils) {
            // A child moves with its parent, so the parent is placed where the child will fall on
            // the requested place, with the parent's own duration.
            const TypeCours pere = b.XiCours->GetExistant(c.NumeroCoursPere);
            // A child's place counts from its parent's start: for a requested place of 27 and a
            // child at 2, the parent goes to 25. The values are unsigned, so a request of 1 with a
            // child at 2 gives 0 instead of wrapping round to a huge number.
            const uint32_t place = APlacement.Place >= c.Place ? APlacement.Place - c.Place : 0;
            // A parent held in both weeks stays in both even if the child is asked for one;
            // otherwise the requested period applies.
            const TypeGenrePeriode periode = pere.Periode == TypeGenrePeriode::SemaineAB
                                                 ? TypeGenrePeriode::SemaineAB
                                                 : APlacement.Periode;
            PlacerSurPlace(TypeDateEffet::MakeAnnuelAction, c.NumeroCoursPere,
                           TypePlaceEtDuree::Create(place, pere.Duree, periode, APlacement.Domaine),
                           options);
        }
        // Asked about the course itself and not the parent, while the trial is still in place. For
        // a course that is neither simple nor a child nothing was placed, so the answer describes
        // its present state.
        const TypeDomaine r =
            b.RequetesSubstituts->DomaineCoursNonAssure(ANumeroCours, APlacement.Domaine, ACauses);
        // Done on success too, because the placement was only a trial; the answer is a separate
        // value and survives it.
        transaction->Rollback();
        return r;
    } catch (...) {
        transaction->Rollback();
        throw;
    }
}

// Registers the class information of the two exception types. It is an ordinary function, so it
// has to be called explicitly.
void DeclarerRefusAPICoursNormal() {
    ETropCoursCrees::DeclarerMetaInfoClasse();
    ESubstitutionInvalide::DeclarerMetaInfoClasse();
}
