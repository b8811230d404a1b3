#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// A resource a detached course had, with the weeks over which it belonged to it.
struct TypeRelationDetachementCDTRessource {
    uint32_t Ident;
    uint32_t NumeroDetachementCDT; // required
    uint32_t NumeroRessource;      // by GenreRessource, required
    TypeGenreRessource GenreRessource;
    TypeDomaine DomaineRelation;
    uint32_t NumeroMatiere; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDetachementCDTRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDetachementCDT), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(DomaineRelation),
                             TAV_CHAMP(NumeroMatiere))

class TXiRelationDetachementCDTRessource_Base
    : public TXiClientServeur<TypeRelationDetachementCDTRessource> {
    TAV_CLASSE_XI(TXiRelationDetachementCDTRessource_Base, TXiClientServeur_)
public:
    // The resources' tables are reached through the genre association.
    TXiRelationDetachementCDTRessource_Base(
        TXiClientServeur_ &AClasses, TXiDetachementCDT &ADetachements, TXiClientServeur_ &AGroupes,
        TXiClientServeur_ &AMateriels, TXiMatiere &AMatieres, TXiClientServeur_ &APartiesDeClasse,
        TXiClientServeur_ &APersonnels, TXiClientServeur_ &AProfesseurs,
        TXiClientServeur_ &ASalles);
    void DeclarerReferencements() override;

protected:
    TXiDetachementCDT &FDetachements;
    TXiMatiere &FMatieres;
    using TIndex = TIndexComparaison<TypeRelationDetachementCDTRessource>;
    TIndex *FIndexRessource;   // genre, resource, detachment
    TIndex *FIndexDetachement; // detachment, genre, resource
    TIndex *FIndexMatiere;
};

class TXiRelationDetachementCDTRessource : public TXiRelationDetachementCDTRessource_Base {
    TAV_CLASSE_XI(TXiRelationDetachementCDTRessource, TXiRelationDetachementCDTRessource_Base)
public:
    using TXiRelationDetachementCDTRessource_Base::TXiRelationDetachementCDTRessource_Base;

    // By detachment.
    TCardinalDynArray NumerosDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // By genre, then resource.
    TCardinalDynArray NumerosDuDetachement(uint32_t ADetachement) const;
    TCardinalDynArray NumerosDeMatiere(uint32_t AMatiere) const;
    uint32_t GetNumeroDetachementCDT(uint32_t ARelation) const;
    // The detachment's rows whose weeks meet ADomaine.
    TypeEnsembleCardinal NumerosDuDetachementSurDomaine(uint32_t ADetachement,
                                                        const TypeDomaine &ADomaine) const;
    // The resources of those rows, by genre.
    TypeEnsemblesRessources RessourcesDuDetachementSurDomaine(uint32_t ADetachement,
                                                              const TypeDomaine &ADomaine) const;
    // The detachment's rows of the genre whose weeks meet ADomaine, by resource.
    TypeListeCardinal NumerosDuDetachementEtGenreSurDomaine(uint32_t ADetachement,
                                                            TypeGenreRessource AGenre,
                                                            const TypeDomaine &ADomaine) const;
    TypeEnsembleCardinal
    RessourcesDuDetachementEtGenreSurDomaine(uint32_t ADetachement, TypeGenreRessource AGenre,
                                             const TypeDomaine &ADomaine) const;
    // The detachments of the resource's rows; unless ATous, only rows whose weeks meet ADomaine.
    TypeEnsembleCardinal DetachementsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 const TypeDomaine &ADomaine, bool ATous) const;
};
