#include "data/tables/index/CelluleTransactionnelle.h"

void TCelluleTransactionnelle::SetValeur(uint32_t AValeur) {
    if (AValeur == FValeur) return;
    // The cell has one key: 0.
    Noter(0, 0, FValeur);
    FValeur = AValeur;
}

void TCelluleTransactionnelle::LigneSupprimee(uint32_t ANumero) {
    if (FNommeUneLigne && ANumero == FValeur) SetValeur(0);
}
