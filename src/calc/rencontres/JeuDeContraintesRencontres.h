#pragma once

// The constraint set of the parent-teacher meetings: one meeting at a time on the meeting
// grid, a day of 1440 one-minute places in cycle 1. The meeting's own rules (its session, the
// clock hours, the session's unavailabilities), then for its teacher and for each of its
// guardians the person's unavailabilities and the person's other placed meetings of the
// session (the cousins).

#include "calc/noyau/JeuDeContraintes.h"

#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/Diagnostic.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

class TBaseViVur;
class TDiagnostics;
class TValeursPlaces;

// Whether the cousin ACousin of the evaluated meeting ARencontre may be overlapped and, when
// it may, the value added to the overlapping places (AValeur).
using TRappelGene = std::function<bool(uint32_t ACousin, uint32_t ARencontre, int32_t &AValeur)>;

// The meeting grid: one working day of 24 sequences of 60 places, in 45 words of 32 bits.
TypeInfoGrilleCalcul InfoGrilleRencontres();
inline constexpr uint32_t PlacesGrilleRencontres = 1440;

// Meeting values and urgencies add with saturation at plus or minus 2147483647.
inline int32_t SatureRencontre(int64_t AValeur) {
    constexpr int64_t m = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp<int64_t>(AValeur, -m, m));
}

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
public:
    using TJeuDeContraintes::TJeuDeContraintes;

    // Applies the set to the meeting with the duration ADuree into AValeurs, with diagnostics
    // when ADiagnostics is given; the constraints whose kinds all lie in AFiltre are skipped.
    // Raises EExceptionArticleInexistant for an absent meeting or session.
    void AppliquerContraintesRencontreNumero(uint32_t ARencontre, uint32_t ADuree,
                                             const TRappelGene &ARappel, TDiagnostics *ADiagnostics,
                                             const TypeDiagnostics &AFiltre,
                                             TValeursPlaces &AValeurs);

    // What the constraints read during one application.
    const TypeRencontre &Rencontre() const { return FRencontre; }
    uint32_t NumeroRencontre() const { return FNumeroRencontre; }
    const TypeSessionRencontre &Session() const { return FSession; }
    uint32_t Duree() const { return FDuree; }
    // Empty outside an application, or when none was given.
    const TRappelGene *Rappel() const { return FRappel; }
    TBaseViVur &Base() const { return FBaseViVur; }

private:
    // The placed meetings of the session among ARencontres, the evaluated one left out,
    // ascending.
    TCardinalDynArray CousinsPlaces(const TCardinalDynArray &ARencontres) const;

    TypeRencontre FRencontre{};
    uint32_t FNumeroRencontre = 0;
    TypeSessionRencontre FSession{};
    uint32_t FDuree = 0;
    const TRappelGene *FRappel = nullptr;
};

// The context on the meeting grid and the seven meeting constraints in their levels.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseViVur &ABase);
