#pragma once

#include "calc/contrats/CibleMessagesGrille.h"
#include "calc/grille/InfoGrilleDim.h"

#include <QString>

#include <cstdint>

// The refresh an operation asks of the grids.
enum TypeMajGrille : uint8_t {
    cMajAucune,
    cMajGabarits,
    cMajFondGrille,
    cMajBlocsEtFond,
    cMajLegendes,
    cMajTousBlocs,
    cMajBlocSender,
    cMajModeDiag,
    cMajComplete
};

// How a frame drawn with the mouse is taken.
enum TypeModeSelectionZone : uint8_t { cZoneInactive, cZoneActive, cZoneActiveCadre, cZoneOnce };

// The keys and buttons held during a gesture.
enum TypeEtatTouche : uint8_t {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble,
    ssTouch,
    ssPen
};

struct TypeEtatsTouches {
    uint16_t Bits = 0;
    constexpr bool Contient(TypeEtatTouche A) const { return Bits & (1u << A); }
    constexpr void Inclure(TypeEtatTouche A) { Bits = uint16_t(Bits | (1u << A)); }
};

// The sides a drag goes towards.
enum TypeAncre : uint8_t { akLeft, akTop, akRight, akBottom };

struct TypeAncres {
    uint8_t Bits = 0;
    constexpr bool Contient(TypeAncre A) const { return Bits & (1u << A); }
    constexpr void Inclure(TypeAncre A) { Bits = uint8_t(Bits | (1u << A)); }
};

class TInfoBloc;

// The root of the grid controllers, which the views hand the user's gestures to. Cursors
// are integers.
class TActionneurGrille {
public:
    explicit TActionneurGrille(const TPtr<IInfoGrilleDim> &AInfoGrille);
    virtual ~TActionneurGrille();

    void SetCibleMessage(const TPtr<ICibleMessagesGrille> &ACible) { FCibleMessage = ACible; }
    // Nothing without a target.
    void PosterMessage(uint32_t AMessage, uintptr_t AWParam, intptr_t ALParam);

    // The base takes no frame selection: cZoneInactive, with a threshold of 0.
    virtual TypeModeSelectionZone DemandeSelectionZone(TypeEtatsTouches AShift,
                                                       const TypeCelluleMaster &ACelluleInitiale,
                                                       TInfoBloc *ABlocDepart, int32_t &ACursor,
                                                       int32_t &ASeuil, QString &AHint);
    virtual TypeMajGrille SelectionZone(bool AFinaliser, TypeCelluleMaster &ACelluleInitiale,
                                        TypeCelluleMaster &ACelluleFinale, TypeAncres ASens);

protected:
    TPtr<IInfoGrilleDim> FInfoGrille;
    TPtr<ICibleMessagesGrille> FCibleMessage;
};
