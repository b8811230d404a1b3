/*
 * Base behaviour of the grid controllers: messages go to the target if one was set, and the
 * frame-selection hooks do nothing until a derived class overrides them.
 */
#include "calc/grille/ActionneurGrille.h"

TActionneurGrille::TActionneurGrille(const TPtr<IInfoGrilleDim> &AInfoGrille)
    : FInfoGrille(AInfoGrille) {}

TActionneurGrille::~TActionneurGrille() = default;

void TActionneurGrille::PosterMessage(uint32_t AMessage, uintptr_t AWParam, intptr_t ALParam) {
    if (FCibleMessage) FCibleMessage->PosterMessage(AMessage, AWParam, ALParam);
}

TypeModeSelectionZone TActionneurGrille::DemandeSelectionZone(TypeEtatsTouches,
                                                              const TypeCelluleMaster &,
                                                              TInfoBloc *, int32_t &,
                                                              int32_t &ASeuil, QString &) {
    // Only the threshold is written; the cursor and the hint stay as the caller passed them.
    ASeuil = 0;
    return cZoneInactive;
}

TypeMajGrille TActionneurGrille::SelectionZone(bool, TypeCelluleMaster &, TypeCelluleMaster &,
                                               TypeAncres) {
    return cMajAucune;
}
