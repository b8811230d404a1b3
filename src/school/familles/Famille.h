#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreFamille.h"

#include <QString>
#include <cstdint>

TAV_INFO_TYPE_ENSEMBLE(TypeGenresFamille, TypeGenreFamille, 0, 10)

// A family: the school's own classification of its resources and courses, divided into
// sub-families.
struct TypeFamille {
    uint32_t Ident;
    QString Nom;                     // unique
    TypeGenresFamille GenresFamille; // the kinds of element it may classify
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFamille, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(GenresFamille))

class TXiFamille_Base : public TXiClientServeur<TypeFamille> {
    TAV_CLASSE_XI(TXiFamille_Base, TXiClientServeur_)
public:
    TXiFamille_Base();

protected:
    TIndexComparaison<TypeFamille> *FIndexNom;
};

// Lists are in name order; a number naming no live row gives 0, the empty set or false.
class TXiFamille : public TXiFamille_Base {
    TAV_CLASSE_XI(TXiFamille, TXiFamille_Base)
public:
    uint32_t NumeroFamilleDeNom(const QString &ANom) const;
    // {FAM_Aucun} for a family that does not exist.
    TypeGenresFamille GenresDeFamille(uint32_t AFamille) const;
    // False for a missing family whatever the kind, FAM_Aucun included.
    bool EstFamilleDeGenre(uint32_t AFamille, TypeGenreFamille AGenre) const;
    // AFamille receives the family of that name (0 when none).
    bool EstFamilleDeNomEtDeGenre(const QString &ANom, TypeGenreFamille AGenre,
                                  uint32_t &AFamille) const;
    TCardinalDynArray FamillesDeGenre(TypeGenreFamille AGenre) const;
    int32_t NombreFamillesDeGenre(TypeGenreFamille AGenre) const;
    // ARang counts from 1 among the families of that kind; 0 past the count, and 0 when the
    // family at that rank has an empty name.
    uint32_t FamilleDeRang(int32_t ARang, TypeGenreFamille AGenre) const;
    // The family of pupils imported from the national database, found by its name in the
    // current interface language.
    uint32_t NumeroFamilleImportSiecle() const;
};
