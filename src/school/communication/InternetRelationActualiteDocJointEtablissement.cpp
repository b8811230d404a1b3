/*
 * Stores which establishment documents are attached to which news contents, one row per link, and
 * answers questions from either end. The constructor keeps the two linked tables and creates the
 * indexes; each query then searches an index that begins with the number it was given. Row numbers
 * come back first, and the methods that return documents or contents read the other end of the
 * link from those rows.
 */
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeInternetRelationActualiteDocJointEtablissement;

TXiInternetRelationActualiteDocJointEtablissement_Base::
    TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement &ADocuments,
                                                           TXiInternetActualiteContenu &AContenus)
    : TXiClientServeur(u"TXiInternetRelationActualiteDocJointEtablissement"_s),
      FDocuments(ADocuments), FContenus(AContenus) {
    // Sorted by document first, so the one index serves both the exact pair in NumeroRelation and
    // all the rows of a document in RelationsDeDocument.
    FIndexDocument =
        CreerIndex(true, {u"NumeroDocJointEtablissement"_s, u"NumeroInternetActualiteContenu"_s});
    FIndexContenuDocument =
        CreerIndex(false, {u"NumeroInternetActualiteContenu"_s, u"NumeroDocJointEtablissement"_s});
    FIndexContenu = CreerIndex(false, {u"NumeroInternetActualiteContenu"_s});
    // Each offered index begins with one of the two fields declared as references in
    // DeclarerReferencements.
    Referencements().ProposerIndex(*FIndexDocument);
    Referencements().ProposerIndex(*FIndexContenu);
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDocJointEtablissement"_s}, &FDocuments, false);
    DeclarerReferencement({u"NumeroInternetActualiteContenu"_s}, &FContenus, false);
}

uint32_t
TXiInternetRelationActualiteDocJointEtablissement::NumeroRelation(uint32_t ADocument,
                                                                  uint32_t AContenu) const {
    // Filled by position, so the values must follow the record's field order. Ident is not in the
    // index and its 0 plays no part.
    const TypeRelation cle{0, ADocument, AContenu};
    return FIndexDocument->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiInternetRelationActualiteDocJointEtablissement::RelationsDeDocument(uint32_t ADocument) const {
    // Only the first of the index's two fields is known here, hence the 1; RelationsDeContenu
    // searches a one-field index and does without it.
    return NumerosDeChamp(*FIndexDocument, &TypeRelation::NumeroDocJointEtablissement, ADocument,
                          1);
}

TCardinalDynArray
TXiInternetRelationActualiteDocJointEtablissement::RelationsDeContenu(uint32_t AContenu) const {
    return NumerosDeChamp(*FIndexContenu, &TypeRelation::NumeroInternetActualiteContenu, AContenu);
}

TCardinalDynArray
TXiInternetRelationActualiteDocJointEtablissement::DocumentsDeContenu(uint32_t AContenu) const {
    TCardinalDynArray r;
    // With content 4 linked to document 9 by row 10 and to document 2 by row 11, this index gives
    // row 11 first and the result is 2, 9.
    for (const uint32_t n : NumerosDeChamp(
             *FIndexContenuDocument, &TypeRelation::NumeroInternetActualiteContenu, AContenu, 1))
        r.append(Get(n)->NumeroDocJointEtablissement);
    return r;
}

TCardinalDynArray TXiInternetRelationActualiteDocJointEtablissement::DocumentsDeContenuParRelations(
    uint32_t AContenu) const {
    TCardinalDynArray r;
    // Follows the rows as RelationsDeContenu lists them, so rows 10 and 11 in that order would
    // give 9, 2 for the same content.
    for (const uint32_t n : RelationsDeContenu(AContenu))
        r.append(Get(n)->NumeroDocJointEtablissement);
    return r;
}

TCardinalDynArray
TXiInternetRelationActualiteDocJointEtablissement::ContenusDeDocument(uint32_t ADocument) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeDocument(ADocument))
        r.append(Get(n)->NumeroInternetActualiteContenu);
    return r;
}
