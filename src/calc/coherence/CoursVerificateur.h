#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/SemaineFrequence.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

struct TypeCours;
struct TypeRelationCoursRessource;
class TVListeCoursMatiereMemePere;
class TVCoursMatiere;

// One course of a resource as the analyser counts it, filed in the resource's course pool.
class TVCours : public TVElementDeRessourceXi {
public:
    TVCours(TVRessource *ARessource, const TypeCours &ACours,
            const TypeRelationCoursRessource &ARelation);

    // Weekly 4, week A 3, week B 2, either fortnight 1, greater first; then the charge (with
    // weights under eTriCoursPoids) and the charge the other way, greater first.
    int32_t Compare(TVListe *AListe, TVElementDe *AElementDe, TypeVTris ATypeTris,
                    void *AParamObject) override;
    // The children of the same parent; only subject courses belong to such a group.
    virtual TVListeCoursMatiereMemePere *Fratrie(bool AbAvecListePoids);
    // This course as a subject course, or null: asked of every course at every packing,
    // where a failing dynamic_cast walks the whole hierarchy.
    virtual const TVCoursMatiere *CommeCoursMatiere() const { return nullptr; }

    // Read at every sort and charge count: kept from the construction, which alone sets the
    // week fields.
    TypeGenrePeriode Frequence() const { return FFrequence; }
    static uint32_t RangFrequence(TypeGenrePeriode AFrequence);
    bool EstCoursDeQuinzaine() const { return FPeriode != TypeGenrePeriode::SemaineAB; }
    bool EstCoursDeQuinzaineSemaineA() const;
    bool EstCoursDeQuinzaineSemaineAOuB() const;
    uint32_t Charge(bool AbAvecPoids) const {
        return AbAvecPoids ? FDuree * uint32_t(FPoidsPedagogique) : FDuree;
    }

    uint32_t FDuree;
    TypeGenrePeriode FPeriode;
    TypeChoixSemaine FChoixSemaine;
    int32_t FPoidsPedagogique;
    TypeDomaine FDomaineRelation;
    uint32_t FNumeroXiClique;

private:
    TypeGenrePeriode CalculerFrequence() const;
    TypeGenrePeriode FFrequence = TypeGenrePeriode::SemaineAB;
};

class TVCoursAvecProfsEquipe : public TVCours {
public:
    TVCoursAvecProfsEquipe(TVRessource *ARessource, const TypeCours &ACours,
                           const TypeRelationCoursRessource &ARelation);
    // 1-based walk; an index below 1 restarts at 1.
    bool GetNextProfesseur(int32_t &AIndProf, uint32_t &ANumeroXiProf) const;

    TypeEnsembleCardinal FTabNumeroProfs;
};

class TVCoursAvecClassesService : public TVCours {
public:
    TVCoursAvecClassesService(TVRessource *ARessource, const TypeCours &ACours,
                              const TypeRelationCoursRessource &ARelation);
    bool GetNextClasse(int32_t &AIndClasse, uint32_t &ANumeroXiClasse) const;
    bool IsCoursDe(uint32_t ANumeroXiClasse) const {
        return FTabNumeroClasses.Contains(ANumeroXiClasse);
    }

    TypeEnsembleCardinal FTabNumeroClasses;
};

// A course of a class under subject check, with its teachers and constrained subjects.
class TVCoursMatiere : public TVCours {
public:
    TVCoursMatiere(TVRessource *ARessource, const TypeCours &ACours,
                   const TypeRelationCoursRessource &ARelation,
                   const TypeEnsembleCardinal &ATabNumeroMatieres,
                   const TypeEnsembleCardinal &ATabNumeroProfs);

    // The children of this course's father among the courses its class packs now.
    TVListeCoursMatiereMemePere *Fratrie(bool AbAvecListePoids) override;
    const TVCoursMatiere *CommeCoursMatiere() const override { return this; }

    bool EstCoursDeProfesseurs(const TypeEnsembleCardinal &ATabNumeroProfsCur) const {
        return FTabNumeroProfs.Intersects(ATabNumeroProfsCur);
    }
    bool EstCoursDeMatieres(const TypeEnsembleCardinal &ATabNumeroMatieresCur) const {
        return FTabNumeroMatieres.Intersects(ATabNumeroMatieresCur);
    }
    bool EstCoursDeMatieres(uint32_t ANumeroXi) const {
        return FTabNumeroMatieres.Contains(ANumeroXi);
    }
    bool EstCoursDeMatieres(uint32_t ANumeroXi,
                            const TypeEnsembleCardinal &ATabNumeroProfsCur) const;
    bool
    EstCoursDunCoupleProfesseurMatiere(const TypeEnsembleCardinal &ATabNumeroProfsCur,
                                       const TypeEnsembleCardinal &ATabNumeroMatieresCur) const;
    bool EstCoursSansProfesseur() const { return FTabNumeroProfs.Count() == 0; }
    void AjouteAuxProfesseurs(TypeEnsembleCardinal &ATabNumeroProfsCur,
                              const TypeEnsembleCardinal &ATabNumeroMatieresCur) const;
    void AjouteAuxMatieres(TypeEnsembleCardinal &ATabNumeroMatieresCur,
                           const TypeEnsembleCardinal &ATabNumeroProfsCur) const;
    bool GetNextMatiere(int32_t &AInd, uint32_t &ANumeroXi) const;
    bool GetNextProfesseur(int32_t &AInd, uint32_t &ANumeroXi) const;
    // Kept only for a course of at least two teachers and two subjects.
    bool AvecCarteProfMatieres() const { return FAvecCartes; }

    uint32_t FNumeroXiPere = 0;
    uint32_t FDureePere = SansLimite;
    TypeEnsembleCardinal FTabNumeroProfs;
    TypeEnsembleCardinal FTabNumeroMatieres;
    // Teacher to the subjects it teaches in the course, and back; 0 stands for none.
    bool FAvecCartes = false;
    std::map<uint32_t, TypeEnsembleCardinal> FAssocProfMatieres;
    std::map<uint32_t, TypeEnsembleCardinal> FAssocMatiereProfs;
    bool FbAvecContrainteDeuxJours = false;
    uint32_t FNbreCoursMemesContraintesPourTri = 0;

private:
    static TypeEnsembleCardinal Associes(const std::map<uint32_t, TypeEnsembleCardinal> &AAssoc,
                                         uint32_t ACle);
};

// A class-subject constraint as the analyser holds it, in the driver's constraint pool.
class TVContrainteMatiere : public TVElementDeVerificateurXi {
public:
    TVContrainteMatiere(TVerificateur *AVerificateur, uint32_t ANumeroXi,
                        const TypeContrainteMatiereClasse &AContrainte);
    bool MemeMatiere() const { return FNumeroXiMatiere[0] == FNumeroXiMatiere[1]; }
    bool EstContrainteDeuxJours() const { return FIncompatibilite == DeuxJours; }
    uint32_t GetNumeroXiMatiere(int32_t AIndice) const { return FNumeroXiMatiere[AIndice & 1]; }
    uint32_t GetNumeroXiAutreMatiere(bool AbPremiere) const {
        return FNumeroXiMatiere[AbPremiere ? 0 : 1];
    }

    std::array<uint32_t, 2> FNumeroXiMatiere;
    TypeIncompatibiliteMatiereClasse FIncompatibilite;
    uint32_t FMaxHeures;
};

// The children of one parent course, to place and placed, by frequency; owns none of them.
using TypeAssocNumeroPereListeCoursFils =
    std::unordered_map<uint32_t, std::unique_ptr<TVListeCoursMatiereMemePere>>;
// The zonal unit's placed courses, by course number.
using TypeAssocNumeroCoursPlaces = std::unordered_map<uint32_t, TVCours *>;

class TVListeCoursMatiereMemePere : public TVListe {
public:
    TVListeCoursMatiereMemePere(TypeAssocNumeroPereListeCoursFils &AAssocNumeroPereListeCoursFils,
                                uint32_t ANumeroXiPere, uint32_t ADureePere);

    // A weekly child counts in the weekly, week A and week B lists.
    void Add(TVCoursMatiere *ATCoursMatiere);
    void InitialisationPourPZS(const TypeAssocNumeroCoursPlaces *AAssocNumeroCoursPlaces);
    void CoursAPlacerPlaces(TypeGenrePeriode AFrequence, TVCours *ATCours);

    TVListe *CoursAPlacer(TypeGenrePeriode AFrequence) const {
        return FTabListeCoursAPlacerFrequence[size_t(AFrequence)].get();
    }
    TVListe *CoursPlaces(TypeGenrePeriode AFrequence) const {
        return FTabListeCoursPlacesFrequence[size_t(AFrequence)].get();
    }
    int32_t NombreCoursAPlacer(TypeGenrePeriode AFrequence) const;
    // The to-place children not yet placed; without weights never above the parent's
    // duration.
    uint32_t Charge(TypeGenrePeriode AFrequence, bool AbAvecPoids) const;
    uint32_t ChargePlaces(TypeGenrePeriode AFrequence, bool AbAvecPoids) const;
    bool CoursAPlacerSemaine(TypeGenrePeriode AFrequence, bool AbAvecQ) const;
    bool CoursAPlacerAussiAutreSemaine(TypeGenrePeriode AFrequence, bool AbAvecQ) const;

    // Each child of each list into the group of its parent; groups of one child removed.
    static void RemplirMapDesCoursFils(std::array<TypeAssocNumeroPereListeCoursFils, 2> &ATabAssoc,
                                       const std::array<TVListe *, 2> &ATabListeCoursAPlacer);

    uint32_t DureePere() const { return FDureePere; }

private:
    bool EstPlace(const TVCours *ATCours) const;
    uint32_t MinimizeParDureePere(uint32_t ACharge, bool AbAvecPoids) const {
        return AbAvecPoids || ACharge <= FDureePere ? ACharge : FDureePere;
    }

    std::array<std::unique_ptr<TVListe>, 4> FTabListeCoursAPlacerFrequence;
    std::array<std::unique_ptr<TVListe>, 4> FTabListeCoursPlacesFrequence;
    const TypeAssocNumeroCoursPlaces *FAssocNumeroCoursPlaces = nullptr;
    uint32_t FDureePere;
};
