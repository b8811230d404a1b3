#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/cours/PrefAmenagementOptim.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiClasse;
class TXiProfesseur;

// Gap hours a resource tolerates when it has no row of its own.
inline constexpr int32_t NbTrousParDefaut = 2;

// The day-shape preference of one class or teacher.
struct TypePrefsOptim {
    uint32_t Ident;
    TypeGenreRessource GenreRessource; // Classe or Professeur
    uint32_t NumeroRessource;          // with the genre, unique
    TypePrefAmenagementOptim Preference;
    int32_t NbTrous;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePrefsOptim, TAV_CHAMP(Ident), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource), TAV_CHAMP(Preference), TAV_CHAMP(NbTrous))

class TXiPrefsOptim_Base : public TXiClientServeur<TypePrefsOptim> {
    TAV_CLASSE_XI(TXiPrefsOptim_Base, TXiClientServeur_)
public:
    TXiPrefsOptim_Base(TXiClasse &AClasses, TXiProfesseur &AProfesseurs);
    // The resource by its genre's table; 0 refused.
    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypePrefsOptim> *FIndexRessource; // unique
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
    TAV_CLASSE_XI(TXiPrefsOptim, TXiPrefsOptim_Base)
public:
    using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

    // No preference, NbTrousParDefaut gap hours.
    void ValeursParDefautDe(TypePrefsOptim &ARecord) const override;

    // 0 when the resource has no row.
    uint32_t NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The resource's row, or the default record naming the resource: callers never test
    // whether a row exists.
    TypePrefsOptim LirePrefsOptim(TypeGenreRessource AGenre, uint32_t ANumero) const;
};
