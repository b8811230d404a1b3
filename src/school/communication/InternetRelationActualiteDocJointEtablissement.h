/*
 * Declares the link between an establishment document and a news content, and the table that holds
 * such links. The base class owns the structure, meaning the indexes and the references to both
 * linked tables, while the derived class adds only const lookups on top of it. Both ends are plain
 * numbers, so callers resolve them through the linked tables.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualiteContenu.h"

#include <cstdint>

// A document of the establishment attached to a news content.
struct TypeInternetRelationActualiteDocJointEtablissement {
    // The .cpp builds search keys by position, so reordering these fields would put numbers in the
    // wrong place without a compile error.
    uint32_t Ident;
    uint32_t NumeroDocJointEtablissement;    // required
    uint32_t NumeroInternetActualiteContenu; // required
};
// The constructor and DeclarerReferencements name these fields in strings, which the compiler does
// not check: a renamed field must be changed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRelationActualiteDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDocJointEtablissement),
                             TAV_CHAMP(NumeroInternetActualiteContenu))

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement> {
    TAV_CLASSE_XI(TXiInternetRelationActualiteDocJointEtablissement_Base, TXiClientServeur_)
public:
    TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement &ADocuments,
                                                           TXiInternetActualiteContenu &AContenus);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so both tables must outlive this one.
    TXiDocJointEtablissement &FDocuments;
    TXiInternetActualiteContenu &FContenus;
    // Unique: a document is attached to a content once.
    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement> *FIndexDocument;
    // The unique index's two fields reversed, which is what puts a content's documents in number
    // order.
    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement> *FIndexContenuDocument;
    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement> *FIndexContenu;
};

class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiInternetRelationActualiteDocJointEtablissement_Base {
    TAV_CLASSE_XI(TXiInternetRelationActualiteDocJointEtablissement,
                  TXiInternetRelationActualiteDocJointEtablissement_Base)
public:
    using TXiInternetRelationActualiteDocJointEtablissement_Base::
        TXiInternetRelationActualiteDocJointEtablissement_Base;

    // Both arguments are uint32_t: swapping them compiles and searches for a different pair.
    uint32_t NumeroRelation(uint32_t ADocument, uint32_t AContenu) const;
    TCardinalDynArray RelationsDeDocument(uint32_t ADocument) const;
    TCardinalDynArray RelationsDeContenu(uint32_t AContenu) const;
    // In document-number order.
    TCardinalDynArray DocumentsDeContenu(uint32_t AContenu) const;
    // In the order of the content's relations.
    TCardinalDynArray DocumentsDeContenuParRelations(uint32_t AContenu) const;
    // Reads the contents from the rows of RelationsDeDocument; the unique index keeps a content
    // from appearing twice.
    TCardinalDynArray ContenusDeDocument(uint32_t ADocument) const;
};
