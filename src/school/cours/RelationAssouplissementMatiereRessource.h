#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationRelationAssouplissementMatiereRessource.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiClasse;
class TXiMatiere;

// A subject rule that placement no longer enforces for one subject in one resource (as a
// rule a class). The rule is named by the diagnostic that reports its breach.
struct TypeRelationAssouplissementMatiereRessource {
    uint32_t Ident;
    TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation;
    TypeDiagnostic Diagnostic; // DiagAucun in the empty relaxation
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource;
    uint32_t NumeroMatiere; // with the three fields before, unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationAssouplissementMatiereRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Diagnostic),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(NumeroMatiere))

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiClientServeur<TypeRelationAssouplissementMatiereRessource> {
    TAV_CLASSE_XI(TXiRelationAssouplissementMatiereRessource_Base, TXiClientServeur_)
public:
    TXiRelationAssouplissementMatiereRessource_Base(TXiClasse &AClasses, TXiMatiere &AMatieres);
    // The subject, and the resource by its genre's table; 0 refused for both.
    void DeclarerReferencements() override;

protected:
    using TIndex = TIndexComparaison<TypeRelationAssouplissementMatiereRessource>;
    TXiClasse &FClasses;
    TXiMatiere &FMatieres;
    TIndex *FIndexCle; // unique
    // The empty relaxation once; user rows left out.
    TIndex *FIndexOrigine;
    TIndex *FIndexRessource;
    TIndex *FIndexMatiere;
};

// A relaxation is made or deleted, never changed; the empty one stays.
class TXiRelationAssouplissementMatiereRessource
    : public TXiRelationAssouplissementMatiereRessource_Base {
    TAV_CLASSE_XI(TXiRelationAssouplissementMatiereRessource,
                  TXiRelationAssouplissementMatiereRessource_Base)
public:
    using TXiRelationAssouplissementMatiereRessource_Base::
        TXiRelationAssouplissementMatiereRessource_Base;

    // A user's relaxation.
    void ValeursParDefautDe(TypeRelationAssouplissementMatiereRessource &ARecord) const override;

    bool EstModifiable(uint32_t) const override { return false; }
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 until the stored form's initial rows set it; follows rollbacks, 0 after Vider or once
    // its row is deleted.
    uint32_t NumeroAssouplissementVide() const { return FAssouplissementVide; }
    void SetNumeroAssouplissementVide(uint32_t ANumero) { FAssouplissementVide = ANumero; }

    // 0 when none.
    uint32_t NumeroDeCle(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                         uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
    bool Existe(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                uint32_t ANumeroMatiere) const {
        return NumeroDeCle(ADiagnostic, AGenre, ANumeroRessource, ANumeroMatiere) != 0;
    }
    // The predefined row of that origin; always 0 for the user's.
    uint32_t
    NumeroDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) const;
    // The class's rows only, not those of another genre's resource of the same number.
    TCardinalDynArray AssouplissementsDeClasse(uint32_t ANumeroClasse) const;
    TCardinalDynArray AssouplissementsDeMatiere(uint32_t ANumeroMatiere) const;
    // The empty relaxation counts for DiagAucun.
    bool ExisteAssouplissementDeDiagnostic(TypeDiagnostic ADiagnostic) const;

private:
    TCelluleTransactionnelle FAssouplissementVide{*this};
};
