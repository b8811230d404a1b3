#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/GenreProprietaireIManuel.h"
#include "school/enseignements/IManuel.h"

#include <QString>
#include <cstdint>

class TXiEleve;

// One owner of a digital textbook, with the owner's activation key.
struct TypeRelationIManuelProprietaire {
    uint32_t Ident;
    uint32_t NumeroIManuel; // required
    TypeGenreProprietaireIManuel GenreProprietaire;
    uint32_t NumeroProprietaire; // required, a teacher or a pupil
    QString CleActivation;       // unique, case heeded
    int32_t Statut;              // the key's state, the textbook service's code
    TDateTime DateFinValidite;   // 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIManuelProprietaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroIManuel), TAV_CHAMP(GenreProprietaire),
                             TAV_CHAMP(NumeroProprietaire), TAV_CHAMP(CleActivation),
                             TAV_CHAMP(Statut), TAV_CHAMP_DATE(DateFinValidite))

class TXiRelationIManuelProprietaire_Base
    : public TXiClientServeur<TypeRelationIManuelProprietaire> {
    TAV_CLASSE_XI(TXiRelationIManuelProprietaire_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the owner genres' association.
    TXiRelationIManuelProprietaire_Base(TXiEleve &AEleves, TXiIManuel &AManuels,
                                        TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiIManuel &FManuels;
    TXiProfesseur &FProfesseurs;
    // Unique: one row per textbook and owner.
    TIndexComparaison<TypeRelationIManuelProprietaire> *FIndexManuelProprietaire;
    // Unique: a key activates one textbook for one owner.
    TIndexComparaison<TypeRelationIManuelProprietaire> *FIndexCle;
    TIndexComparaison<TypeRelationIManuelProprietaire> *FIndexProprietaire;
};

class TXiRelationIManuelProprietaire : public TXiRelationIManuelProprietaire_Base {
    TAV_CLASSE_XI(TXiRelationIManuelProprietaire, TXiRelationIManuelProprietaire_Base)
public:
    using TXiRelationIManuelProprietaire_Base::TXiRelationIManuelProprietaire_Base;

    // A new key is in state 4 until the textbook service says otherwise.
    void ValeursParDefautDe(TypeRelationIManuelProprietaire &ARecord) const override;

    uint32_t NumeroRelation(uint32_t AManuel, TypeGenreProprietaireIManuel AGenre,
                            uint32_t AProprietaire) const;
    uint32_t NumeroRelationDeCle(const QString &ACle) const;
    TCardinalDynArray RelationsDeProprietaire(uint32_t AProprietaire,
                                              TypeGenreProprietaireIManuel AGenre) const;
    // By owner kind, then owner.
    TCardinalDynArray RelationsDIManuel(uint32_t AManuel) const;
};
