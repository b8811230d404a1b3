#pragma once

#include "calc/noyau/CumulParPlace.h"
#include "calc/noyau/JeuDeContraintes.h"
#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class TCacheCliquesClasses;
class TContexteContraintesCours;
class TDiagnostics;
class TEvaluationRessource;
class TMasqueCours;
class TOptimisationsCoursPeres;
class TProfilCalcul;
class TSuiviEcrituresBase;
class TTableauIndices;
class TValeursPlaces;
struct TypeCours;
struct TypeRelationCoursRessource;

enum TypeModeEvaluationCours : uint8_t {
    meEvaluerCoursMeilleurePlace,
    meEvaluerCoursPlacesPossibles,
    meEvaluerCoursSolutionEchec,
    meEvaluerCoursRessourcePossible,
    meEvaluerCoursPermutations,
    meEvaluerCoursPlaceUniqueSansGenants,
    meEvaluerCoursPlaceUniqueAvecGenants,
    meEvaluerSubstitutPlacesPossibles
};

// The diagnostics switched off for a child whose father is not placed: what only makes sense
// once the father has a place.
const TypeDiagnostics &DiagnosticsInactifsFilsDePereNonPlace();

// The constraints of a course, applied for one course and a domain of weeks at every place of
// the cycle: the initialisation and course levels once, then for each resource of the course
// the resource level and, over the related courses of that resource (its cousins), the cousin
// level; a room also runs the resource-group level for each other room of its group.
// One application at a time per set.
class TJeuDeContraintesCours : public TJeuDeContraintes {
public:
    using TFuncDeterminerCliques = std::function<TypeCliquesJour()>;
    using TFuncCoursEstPermutable = std::function<bool(uint32_t ACours)>;

    // The context must be a course context. AOptimPere may be nil.
    TJeuDeContraintesCours(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                           std::unique_ptr<TContexteContraintesCours> AContexteCours,
                           const TypeDiagnostics &ADiagnosticsAEliminer);
    ~TJeuDeContraintesCours() override;

    TContexteContraintesCours *ContexteCours() const;
    TBaseViVur &Base() const { return FBaseViVur; }
    bool PourSubstitut() const;
    TOptimisationsCoursPeres *OptimPere() const { return FOptimPere; }
    // Without father optimisation: whether the course is a father.
    bool EstCoursPereHeterogene(uint32_t ANumeroCours) const;
    // Whether the father course was not yet met by the subject incompatibilities of this
    // best-place search; it is from now on.
    bool MarquerCoursIncompatibleTraite(uint32_t ACours) {
        return FCoursIncompatiblesDejaTraites.insert(ACours).second;
    }

    void InitialiserProfils() override;
    void TracerProfils() override;
    // The cliques of a class or class part on a day (-1: every day).
    virtual TFuncDeterminerCliques GetFuncDeterminerCliques(TypeGenreRessource AGenre,
                                                            uint32_t ANumero, int32_t AJour,
                                                            const TCardinalDynArray &ACousins) = 0;

    // Applies every constraint to the course over ADomaineApplication into AValeursPlaces.
    // A missing course raises the course table's error after the context is cleaned up.
    void AppliquerContraintesCoursNumero(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
        TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
        TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
        TValeursPlaces &AValeursPlaces, TypeModeAuto AModeAutomatique);
    // ACousinAIgnorer 0: none.
    void AppliquerContraintesCoursNumero(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
        TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
        TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
        TValeursPlaces &AValeursPlaces, uint32_t ACousinAIgnorer, TypeDomaine ADomAnnulationCousin,
        TypeModeAuto AModeAutomatique,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    void AppliquerContraintesCoursNumero(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
        TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
        TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
        TValeursPlaces &AValeursPlaces, const TCardinalDynArray &ACousinsAIgnorer,
        TypeDomaine ADomAnnulationCousin, TypeModeAuto AModeAutomatique,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    // In permutation mode, ACoursEstPermutable telling which courses may swap.
    void AppliquerContraintesCoursPermutables(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
        TDiagnostics *AAvecDiagnostic, const TypeDiagnostics &ADiagnosticsInactifs,
        TValeursPlaces &AValeursPlaces, TFuncCoursEstPermutable ACoursEstPermutable);
    // The course evaluated at one place only (with the courses in the way when asked), its
    // refusals into ADiagnostics; ADiagnosticsNonAppliques are left out.
    void DiagnosticCoursAPlaceUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                     TypeDomaine ADomaine, uint32_t APlace,
                                     TValeursPlaces &AValeursPlaces,
                                     const TypeDiagnostics &ADiagnosticsNonAppliques,
                                     TDiagnostics *ADiagnostics, bool AAvecGenants);

    // The places of the course evaluated as a simple course of ADuree (0: its own) over
    // ADomaineDiagnostic ∩ its potential weeks, over-diagnosed. APlaceUnique, a place of the
    // cycle, restricts the evaluation to it unless the course lasts at least twice ADuree.
    // ACousinsAIgnorer (nil: none) stays the caller's.
    void RemplirDiagnosticPlacesCoursNumero(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineDiagnostic,
        TValeursPlaces &AValeursPlaces, uint32_t ADuree, const TCardinalDynArray *ACousinsAIgnorer,
        TypeDomaine ADomaineCousinAIgnorer, uint32_t APlaceUnique,
        const TypeDiagnostics &ADiagnosticsInactifs, TDiagnostics *AAvecDiagnostic,
        TDiagnostics *AAvecDiagAssoupli,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    // The places the course would keep with the resource added (in place of the resource
    // ANumeroRessourceRemplacee of its kind, 0: none): the initialisation level, then the
    // resource constraints of the resource and of those sharing its pupils, over ADomaine.
    void ChercherPlacesPossiblesPourCoursAvecAjoutRessourceDuGenre(
        uint32_t ANumeroCours, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
        TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
        TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
        TDiagnostics *AAvecDiagnostic, TDiagnostics *AAvecDiagAssoupli);

    // The sites of AListeSites the course could not be given over ADomaine ∩ its potential
    // weeks: with AAvecRaisonStructurelle those outside the sites its rooms (or, for a room
    // selection, its own site) impose; then, for a placed course and not a room selection,
    // each other candidate tried at its place against the site rules of its resources.
    TypeEnsembleCardinal SitesImpossiblesPourCoursNumero(uint32_t ANoCours, const TypeCours &ACours,
                                                         const TCardinalDynArray &AListeSites,
                                                         bool AAvecRaisonStructurelle,
                                                         bool APourSelectionSalle,
                                                         TypeDomaine ADomaine);

    // The weeks of ADomaine the cousin is not held (substitute set), with the holidays at its
    // place while the cache of the application is on.
    TypeDomaine DomaineCousinNonAssure(const TypeCours &ACousin, TypeDomaine ADomaine);
    // The cousins of the resource over ADomaine, as course-resource relation numbers.
    TCardinalDynArray ChercherCousins(TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeDomaine ADomaine);
    // The rows of one cousin as ChercherCousins read them.
    struct TypeLigneCousin {
        const TypeRelationCoursRessource *Relation;
        const TypeCours *Cousin;
    };
    // The rows of ACousins, one per entry, when it is the list ChercherCousins gave last and
    // no row was written since; nil otherwise. The cousin constraints read each cousin's
    // rows again at every resource: these were read a moment before.
    const TypeLigneCousin *LignesCousins(const TCardinalDynArray &ACousins) const;
    bool CoursCousinAIgnorer(const TypeCours &ACousin, TypeDomaine ADomaine) const;
    // Whether ACours counts for the resource over ADomaine in the cumulations, ACalculer
    // asked once while no row but a course's place or state is written (the answer reads the
    // resources and relations of the course, the date and the clique mode, which is in the
    // key): every cumulation of the set asks it of every cousin at every application, and each
    // answer costs index searches. Outside an application ACalculer answers each time.
    template <class F>
    bool CoursConcerneRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                TypeDomaine ADomaine, F ACalculer) {
        if (!FEnApplication) return ACalculer();
        const TCleCoursConcerne cle = CleCoursConcerne(AGenre, ARessource, ACours, ADomaine);
        const auto ou = FCoursConcernes.find(cle);
        if (ou != FCoursConcernes.end()) return ou->second;
        const bool r = ACalculer();
        FCoursConcernes.emplace(cle, r);
        return r;
    }
    bool CousinAIgnorer(const TypeCours &ACousin, TypeDomaine ADomaine) const;
    // The subjects the course has for the resource over ADomaine, without the course's own
    // value (the course-resource query's answer), kept while no row but a course's place or
    // state is written: the subject rules ask it of every cousin at every application.
    const std::vector<uint32_t> &MatieresDeRessourceDansCours(uint32_t ACours,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t ANumero,
                                                              TypeDomaine ADomaine);
    int32_t NbOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeDomaine ADomaine) const;

    // A resource of a course, in the order of its relations, with its weeks in a domain.
    struct TypeRessourceDuCours {
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeDomaine Domaine;
    };
    // The resources of ACours over ADomaine, kept while no row but a course's place or state is
    // written, like the reads below: every application asks them again of the same course.
    const std::vector<TypeRessourceDuCours> &RessourcesDuCours(uint32_t ACours,
                                                               TypeDomaine ADomaine);
    // The number of relations of ACours with the resource over ADomaine.
    int32_t NombreRelationsDuCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                              uint32_t ANumero, TypeDomaine ADomaine) const;
    // The subjects of the relations of ACours over ADomaine that carry one of their own (not
    // the empty subject), in relation order.
    const std::vector<uint32_t> &MatieresDesRelationsDuCours(uint32_t ACours,
                                                             TypeDomaine ADomaine) const;

    TEvaluationRessource *EvaluationRessource() const { return FEvaluationRessource; }
    const TFuncCoursEstPermutable &CoursEstPermutable() const { return FCoursEstPermutable; }
    TypeModeAuto EnModeAutomatique() const { return FEnModeAutomatique; }
    TValeursPlaces *ValeursPlacesPourParcours() const { return FValeursPlacesPourParcours; }

    // Every application of a set, a statistic.
    static inline uint64_t NombreApplications = 0;

protected:
    // The context emptied and the pooled objects given back when it goes, whatever raised.
    struct TNettoyageContexte {
        TJeuDeContraintesCours &J;
        explicit TNettoyageContexte(TJeuDeContraintesCours &AJeu);
        ~TNettoyageContexte();
    };
    // The context of the course's evaluation: the date, the course, the cousins to ignore
    // (held by ACousinsGardes) and the precomputed room counts; the course's row.
    const TypeCours &OuvrirContexteCours(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
        const TCardinalDynArray &ACousinsAIgnorer, TypeDomaine ADomaineCousinAIgnorer,
        const TAssociationCardinalCardinal *ANbOccurrencesSallesNecessairesPrecalculees,
        TPtr<TTableauIndices> &ACousinsGardes);
    void PreparerContexte(TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
                          TDiagnostics *AAvecDiagAssoupli,
                          const TypeDiagnostics &ADiagnosticsInactifs);
    void LibererContexte();
    void AppliquerContraintes(TypeDomaine ADomaine, TValeursPlaces &AValeursPlaces);
    void AppliquerContraintesRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                       TypeDomaine ADomaineCours, TypeDomaine ADomaineRessource);
    void AppliquerContraintesRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeDomaine ADomaineCours,
                                             TypeDomaine ADomaineRessource);
    void FiltrerCousins(const TCardinalDynArray &ACousins, TypeDomaine ADomaine);
    void CalculerNbOccurrences(TypeDomaine ADomaine);
    void DefinirCliques(TypeGenreRessource AGenre, uint32_t ANumero,
                        const TCardinalDynArray &ACousins);
    void ActiverCacheNonAssures(TypeDomaine ADomaine);
    void DesactiverCacheNonAssures();

    TValeursPlaces *FValeursPlacesPourParcours = nullptr;
    bool FPourCachePourParcours = false;
    // The answers of CoursConcerneRessource.
    struct TCleCoursConcerne {
        TypeDateEffet Date;
        uint64_t Ressource;
        uint32_t Cours;
        uint32_t Strategie;
        uint64_t Domaine;
        bool operator==(const TCleCoursConcerne &A) const;
    };
    struct THacheCoursConcerne {
        size_t operator()(const TCleCoursConcerne &A) const noexcept {
            return size_t((A.Ressource * 0x9E3779B97F4A7C15ull) ^
                          (A.Cours * 0xC2B2AE3D27D4EB4Full) ^ A.Domaine ^ A.Strategie);
        }
    };
    // The key of the answer, the kept answers dropped first when a row has changed since.
    TCleCoursConcerne CleCoursConcerne(TypeGenreRessource AGenre, uint32_t ARessource,
                                       uint32_t ACours, TypeDomaine ADomaine);
    // Empties what depends on the rows when they changed since it was kept.
    void ValiderGardes();
    std::unordered_map<TCleCoursConcerne, bool, THacheCoursConcerne> FCoursConcernes;
    bool FEnApplication = false;
    TypeModeAuto FEnModeAutomatique = cModeManuel;
    TOptimisationsCoursPeres *FOptimPere;
    struct TypeCacheJourFerie {
        TypeDomaine Domaine;
        bool EnCache = false;
    };
    TypeDomaine FDomainePourCache;
    std::vector<TypeCacheJourFerie> FCacheJoursFeries;
    std::unique_ptr<TProfilCalcul> FProfilGeneral;
    std::unique_ptr<TProfilCalcul> FProfilEvaluerRessource;
    std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsCours;
    std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsRessource;
    std::unique_ptr<TProfilCalcul> FProfilMasqueCours;
    // Alive only while the best place is sought; made by the best-place evaluation.
    TEvaluationRessource *FEvaluationRessource = nullptr;
    std::set<uint32_t> FCoursIncompatiblesDejaTraites;
    TFuncCoursEstPermutable FCoursEstPermutable;
    // The mask of the resource being evaluated.
    std::shared_ptr<const TMasqueCours> FMasque;

    // Kept from one application to the next while the base's rows stay as they were (the
    // base's write tracker tells): the relations a resource's cousin search starts from, which
    // a course's move does not change, and the masks of the evaluated courses, which any write
    // may change. Each is emptied at its first use after such a write.
    const std::vector<uint32_t> &RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeDomaine ADomaine);
    std::shared_ptr<const TMasqueCours> Masque(uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                                               uint32_t ANoRessourceApres,
                                               TypeGenreRessource AGenreAvant,
                                               TypeGenreRessource AGenreApres, bool AUnePlace,
                                               TypeDomaine ADomaine);
    struct TCleRessource {
        TypeDateEffet Date;
        uint64_t Ressource;
        uint64_t Domaine;
        bool operator==(const TCleRessource &A) const;
    };
    struct THacheRessource {
        size_t operator()(const TCleRessource &A) const noexcept;
    };
    struct TCleMasque {
        TCleRessource Ressource;
        uint64_t Cours;
        uint64_t RessourceAvant;
        bool UnePlace;
        bool operator==(const TCleMasque &) const = default;
    };
    struct THacheMasque {
        size_t operator()(const TCleMasque &A) const noexcept;
    };
    struct TMasqueGarde {
        std::shared_ptr<const TMasqueCours> Masque;
        // The year's frequencies it was built with: a block, not a table, so not tracked.
        std::array<uint64_t, 3> Frequences;
    };
    TSuiviEcrituresBase &FSuivi;
    // The cousins of a resource over a domain that pass every test but those naming the
    // evaluated course, kept while no row is written: the courses of one resource are
    // evaluated one after another between two placements, and each search read the rows of
    // every relation of the resource again.
    struct TCousinGarde {
        uint32_t Relation;
        uint32_t Cours;
        uint32_t Pere;
        bool EstFils;
        TypeDomaine Domaine;
        TypeLigneCousin Lignes;
    };
    const std::vector<TCousinGarde> &CousinsGardes(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   TypeDomaine ADomaine);
    std::unordered_map<TCleRessource, std::vector<TCousinGarde>, THacheRessource> FCousinsGardes;
    uint64_t FGenerationCousinsGardes = 0;
    // What LignesCousins answers: the list's numbers, their rows and the write count then.
    std::vector<uint32_t> FCousinsLus;
    std::vector<TypeLigneCousin> FLignesCousins;
    uint64_t FGenerationLignesCousins = 0;
    std::unordered_map<TCleRessource, std::vector<uint32_t>, THacheRessource> FRelationsGardees;
    uint64_t FGenerationRelations;
    std::unordered_map<TCleMasque, TMasqueGarde, THacheMasque> FMasquesGardes;
    std::unordered_map<TCleMasque, std::vector<uint32_t>, THacheMasque> FMatieresGardees;
    uint64_t FGenerationMasques;
    // By course, resource (0: none) and domain; emptied with the relations.
    struct TCleCoursRessource {
        uint32_t Cours;
        uint64_t Ressource;
        uint64_t Domaine;
        bool operator==(const TCleCoursRessource &) const = default;
    };
    struct THacheCoursRessource {
        size_t operator()(const TCleCoursRessource &A) const noexcept {
            return size_t((A.Ressource * 0x9E3779B97F4A7C15ull) ^
                          (A.Cours * 0xC2B2AE3D27D4EB4Full) ^ A.Domaine);
        }
    };
    std::unordered_map<TCleCoursRessource, std::vector<TypeRessourceDuCours>, THacheCoursRessource>
        FRessourcesDuCoursGardees;
    mutable std::unordered_map<TCleCoursRessource, int32_t, THacheCoursRessource>
        FNombresRelationsGardes;
    mutable std::unordered_map<TCleCoursRessource, std::vector<uint32_t>, THacheCoursRessource>
        FMatieresRelationsGardees;
};

// The set of the annual timetable, with the father-course optimisation and a cache of the
// cliques of class parts for volatile courses.
class TJeuDeContraintesCoursAnnuel : public TJeuDeContraintesCours {
public:
    TJeuDeContraintesCoursAnnuel(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                                 const TypeDiagnostics &ADiagnosticsAEliminer);
    ~TJeuDeContraintesCoursAnnuel() override;

    TFuncDeterminerCliques GetFuncDeterminerCliques(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    int32_t AJour,
                                                    const TCardinalDynArray &ACousins) override;
    void ActiverCacheCliquesCoursVolatil(bool AOnOff);
    bool CacheCliquesCoursVolatilActif() const { return !FCliquesParPartiesCoursVolatil.isEmpty(); }

private:
    // (class part, day) → cliques; a placeholder entry under key 0 while the cache is on.
    QHash<uint64_t, TypeCliquesJour> FCliquesParPartiesCoursVolatil;
};

// The set of the substitutions: the weeks a cousin is not held do not count.
class TJeuDeContraintesSubstitut : public TJeuDeContraintesCours {
public:
    TJeuDeContraintesSubstitut(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                               const TypeDiagnostics &ADiagnosticsAEliminer);
    ~TJeuDeContraintesSubstitut() override;

    TFuncDeterminerCliques GetFuncDeterminerCliques(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    int32_t AJour,
                                                    const TCardinalDynArray &ACousins) override;
    TCacheCliquesClasses &CacheReutilisable() const { return *FCacheReutilisable; }

private:
    std::unique_ptr<TCacheCliquesClasses> FCacheReutilisable;
};
