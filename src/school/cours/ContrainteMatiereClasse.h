#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"

#include <cstdint>

class TXiClasse;
class TXiMatiere;

// How two subjects of one class (or of every class, class 0) must lie in the timetable.
struct TypeContrainteMatiereClasse {
    uint32_t Ident;
    uint32_t NumeroClasse;   // 0: every class
    uint32_t NumeroMatiere1; // never 0
    uint32_t NumeroMatiere2; // never 0
    TypeIncompatibiliteMatiereClasse Incompatibilite;
    // In places for the hour limits, in half-days for EcartDj; 0: none.
    uint32_t MaxHeures;
    TypeGenreSuccessionImposee GenreSuccessionImposee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeContrainteMatiereClasse, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroMatiere1), TAV_CHAMP(NumeroMatiere2),
                             TAV_CHAMP(Incompatibilite), TAV_CHAMP(MaxHeures),
                             TAV_CHAMP(GenreSuccessionImposee))

class TXiContrainteMatiereClasse_Base : public TXiClientServeur<TypeContrainteMatiereClasse> {
    TAV_CLASSE_XI(TXiContrainteMatiereClasse_Base, TXiClientServeur_)
public:
    TXiContrainteMatiereClasse_Base(TXiClasse &AClasses, TXiMatiere &AMatieres);
    void DeclarerReferencements() override;
    // The empty class and the empty subject, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiMatiere &FMatieres;
    using TIndex = TIndexComparaison<TypeContrainteMatiereClasse>;
    TIndex *FIndexClasseMatieresGenre; // unique
    TIndex *FIndexMatieresClasse, *FIndexClasseMatiere2Genre, *FIndexMatiere2;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
    TAV_CLASSE_XI(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)
public:
    using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

    // Kind Rien, succession gsiAucune, every other field 0.
    void ValeursParDefautDe(TypeContrainteMatiereClasse &ARecord) const override;

    // 0 when none.
    uint32_t NumeroDeContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                TypeIncompatibiliteMatiereClasse AGenre) const;
    bool ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AGenre) const {
        return NumeroDeContrainte(AClasse, AMatiere1, AMatiere2, AGenre) != 0;
    }
    bool ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AGenre, uint32_t &ANumero) const {
        ANumero = NumeroDeContrainte(AClasse, AMatiere1, AMatiere2, AGenre);
        return ANumero != 0;
    }
    // The row with the two subjects swapped; false (and 0) for one subject twice or an
    // oriented kind, whose swapped row says something else.
    bool ExisteSymetrique(const TypeContrainteMatiereClasse &ARecord, uint32_t &ANumero) const;
    // By second subject, then kind.
    TCardinalDynArray ListeDeClasse(uint32_t AClasse) const;
    // The rows of the class naming AMatiere1 first, by second subject, then kind.
    TCardinalDynArray ListeDeClasseEtMatiere1(uint32_t AClasse, uint32_t AMatiere1) const;
    // The rows of the class for that ordered pair, by kind.
    TCardinalDynArray ListeDeClasseEtMatieres(uint32_t AClasse, uint32_t AMatiere1,
                                              uint32_t AMatiere2) const;
    // The rows of the class and kind naming AMatiere2 second.
    TCardinalDynArray ListeDeClasseMatiere2EtGenre(uint32_t AClasse, uint32_t AMatiere2,
                                                   TypeIncompatibiliteMatiereClasse AGenre) const;
    // By second subject, then class.
    TCardinalDynArray ListeDeMatiere1(uint32_t AMatiere) const;
    TCardinalDynArray ListeDeMatiere2(uint32_t AMatiere) const;
    // That ordered pair, by class.
    TCardinalDynArray ListeDeMatieres(uint32_t AMatiere1, uint32_t AMatiere2) const;
    // The rows naming the subject first or second, each once.
    TypeEnsembleCardinal EnsembleDeMatiere(uint32_t AMatiere) const;
    TypeEnsembleCardinal MatieresIncompatiblesDeClasse(uint32_t AClasse, uint32_t AMatiere1) const;
    TypeEnsembleCardinal MatieresIncompatibles(uint32_t AMatiere1) const;
    // 0 for a missing row.
    uint32_t NumeroClasseDe(uint32_t ANumero) const;
    uint32_t MaxHeuresDe(uint32_t ANumero) const;
};
