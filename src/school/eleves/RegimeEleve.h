#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreRepasEleve.h"

#include <QString>
#include <cstdint>

// A boarding and meal regime.
struct TypeRegimeEleve {
    uint32_t Ident;
    QString LibelleCourt;
    QString LibelleLong;        // unique
    TypeRepasEleve GenreRegime; // the meals it includes
    bool Internat;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRegimeEleve, TAV_CHAMP(Ident), TAV_CHAMP(LibelleCourt),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(GenreRegime), TAV_CHAMP(Internat),
                             TAV_CHAMP(CodeSconet))

class TXiRegimeEleve_Base : public TXiClientServeur<TypeRegimeEleve> {
    TAV_CLASSE_XI(TXiRegimeEleve_Base, TXiClientServeur_)
public:
    TXiRegimeEleve_Base();

protected:
    TIndexComparaison<TypeRegimeEleve> *FIndexLibelleLong;
    TIndexComparaison<TypeRegimeEleve> *FIndexCodeSconet;
    TIndexComparaison<TypeRegimeEleve> *FIndexLibelleLongSansCasse;
    TIndexComparaison<TypeRegimeEleve> *FIndexGenreRegime;
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
    TAV_CLASSE_XI(TXiRegimeEleve, TXiRegimeEleve_Base)
public:
    uint32_t NumeroParLibelleLong(const QString &ALibelle) const;
    bool EstInternat(uint32_t ARegime) const;
    // The bit of that meal genre (0..7) in the stored byte; false above 7.
    bool PrendRepas(uint32_t ARegime, uint32_t AGenreRepas) const;
    bool PrendRepasMidi(uint32_t ARegime) const { return PrendRepas(ARegime, RepasMidi); }
    bool PrendRepasSoir(uint32_t ARegime) const { return PrendRepas(ARegime, RepasSoir); }
    bool PrendUnRepas(uint32_t ARegime) const {
        return PrendRepasMidi(ARegime) || PrendRepasSoir(ARegime);
    }
    // By long label.
    TCardinalDynArray RegimesParLibelle() const;
    QString GetLibelleLong(uint32_t ARegime) const;
    // Joined by ", ", blank labels and absent regimes skipped.
    QString StrLibellesLong(const TCardinalDynArray &ARegimes) const;
    QString GetCodeSconet(uint32_t ARegime) const;
    // The meals and boarding read from the long label, for regimes imported without them;
    // a record whose meals are set is left alone.
    static void CompleterGenreRegime(TypeRegimeEleve &ARegime);
};
