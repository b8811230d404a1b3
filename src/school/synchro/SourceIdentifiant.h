#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreSourceIdentifiant.h"

#include <QString>

#include <cstdint>

// An outside system that knows resources of the base under identifiers of its own: an
// identity provider, a partner's exchange files, the previous year's base, cloud services.
struct TypeSourceIdentifiant {
    uint32_t Ident;
    QString Nom;                // unique, case kept: "Italie" and "ITALIE" are two sources
    QString IdentifiantInterne; // may be empty
    TypeGenreSourceIdentifiant Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSourceIdentifiant, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentifiantInterne), TAV_CHAMP(Genre))

class TXiSourceIdentifiant_Base : public TXiClientServeur<TypeSourceIdentifiant> {
    TAV_CLASSE_XI(TXiSourceIdentifiant_Base, TXiClientServeur_)
public:
    TXiSourceIdentifiant_Base();

    // The mode of the (Genre, IdentifiantInterne) key: unique once the source has an internal
    // identifier, left out otherwise.
    static TypeModeIndexation IdentifiantInterneRenseigne(const TypeSourceIdentifiant &ARecord);

protected:
    using TIndex = TIndexComparaison<TypeSourceIdentifiant>;
    TIndex *FIndexNom, *FIndexGenreIdentifiantInterne;
    // Declared so, it holds no row: no lookup by genre goes through it.
    TIndex *FIndexGenre;
};

class TXiSourceIdentifiant : public TXiSourceIdentifiant_Base {
    TAV_CLASSE_XI(TXiSourceIdentifiant, TXiSourceIdentifiant_Base)
public:
    using TXiSourceIdentifiant_Base::TXiSourceIdentifiant_Base;

    // The source named exactly ANom, case included; 0 when none.
    uint32_t NumeroDeNom(const QString &ANom) const;
    uint32_t NumeroSourceItalie() const;
};
