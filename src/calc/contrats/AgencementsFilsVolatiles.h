#pragma once

#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <QList>

#include <array>
#include <cstdint>

class TBaseXi;

struct TypeDispositionFils {
    uint32_t Numero = 0; // the child
    uint32_t PlaceRelative = 0;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
};
using TypeAgencementPere = QList<TypeDispositionFils>;

// The best arrangement of a father's volatile children, per place of the father, for week B
// and for every other period; computed once per placement and shared by the courses it poses.
struct TypeMeilleureDispositionsFilsVolatiles {
    std::array<QList<TypeAgencementPere>, 2> DispositionsParPlaceEtSemaine; // [0]: not week B
    uint32_t NumeroPere = 0;

    void Clear() { *this = TypeMeilleureDispositionsFilsVolatiles(); }
    // Empty when nothing was computed for the place.
    TypeAgencementPere GetAgencement(uint32_t APlace, bool ASemaineB) const {
        const auto &l = DispositionsParPlaceEtSemaine[ASemaineB ? 1 : 0];
        return APlace < uint32_t(l.size()) ? l[APlace] : TypeAgencementPere();
    }
};

// What the placement asks of the solver about volatile children: how many arrangements can
// be explored, the best ones for a father, and the writing of one. The solver implements it;
// the placement finds it in the base's extension dictionary (AccesAgencementsFilsVolatiles).
struct IAgencementsFilsVolatiles : IInterface {
    TAV_GUID("{7C4E2A19-5B83-4D06-9E1F-3A6D8B20C5F7}")
    // -1 when the father has more children than the solver's limit or the count goes past
    // its limit on explored arrangements.
    virtual int32_t NbAgencementsPossiblesPourCoursNumero(const TypeDateEffet &ADateEffet,
                                                          uint32_t APere) = 0;
    virtual TypeMeilleureDispositionsFilsVolatiles
    CalculerMeilleuresDispositionsFilsVolatiles(const TypeDateEffet &ADateEffet, uint32_t APere,
                                                TypeDomaine ADomaine, bool AAutomatique) = 0;
    // Gives each listed child its relative place and period.
    virtual void AppliquerAgencementPere(const TypeDateEffet &ADateEffet, uint32_t APere,
                                         const TypeAgencementPere &AAgencement) = 0;

protected:
    ~IAgencementsFilsVolatiles() = default;
};

// Raises EProxyNonRecense_GraveNePasIgnorer without one.
TPtr<IAgencementsFilsVolatiles> AccesAgencementsFilsVolatiles(const TBaseXi &ABase);
