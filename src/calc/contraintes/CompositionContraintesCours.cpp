/*
 * Builds the ordered constraint sets of a timetable calculation and keeps them alive in a base. A
 * level-by-level factory makes the constraints with the diagnostics each may raise, and a composer
 * pours every level into a set, together with the diagnostics its variant leaves out. Opening a
 * base composes the substitute set, the annual set and the relaxed values, wraps each in a keeper
 * and registers it under the keeper's class. The accessors then find the object through that same
 * class, so they work only between opening and closing. Sets can also be made on their own, in
 * which case the base's dictionary is not involved and the caller owns the result.
 */
#include "calc/contraintes/CompositionContraintesCours.h"

#include "calc/contraintes/ContrainteDemiPension.h"
#include "calc/contraintes/ContrainteMaxHeureRessource.h"
#include "calc/contraintes/ContraintePoidsPedagogiques.h"
#include "calc/contraintes/ContrainteRecreation.h"
#include "calc/contraintes/ContrainteSite.h"
#include "calc/contraintes/ContraintesCalendrier.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/ContraintesRemplacement.h"
#include "calc/contraintes/ContraintesRepartition.h"
#include "calc/contraintes/IndisponibilitesEtVoeux.h"
#include "calc/contraintes/JoursEcourtesGarantis.h"
#include "calc/contraintes/NonSimultaneiteRessource.h"
#include "calc/contraintes/RepartitionDemiJournees.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/base/BaseViVur.h"

#include <utility>

// Named rather than anonymous, and opened only inside functions: the folder is built as one
// unit.
namespace CompositionJeu {

// Both bounds are included, and so is whatever the enumeration declares between them: a diagnostic
// inserted or moved inside a range silently changes every set built from it. With ADernier before
// APremier the loop does not run and the set is empty.
TypeDiagnostics De(TypeDiagnostic APremier, TypeDiagnostic ADernier) {
    TypeDiagnostics r;
    for (int d = APremier; d <= ADernier; ++d) r.Inclure(TypeDiagnostic(d));
    return r;
}

// What the half-day and half-board tables of the initialisation serve: the cumulative rules.
TypeDiagnostics DiagnosticsCumulatifs() {
    // The plus signs unite sets, so ranges and single diagnostics can be mixed and a diagnostic
    // named twice counts once.
    return De(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) +
           De(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) +
           De(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) +
           De(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir) +
           TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
                           DiagMatieresEcartDj, DiagDemiPensionPasDeServiceSeul};
}

// The two ranges and DiagMatieresEcartDj also stand in DiagnosticsCumulatifs. A subject rule added
// here that relies on the half-day tables has to be added there too, since the two lists are kept
// by hand.
TypeDiagnostics DiagnosticsMatieres() {
    return TypeDiagnostics{DiagSuccessionMatiere} +
           De(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) +
           De(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) +
           TypeDiagnostics{DiagOrdreHebdo, DiagEnchainementImposeJournee,
                           DiagEnchainementImposeDemiJournee, DiagMatieresEcartDj};
}

// Shared by the cousin level and the resource-group level, which both make the multi-occurrence
// constraint, so that the two instances cover the same diagnostics.
const TypeDiagnostics DiagnosticsMultiOccurrences{DiagPicOccupation, DiagOccupe,
                                                  DiagOccupeVerrouilleDure};

using TContraintes = std::vector<std::unique_ptr<TContrainte>>;

// Appends at the end, so the order of the calls in Niveau becomes the order of the list. The
// constraint is owned from its creation: if the list cannot grow, it is freed with the temporary
// pointer.
template <class C, class... A> void Ajouter(TContraintes &AListe, A &&...AArguments) {
    AListe.push_back(std::make_unique<C>(std::forward<A>(AArguments)...));
}

// A calculation object of a base, kept in the base's dictionary under the class of its keeper.
template <class T> class TObjetContraintesDeBase : public TObjetInterfacable {
public:
    // Takes over the object; Objet() dereferences it unchecked, so a keeper must never be built on
    // an empty pointer.
    explicit TObjetContraintesDeBase(std::unique_ptr<T> AObjet)
        : TObjetInterfacable(false), FObjet(std::move(AObjet)) {}
    // Lends the object without giving it up: the reference dies with the keeper.
    T &Objet() const { return *FObjet; }
    void Destroy() override {
        // The kept object goes first, while the keeper is still whole; the inherited Destroy comes
        // last because nothing of the keeper may be touched after it.
        FObjet.reset();
        TObjetInterfacable::Destroy();
    }

private:
    std::unique_ptr<T> FObjet;
};

// Each kept object needs a keeper class of its own, because ClassType() is the dictionary key: two
// objects sharing one class would compete for the same entry.
class TJeuSubstitutDeBase final : public TObjetContraintesDeBase<TJeuDeContraintesSubstitut> {
    TAV_CLASSE(TJeuSubstitutDeBase, TObjetInterfacable)
public:
    using TObjetContraintesDeBase::TObjetContraintesDeBase;
};

class TJeuAnnuelDeBase final : public TObjetContraintesDeBase<TJeuDeContraintesCoursAnnuel> {
    TAV_CLASSE(TJeuAnnuelDeBase, TObjetInterfacable)
public:
    using TObjetContraintesDeBase::TObjetContraintesDeBase;
};

class TValeursAssoupliesDeBase final : public TObjetContraintesDeBase<TValeursPlacesAssouplies> {
    TAV_CLASSE(TValeursAssoupliesDeBase, TObjetInterfacable)
public:
    using TObjetContraintesDeBase::TObjetContraintesDeBase;
};

// Wraps the object in a keeper K and files it under K's class. Ownership moves in two steps, from
// the unique pointer to the keeper, then from this function to the dictionary once
// EnregistrerObjet has returned.
template <class K, class T> void Enregistrer(TBaseViVur &ABase, std::unique_ptr<T> AObjet) {
    auto *o = new K(std::move(AObjet));
    // A plain new does not make this call, so it is made by hand before the base sees the keeper.
    o->AfterConstruction();
    try {
        ABase.EnregistrerObjet(K::ClassType(), o, true);
    } catch (...) {
        // The dictionary refused the keeper, so it still belongs to this function; freeing it also
        // frees the calculation object inside, and the error goes on to the caller.
        o->Free();
        throw;
    }
}

template <class K> auto &ObjetDe(TBaseViVur &ABase) { return ABase.Get<K>()->Objet(); }

// Makes fresh constraints at each call and hands them over. APourSubstitut changes only one
// argument, that of the resource unavailability constraint; otherwise both variants get the same
// list here, and the difference comes from the diagnostics eliminated later by the set. A level
// without a case gives an empty list.
TContraintes Niveau(TBaseViVur &ABase, TypeNiveauContrainte ANiveau, bool APourSubstitut) {
    TContraintes l;
    switch (ANiveau) {
    case ncContrainteDInitialisation:
        Ajouter<TContrainteInitialisationInfosDJ>(l, ABase, DiagnosticsCumulatifs());
        Ajouter<TContrainteInitialisationInfosDP>(l, ABase, DiagnosticsCumulatifs());
        break;
    case ncContrainteDeCours:
        // Both diagnostics are in the substitute's elimination list, so that variant drops this
        // constraint. The next one loses only DiagChoixSemaineCours out of four and therefore
        // stays.
        Ajouter<TContraintePeriodesClotureesCours>(
            l, ABase, TypeDiagnostics{DiagChoixSemaineCours, DiagPeriodeCloturee}, DiagAucun);
        Ajouter<TContrainteIndisponibilitesEtVoeuxCours>(
            l, ABase,
            TypeDiagnostics{DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours,
                            DiagChoixSemaineCours},
            DiagAucun);
        Ajouter<TContrainteJoursFeries>(l, ABase, TypeDiagnostics{DiagJourFerie}, DiagAucun);
        break;
    case ncContrainteDeRessource:
        Ajouter<TContrainteIndisponibilitesEtVoeuxRessource>(
            l, ABase,
            TypeDiagnostics{DiagVoeuRessource, DiagIndisponibiliteSoupleClasse,
                            DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                            DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement,
                            DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel},
            APourSubstitut, DiagAucun);
        Ajouter<TContrainteRecreation>(l, ABase, TypeDiagnostics{DiagRecreation}, DiagAucun);
        // DiagAucun serves as the sole diagnostic here and for the cycle distribution below. As
        // the substitute's elimination list contains DiagAucun, both constraints are left out of
        // that set, while the annual set keeps them.
        Ajouter<TContrainteRegroupementCoursDePartie>(l, ABase, TypeDiagnostics{DiagAucun},
                                                      DiagAucun);
        Ajouter<TContrainteRepartitionCycle>(l, ABase, TypeDiagnostics{DiagAucun}, DiagAucun);
        Ajouter<TContrainteAbsenceRessource>(l, ABase, TypeDiagnostics{DiagAbsenceRessource},
                                             DiagAucun);
        Ajouter<TContrainteChangementCycleGAEV>(l, ABase, TypeDiagnostics{DiagChangementCycleGAEV},
                                                DiagAucun);
        Ajouter<TContrainteConseilDeClasse>(l, ABase, TypeDiagnostics{DiagPresenceConseil},
                                            DiagAucun);
        Ajouter<TContraintePrioriteRemplacementProf>(
            l, ABase, TypeDiagnostics{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2},
            DiagAucun);
        break;
    case ncContrainteDeCousin:
        // In the annual set the two permanence diagnostics are off, but the two others remain, so
        // the constraint itself is kept.
        Ajouter<TContrainteNonSimultaneiteRessource>(
            l, ABase,
            TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure, DiagOccupePermanence,
                            DiagOccupePermanenceVerrouillee},
            DiagAucun);
        Ajouter<TContrainteNonSimultaneiteRessourceMultiOccurrences>(
            l, ABase, DiagnosticsMultiOccurrences, DiagPicOccupation);
        Ajouter<TContrainteRepartitionQuinzaineMemeMatiere>(
            l, ABase, TypeDiagnostics{DiagRepartitionQuinzaine}, DiagAucun);
        Ajouter<TContrainteDeDemiPension>(l, ABase,
                                          TypeDiagnostics{DiagDemiPensionPasDeService,
                                                          DiagDemiPensionMaximaDepasses,
                                                          DiagDemiPensionPasDeServiceSeul},
                                          DiagDemiPensionPasDeService);
        Ajouter<TContraintePlagesHorairesGaranties>(
            l, ABase, TypeDiagnostics{DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie);
        Ajouter<TContrainteJoursEcourtesGarantis>(
            l, ABase, TypeDiagnostics{DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis);
        Ajouter<TContrainteMaxDemiJourneesTravaillees>(
            l, ABase, TypeDiagnostics{DiagDemiJourneeTravaillee}, DiagDemiJourneeTravaillee);
        Ajouter<TContrainteSite>(l, ABase,
                                 TypeDiagnostics{DiagSitesIncompatiblesHeureTransition,
                                                 DiagSitesIncompatiblesDureeTrajet,
                                                 DiagSitesIncompatiblesNbTransitionsJour,
                                                 DiagSitesIncompatiblesNbTransitionsHebdo,
                                                 DiagRemplacementHorsMemeSitePresence},
                                 DiagSitesIncompatiblesHeureTransition);
        // Two instances of the same class, told apart only by the flag; no diagnostics are passed
        // from here.
        Ajouter<TContrainteMaxHeureRessource>(l, ABase, false);
        Ajouter<TContrainteMaxHeureRessource>(l, ABase, true);
        Ajouter<TContraintesMatieres>(l, ABase, DiagnosticsMatieres());
        Ajouter<TContraintePoidsPedagogiques>(l, ABase);
        Ajouter<TContrainteRemplacementDansTrou>(
            l, ABase, TypeDiagnostics{DiagRemplacementHorsTrou}, DiagAucun);
        Ajouter<TContrainteRemplacementOuDejaPresent>(
            l, ABase,
            TypeDiagnostics{DiagRemplacementHorsJourneePresence,
                            DiagRemplacementHorsDemiJourneePresence},
            DiagAucun);
        break;
    case ncContrainteDeGroupeDeRessources:
        Ajouter<TContrainteNonSimultaneiteRessourceMultiOccurrences>(
            l, ABase, DiagnosticsMultiOccurrences, DiagPicOccupation);
        break;
    }
    return l;
}

// J and APourSubstitut must agree: the flag picks the eliminated diagnostics and the
// resource-level variant, whereas J only fixes the type of the set. The callers here always pair
// true with the substitute type and false with the annual one.
template <class J>
std::unique_ptr<J> Composer(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                            bool APourSubstitut) {
    auto jeu = std::make_unique<J>(ABase, AOptimPere,
                                   APourSubstitut ? DiagnosticsAEliminerSubstitut()
                                                  : DiagnosticsAEliminerAnnuel());
    // Relies on the levels being numbered from 0 without gaps up to NombreNiveauxContrainte - 1. A
    // new level also needs its case in Niveau, or it is added empty.
    for (int n = 0; n < NombreNiveauxContrainte; ++n) {
        const auto niveau = TypeNiveauContrainte(n);
        jeu->AjouterContraintes(niveau, Niveau(ABase, niveau, APourSubstitut));
    }
    return jeu;
}

} // namespace CompositionJeu

const TypeDiagnostics &DiagnosticsAEliminerSubstitut() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TypeDiagnostics r{DiagAucun, DiagRepartitionQuinzaine, DiagChoixSemaineCours,
                                   DiagPeriodeCloturee};
    return r;
}

// For example, the class council constraint has DiagPresenceConseil alone, which closes the range
// below, so the annual set drops it; the site constraint loses one diagnostic of five and stays.
const TypeDiagnostics &DiagnosticsAEliminerAnnuel() {
    // The absences to the councils run unbroken in the enumeration: the substitution rules,
    // the holidays and the councils.
    static const TypeDiagnostics r =
        TypeDiagnostics{DiagOccupePermanence, DiagOccupePermanenceVerrouillee} +
        CompositionJeu::De(DiagAbsenceRessource, DiagPresenceConseil) +
        TypeDiagnostics{DiagChangementCycleGAEV, DiagRemplacementHorsMemeSitePresence};
    return r;
}

std::vector<std::unique_ptr<TContrainte>>
CreerContraintesDuNiveau(TBaseViVur &ABase, TypeNiveauContrainte ANiveau, bool APourSubstitut) {
    return CompositionJeu::Niveau(ABase, ANiveau, APourSubstitut);
}

std::unique_ptr<TJeuDeContraintesCours>
CreerJeuDeContraintesCours(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                           bool APourSubstitut) {
    // The flag is known only at run time, the set type at compile time, hence the two explicit
    // branches. The result is not registered in the base, so the accessors below do not return it.
    if (APourSubstitut)
        return CompositionJeu::Composer<TJeuDeContraintesSubstitut>(ABase, AOptimPere, true);
    return CompositionJeu::Composer<TJeuDeContraintesCoursAnnuel>(ABase, AOptimPere, false);
}

void OuvrirContraintesCoursDeBase(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere) {
    using namespace CompositionJeu;
    // Counts the keepers already in the dictionary. It grows only after a registration has
    // returned, so a failure while composing or registering leaves out the object concerned, which
    // is released on its own.
    int enregistres = 0;
    try {
        Enregistrer<TJeuSubstitutDeBase>(
            ABase, Composer<TJeuDeContraintesSubstitut>(ABase, nullptr, true));
        ++enregistres;
        Enregistrer<TJeuAnnuelDeBase>(
            ABase, Composer<TJeuDeContraintesCoursAnnuel>(ABase, AOptimPere, false));
        ++enregistres;
        Enregistrer<TValeursAssoupliesDeBase>(ABase,
                                              std::make_unique<TValeursPlacesAssouplies>(ABase));
    } catch (...) {
        // Undoes only what this call registered, last first. If the relaxed values fail, the count
        // is 2 and both sets go; if the annual set fails, it is 1 and only the substitute goes. If
        // the very first registration fails because the base is already open, it is 0 and the
        // objects of the earlier opening stay in place.
        if (enregistres > 1) ABase.DeEnregistrerObjet(TJeuAnnuelDeBase::ClassType(), true);
        if (enregistres > 0) ABase.DeEnregistrerObjet(TJeuSubstitutDeBase::ClassType(), true);
        throw;
    }
}

// Every reference obtained from the three accessors is dangling after this call.
void FermerContraintesCoursDeBase(TBaseViVur &ABase) {
    using namespace CompositionJeu;
    ABase.DeEnregistrerObjet(TValeursAssoupliesDeBase::ClassType(), true);
    ABase.DeEnregistrerObjet(TJeuAnnuelDeBase::ClassType(), true);
    ABase.DeEnregistrerObjet(TJeuSubstitutDeBase::ClassType(), true);
}

// The base keeps ownership: the caller must not free the set nor hold the reference beyond
// FermerContraintesCoursDeBase.
TJeuDeContraintesCoursAnnuel &JeuDeContraintesCoursAnnuel(TBaseViVur &ABase) {
    using namespace CompositionJeu;
    return ObjetDe<TJeuAnnuelDeBase>(ABase);
}

TJeuDeContraintesSubstitut &JeuDeContraintesSubstitut(TBaseViVur &ABase) {
    using namespace CompositionJeu;
    return ObjetDe<TJeuSubstitutDeBase>(ABase);
}

TValeursPlacesAssouplies &ValeursPlacesAssouplies(TBaseViVur &ABase) {
    using namespace CompositionJeu;
    return ObjetDe<TValeursAssoupliesDeBase>(ABase);
}
