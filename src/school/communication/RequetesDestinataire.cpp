/*
 * Works out whom an author may address: persons of a kind, classes and groups, the persons reached
 * through an entity, and the distribution lists open to him. The addressable sets come from
 * IndividusAccessibles and EntitesAccessibles, which narrow some kinds for a teacher under
 * restriction. For a list, its members are intersected with the addressable set and then put in
 * display order. A public list is offered when at least one member remains after this, while the
 * author's own lists are offered without the test.
 */
#include "school/communication/RequetesDestinataire.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/communication/RelationListeDiffusionIndividu.h"
#include "school/cours/ListesRessources.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/EquipierEquipePedagogique.h"
#include "school/requetes/RequetesClasse.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesEquipePedagogique.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/stages/RequetesStage.h"
#include "school/tables/TableEcole.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace {
// The statuses and states of the courses that link a teacher to his classes and groups.
constexpr TypeEnsembleStatut StatutsLiens{EnseignementNormal, EnseignementRemplacement,
                                          EnseignementHistorique};
constexpr TypeEtatsCours EtatsLiens{EnEchec, Impose, Pose, APoser};

TypeEnsembleCardinal Ensemble(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
}

TCardinalDynArray Numeros(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.GetItems(); }

// The numbers gathered in any order, sorted once without duplicates.
TCardinalDynArray TriesSansDoublons(TCardinalDynArray ANumeros) {
    TrierSansDoublons(ANumeros);
    LibererSiVide(ANumeros);
    return ANumeros;
}

// The members of AOrdre that are in AEnsemble, in AOrdre's order.
template <class L>
TypeListeCardinal DansLOrdre(const L &AOrdre, const TypeEnsembleCardinal &AEnsemble) {
    // The order also filters: a number of the set that AOrdre lacks is dropped. With AOrdre 30,
    // 10, 20 and the set 10, 30, the result is 30, 10.
    TypeListeCardinal r;
    for (const uint32_t n : AOrdre)
        if (AEnsemble.Contains(n)) r.Add(n);
    return r;
}

// The kinds a list's member may be of: a pupil standing for others is no member.
bool EstGenreDeMembre(TypeGenreInternetIndividu AGenre) {
    return AGenre != InternetIndividu_ParentEleve && AGenre != InternetIndividu_MaitreDeStageEleve;
}
// InternetEntite_ClasseAvecElevesRattaches is refused here although IndividusDEntite accepts it:
// it can be expanded into persons but is not looked up as a list member.
bool EstGenreDEntiteMembre(TypeGenreInternetEntite AGenre) {
    return AGenre == InternetEntite_Classe || AGenre == InternetEntite_Groupe;
}

// The list's members the author may address, in the order AOrdre gives; the addressable set
// and the order are asked only when there are members left to filter.
template <class FAccessibles, class FOrdre>
TypeListeCardinal MembresAccessibles(const TCardinalDynArray &AMembres, FAccessibles &&AAccessibles,
                                     FOrdre &&AOrdre) {
    TypeEnsembleCardinal membres = Ensemble(AMembres);
    if (membres.IsEmpty()) return {};
    // AAccessibles may return a new set or a reference to one that is kept. The intersection
    // reduces the local set of members, so a kept set can serve again for the next list.
    membres.Intersect(AAccessibles());
    if (membres.IsEmpty()) return {};
    return DansLOrdre(AOrdre(), membres);
}

// True as soon as a kind of individual, in order, then a kind of entity gives a member.
template <class FIndividus, class FEntites>
bool UnMembreAccessible(FIndividus &&AIndividus, FEntites &&AEntites) {
    // Walks the ordinals between the two bounds, so a new kind must lie between them to be tried.
    // Kinds that cannot be members are tried too, and the callers answer them with an empty list.
    for (int g = InternetIndividu_Professeur; g <= InternetIndividu_Inspecteur; ++g)
        if (!AIndividus(TypeGenreInternetIndividu(g)).IsEmpty()) return true;
    for (int g = InternetEntite_Classe; g <= InternetEntite_ClasseAvecElevesRattaches; ++g)
        if (!AEntites(TypeGenreInternetEntite(g)).IsEmpty()) return true;
    return false;
}
} // namespace

// Today without its time of day, then brought by FAnnee into the year's bounds, so it can differ
// from the current day.
TDateTime TRequetesDestinataire::DateDeReference() const {
    return FAnnee.BornerDate(std::trunc(Maintenant()));
}

// The restriction needs both conditions: a teacher as author and no exemption. Other authors are
// not restricted, whatever the flag.
bool TRequetesDestinataire::EstRestreint(TypeGenreIndividuAuteur AGenreAuteur,
                                         bool ASansRestriction) {
    return AGenreAuteur == GIA_Professeur && !ASansRestriction;
}

// Uses the same statuses and states as GroupesDuProfesseur, so that a restricted teacher's classes
// and groups rest on the same courses.
TCardinalDynArray TRequetesDestinataire::ClassesDuProfesseur(uint32_t AProfesseur) const {
    return Numeros(FRequetesCoursDeRessource.ClassesLieesAuProfesseur(
        AProfesseur, true, true, true, true, false, false, StatutsLiens, EtatsLiens));
}

TCardinalDynArray TRequetesDestinataire::GroupesDuProfesseur(uint32_t AProfesseur) const {
    return Numeros(FRequetesCoursDeRessource.GroupesLiesAuProfesseur(AProfesseur, true, true, true,
                                                                     StatutsLiens, EtatsLiens));
}

// Both branches require access to the parents' space; the flag only adds the legal condition. A
// pupil whose one responsible with access is not a legal one thus counts for
// InternetIndividu_ParentEleve but gives nobody for InternetIndividu_Parent.
TCardinalDynArray TRequetesDestinataire::ResponsablesAvecAcces(uint32_t AEleve,
                                                               bool ALegauxSeulement) const {
    return ALegauxSeulement
               ? FRelationsResponsables.ResponsablesLegauxAvecAccesEspaceParents(AEleve)
               : FRelationsResponsables.ResponsablesAvecAccesEspaceParents(AEleve);
}

// Expands an entity into persons of one kind by two routes: the teaching team for teachers and
// staff, the pupils for the other kinds. An entity or a kind that neither route handles gives an
// empty result.
TCardinalDynArray TRequetesDestinataire::IndividusDEntite(uint32_t AEntite,
                                                          TypeGenreInternetEntite AGenreEntite,
                                                          TypeGenreInternetIndividu AGenre) const {
    if (AGenreEntite != InternetEntite_Classe && AGenreEntite != InternetEntite_Groupe &&
        AGenreEntite != InternetEntite_ClasseAvecElevesRattaches)
        return {};
    if (AGenre == InternetIndividu_Professeur || AGenre == InternetIndividu_Personnel) {
        // The team over the whole year.
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 62);
        // Narrower than StatutsLiens, which also has EnseignementRemplacement: courses of that
        // status link a teacher to a class in ClassesDuProfesseur but are not asked for in the
        // team here.
        const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
        TypeEnsemblesRessources equipe;
        if (AGenreEntite == InternetEntite_Groupe)
            FRequetesEquipe.EquipePedagogiqueDeGroupe(
                equipe, AEntite, annee, statuts,
                {eepConsidererPPx, eepConsidererProfesseursServiceNotation});
        else
            FRequetesEquipe.EquipePedagogiqueDeClasse(
                equipe, AEntite, true, annee, statuts,
                {eepConsidererPPx, eepConsidererProfesseursServiceNotation,
                 eepConsidererProfesseursEnPlus, eepConsidererProfesseursEnMoins,
                 eepConsidererPersonnelsEnPlus});
        // The query fills the team for several kinds of resource at once; only the requested kind
        // is returned.
        return Numeros(
            equipe[AGenre == InternetIndividu_Professeur ? TypeGenreRessource::Professeur
                                                         : TypeGenreRessource::Personnel]);
    }
    // The other kinds that an entity reaches come through its pupils.
    if (AGenre != InternetIndividu_Eleve && AGenre != InternetIndividu_ParentEleve &&
        AGenre != InternetIndividu_Parent && AGenre != InternetIndividu_MaitreDeStageEleve)
        return {};

    const TDateTime d = DateDeReference();
    // The pupils come in one batch, or two for a class with its attached pupils; each batch
    // is filtered alike and the answers united.
    std::vector<TCardinalDynArray> lots;
    // The group query takes a period, so the same day is given as its start and its end.
    if (AGenreEntite == InternetEntite_Groupe)
        lots.push_back(FRequetesEleve.ElevesDeGroupe(AEntite, d, d, GAEV_SansImportance));
    else
        lots.push_back(FRequetesEleve.ElevesDeClasseALaDate(AEntite, d));
    if (AGenreEntite == InternetEntite_ClasseAvecElevesRattaches)
        lots.push_back(FRequetesEleve.ElevesRattachesEntreDates(AEntite, d, d, true));

    TCardinalDynArray r;
    // The kinds differ in whose numbers they return. For pupil 12 with legal responsibles 40 and
    // 41, both with access, InternetIndividu_ParentEleve gives 12 and InternetIndividu_Parent
    // gives 40 and 41.
    switch (AGenre) {
    case InternetIndividu_Eleve:
        for (const TCardinalDynArray &lot : lots) r.append(lot);
        break;
    case InternetIndividu_ParentEleve:
        for (const TCardinalDynArray &lot : lots)
            for (const uint32_t e : lot)
                if (!ResponsablesAvecAcces(e, false).isEmpty()) r.append(e);
        break;
    case InternetIndividu_Parent:
        for (const TCardinalDynArray &lot : lots)
            for (const uint32_t e : lot) r.append(ResponsablesAvecAcces(e, true));
        break;
    // Gives the pupils who have at least one MaitreDeStage, not the numbers of the latter.
    case InternetIndividu_MaitreDeStageEleve:
        for (const TCardinalDynArray &lot : lots)
            for (const uint32_t e : lot)
                if (!FRequetesStage.MaitresDeStageDeLEleve(e, false, false).isEmpty()) r.append(e);
        break;
    default: break;
    }
    // Duplicates are expected: two pupils of the class can share a responsible, and a pupil could
    // come in both batches.
    return TriesSansDoublons(r);
}

TCardinalDynArray TRequetesDestinataire::IndividusAccessibles(uint32_t AAuteur,
                                                              TypeGenreIndividuAuteur AGenreAuteur,
                                                              TypeGenreInternetIndividu AGenre,
                                                              bool ASansRestriction,
                                                              uint8_t AModeConnexion) const {
    // Matters for pupils and parents only; the other kinds give a restricted teacher the same
    // persons as any other author.
    const bool restreint = EstRestreint(AGenreAuteur, ASansRestriction);
    TCardinalDynArray r;
    switch (AGenre) {
    case InternetIndividu_Professeur:
        return Numeros(FProfesseurs.EnsembleNumerosProfesseursReels());
    case InternetIndividu_Personnel: {
        // In mode 2 the staff is limited to the members of the user groups; in the other modes all
        // the staff is addressable.
        if (AModeConnexion == 2)
            return Numeros(Ensemble(FRequetesPersonnel.PersonnelsDesGroupesUtilisateurs()));
        TCardinalDynArray tous = FPersonnels.TousLesNumeros();
        return Numeros(Ensemble(tous));
    }
    case InternetIndividu_Eleve: {
        const TDateTime d = DateDeReference();
        // A restricted teacher reaches the pupils of his classes at the reference day. His groups
        // are not consulted, so a pupil he has only in a group is not added.
        if (restreint) {
            for (const uint32_t c : ClassesDuProfesseur(AAuteur))
                r.append(FRequetesEleve.ElevesDeClasseALaDate(c, d));
        } else {
            // The index is used here to enumerate the pupils. Its name order is lost in the final
            // sort, and IndividusParNom supplies it again where it is needed.
            for (const uint32_t e : FEleves.IndexNomPrenomDate().Numeros())
                if (FEleves.EstPresentADate(e, d)) r.append(e);
        }
        break;
    }
    case InternetIndividu_Parent:
        // The restricted branch asks by class and passes no day, while the other checks the
        // presence of each pupil before taking the responsibles.
        if (restreint) {
            for (const uint32_t c : ClassesDuProfesseur(AAuteur))
                r.append(FRequetesClasse.ResponsablesDesElevesDeClasse(c).GetItems());
        } else {
            // Through the pupils present today, not at the reference day.
            const TDateTime aujourdhui = std::trunc(Maintenant());
            for (const uint32_t e : FEleves.TousLesNumeros())
                if (FEleves.EstPresentADate(e, aujourdhui))
                    r.append(FRelationsResponsables.ResponsablesDEleve(e));
        }
        break;
    case InternetIndividu_MaitreDeStage:
        // Nobody of this kind is addressable in mode 2, so lists offer none of them either.
        if (AModeConnexion == 2) return {};
        return Numeros(Ensemble(FMaitresDeStage.MaitresDeStageParNom()));
    case InternetIndividu_Inspecteur: return Numeros(Ensemble(FInspecteurs.InspecteursParNom()));
    default: break;
    }
    // Reached by the pupils and the parents, whose loops can add a number twice, for instance a
    // responsible of two pupils. An unhandled kind arrives here with an empty array.
    return TriesSansDoublons(r);
}

TCardinalDynArray TRequetesDestinataire::EntitesAccessibles(uint32_t AAuteur,
                                                            TypeGenreIndividuAuteur AGenreAuteur,
                                                            TypeGenreInternetEntite AGenre,
                                                            bool ASansRestriction) const {
    // A restricted teacher gets the classes or groups of his courses, any other author all the
    // real ones. InternetEntite_ClasseAvecElevesRattaches falls to the default and gives nothing.
    const bool restreint = EstRestreint(AGenreAuteur, ASansRestriction);
    switch (AGenre) {
    case InternetEntite_Classe:
        return Numeros(
            Ensemble(restreint ? ClassesDuProfesseur(AAuteur) : FClasses.ListeClassesReelles()));
    case InternetEntite_Groupe:
        return Numeros(
            Ensemble(restreint ? GroupesDuProfesseur(AAuteur) : FGroupes.ListeGroupesReels()));
    default: return {};
    }
}

// Supplies the display order for the six kinds that IndividusAccessibles handles. The two switches
// must cover the same kinds: a kind missing here would have an empty order, and DansLOrdre would
// then drop all its members.
TCardinalDynArray TRequetesDestinataire::IndividusParNom(TypeGenreInternetIndividu AGenre) const {
    switch (AGenre) {
    case InternetIndividu_Professeur: return FProfesseurs.ProfesseursReelsParNom().Items();
    case InternetIndividu_Personnel: return FPersonnels.ListePersonnelsParNom();
    case InternetIndividu_Parent: return FResponsables.ResponsablesParNom();
    case InternetIndividu_Eleve: return FEleves.IndexNomPrenomDate().Numeros();
    case InternetIndividu_MaitreDeStage: return FMaitresDeStage.MaitresDeStageParNom();
    case InternetIndividu_Inspecteur: return FInspecteurs.InspecteursParNom();
    default: return {};
    }
}

// Refuses the kinds that cannot be members before any query. The two lambdas capture the
// parameters by reference, which holds because MembresAccessibles calls them before it returns.
TypeListeCardinal TRequetesDestinataire::IndividusAccessiblesDeListe(
    uint32_t AListe, uint32_t AAuteur, TypeGenreIndividuAuteur AGenreAuteur,
    TypeGenreInternetIndividu AGenre, bool ASansRestriction, uint8_t AModeConnexion) const {
    if (!EstGenreDeMembre(AGenre)) return {};
    return MembresAccessibles(
        FListesIndividus.IndividusDeListe(AListe, AGenre),
        [&] {
            return Ensemble(IndividusAccessibles(AAuteur, AGenreAuteur, AGenre, ASansRestriction,
                                                 AModeConnexion));
        },
        [&] { return IndividusParNom(AGenre); });
}

// The same steps as for persons, for classes and groups. The order comes from the lists of real
// classes or groups, so a member that is not in them is not returned.
TypeListeCardinal TRequetesDestinataire::EntitesAccessiblesDeListe(
    uint32_t AListe, uint32_t AAuteur, TypeGenreIndividuAuteur AGenreAuteur,
    TypeGenreInternetEntite AGenre, bool ASansRestriction) const {
    if (!EstGenreDEntiteMembre(AGenre)) return {};
    return MembresAccessibles(
        FListesEntites.EntitesDeListe(AListe, AGenre),
        [&] {
            return Ensemble(EntitesAccessibles(AAuteur, AGenreAuteur, AGenre, ASansRestriction));
        },
        [&] {
            return AGenre == InternetEntite_Classe ? FClasses.ListeClassesReelles()
                                                   : FGroupes.ListeGroupesReels();
        });
}

// Tests one list and computes the addressable set again for each kind that has members.
// ListesDiffusionAccessibles applies the same test with sets kept between lists, so a change of
// rule here must be made there too.
bool TRequetesDestinataire::ListeDiffusionUtilisable(uint32_t AListe, uint32_t AAuteur,
                                                     TypeGenreIndividuAuteur AGenreAuteur,
                                                     bool ASansRestriction,
                                                     uint8_t AModeConnexion) const {
    return UnMembreAccessible(
        [&](TypeGenreInternetIndividu AGenre) {
            return IndividusAccessiblesDeListe(AListe, AAuteur, AGenreAuteur, AGenre,
                                               ASansRestriction, AModeConnexion);
        },
        [&](TypeGenreInternetEntite AGenre) {
            return EntitesAccessiblesDeListe(AListe, AAuteur, AGenreAuteur, AGenre,
                                             ASansRestriction);
        });
}

// Starts from the author's own lists and adds the public ones that have an addressable member. If
// three public lists contain pupils, the addressable pupils are computed for the first and reused
// for the other two.
TCardinalDynArray TRequetesDestinataire::ListesDiffusionAccessibles(
    uint32_t AAuteur, TypeGenreIndividuAuteur AGenreAuteur, bool ASansRestriction,
    uint8_t AModeConnexion) const {
    // The author's own lists enter without a test of their members, so even an empty one is
    // returned.
    TypeEnsembleCardinal r = Ensemble(FListes.ListesDeProprietaire(AAuteur, AGenreAuteur));
    // Each kind's addressable set is taken at its first need and kept for every list.
    std::array<std::optional<TypeEnsembleCardinal>, InternetIndividu_Inspecteur + 1> individus;
    // Indexed by the ordinal of the kind, hence a size of the last ordinal plus one. The kept sets
    // depend on the author, the restriction and the mode, which do not change during the call.
    std::array<std::optional<TypeEnsembleCardinal>, InternetEntite_ClasseAvecElevesRattaches + 1>
        entites;
    for (const uint32_t l : FListes.ListesPubliques(true)) {
        // An own list that is also public is already in the result, so the costlier test of its
        // members is skipped.
        if (r.Contains(l)) continue;
        const bool utilisable = UnMembreAccessible(
            [&](TypeGenreInternetIndividu AGenre) -> TypeListeCardinal {
                if (!EstGenreDeMembre(AGenre)) return {};
                return MembresAccessibles(
                    FListesIndividus.IndividusDeListe(l, AGenre),
                    [&]() -> const TypeEnsembleCardinal & {
                        // The optional tells a set not yet computed from one that is computed and
                        // empty, so an empty answer is not asked for again. The returned reference
                        // stays valid because the array lives until the end of the method.
                        std::optional<TypeEnsembleCardinal> &e = individus[size_t(AGenre)];
                        if (!e)
                            e = Ensemble(IndividusAccessibles(AAuteur, AGenreAuteur, AGenre,
                                                              ASansRestriction, AModeConnexion));
                        return *e;
                    },
                    [&] { return IndividusParNom(AGenre); });
            },
            [&](TypeGenreInternetEntite AGenre) -> TypeListeCardinal {
                if (!EstGenreDEntiteMembre(AGenre)) return {};
                return MembresAccessibles(
                    FListesEntites.EntitesDeListe(l, AGenre),
                    [&]() -> const TypeEnsembleCardinal & {
                        // Kept apart from the persons' sets because the two enumerations have
                        // their own ordinals, which may coincide.
                        std::optional<TypeEnsembleCardinal> &e = entites[size_t(AGenre)];
                        if (!e)
                            e = Ensemble(EntitesAccessibles(AAuteur, AGenreAuteur, AGenre,
                                                            ASansRestriction));
                        return *e;
                    },
                    [&] {
                        return AGenre == InternetEntite_Classe ? FClasses.ListeClassesReelles()
                                                               : FGroupes.ListeGroupesReels();
                    });
            });
        // One remaining member is enough. The list may still hold others that this author cannot
        // address, and IndividusAccessiblesDeListe and EntitesAccessiblesDeListe leave those out.
        if (utilisable) r.Add(l);
    }
    return Numeros(r);
}
