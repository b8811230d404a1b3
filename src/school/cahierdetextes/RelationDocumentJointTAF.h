/*
 * Declares the attachment row, its table and the queries on it. The base class holds the document
 * table and the indexes, and the derived class adds lookups by element and by document. The inline
 * methods for works and contents only fix the genre and forward to the general ones, so a change
 * to NumerosDeElement or DocumentsDeElement reaches them all.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DocumentJoint.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include <cstdint>

// A document attached to a content or a work, once per element.
struct TypeRelationDocumentJointTAF {
    uint32_t Ident;
    uint32_t NumeroDocumentJoint; // required
    TypeGenreElementCDT GenreElementCDT;
    // Contents and works are numbered in separate tables, so the same number can name one of each;
    // read it together with the genre.
    uint32_t NumeroElementCDT; // by GenreElementCDT, required
};
// The constructor and DeclarerReferencements name these fields in strings, so renaming one must be
// carried over there by hand.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDocumentJointTAF, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDocumentJoint), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(NumeroElementCDT))

class TXiRelationDocumentJointTAF_Base : public TXiClientServeur<TypeRelationDocumentJointTAF> {
    TAV_CLASSE_XI(TXiRelationDocumentJointTAF_Base, TXiClientServeur_)
public:
    // The contents and works are reached through the genre association.
    TXiRelationDocumentJointTAF_Base(TXiContenuDeCours &AContenus, TXiDocumentJoint &ADocuments,
                                     TXiTravailAFaire &ATravaux);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so the document table must outlive this object.
    TXiDocumentJoint &FDocuments;
    using TIndex = TIndexComparaison<TypeRelationDocumentJointTAF>;
    // Leads with the document, which lets NumerosDuDocument search on that field alone.
    TIndex *FIndexDocumentElement; // unique
    // Not unique, since an element can have several documents.
    TIndex *FIndexElement;
};

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
    TAV_CLASSE_XI(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base)
public:
    using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

    TCardinalDynArray NumerosDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    TCardinalDynArray NumerosDuTravail(uint32_t ATravail) const {
        return NumerosDeElement(ATravail, tGECDT_TravailAFaire);
    }
    TCardinalDynArray NumerosDuContenu(uint32_t AContenu) const {
        return NumerosDeElement(AContenu, tGECDT_ContenuDeCours);
    }
    int32_t NombreDocumentsDuTravail(uint32_t ATravail) const;
    int32_t NombreDocumentsDuContenu(uint32_t AContenu) const;
    // The distinct documents, in the order they first come.
    TypeListeCardinal DocumentsDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    TypeListeCardinal DocumentsDuTravail(uint32_t ATravail) const {
        return DocumentsDeElement(ATravail, tGECDT_TravailAFaire);
    }
    TypeListeCardinal DocumentsDuContenu(uint32_t AContenu) const {
        return DocumentsDeElement(AContenu, tGECDT_ContenuDeCours);
    }
    // Returns attachment rows, not elements; the genre and element number must be read from each
    // row.
    TCardinalDynArray NumerosDuDocument(uint32_t ADocument) const;
    uint32_t GetNumeroDocumentJoint(uint32_t AAttachement) const;
};
