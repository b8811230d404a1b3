#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/suivi/DocJointEleve.h"
#include "school/types/GenresVieScolaire.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// A document attached to a pupil, linked to a school-life event of any kind.
struct TypeRelationDocJointEleveEvenementVS {
    uint32_t Ident;
    uint32_t NumeroDocJointEleve; // with the event, unique
    TypeGenreEvenementVS GenreEvenementVS;
    uint32_t NumeroEvenementVS; // in the table of GenreEvenementVS
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDocJointEleveEvenementVS, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDocJointEleve), TAV_CHAMP(GenreEvenementVS),
                             TAV_CHAMP(NumeroEvenementVS))

class TXiRelationDocJointEleveEvenementVS_Base
    : public TXiClientServeur<TypeRelationDocJointEleveEvenementVS> {
    TAV_CLASSE_XI(TXiRelationDocJointEleveEvenementVS_Base, TXiClientServeur_)
public:
    // The event tables are reached through the genre association of school-life events;
    // only the documents are read.
    TXiRelationDocJointEleveEvenementVS_Base(
        TXiClientServeur_ &AAbsences, TXiClientServeur_ &ADispenses, TXiDocJointEleve &ADocuments,
        TXiClientServeur_ &ADossiers, TXiClientServeur_ &AMemos, TXiClientServeur_ &AOrientations,
        TXiClientServeur_ &AProjets, TXiClientServeur_ &APunitions, TXiClientServeur_ &ARetards,
        TXiClientServeur_ &ASanctions, TXiClientServeur_ &AStages, TXiClientServeur_ &ASuivis);
    void DeclarerReferencements() override;

protected:
    TXiDocJointEleve &FDocuments;
    TIndexComparaison<TypeRelationDocJointEleveEvenementVS> *FIndexDocumentEvenement; // unique
    TIndexComparaison<TypeRelationDocJointEleveEvenementVS> *FIndexEvenementDocument; // unique
};

class TXiRelationDocJointEleveEvenementVS : public TXiRelationDocJointEleveEvenementVS_Base {
    TAV_CLASSE_XI(TXiRelationDocJointEleveEvenementVS, TXiRelationDocJointEleveEvenementVS_Base)
public:
    using TXiRelationDocJointEleveEvenementVS_Base::TXiRelationDocJointEleveEvenementVS_Base;

    uint32_t NumeroRelation(uint32_t ADocument, TypeGenreEvenementVS AGenre,
                            uint32_t AEvenement) const;
    TCardinalDynArray RelationsDeEvenement(uint32_t AEvenement, TypeGenreEvenementVS AGenre) const;
    TCardinalDynArray RelationsDeDocument(uint32_t ADocument) const;
    TCardinalDynArray RelationsDeDocumentEtGenre(uint32_t ADocument,
                                                 TypeGenreEvenementVS AGenre) const;
    // Ascending, once each.
    TCardinalDynArray DocumentsDeEvenement(uint32_t AEvenement, TypeGenreEvenementVS AGenre) const;
    // The stored relative paths of the documents linked to events of that genre: sorted,
    // distinct, no empty one.
    QStringList CheminsDocumentsDeGenre(TypeGenreEvenementVS AGenre) const;
    // The document of every link of another genre, one per link, in table order.
    TCardinalDynArray DocumentsHorsGenre(TypeGenreEvenementVS AGenre) const;
};
