#pragma once

#include "calc/noyau/CoursGenants.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/Diagnostic.h"

#include <cstdint>

class TContexteContraintes;
class TCumulParPlace;
class TMasqueCours;
class TViolable;

// Whether a diagnosis is the course's own or one of its resources'.
enum TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };

// What a range walk hands to the action it calls at each start place. The courses and parts
// in the way are the caller's, pointed to rather than copied: the walks call an action per
// place, and a copy per call cost more than the decrement itself.
struct TypeArgsEtendus {
    int32_t Valeur = 0;
    TCumulParPlace *Cumul = nullptr;
    // The subjects reported with the diagnosis.
    uint32_t Mat1 = 0;
    uint32_t Mat2 = 0;
    // Nil: none.
    const TGenants *Genants = nullptr;
    const TCardinalDynArray *PartiesLieesGenantes = nullptr;

    // The empty values shared by every caller that has none.
    static const TGenants &GenantsVides() {
        static const TGenants vides;
        return vides;
    }
    static const TCardinalDynArray &PartiesVides();
    const TGenants &GenantsOuVides() const { return Genants ? *Genants : GenantsVides(); }
    const TCardinalDynArray &PartiesOuVides() const {
        return PartiesLieesGenantes ? *PartiesLieesGenantes : PartiesVides();
    }
};

namespace DetailArgsEtendus {
// At namespace scope and constant-initialised: a local static with a destructor would be
// tested for its first use at every call that takes the default argument.
inline constinit const TCardinalDynArray PartiesVides;
} // namespace DetailArgsEtendus

inline const TCardinalDynArray &TypeArgsEtendus::PartiesVides() {
    return DetailArgsEtendus::PartiesVides;
}

// What the counters of a constraint need of the values of the evaluated course: the grid,
// the prohibitions themselves and the places just forbidden since the last notification.
// The counters are bound to one such object at a time; they never own it.
class IValeursAInterdire {
public:
    virtual ~IValeursAInterdire() = default;

    virtual const TypeInfoGrilleCalcul &InfoGrille() const = 0;
    virtual int32_t NombrePlacesValeurs() const = 0;
    // Exclusion tables are ignored while it is on.
    virtual bool AvecSurdiagnostic() const = 0;
    // The cycles forbidden at the place since the last ViderPlacesJusteNotifiees.
    virtual TypeDomaine DomaineJusteImpossible(int32_t APlace) const = 0;
    virtual void ViderPlacesJusteNotifiees() = 0;
    // Whether a diagnostics list receives the prohibitions.
    virtual bool AvecDiagnostics() const = 0;
    virtual const TContexteContraintes *ContexteEvaluation() const = 0;

    virtual bool InterdirePlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                const TGenants &AGenants, uint32_t APourMat1, uint32_t APourMat2,
                                const TCardinalDynArray &APartiesLieesGenantes) = 0;
    virtual TypeDomaine InterdirePlace(TypeDomaine ADomaine, int32_t APlace,
                                       TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                       const TGenants &AGenants, uint32_t APourMat1,
                                       uint32_t APourMat2,
                                       const TCardinalDynArray &APartiesLieesGenantes) = 0;
    virtual bool InterdireSurPlace(uint32_t ACycle, int32_t APlace, uint32_t ADuree,
                                   const TMasqueCours *AMasque, TypeDiagnostic ACauseDiagno,
                                   TypeGenreDiagnostic AGenreDiagno, const TGenants &AGenants) = 0;
    virtual void NotifierPlageBleue(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin,
                                    uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno) = 0;
    // The violable constraint being applied; nil clears it.
    virtual void SetContrainteViolable(TViolable *AViolable) = 0;
};
