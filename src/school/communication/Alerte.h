/*
 * Declares the alert record and its table in two layers: the base holds the models table and the
 * two indexes, and the derived class adds read-only questions on top. The models table is kept by
 * reference, so it must outlive this one.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/communication/ModeleAlerte.h"

#include <cstdint>

// An alert raised from a model, closed or not, real or a drill.
struct TypeAlerte {
    uint32_t Ident;
    uint32_t NumeroModele; // 0: none
    // Indexed, which lets AlerteEnCours look for an open alert by key.
    bool Cloturee;
    bool Exercice;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAlerte, TAV_CHAMP(Ident), TAV_CHAMP(NumeroModele),
                             TAV_CHAMP(Cloturee), TAV_CHAMP(Exercice))

class TXiAlerte_Base : public TXiClientServeur<TypeAlerte> {
    TAV_CLASSE_XI(TXiAlerte_Base, TXiClientServeur_)
public:
    explicit TXiAlerte_Base(TXiModeleAlerte &AModeles);
    void DeclarerReferencements() override;

protected:
    TXiModeleAlerte &FModeles;
    TIndexComparaison<TypeAlerte> *FIndexCloturee;
    TIndexComparaison<TypeAlerte> *FIndexModele;
};

class TXiAlerte : public TXiAlerte_Base {
    TAV_CLASSE_XI(TXiAlerte, TXiAlerte_Base)
public:
    using TXiAlerte_Base::TXiAlerte_Base;

    bool EstCloturee(uint32_t ANumero) const;
    bool EstExercice(uint32_t ANumero) const;
    uint32_t NumeroModele(uint32_t ANumero) const;
    // Whether one live alert is not closed.
    bool AlerteEnCours() const;
};
