#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A named set of recipients that a person keeps, possibly offered to the other users.
struct TypeListeDiffusion {
    uint32_t Ident;
    QString Nom; // unique per owner
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // the owner, in the table of GenreIndividu; 0 allowed
    bool Publique;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeListeDiffusion, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Publique))

class TXiListeDiffusion_Base : public TXiClientServeur<TypeListeDiffusion> {
    TAV_CLASSE_XI(TXiListeDiffusion_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the authors' genre association.
    TXiListeDiffusion_Base(TXiClientServeur_ &AEleves, TXiClientServeur_ &AMaitresDeStage,
                           TXiClientServeur_ &APersonnels, TXiClientServeur_ &AProfesseurs,
                           TXiClientServeur_ &AResponsables);
    void DeclarerReferencements() override;

protected:
    TIndexComparaison<TypeListeDiffusion> *FIndexNom; // unique: name, owner
    TIndexComparaison<TypeListeDiffusion> *FIndexPublique;
    TIndexComparaison<TypeListeDiffusion> *FIndexProprietaire;
};

class TXiListeDiffusion : public TXiListeDiffusion_Base {
    TAV_CLASSE_XI(TXiListeDiffusion, TXiListeDiffusion_Base)
public:
    using TXiListeDiffusion_Base::TXiListeDiffusion_Base;

    QString NomDeListe(uint32_t ANumero) const;
    bool EstListeDe(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) const;
    TCardinalDynArray ListesPubliques(bool APublique) const;
    uint32_t NumeroListeDeNom(const QString &ANom, TypeGenreIndividuAuteur AGenre,
                              uint32_t AIndividu) const;
    TCardinalDynArray ListesDeProprietaire(uint32_t AIndividu,
                                           TypeGenreIndividuAuteur AGenre) const;
    bool EstPublique(uint32_t ANumero) const;
};
