#pragma once

#include "calc/conteneurs/Ensemble256.h"
#include "core/conteneurs/Domaine.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <vector>

class TBaseViVur;
class TCachePoidsCours;
struct TypeCours;

// What stands at one offset of the evaluated course: the cycles where something of it stands,
// per cycle the occurrences of the examined resource needed and the course there (0: none;
// CoursMultiples: several courses).
struct TypeMasqueALaPlace {
    TypeDomaine DomaineALaPlace;
    TypeIntegerParCycle NombreNecessairesALaPlace{};
    TypeCardinalParCycle NumeroCoursALaPlace{};
};

// For every offset of a course and every cycle, which course stands there (a father's
// children stand on their own weeks), how many occurrences of a resource are needed, and
// the pedagogical weight it brings. Built once per evaluated course. The Avant resource (0:
// none) keeps the relations it takes part in, the Apres resource (0: none) those related
// to it; both are the constraints' choice.
class TMasqueCours {
public:
    static constexpr uint32_t CoursMultiples = 2147483647;

    // The course must exist (EExceptionArticleInexistant otherwise). With AUnePlace the mask
    // has one offset whatever the course's length.
    TMasqueCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                 uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                 TypeGenreRessource AGenreAvant, TypeGenreRessource AGenreApres, bool AUnePlace,
                 TypeDomaine ADomaine);

    uint32_t Duree() const { return FDuree; }
    TypeDomaine Domaine() const { return FDomaine; }
    TypeDomaine GetDomaine(uint32_t ADecalage) const { return FTable[ADecalage].DomaineALaPlace; }
    int32_t GetNombreNecessairesParCycle(uint32_t ACycle, uint32_t ADecalage) const {
        return FTable[ADecalage].NombreNecessairesALaPlace[ACycle - 1];
    }
    uint32_t GetNumeroCoursCycle(uint32_t ACycle, uint32_t ADecalage) const {
        return FTable[ADecalage].NumeroCoursALaPlace[ACycle - 1];
    }
    bool EstVide() const;
    // The offsets k at which something stands on the cycle, as bits k + ADecalage (those past
    // 255 dropped).
    void MasqueCycle(TypeEnsemble256 &AMasque, uint32_t ACycle, uint32_t ADecalage) const;
    TypeEnsemble256 MasqueCycle(uint32_t ACycle) const {
        TypeEnsemble256 r;
        MasqueCycle(r, ACycle, 0);
        return r;
    }

    int32_t PoidsCycle(uint32_t ACycle) const { return FPoidsCycles[ACycle - 1]; }
    uint32_t DureeCycle(uint32_t ACycle) const { return FDureesCycles[ACycle - 1]; }
    uint32_t PlaceDebut(uint32_t ACycle) const { return FPlacesDebut[ACycle - 1]; }
    uint32_t PlaceFin(uint32_t ACycle) const { return FPlacesFin[ACycle - 1]; }
    bool EstCoursPere() const { return FCoursPere; }
    bool EstCoursPereEnHebdo() const { return FCoursPereEnHebdo; }

    // The building steps.
    void Ajouter(TypeDomaine ADomaine, uint32_t ADecalage, uint32_t ACours, int32_t APoids);
    void RemplirMasqueCours(uint32_t ACours);
    void RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                    TypeDomaine ADomaine);

private:
    // The building steps on a record already read (each course is read once per mask).
    void RemplirCours(uint32_t ACours, const TypeCours &ARecord);
    void RemplirPourRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                              const TypeCours &ARecord, TypeDomaine ADomaine);
    bool RelieeARessourceApres(TypeGenreRessource AGenre, uint32_t ANumero) const;
    bool LieeARessourceAvant(TypeGenreRessource AGenre, uint32_t ANumero) const;
    TypeDomaine DomaineDuGenrePeriode(const TypeCours &ACours) const;

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    uint32_t FNumeroCours;
    uint32_t FNoRessourceAvant;
    uint32_t FNoRessourceApres;
    uint32_t FDuree;
    TypeGenreRessource FGenreRessourceAvant;
    TypeGenreRessource FGenreRessourceApres;
    TypeDomaine FDomaine;
    std::vector<TypeMasqueALaPlace> FTable;
    TypeIntegerParCycle FPoidsCycles{};
    TypeCardinalParCycle FDureesCycles{};
    TypeCardinalParCycle FPlacesDebut{};
    TypeCardinalParCycle FPlacesFin{};
    bool FCoursPere = false;
    bool FCoursPereEnHebdo = false;
    // Year frequencies: all, A, B.
    TypeDomaine FFrequences[3];
    TCachePoidsCours *FCachePoids;
};
