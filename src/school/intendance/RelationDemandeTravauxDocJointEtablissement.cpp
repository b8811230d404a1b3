/*
 * Keeps the links between work requests and establishment documents and reads them in both
 * directions. Two indexes created in the constructor carry the lookups: the pair index finds one
 * exact link or a request's links, the other a document's links. The lists of related documents or
 * requests are made by reading the rows those lookups return, and the period test walks a
 * document's requests in turn.
 */
#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationDemandeTravauxDocJointEtablissement;

namespace {
TypeListeCardinal EnListe(const TCardinalDynArray &ANumeros) {
    return TypeListeCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}
} // namespace

TXiRelationDemandeTravauxDocJointEtablissement_Base::
    TXiRelationDemandeTravauxDocJointEtablissement_Base(TXiDemandeTravaux &ADemandes,
                                                        TXiDocJointEtablissement &ADocuments)
    : TXiClientServeur(u"TXiRelationDemandeTravauxDocJointEtablissement"_s), FDemandes(ADemandes),
      FDocuments(ADocuments) {
    // The request must stay the first field: RelationsDeDemande searches on it alone, and the
    // second field then orders a request's rows by document.
    FIndexDemandeDocument =
        CreerIndex(true, {u"NumeroDemandeTravaux"_s, u"NumeroDocJointEtablissement"_s});
    FIndexDocument = CreerIndex(false, {u"NumeroDocJointEtablissement"_s});
    Referencements().ProposerIndex(*FIndexDemandeDocument);
    Referencements().ProposerIndex(*FIndexDocument);
}

void TXiRelationDemandeTravauxDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // False because both numbers are required; TXiCoordonnees passes true for its references,
    // which may be 0.
    DeclarerReferencement({u"NumeroDemandeTravaux"_s}, &FDemandes, false);
    DeclarerReferencement({u"NumeroDocJointEtablissement"_s}, &FDocuments, false);
}

uint32_t TXiRelationDemandeTravauxDocJointEtablissement::NumeroRelation(uint32_t ADemande,
                                                                        uint32_t ADocument) const {
    // Ident stays 0 because the index compares only the request and the document.
    const TypeRelation cle{0, ADemande, ADocument};
    return FIndexDemandeDocument->NumeroDeCle(&cle);
}

TypeListeCardinal
TXiRelationDemandeTravauxDocJointEtablissement::RelationsDeDemande(uint32_t ADemande) const {
    // The last argument limits the comparison to the first of the index's two fields.
    return EnListe(
        NumerosDeChamp(*FIndexDemandeDocument, &TypeRelation::NumeroDemandeTravaux, ADemande, 1));
}

TypeListeCardinal
TXiRelationDemandeTravauxDocJointEtablissement::RelationsDeDocument(uint32_t ADocument) const {
    return EnListe(
        NumerosDeChamp(*FIndexDocument, &TypeRelation::NumeroDocJointEtablissement, ADocument));
}

TypeListeCardinal
TXiRelationDemandeTravauxDocJointEtablissement::DocumentsDeDemande(uint32_t ADemande) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeDemande(ADemande))
        r.Add(Get(n)->NumeroDocJointEtablissement);
    return r;
}

TypeListeCardinal
TXiRelationDemandeTravauxDocJointEtablissement::DemandesDeDocument(uint32_t ADocument) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeDocument(ADocument)) r.Add(Get(n)->NumeroDemandeTravaux);
    return r;
}

bool TXiRelationDemandeTravauxDocJointEtablissement::DocumentADemandeDePeriode(
    uint32_t ADocument, TDateTime APremier, TDateTime ADernier) const {
    // With ADernier at midnight on the 12th, a request dated the 12th at 09:00 falls outside.
    for (const uint32_t demande : DemandesDeDocument(ADocument))
        if (const TypeDemandeTravaux *d = FDemandes.Get(demande))
            if (APremier <= d->DateDemande && d->DateDemande <= ADernier) return true;
    return false;
}
