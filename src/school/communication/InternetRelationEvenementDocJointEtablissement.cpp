/*
 * Links establishment documents to agenda events and answers from either side: rows, documents,
 * events, joined labels, or whether a document is used in a period. Rows are found through indexes
 * sorted by document or by event, and the number at the other end is then read from each one. The
 * linked tables are needed only by the last two queries, for the labels and for the start dates.
 */
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

using TypeRelation = TypeInternetRelationEvenementDocJointEtablissement;

TXiInternetRelationEvenementDocJointEtablissement_Base::
    TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement &ADocuments,
                                                           TXiInternetEvenement &AEvenements)
    : TXiClientServeur(u"TXiInternetRelationEvenementDocJointEtablissement"_s),
      FDocuments(ADocuments), FEvenements(AEvenements) {
    // Document first: a pair is searched with both fields, a document's events with the leading
    // field only.
    FIndexDocument =
        CreerIndex(true, {u"NumeroDocJointEtablissement"_s, u"NumeroInternetEvenement"_s});
    // Same fields the other way round, so that the documents of an event come out sorted by
    // number.
    FIndexEvenementDocument =
        CreerIndex(false, {u"NumeroInternetEvenement"_s, u"NumeroDocJointEtablissement"_s});
    FIndexEvenement = CreerIndex(false, {u"NumeroInternetEvenement"_s});
    // The two indexes offered cover the two reference fields, document and event, each in leading
    // position.
    Referencements().ProposerIndex(*FIndexDocument);
    Referencements().ProposerIndex(*FIndexEvenement);
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDocJointEtablissement"_s}, &FDocuments, false);
    DeclarerReferencement({u"NumeroInternetEvenement"_s}, &FEvenements, false);
}

uint32_t
TXiInternetRelationEvenementDocJointEtablissement::NumeroRelation(uint32_t ADocument,
                                                                  uint32_t AEvenement) const {
    // Values follow the record's field order; the leading 0 stands for Ident, which the index
    // ignores.
    const TypeRelation cle{0, ADocument, AEvenement};
    return FIndexDocument->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiInternetRelationEvenementDocJointEtablissement::RelationsDeDocument(uint32_t ADocument) const {
    return NumerosDeChamp(*FIndexDocument, &TypeRelation::NumeroDocJointEtablissement, ADocument,
                          1);
}

TCardinalDynArray
TXiInternetRelationEvenementDocJointEtablissement::RelationsDEvenement(uint32_t AEvenement) const {
    return NumerosDeChamp(*FIndexEvenement, &TypeRelation::NumeroInternetEvenement, AEvenement);
}

TCardinalDynArray
TXiInternetRelationEvenementDocJointEtablissement::EvenementsDeDocument(uint32_t ADocument) const {
    TCardinalDynArray r;
    // The row numbers come from this table's own index, so Get is dereferenced without a null
    // test.
    for (const uint32_t n : RelationsDeDocument(ADocument))
        r.append(Get(n)->NumeroInternetEvenement);
    return r;
}

TCardinalDynArray
TXiInternetRelationEvenementDocJointEtablissement::DocumentsDEvenement(uint32_t AEvenement) const {
    TCardinalDynArray r;
    for (const uint32_t n : NumerosDeChamp(*FIndexEvenementDocument,
                                           &TypeRelation::NumeroInternetEvenement, AEvenement, 1))
        r.append(Get(n)->NumeroDocJointEtablissement);
    return r;
}

QString TXiInternetRelationEvenementDocJointEtablissement::LibellesDocumentsDEvenement(
    uint32_t AEvenement) const {
    // The labels therefore follow document-number order, as DocumentsDEvenement returns it.
    return LibellesDocumentsJoints(FDocuments, DocumentsDEvenement(AEvenement));
}

bool TXiInternetRelationEvenementDocJointEtablissement::DocumentAEvenementDePeriode(
    uint32_t ADocument, TDateTime APremier, TDateTime ADernier) const {
    for (const uint32_t evenement : EvenementsDeDocument(ADocument))
        if (const TypeInternetEvenement *e = FEvenements.Get(evenement)) {
            // The whole part is the day and the fraction the time: a start of 100.75 becomes 100
            // and falls in the period 100 to 100. Bounds should be whole days too, since a first
            // bound of 100.5 would exclude that event.
            const TDateTime jour = std::trunc(e->DateHeureDebut);
            // Only the start counts, so an event begun before APremier is not matched even if it
            // is still running. The first match ends the search.
            if (APremier <= jour && jour <= ADernier) return true;
        }
    return false;
}
