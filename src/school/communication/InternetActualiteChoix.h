#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/InternetActualiteContenu.h"

#include <QString>
#include <cstdint>

// One choice of a choice question of a news item.
struct TypeInternetActualiteChoix {
    uint32_t Ident;
    uint32_t NumeroInternetActualiteContenu; // the question
    QString Texte;                           // unique within the question
    uint32_t Rang; // unique within the question; the value an answer stores
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetActualiteChoix, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInternetActualiteContenu), TAV_CHAMP(Texte),
                             TAV_CHAMP(Rang))

class TXiInternetActualiteChoix_Base : public TXiClientServeur<TypeInternetActualiteChoix> {
    TAV_CLASSE_XI(TXiInternetActualiteChoix_Base, TXiClientServeur_)
public:
    explicit TXiInternetActualiteChoix_Base(TXiInternetActualiteContenu &AContenus);
    void DeclarerReferencements() override;

protected:
    TXiInternetActualiteContenu &FContenus;
    using TIndex = TIndexComparaison<TypeInternetActualiteChoix>;
    TIndex *FIndexContenuTexte; // unique
    TIndex *FIndexContenuRang;  // unique
};

class TXiInternetActualiteChoix : public TXiInternetActualiteChoix_Base {
    TAV_CLASSE_XI(TXiInternetActualiteChoix, TXiInternetActualiteChoix_Base)
public:
    using TXiInternetActualiteChoix_Base::TXiInternetActualiteChoix_Base;

    // The question's choices by rank.
    TCardinalDynArray ChoixDuContenu(uint32_t AContenu) const;
};
