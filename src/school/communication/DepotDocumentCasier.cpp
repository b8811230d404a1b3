/*
 * Answers who received which locker document and whether a delivery is still active, from two
 * unique indexes that hold the same three fields in different orders. Lookups fill a TypeDepot as
 * a search key and, for a partial key, pass how many leading index fields count. The recipient
 * index serves questions that start from a recipient, the document index those that start from a
 * document. The status is in neither index, so the active filters read each row.
 */
#include "school/communication/DepotDocumentCasier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeDepot = TypeDepotDocumentCasier;

TXiDepotDocumentCasier_Base::TXiDepotDocumentCasier_Base(
    TXiClasse &AClasses, TXiDocumentCasier &ADocuments, TXiGroupe &AGroupes,
    TXiMaitreDeStage &AMaitresDeStage, TXiNiveau &ANiveaux, TXiPersonnel &APersonnels,
    TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiDepotDocumentCasier"_s), FClasses(AClasses), FDocuments(ADocuments),
      FGroupes(AGroupes), FMaitresDeStage(AMaitresDeStage), FNiveaux(ANiveaux),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // With the recipient's kind and number first, a two-field prefix lists one recipient's
    // deposits in document order.
    FIndexDestinataire = CreerIndex(
        true, {u"GenreDestinataire"_s, u"NumeroDestinataire"_s, u"NumeroDocumentCasier"_s});
    FIndexDocument = CreerIndex(
        true, {u"NumeroDocumentCasier"_s, u"GenreDestinataire"_s, u"NumeroDestinataire"_s});
    Referencements().ProposerIndex(*FIndexDestinataire);
    Referencements().ProposerIndex(*FIndexDocument);
}

void TXiDepotDocumentCasier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDocumentCasier"_s}, &FDocuments, false);
    // The number alone is ambiguous, since 12 may be a class or a teacher: GenreDestinataire
    // selects the table it refers to.
    DeclarerReferencementParGenre(InfoType<TypeDestinataireDocsCasiers>(), false,
                                  {u"NumeroDestinataire"_s}, u"GenreDestinataire"_s, false);
}

uint32_t TXiDepotDocumentCasier::NumeroDepotDeDestinataire(TypeDestinataireDocsCasiers AGenre,
                                                           uint32_t ADestinataire,
                                                           uint32_t ADocument) const {
    // The values follow the field order of TypeDepot. Ident, status and date are fillers that the
    // index does not compare.
    const TypeDepot cle{0, ADocument, AGenre, ADestinataire, SDC_NonLu, 0};
    return FIndexDestinataire->NumeroDeCle(&cle);
}

uint32_t TXiDepotDocumentCasier::NumeroDepotDeDocument(uint32_t ADocument,
                                                       TypeDestinataireDocsCasiers AGenre,
                                                       uint32_t ADestinataire) const {
    const TypeDepot cle{0, ADocument, AGenre, ADestinataire, SDC_NonLu, 0};
    return FIndexDocument->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiDepotDocumentCasier::DepotsDeDestinataire(uint32_t ADestinataire,
                                             TypeDestinataireDocsCasiers AGenre) const {
    const TypeDepot cle{0, 0, AGenre, ADestinataire, SDC_NonLu, 0};
    // The prefix of 2 covers kind and recipient, so the 0 given as document plays no part.
    return FIndexDestinataire->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiDepotDocumentCasier::DepotsDeDocument(uint32_t ADocument) const {
    return NumerosDeChamp(*FIndexDocument, &TypeDepot::NumeroDocumentCasier, ADocument, 1);
}

uint32_t TXiDepotDocumentCasier::GetNumeroDocumentCasier(uint32_t ADepot) const {
    return ChampOu(Get(ADepot), &TypeDepot::NumeroDocumentCasier);
}

TypeStatutDocumentCasier TXiDepotDocumentCasier::GetStatutDocument(uint32_t ADepot) const {
    return ChampOu(Get(ADepot), &TypeDepot::StatutDocument, SDC_Supprime);
}

TypeListeCardinal TXiDepotDocumentCasier::DepotsActifsDeDocument(uint32_t ADocument) const {
    TypeListeCardinal r;
    for (const uint32_t n : DepotsDeDocument(ADocument))
        if (EstStatutActif(Get(n)->StatutDocument)) r.Add(n);
    return r;
}

TypeListeCardinal
TXiDepotDocumentCasier::DocumentsActifsDeDestinataire(TypeDestinataireDocsCasiers AGenre,
                                                      uint32_t ADestinataire) const {
    TypeListeCardinal r;
    // The document is the last field of this unique index, so the documents come in ascending
    // order and without repeats.
    for (const uint32_t n : DepotsDeDestinataire(ADestinataire, AGenre))
        if (const TypeDepot *d = Get(n); EstStatutActif(d->StatutDocument))
            r.Add(d->NumeroDocumentCasier);
    return r;
}

TypeListeCardinal
TXiDepotDocumentCasier::DestinatairesDeDocument(TypeDestinataireDocsCasiers AGenre,
                                                uint32_t ADocument, bool ASansSupprimes) const {
    const TypeDepot cle{0, ADocument, AGenre, 0, SDC_NonLu, 0};
    TypeListeCardinal r;
    // With ASansSupprimes false, a deposit of any status gives its recipient; with true,
    // EstStatutActif must accept it.
    for (const uint32_t n : FIndexDocument->NumerosDeCle(&cle, 2))
        if (const TypeDepot *d = Get(n); !ASansSupprimes || EstStatutActif(d->StatutDocument))
            r.Add(d->NumeroDestinataire);
    return r;
}

bool TXiDepotDocumentCasier::ADepotActif(uint32_t ADocument,
                                         const TypeDestinataireDocsCasiers *AGenre) const {
    // A walk of index 2 from the document's (or the document and kind's) first deposit.
    const TypeDepot cle{0, ADocument, AGenre ? *AGenre : DDC_Classe, 0, SDC_NonLu, 0};
    // Without a kind the comparison stops at the document, so the DDC_Classe put in the key has no
    // effect.
    const int32_t nombre = AGenre ? 2 : 1;
    bool egal = false;
    // egal says whether the first row not below the key matches the prefix; when it does not,
    // there is no deposit and the loop is not entered. Ranks run up to Nombre() included. If ranks
    // 5 to 7 hold the document's deposits and 6 is the first active one, the walk reads 5 and 6
    // and returns true.
    for (int32_t rang = FIndexDocument->RangDePremierNonInferieur(&cle, nombre, &egal);
         egal && rang <= FIndexDocument->Nombre(); ++rang) {
        const TypeDepot *d = Get(FIndexDocument->NumeroDeRang(rang));
        // Rows sharing a prefix are contiguous, so the first mismatch ends the search.
        if (FIndexDocument->Comparer(d, &cle, nombre) != 0) break;
        if (EstStatutActif(d->StatutDocument)) return true;
    }
    return false;
}

bool TXiDepotDocumentCasier::ADepotsActifsDeDeposant(TypeGenreIndividuAuteur AGenre,
                                                     uint32_t ADeposant) const {
    // No kind is given to ADepotActif, so a deposit to any kind of recipient counts.
    for (const uint32_t document : FDocuments.ListeDeDepositaire(ADeposant, AGenre))
        if (ADepotActif(document, nullptr)) return true;
    return false;
}

TCardinalDynArray
TXiDepotDocumentCasier::DocumentsDeGenreAvecDepotActif(TypeGenreDocumentCasier AGenreDocument,
                                                       TypeDestinataireDocsCasiers AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t document : FDocuments.ListeDocumentsDeGenre(AGenreDocument))
        if (ADepotActif(document, &AGenre)) r.append(document);
    return r;
}
