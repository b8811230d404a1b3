/*
 * Passes the row changes handled here on to the cursor once the base class has carried them out. A
 * cursor is told only if it already exists, so none of these methods creates one, and
 * SupprimerNumeros also calls it before the deletion.
 */
#include "data/tables/index/XiCourant.h"

TXiCourant::TXiCourant(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle)
    : TCustomXi(ANomClasse, AArticle) {}

// The cursor's buffer is released by the table's record routines, so it goes first.
TXiCourant::~TXiCourant() { FCourant.reset(); }

std::unique_ptr<TGestionCourant_> TXiCourant::CreerGestionCourant() {
    return std::make_unique<TGestionCourant_>(*this);
}

bool TXiCourant::ModifierArticle(uint32_t ANumero, const void *ARecord) {
    const bool ok = TCustomXi::ModifierArticle(ANumero, ARecord);
    // A write that failed is not passed on, so the cursor never takes a record the table did not
    // accept.
    if (ok && FCourant) FCourant->ArticleEcrit(ANumero, ARecord);
    return ok;
}

int32_t TXiCourant::SupprimerNumeros(const uint32_t *ANumeros, int32_t ANombre) {
    // This call has to come first, while the rows can still be read.
    if (FCourant) FCourant->AvantSuppression(ANumeros, ANombre);
    const int32_t r = TCustomXi::SupprimerNumeros(ANumeros, ANombre);
    if (FCourant)
        for (int32_t k = 0; k < ANombre; ++k) FCourant->ArticleSupprime(ANumeros[k]);
    return r;
}

void TXiCourant::Vider() {
    TCustomXi::Vider();
    if (FCourant) FCourant->Reinitialiser();
}

void TXiCourant::AnnulerCreation(uint32_t ANumero) {
    TCustomXi::AnnulerCreation(ANumero);
    if (FCourant) FCourant->ArticleSupprime(ANumero);
}

void TXiCourant::RestaurerArticle(uint32_t ANumero, const void *ARecord) {
    TCustomXi::RestaurerArticle(ANumero, ARecord);
    // The cursor receives the row as the table now holds it, not ARecord.
    if (FCourant) FCourant->ArticleEcrit(ANumero, Contenu(ANumero));
}

bool TXiCourant::SupprimerNumero(uint32_t ANumero) {
    // Tested first, so that an absent number never reaches the cursor or the deletion.
    if (!Existe(ANumero)) {
        SetResultatDernierAccesXi(KStatutSuppressionAbsent);
        return false;
    }
    return SupprimerNumeros(&ANumero, 1) == 1;
}
