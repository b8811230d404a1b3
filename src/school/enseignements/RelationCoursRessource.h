#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/ReaffectabiliteSalle.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"
#include "school/types/ListeNumerosEtDomainesCycle.h"
#include "school/types/RessourceEx.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>
#include <type_traits>

// One resource of one course over some weeks. A course holds no resource itself: each of
// its teachers, groups, classes, rooms... is one such row, possibly several over different
// weeks.
struct TypeRelationCoursRessource {
    uint32_t Ident;
    uint32_t NumeroCours;
    uint32_t NumeroRessource; // in the table of GenreRessource
    TypeGenreRessource GenreRessource;
    QString NomGroupe; // relations of a course sharing a non-empty name form a named group
    TypeDomaine DomaineRelation;
    // For a teacher, a value other than the defaults replaces the course's.
    uint32_t NumeroAlternance;
    uint32_t NumeroPonderation; // 0 allowed
    uint32_t NumeroMatiere;
    bool RessourceObligatoire;
    TypeReaffectabiliteSalle SalleReaffectable;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCoursRessource, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCours),
                             TAV_CHAMP(NumeroRessource), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NomGroupe), TAV_CHAMP(DomaineRelation),
                             TAV_CHAMP(NumeroAlternance), TAV_CHAMP(NumeroPonderation),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(RessourceObligatoire),
                             TAV_CHAMP(SalleReaffectable))

// The fields ChampsModifies compares, by bit.
enum TypeChampRelationCoursRessource : uint8_t {
    crcrNumeroCours,
    crcrNumeroRessource,
    crcrGenreRessource,
    crcrNomGroupe,
    crcrDomaineRelation,
    crcrNumeroAlternance,
    crcrNumeroPonderation,
    crcrNumeroMatiere,
    crcrRessourceObligatoire
};
using TypeChampsRelationCoursRessource =
    TEnsembleDe<TypeChampRelationCoursRessource, crcrNumeroCours, crcrRessourceObligatoire>;

class TXiRelationCoursRessource_Base : public TXiClientServeur<TypeRelationCoursRessource> {
    TAV_CLASSE_XI(TXiRelationCoursRessource_Base, TXiClientServeur_)
public:
    TXiRelationCoursRessource_Base(TXiAlternance &AAlternances, TXiClasse &AClasses,
                                   TXiCours &ACours, TXiGroupe &AGroupes, TXiMateriel &AMateriels,
                                   TXiMatiere &AMatieres, TXiPartieDeClasse &AParties,
                                   TXiPersonnel &APersonnels, TXiPonderation &APonderations,
                                   TXiProfesseur &AProfesseurs, TXiSalle &ASalles);

    // NumeroRessource has no forbidden value: a course may hold the placeholder teacher.
    void DeclarerReferencements() override;

protected:
    TXiAlternance &FAlternances;
    TXiClasse &FClasses;
    TXiCours &FCours;
    TXiGroupe &FGroupes;
    TXiMateriel &FMateriels;
    TXiMatiere &FMatieres;
    TXiPartieDeClasse &FParties;
    TXiPersonnel &FPersonnels;
    TXiPonderation &FPonderations;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    // Equal keys in ascending article number (the layer's order of equal keys).
    TIndexComparaison<TypeRelationCoursRessource> *FIndexRessource; // genre, resource, course
    TIndexComparaison<TypeRelationCoursRessource> *FIndexCours;     // course, genre, resource
    TIndexComparaison<TypeRelationCoursRessource> *FIndexGenreMatiere;
    TIndexComparaison<TypeRelationCoursRessource> *FIndexNomGroupe;
    TIndexComparaison<TypeRelationCoursRessource> *FIndexAlternance;
    TIndexComparaison<TypeRelationCoursRessource> *FIndexMatiere;
    TIndexComparaison<TypeRelationCoursRessource> *FIndexPonderation;
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
    TAV_CLASSE_XI(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)
public:
    using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;
    // Sorted on NumeroCours, GenreRessource, NumeroRessource, and on GenreRessource,
    // NumeroRessource, NumeroCours: for walks by key.
    const TIndexComparaison<TypeRelationCoursRessource> &IndexCours() const { return *FIndexCours; }
    const TIndexComparaison<TypeRelationCoursRessource> &IndexRessource() const {
        return *FIndexRessource;
    }

    // Every week, required, a teacher, the default alternance and subject as they are at
    // the call.
    void ValeursParDefautDe(TypeRelationCoursRessource &ARecord) const override;

    // --- by key, in index order ---
    // By genre, then resource number.
    TCardinalDynArray RelationsDuCours(uint32_t ACours) const;
    TCardinalDynArray RelationsDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre) const;
    TCardinalDynArray RelationsDuCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                  uint32_t ARessource) const;
    // By course.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    TCardinalDynArray RelationsDeLAlternance(uint32_t AAlternance) const;
    TCardinalDynArray RelationsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeLaPonderation(uint32_t APonderation) const;
    // The first in index order; 0 when none.
    uint32_t NumeroRelationCoursRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                          uint32_t ARessource) const;
    // The first in index order that meets the domain and is not excluded; 0 when none.
    uint32_t
    PremiereRelationDuCoursEtRessourceSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                 uint32_t ARessource, TypeDomaine ADomaine,
                                                 std::span<const uint32_t> AExclues = {}) const;

    // --- over weeks: a relation meets a domain when their intersection is not empty ---
    TCardinalDynArray RelationsDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    // Genre by genre, ascending.
    TCardinalDynArray RelationsDuCoursDeGenres(uint32_t ACours, TypeGenresRessource AGenres,
                                               TypeDomaine ADomaine) const;
    TCardinalDynArray RelationsDuCoursDeGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                        TypeDomaine ADomaine) const;
    TCardinalDynArray RelationsDuCoursEtRessourceSurDomaine(uint32_t ACours,
                                                            TypeGenreRessource AGenre,
                                                            uint32_t ARessource,
                                                            TypeDomaine ADomaine) const;
    QList<TypeDomaine> DomainesRelationsDuCoursEtRessource(uint32_t ACours,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ARessource) const;
    // Whole domains, not cut to ADomaine.
    QList<TypeDomaine> DomainesDuCoursEtRessourceSurDomaine(uint32_t ACours,
                                                            TypeGenreRessource AGenre,
                                                            uint32_t ARessource,
                                                            TypeDomaine ADomaine) const;
    // The weeks of ADomaine in which the resource is in the course.
    TypeDomaine DomaineDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                            uint32_t ACours, TypeDomaine ADomaine) const;
    void RelationsDuCoursParGenre(uint32_t ACours, TypeDomaine ADomaine,
                                  TypeListesRessources &ARelations) const;
    TCardinalDynArray RelationsDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                                     TypeDomaine ADomaine) const;
    // A missing course raises EExceptionArticleInexistant.
    TCardinalDynArray RelationsDeRessourceParStatut(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    TypeEnsembleStatut AStatuts,
                                                    TypeDomaine ADomaine,
                                                    bool AIgnorerDomaine) const;

    // --- resources of a course ---
    // By resource number; ASansDoublons keeps a number's first occurrence only.
    TCardinalDynArray RessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                        TypeDomaine ADomaine, bool AObligatoiresSeulement,
                                        bool ASansDoublons) const;
    TypeListeGenreRessourceEtNumero
    RessourcesDuCoursDeGenres(uint32_t ACours, TypeGenresRessource AGenres, TypeDomaine ADomaine,
                              bool AObligatoiresSeulement, bool ASansDoublons) const;
    int32_t NombreRessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                    TypeDomaine ADomaine, bool ASansDoublons) const;
    // Relations, not resources; without AAvecGroupes the group relations are not counted.
    int32_t NombreRelationsDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                             bool AAvecGroupes) const;
    // Whatever the weeks. A relation that disappears during the read raises.
    TypeEnsembleCardinal EnsembleRessourcesDuCoursDeGenre(uint32_t ACours,
                                                          TypeGenreRessource AGenre) const;
    void ListesRessourcesDuCoursParGenre(uint32_t ACours, TypeDomaine ADomaine,
                                         TypeListesRessources &ARessources) const;
    void EnsemblesRessourcesDuCoursParGenre(uint32_t ACours, TypeDomaine ADomaine,
                                            TypeEnsemblesRessources &ARessources) const;
    // A relation counts when AIgnorerDomaine, when it meets ADomaine, or, with
    // AAvecDomaineVide, when its own domain is empty.
    void EnsemblesRessourcesDuCoursAvecOptions(uint32_t ACours, TypeDomaine ADomaine,
                                               bool AIgnorerDomaine, bool AAvecDomaineVide,
                                               TypeEnsemblesRessources &ARessources) const;
    // The same relations as pairs: with AEnListe in index order with duplicates, otherwise
    // sorted and each once.
    TypeListeGenreRessourceEtNumero
    RessourcesDuCoursEnGenreEtNumero(uint32_t ACours, bool AIgnorerDomaine, bool AAvecDomaineVide,
                                     bool AEnListe, TypeDomaine ADomaine) const;
    void GenresEtNumerosDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                          TypeEnsembleGenreRessourceEtNumero &ARessources) const;
    // One entry per resource, with the number of its relations that meet the domain.
    QList<TypeRessourceAvecOccurrences>
    RessourcesDuCoursAvecOccurrences(uint32_t ACours, TypeDomaine ADomaine) const;
    void RessourcesExDuCours(uint32_t ACours, TypeDomaine ADomaine,
                             TypeEnsembleRessourceEx &ARessources) const;
    // The courses ACours[0] to ACours[AIndiceMax].
    TypeEnsembleRessourceEx RessourcesExDesCours(std::span<const uint32_t> ACours,
                                                 int32_t AIndiceMax, TypeDomaine ADomaine) const;
    // Only the Classe and PartieDivision sets are filled: the course's classes of the
    // establishment base, and its class parts whose class is one of them.
    void EnsemblesRessourcesDuCoursDeLEtablissement(uint32_t ACours, uint32_t AEtablissement,
                                                    TypeDomaine ADomaine,
                                                    TypeEnsemblesRessources &ARessources) const;
    // A course of class parts and no whole class: whether its parts are exactly the pupil
    // parts of the class of its smallest part, written to AClasse (left alone otherwise).
    bool EstCoursDeToutesLesPartiesEleveDUneClasse(uint32_t ACours, TypeDomaine ADomaine,
                                                   uint32_t &AClasse) const;
    // The NomGroupe of the only teacher relation meeting the domain; empty unless exactly one.
    QString NomGroupeDuProfesseurUnique(uint32_t ACours, TypeDomaine ADomaine) const;
    // The relations of the course sharing a non-empty group name (exact comparison).
    bool RelationsDuCoursDeMemeNomGroupe(uint32_t ACours, TypeEnsembleCardinal &ARelations) const;

    // --- courses of a resource ---
    // Ascending, each once; relations of a missing course are skipped. A status of 8 or
    // more never matches.
    TCardinalDynArray CoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                       TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                                       TypeParentesCours AParentesExclues,
                                       bool AIgnorerDomaine) const;
    // The same courses added to ACours, whose storage is reused: callers gathering the
    // courses of several resources allocate nothing per relation walked.
    void AjouterCoursDeRessource(TypeEnsembleCardinal &ACours, TypeGenreRessource AGenre,
                                 uint32_t ARessource, TypeEnsembleStatut AStatuts,
                                 TypeDomaine ADomaine, TypeParentesCours AParentesExclues) const;
    TCardinalDynArray CoursDeRessourceChevauchantPlace(TypeGenreRessource AGenre,
                                                       uint32_t ARessource,
                                                       TypeEnsembleStatut AStatuts,
                                                       const TypePlaceEtDuree &APlace,
                                                       TypeParentesCours AParentesExclues) const;
    // Those whose state (a child's: its father's) is Impose or Pose.
    TCardinalDynArray CoursPlacesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                             TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                                             TypeParentesCours AParentesExclues,
                                             bool AIgnorerDomaine) const;
    // Per relation, its course and whole domain.
    TypeNumerosEtDomainesCycle CoursEtDomainesDeRessource(TypeGenreRessource AGenre,
                                                          uint32_t ARessource,
                                                          TypeEnsembleStatut AStatuts,
                                                          TypeDomaine ADomaine) const;
    // In the course table's order of children.
    TCardinalDynArray CoursFilsAvecRessource(uint32_t APere, TypeGenreRessource AGenre,
                                             uint32_t ARessource, TypeDomaine ADomaine) const;
    // The effective subjects of the teacher's relations, ascending.
    TCardinalDynArray MatieresDuProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                           TypeDomaine ADomaine, bool AIgnorerDomaine) const;
    bool EstRessourceUtiliseeDansCours(TypeGenreRessource AGenre, uint32_t ARessource) const;
    bool EstPartieUtiliseeDansCours(uint32_t APartie) const {
        return EstRessourceUtiliseeDansCours(TypeGenreRessource::PartieDivision, APartie);
    }

    // --- one relation ---
    uint32_t GetNumeroCours(uint32_t ARelation) const;
    // False, Groupe and 0 for a missing relation.
    bool GenreEtNumeroDeRelation(uint32_t ARelation, TypeGenreRessource &AGenre,
                                 uint32_t &ANumero) const;
    uint32_t NumeroRessourceDeGenre(TypeGenreRessource AGenre, uint32_t ARelation) const;
    // The teacher's own value when it is not the default, else the course's. These and
    // RelationCorrespondante raise EExceptionArticleInexistant for a missing relation or
    // course.
    uint32_t MatiereDeRelation(uint32_t ARelation) const;
    uint32_t PonderationDeRelation(uint32_t ARelation) const;
    uint32_t AlternanceDeRelation(uint32_t ARelation) const;
    // The relation of resource AAutre (same genre) at the same position among the course's
    // relations of that resource; 0 when it has fewer.
    uint32_t RelationCorrespondante(uint32_t ARelation, uint32_t AAutre) const;

    // --- checks on a course ---
    // Two teacher relations share a week of the domain.
    bool ProfesseursSimultanesDansCours(uint32_t ACours, TypeDomaine ADomaine) const;
    bool EstRessourcePartageeEnCoEnseignement(uint32_t ACours, TypeDomaine ADomaine) const;
    // A teacher or room of the course with two simultaneous occurrences or more.
    bool CoursAvecRessourceMultiple(uint32_t ACours, TypeGenreRessource AGenre,
                                    TypeDomaine ADomaine) const;
    bool ProfesseurAvecAlternancePropre(uint32_t ACours, TypeDomaine ADomaine) const;
    bool ProfesseurAvecPonderationPropre(uint32_t ACours, TypeDomaine ADomaine) const;

    // Ident and SalleReaffectable are not compared.
    static TypeChampsRelationCoursRessource ChampsModifies(const TypeRelationCoursRessource &A,
                                                           const TypeRelationCoursRessource &B);

    // The rows of one resource in the resource index's order (course, then article number),
    // read in place without building the number list: AVisite(number, row), which may return
    // nothing (walk to the end) or whether to go on.
    template <class F>
    void PourRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                  F &&AVisite) const {
        const TypeRelationCoursRessource cle = Cle(0, AGenre, ARessource);
        TParcoursIndex p;
        p.InitSurCle(*FIndexRessource, &cle, 2);
        while (p.Suivant()) {
            const TypeRelationCoursRessource &r = *Get(p.Numero);
            if (r.GenreRessource != AGenre || r.NumeroRessource != ARessource) return;
            if (!Visiter(AVisite, p.Numero, r)) return;
        }
    }

    // The rows of one course meeting the domain, genre by genre then by resource, read in
    // place: RelationsDuCoursSurDomaine without its array. AVisite as above.
    template <class F>
    void PourRelationsDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine, F &&AVisite) const {
        PourRelationsDuCours(1, ACours, {}, 0,
                             [&](uint32_t ANumero, const TypeRelationCoursRessource &ARelation) {
                                 if (ARelation.DomaineRelation.EstDisjoint(ADomaine)) return true;
                                 return Visiter(AVisite, ANumero, ARelation);
                             });
    }

private:
    // A key record of the two resource indexes; the fields a lookup does not compare stay 0.
    static TypeRelationCoursRessource Cle(uint32_t ACours, TypeGenreRessource AGenre,
                                          uint32_t ARessource);
    template <class F>
    static bool Visiter(F &AVisite, uint32_t ANumero, const TypeRelationCoursRessource &ARelation) {
        if constexpr (std::is_void_v<std::invoke_result_t<F &, uint32_t,
                                                          const TypeRelationCoursRessource &>>) {
            AVisite(ANumero, ARelation);
            return true;
        } else {
            return AVisite(ANumero, ARelation);
        }
    }

    // The rows of index 2 (course, genre, resource) matching the first ANombre fields of
    // the key; AVisite as for PourRelationsDeRessource.
    template <class F>
    void PourRelationsDuCours(int32_t ANombre, uint32_t ACours, TypeGenreRessource AGenre,
                              uint32_t ARessource, F &&AVisite) const {
        const TypeRelationCoursRessource cle = Cle(ACours, AGenre, ARessource);
        TParcoursIndex p;
        p.InitSurCle(*FIndexCours, &cle, ANombre);
        while (p.Suivant()) {
            const TypeRelationCoursRessource &r = *Get(p.Numero);
            if (r.NumeroCours != ACours || (ANombre >= 2 && r.GenreRessource != AGenre) ||
                (ANombre >= 3 && r.NumeroRessource != ARessource))
                return;
            if (!Visiter(AVisite, p.Numero, r)) return;
        }
    }
    // Each course of the resource's relations meeting the domain, once, when its status and
    // relationship pass: AFaire(course).
    template <class F>
    void PourCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                              TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                              TypeParentesCours AParentesExclues, bool AIgnorerDomaine,
                              F &&AFaire) const;
    template <class F>
    void PourRelationsDuCoursAvecOptions(uint32_t ACours, TypeDomaine ADomaine,
                                         bool AIgnorerDomaine, bool AAvecDomaineVide,
                                         F &&AVisite) const;
};
