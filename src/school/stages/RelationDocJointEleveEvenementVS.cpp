/*
 * Links pupils' attached documents to school-life events and answers lookups from either side. Two
 * unique indexes hold the same three fields in different orders. A query fills a key record and,
 * for a partial match, says how many leading index fields count, so each lookup uses the index
 * that begins with the fields it knows. File paths come from the document table.
 */
#include "school/stages/RelationDocJointEleveEvenementVS.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Documents must come third. The other eleven parameters share one type, so swapping two of them
// would still compile.
TXiRelationDocJointEleveEvenementVS_Base::TXiRelationDocJointEleveEvenementVS_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiDocJointEleve &ADocuments, TXiClientServeur_ &,
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &)
    : TXiClientServeur(u"TXiRelationDocJointEleveEvenementVS"_s), FDocuments(ADocuments) {
    FIndexDocumentEvenement =
        CreerIndex(true, {u"NumeroDocJointEleve"_s, u"GenreEvenementVS"_s, u"NumeroEvenementVS"_s});
    FIndexEvenementDocument =
        CreerIndex(true, {u"GenreEvenementVS"_s, u"NumeroEvenementVS"_s, u"NumeroDocJointEleve"_s});
    Referencements().ProposerIndex(*FIndexDocumentEvenement);
    Referencements().ProposerIndex(*FIndexEvenementDocument);
}

void TXiRelationDocJointEleveEvenementVS_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDocJointEleve"_s}, &FDocuments, false);
    // An event number means nothing without its genre: the genre field of the same row selects the
    // table that the number refers to.
    DeclarerReferencementParGenre(InfoType<TypeGenreEvenementVS>(), false, {u"NumeroEvenementVS"_s},
                                  u"GenreEvenementVS"_s, false);
}

uint32_t TXiRelationDocJointEleveEvenementVS::NumeroRelation(uint32_t ADocument,
                                                             TypeGenreEvenementVS AGenre,
                                                             uint32_t AEvenement) const {
    // Filled by position, in the record's field order. Ident stays 0 because it belongs to neither
    // index.
    const TypeRelationDocJointEleveEvenementVS cle{0, ADocument, AGenre, AEvenement};
    return FIndexDocumentEvenement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationDocJointEleveEvenementVS::RelationsDeEvenement(uint32_t AEvenement,
                                                          TypeGenreEvenementVS AGenre) const {
    const TypeRelationDocJointEleveEvenementVS cle{0, 0, AGenre, AEvenement};
    // Compares genre and event only; the document number left at 0 is the third index field and is
    // ignored.
    return FIndexEvenementDocument->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationDocJointEleveEvenementVS::RelationsDeDocument(uint32_t ADocument) const {
    // With one field compared, the empty genre and the event 0 play no part in the match.
    const TypeRelationDocJointEleveEvenementVS cle{0, ADocument, {}, 0};
    return FIndexDocumentEvenement->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiRelationDocJointEleveEvenementVS::RelationsDeDocumentEtGenre(uint32_t ADocument,
                                                                TypeGenreEvenementVS AGenre) const {
    const TypeRelationDocJointEleveEvenementVS cle{0, ADocument, AGenre, 0};
    return FIndexDocumentEvenement->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationDocJointEleveEvenementVS::DocumentsDeEvenement(uint32_t AEvenement,
                                                          TypeGenreEvenementVS AGenre) const {
    TCardinalDynArray documents;
    for (const uint32_t n : RelationsDeEvenement(AEvenement, AGenre))
        documents.append(Get(n)->NumeroDocJointEleve);
    TrierSansDoublons(documents);
    return documents;
}

QStringList
TXiRelationDocJointEleveEvenementVS::CheminsDocumentsDeGenre(TypeGenreEvenementVS AGenre) const {
    QStringList chemins;
    const TypeRelationDocJointEleveEvenementVS cle{0, 0, AGenre, 0};
    // Only the genre, first field of this index, is compared, so links to every event of that
    // genre are visited.
    for (const uint32_t n : FIndexEvenementDocument->NumerosDeCle(&cle, 1)) {
        const QString chemin = FDocuments.GetCheminRelatifFichier(Get(n)->NumeroDocJointEleve);
        // Documents without a stored path are left out.
        if (!chemin.isEmpty()) chemins.append(chemin);
    }
    // std::unique drops only adjacent repeats, so the sort has to come first. A document linked to
    // two events gives its path twice: b, a, b becomes a, b, b and then a, b.
    std::sort(chemins.begin(), chemins.end());
    chemins.erase(std::unique(chemins.begin(), chemins.end()), chemins.end());
    return chemins;
}

TCardinalDynArray
TXiRelationDocJointEleveEvenementVS::DocumentsHorsGenre(TypeGenreEvenementVS AGenre) const {
    TCardinalDynArray documents;
    // No index can select "every genre but one", so the whole table is walked. A document with two
    // such links appears twice, and one also linked to AGenre is still listed.
    for (const uint32_t n : *this)
        if (const auto *r = Get(n); r->GenreEvenementVS != AGenre)
            documents.append(r->NumeroDocJointEleve);
    return documents;
}
