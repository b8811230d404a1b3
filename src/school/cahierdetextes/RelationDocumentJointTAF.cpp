/*
 * Ties attached documents to contents and works, and finds them from the element or from the
 * document. Element queries go through NumerosDeElement, which the counts and document lists build
 * on. The counts give attachment rows, whereas the lists read each row and keep distinct, nonzero
 * document numbers.
 */
#include "school/cahierdetextes/RelationDocumentJointTAF.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base(TXiContenuDeCours &,
                                                                   TXiDocumentJoint &ADocuments,
                                                                   TXiTravailAFaire &)
    : TXiClientServeur(u"TXiRelationDocumentJointTAF"_s), FDocuments(ADocuments) {
    // Unique on all three fields: document 8 can be attached to content 12 and to work 12, but
    // only once to each.
    FIndexDocumentElement =
        CreerIndex(true, {u"NumeroDocumentJoint"_s, u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    FIndexElement = CreerIndex(false, {u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    Referencements().ProposerIndex(*FIndexDocumentElement);
    Referencements().ProposerIndex(*FIndexElement);
}

void TXiRelationDocumentJointTAF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDocumentJoint"_s}, &FDocuments, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, {u"NumeroElementCDT"_s},
                                  u"GenreElementCDT"_s, false);
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosDeElement(uint32_t AElement,
                                                                TypeGenreElementCDT AGenre) const {
    TypeRelationDocumentJointTAF cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    // Both fields of FIndexElement are set, so the whole key is compared; the document left at 0
    // plays no part.
    return FIndexElement->NumerosDeCle(&cle);
}

int32_t TXiRelationDocumentJointTAF::NombreDocumentsDuTravail(uint32_t ATravail) const {
    // Counts rows without reading them, so one whose document number is 0 would count here but be
    // absent from DocumentsDuTravail.
    return int32_t(NumerosDuTravail(ATravail).size());
}

int32_t TXiRelationDocumentJointTAF::NombreDocumentsDuContenu(uint32_t AContenu) const {
    return int32_t(NumerosDuContenu(AContenu).size());
}

TypeListeCardinal
TXiRelationDocumentJointTAF::DocumentsDeElement(uint32_t AElement,
                                                TypeGenreElementCDT AGenre) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDeElement(AElement, AGenre)) {
        const uint32_t document = Get(n)->NumeroDocumentJoint;
        // Tests for a repeat before adding, which keeps the first position: documents 8, 0, 5, 8
        // would give 8, 5.
        if (document != 0 && !r.Contains(document)) r.Add(document);
    }
    return r;
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosDuDocument(uint32_t ADocument) const {
    // Comparing only the leading document field gathers its attachments to contents and works
    // alike.
    return NumerosDeChamp(*FIndexDocumentElement,
                          &TypeRelationDocumentJointTAF::NumeroDocumentJoint, ADocument, 1);
}

uint32_t TXiRelationDocumentJointTAF::GetNumeroDocumentJoint(uint32_t AAttachement) const {
    return ChampOu(Get(AAttachement), &TypeRelationDocumentJointTAF::NumeroDocumentJoint);
}
