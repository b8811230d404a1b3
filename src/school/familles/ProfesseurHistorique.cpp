/*
 * Keeps the table of past teachers and finds one of them by name. The constructor builds the
 * indexes, DeclarerReferencements ties the title number to the table of titles, and both lookups
 * end in TrouverNumero, which hands the exact and the case-blind name index to a shared search.
 */
#include "school/familles/ProfesseurHistorique.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base(TXiCivilite &ACivilites)
    : TXiClientServeur(u"TXiProfesseurHistorique"_s), FCivilites(ACivilites) {
    FIndexNomPrenom = CreerIndex(true, {u"Nom"_s, u"Prenom"_s});
    // Not unique: two rows whose names differ only by case can both pass the unique index above.
    FIndexNomPrenomSansCasse = CreerIndex(false, {u"Nom^"_s, u"Prenom^"_s});
    FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"_s});
    Referencements().ProposerIndex(*FIndexCivilite);
}

void TXiProfesseurHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
}

uint32_t TXiProfesseurHistorique::NumeroDeNomPrenom(const QString &ANom,
                                                    const QString &APrenom) const {
    return TrouverNumero(ANom, APrenom, false);
}

uint32_t TXiProfesseurHistorique::TrouverNumero(const QString &ANom, const QString &APrenom,
                                                bool AIgnorerCasseEtAccents) const {
    // Search key: the name indexes read just the two names, so number and title stay 0.
    const TypeProfesseurHistorique cle{0, ANom, APrenom, 0};
    return TUtilRechercheArticle<TypeProfesseurHistorique>::TrouverNumeroDIndex(
        cle, *FIndexNomPrenom, *FIndexNomPrenomSansCasse, AIgnorerCasseEtAccents);
}
