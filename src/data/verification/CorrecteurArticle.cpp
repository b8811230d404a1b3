/*
 * Repairs one article by deleting it or by overwriting a single reference field. Initialiser binds
 * the corrector to a table and resolves the field name; Corriger then works on that table, so it
 * needs a successful Initialiser first. Writes go through the verification helpers, and the
 * outcome comes back as a text in AErreur.
 */
#include "data/verification/CorrecteurArticle.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/types/InfoChamp.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include <cstring>
#include <memory>

TAV_RESSOURCE(Verification, RS_ModificationNumeroInvalide,
              "Modification article impossible - Numero invalide")
TAV_RESSOURCE(Verification, RS_ModificationImpossible, "Modification article impossible (%s)")
TAV_RESSOURCE(Verification, RS_MessageCorrecteur, "%s (Table %s ArticleNumero %d)")

namespace {
// An article number is a 32-bit Cardinal.
bool EstChampNumeroArticle(const TInfoChamp *AChamp) {
    // The type test guarantees a four-byte field, which the memcpy in TCorrecteurModification
    // relies on.
    return AChamp && AChamp->Kind == TypeKind::tkInteger && AChamp->Info &&
           AChamp->Info->Ordinal == TypeOrdinal::otULong;
}
} // namespace

// --- TCorrecteurArticle ---

TCorrecteurArticle::TCorrecteurArticle(const QString &ANomChamp)
    : TObjetInterfacable(true), FNomChamp(ANomChamp) {}

bool TCorrecteurArticle::Initialiser(TBaseXi *ABase, TCustomXi *ATable) {
    FBaseXi = ABase;
    FTable = ATable;
    // Cleared first, so that a failed call does not keep a field found in an earlier table, whose
    // offset may not fit this one.
    FInfoChamp = nullptr;
    if (!ATable) return false;
    const TInfoChamp *champ = ATable->GetInfosChamps().GetInfoChamp(FNomChamp);
    if (!EstChampNumeroArticle(champ)) return false;
    FInfoChamp = champ;
    return true;
}

void TCorrecteurArticle::Corriger(TPtr<IErreur> &AErreur, uint32_t) { AErreur = nullptr; }

TPtr<IErreur> TCorrecteurArticle::ErreurCorrecteur(const QString &AMessage,
                                                   uint32_t ANumero) const {
    return NouvelleErreur(Format(ChargerChaineRessourceTraduite(Verification_RS_MessageCorrecteur),
                                 AMessage, FTable ? FTable->NomClasse() : QString(), ANumero));
}

// --- TCorrecteurSuppression ---

void TCorrecteurSuppression::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    // Nothing is caught here: a refused deletion leaves by exception and AErreur keeps its
    // previous value.
    SupprimerArticleVerification(*Table(), ANumero);
    AErreur = NouvelleErreur(TexteSuppressionEffectuee());
}

// --- TCorrecteurModification ---

TCorrecteurModification::TCorrecteurModification(const QString &ANomChamp, uint32_t AValeur)
    : TCorrecteurArticle(ANomChamp), FValeur(AValeur) {}

void TCorrecteurModification::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    TCustomXi &table = *Table();
    const void *contenu = table.Contenu(ANumero);
    // Covers both an absent article and a field that Initialiser did not accept.
    if (!contenu || !GetInfoChamp()) {
        AErreur = NouvelleErreur(
            ChargerChaineRessourceTraduite(Verification_RS_ModificationNumeroInvalide));
        return;
    }
    // The record must return to the table that allocated it, on the error path too.
    const auto liberer = [&table](void *ARecord) { table.LibererEnregistrement(ARecord); };
    const std::unique_ptr<void, decltype(liberer)> copie(table.AllouerEnregistrement(), liberer);
    try {
        table.Description()->Copier(copie.get(), contenu);
        // Only the field's own bytes change: with FOffset 8, bytes 8 to 11 of the copy. The live
        // record stays untouched until the rewrite below.
        std::memcpy(static_cast<uint8_t *>(copie.get()) + GetInfoChamp()->FOffset, &FValeur,
                    sizeof(FValeur));
        ModifierArticleVerification(table, ANumero, copie.get());
        // Success also fills AErreur, so a non-null value does not mean failure.
        AErreur = NouvelleErreur(TexteModificationEffectuee());
    } catch (const std::exception &e) {
        // MessageExceptionVerification has to be called inside this handler; a grave exception is
        // raised again from it and leaves Corriger.
        AErreur = NouvelleErreur(
            Format(ChargerChaineRessourceTraduite(Verification_RS_ModificationImpossible),
                   MessageExceptionVerification(e)));
    }
}
