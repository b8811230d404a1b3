#pragma once

#include "calc/contrats/AgencementsFilsVolatiles.h"

#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>
#include <memory>

class TServicePlacementCoursDirect;
class TValeursPlacesAssouplies;

// The engine's own option word; the service entries translate the public sets into it and
// the engine adds flags for its recursive calls.
enum TypeOptionPoseCours : uint8_t {
    opReorganiserFilsVolatiles,
    opPoseFilsDuPere,
    opRespecterPropFixe,
    opAlternanceAutoFils,
    opAlternanceAutoCours,
    opConserverTousAmenagements,
    opConserverAnnulations,
    opConserverMemos,
    opConserverSubstituts,
    opEtudeAnnulationsGrossiere,
    opFairePlaceVerrouilles,
    opFairePlaceHistoriques,
    opRetraitAvantRepose
};
using TypeOptionsPoseCours =
    TEnsembleDe<TypeOptionPoseCours, opReorganiserFilsVolatiles, opRetraitAvantRepose>;

// Poses or unposes one course, inside the caller's transaction (it opens none): splits it
// when only part of its weeks move, records its history, makes room by moving the courses
// in the way, writes the course and its children, and keeps the occupation cache, the
// violations, the arrangements and the labels in step. Refusals travel in the result; the
// counting locks it takes are given back on every way out. One engine per service call.
class TMoteurPlacementCours {
public:
    TMoteurPlacementCours(TServicePlacementCoursDirect &AService, const TypeDateEffet &ADateEffet);
    ~TMoteurPlacementCours();
    TMoteurPlacementCours(const TMoteurPlacementCours &) = delete;
    TMoteurPlacementCours &operator=(const TMoteurPlacementCours &) = delete;

    TypeResultatPlacement PreparerPlacement(uint32_t ACours, uint32_t APlace,
                                            TypeGenrePeriode APeriode, TypeDomaine ADomaine,
                                            uint32_t ADuree, TypeDomaine ADomaineProtege,
                                            const TypeOptionsPlacementCours &AOptions);
    TypeResultatPlacement PreparerPoseFils(uint32_t AFils, uint32_t APlaceRelative,
                                           TypeGenrePeriode APeriode, uint32_t ADuree,
                                           TypeDomaine ADomaine, TypeDomaine ADomaineProtege,
                                           const TypeOptionsPlacementCours &AOptions);
    TypeRefus PreparerDepose(uint32_t ACours, TypeDomaine ADomaine, TypeDomaine ADomaineProtege,
                             bool AExtraire, bool AConserverAmenagements,
                             bool AConserverAnnulations, bool AConserverMemos,
                             bool AConserverSubstituts);

    // The greatest relative end over the course's children, at least 1.
    uint32_t DureeMinimalePere(uint32_t ACours) const;
    // The course, refused (EReferenceInvalide "accès cours") when missing, or when a child
    // whose father is missing, itself, or not a father: the walks through children would
    // never end on such a base.
    TypeCours LireCoursSain(uint32_t ACours) const;

private:
    struct TPose {
        uint32_t Cours;
        TypeEtatCours Etat;
        bool Extraire;
        uint32_t Place;
        TypeGenrePeriode Periode;
        TypeDomaine Domaine;
        uint32_t Duree;
        TypeDomaine Proteges;
        TypeOptionsPoseCours Options;
        uint32_t PlaceReference;
    };
    void PoserCours(TPose APose, TypeResultatPlacement &AResultat);
    void EcrirePose(TPose APose, TypeResultatPlacement &AResultat);
    bool FairePlaceCoursCourant(const TypeCours &ACours, const TPose &APose,
                                TypeResultatPlacement &AResultat);
    void VirerCoursGenant(uint32_t AGenant, uint32_t ACours, TypeDomaine ADomaine,
                          bool AVerrouilles, bool AAutomatique);
    void DeposerCoursGenant(uint32_t ACours, TypeDomaine ADomaine, bool AVerrouilles,
                            bool AAutomatique);
    TCardinalDynArray FilsDe(uint32_t APere) const;
    TypeDomaine DomaineDeFrequence(TypeGenrePeriode APeriode) const;
    // The father's volatile children arranged for a pose at APlace: from the dispositions
    // already computed for it, else computed now and kept.
    void ArrangerFilsVolatiles(uint32_t APere, TypeGenrePeriode APeriode, uint32_t APlace,
                               TypeDomaine ADomaine, bool AAutomatique);
    void DisposerLesFilsDeLaMeilleureFacon(TypeGenrePeriode APeriode, uint32_t APlace);

    TServicePlacementCoursDirect &FService;
    TypeDateEffet FDateEffet;
    uint32_t FPlacesParCycle;
    // Shared by every course one call poses, so that a father's arrangement is computed once.
    TypeMeilleureDispositionsFilsVolatiles FDispositions;
    // The relaxed slot values the violation updates read, made on the first update of the
    // call when the base manages violations.
    std::unique_ptr<TValeursPlacesAssouplies> FValeursAssouplies;
};

// "place/période" of each child, in the arrangement's order, joined by blanks.
QString TexteAgencement(const TypeAgencementPere &AAgencement);
