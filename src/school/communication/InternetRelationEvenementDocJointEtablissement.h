/*
 * Declares the attachment of a document to an agenda event and the table that searches these
 * attachments. The base class fixes the indexes and the two referenced tables; the derived class
 * offers the queries, which change nothing. Some return row numbers of this table and others
 * numbers from the linked tables, so a result must be used with the table it belongs to.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"

#include <QString>
#include <cstdint>

// A document of the establishment attached to an agenda event.
struct TypeInternetRelationEvenementDocJointEtablissement {
    // This order is relied on by the positional search key in NumeroRelation.
    uint32_t Ident;
    uint32_t NumeroDocJointEtablissement; // required
    uint32_t NumeroInternetEvenement;     // required
};
// These names also appear as strings in the index and reference declarations, where a mistyped or
// outdated name still compiles.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRelationEvenementDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDocJointEtablissement),
                             TAV_CHAMP(NumeroInternetEvenement))

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement> {
    TAV_CLASSE_XI(TXiInternetRelationEvenementDocJointEtablissement_Base, TXiClientServeur_)
public:
    TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement &ADocuments,
                                                           TXiInternetEvenement &AEvenements);
    // Extends the inherited declarations, which are run first, with the document and the event,
    // both required.
    void DeclarerReferencements() override;

protected:
    // Neither table is copied or owned through these references, so both must stay alive while
    // queries run.
    TXiDocJointEtablissement &FDocuments;
    TXiInternetEvenement &FEvenements;
    // Unique: a document is attached to an event once.
    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement> *FIndexDocument;
    // Gives DocumentsDEvenement its order, which FIndexEvenement, on the event alone, does not
    // define.
    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement> *FIndexEvenementDocument;
    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement> *FIndexEvenement;
};

class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiInternetRelationEvenementDocJointEtablissement_Base {
    TAV_CLASSE_XI(TXiInternetRelationEvenementDocJointEtablissement,
                  TXiInternetRelationEvenementDocJointEtablissement_Base)
public:
    using TXiInternetRelationEvenementDocJointEtablissement_Base::
        TXiInternetRelationEvenementDocJointEtablissement_Base;

    // Document first, event second: the types are the same, so the compiler will not notice a
    // swap.
    uint32_t NumeroRelation(uint32_t ADocument, uint32_t AEvenement) const;
    TCardinalDynArray RelationsDeDocument(uint32_t ADocument) const;
    // Row numbers of this table; use DocumentsDEvenement to get the documents themselves.
    TCardinalDynArray RelationsDEvenement(uint32_t AEvenement) const;
    // Event numbers as stored in the rows, with no check that the events still exist;
    // DocumentAEvenementDePeriode makes that check itself.
    TCardinalDynArray EvenementsDeDocument(uint32_t ADocument) const;
    // In document-number order.
    TCardinalDynArray DocumentsDEvenement(uint32_t AEvenement) const;
    // Joined by LibellesDocumentsJoints.
    QString LibellesDocumentsDEvenement(uint32_t AEvenement) const;
    // Whether the document is attached to an existing event whose start day, the time of day
    // dropped, lies in [APremier, ADernier].
    bool DocumentAEvenementDePeriode(uint32_t ADocument, TDateTime APremier,
                                     TDateTime ADernier) const;
};
