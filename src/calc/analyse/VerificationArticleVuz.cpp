/*
 * Supplies the ready-made corrections that article checks inherit. Each one reports through
 * AErreur what it did to the article, and sets Relancer to ask for a new test after a
 * modification, or to end there after a deletion.
 */
#include "calc/analyse/VerificationArticleVuz.h"

#include "school/base/BaseViVur.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <memory>

// The cast is unchecked: these checks must be initialised with a TBaseViVur.
TBaseViVur *TVerificationArticleVuz::BaseViVur() const {
    return static_cast<TBaseViVur *>(BaseXi());
}

void TVerificationArticleVuzCorrectionSuppression::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = SuppressionArticle(ANumero);
    AOptions.Relancer = false;
}

void TVerificationArticleVuzCorrectionModificationAvecNumero::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    TCustomXi &table = *Table();
    const auto liberer = [&table](void *ARecord) { table.LibererEnregistrement(ARecord); };
    // The table allocates the record and must free it, hence the deleter; it runs on every way
    // out, exceptions included.
    const std::unique_ptr<void, decltype(liberer)> copie(table.AllouerEnregistrement(), liberer);
    if (const void *contenu = table.Contenu(ANumero))
        table.Description()->Copier(copie.get(), contenu);
    // The count is tested first, so the repair is not even tried on a later correction.
    if (AOptions.NombreCorrections == 1 && CorrigerArticleNumero(copie.get(), ANumero)) {
        AErreur = ModificationArticle(ANumero, copie.get());
        AOptions.Relancer = true;
    } else {
        AErreur = SuppressionArticle(ANumero);
        AOptions.Relancer = false;
    }
}

bool TVerificationArticleVuzCorrectionModification::CorrigerArticleNumero(void *ARecord, uint32_t) {
    CorrigerArticle(ARecord);
    return true;
}
