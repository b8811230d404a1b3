#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>
#include <memory>

class TXiEleve;

// Two pupils to be put in the same class (Compatibilite) or kept apart. The lookups put
// the smaller pupil first; a pair is held once whichever order it was stored in.
struct TypeCoupleCompatibiliteEleve {
    uint32_t Ident;
    uint32_t NumeroEleve1;
    uint32_t NumeroEleve2; // with NumeroEleve1, unique
    bool Compatibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoupleCompatibiliteEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve1), TAV_CHAMP(NumeroEleve2),
                             TAV_CHAMP(Compatibilite))

class TXiCoupleCompatibiliteEleve_Base : public TXiClientServeur<TypeCoupleCompatibiliteEleve> {
    TAV_CLASSE_XI(TXiCoupleCompatibiliteEleve_Base, TXiClientServeur_)
public:
    explicit TXiCoupleCompatibiliteEleve_Base(TXiEleve &AEleves);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TIndexComparaison<TypeCoupleCompatibiliteEleve> *FIndexCouple; // unique
    TIndexComparaison<TypeCoupleCompatibiliteEleve> *FIndexEleve1;
    TIndexComparaison<TypeCoupleCompatibiliteEleve> *FIndexEleve2;
    TIndexComparaison<TypeCoupleCompatibiliteEleve> *FIndexCompatibilite;
};

class TXiCoupleCompatibiliteEleve : public TXiCoupleCompatibiliteEleve_Base {
    TAV_CLASSE_XI(TXiCoupleCompatibiliteEleve, TXiCoupleCompatibiliteEleve_Base)
public:
    explicit TXiCoupleCompatibiliteEleve(TXiEleve &AEleves);
    ~TXiCoupleCompatibiliteEleve() override;

    // The row of the pair in either order, the smaller pupil first tried; 0 when none.
    uint32_t CoupleDEleves(uint32_t AEleve1, uint32_t AEleve2) const;
    // The sets below are ascending, once each.
    TCardinalDynArray CouplesDEleve(uint32_t AEleve) const;
    TCardinalDynArray CouplesDEleveSelonCompatibilite(uint32_t AEleve, bool ACompatibilite) const;
    TCardinalDynArray CouplesDElevesSelonCompatibilite(const TCardinalDynArray &AEleves,
                                                       bool ACompatibilite) const;
    // A pair without a row adds 0.
    TCardinalDynArray CouplesDEleveAvec(uint32_t AEleve, const TCardinalDynArray &AAutres) const;
    TCardinalDynArray ElevesLiesA(uint32_t AEleve, bool ACompatibilite) const;
    TCardinalDynArray CouplesSelonCompatibilite(bool ACompatibilite) const;

private:
    uint32_t Couple(uint32_t AEleve1, uint32_t AEleve2) const;
    TCardinalDynArray CouplesDe(uint32_t AEleve, const bool *ACompatibilite) const;

    class TGardeInverses;
    std::unique_ptr<TGardeInverses> FGarde;
};
