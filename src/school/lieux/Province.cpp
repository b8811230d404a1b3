/*
 * Stores foreign provinces and finds them by code and label, and turns a province into display
 * text or splits such text into its parts. Both searches and displays start from a row number or a
 * key record, and the two indexes set up by the constructor carry the searches.
 */
#include "school/lieux/Province.h"

#include "core/texte/ExpressionReguliere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiProvince_Base::TXiProvince_Base() : TXiClientServeur(u"TXiProvince"_s) {
    // The caret on Libelle makes that column compare without case or accents, while Code is
    // compared as written.
    FIndexCodeLibelle = CreerIndex(true, {u"Code"_s, u"Libelle^"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

uint32_t TXiProvince::NumeroDeCodeEtLibelle(const QString &ACode, const QString &ALibelle) const {
    TypeProvince cle{};
    cle.Code = ACode;
    cle.Libelle = ALibelle;
    return FIndexCodeLibelle->NumeroDeCle(&cle);
}

QString TXiProvince::LibelleProvince(uint32_t AProvince, bool AAvecCode) const {
    const auto *r = Get(AProvince);
    if (!r) return QString();
    // A province without a code gives its bare label even when the code is asked for, so empty
    // brackets don't appear.
    return AAvecCode && !r->Code.isEmpty() ? u"%1 (%2)"_s.arg(r->Libelle, r->Code) : r->Libelle;
}

QString TXiProvince::GetCode(uint32_t AProvince) const {
    return ChampOu(Get(AProvince), &TypeProvince::Code);
}

void TXiProvince::DecomposerNomProvince(const QString &ATexte, QString &ACode, QString &ALibelle) {
    // A compiled expression serves one thread at a time.
    thread_local const TExpressionReguliere expression(uR"([. ]*[^(]['\w"]*[^)$])"_s,
                                                       TExpressionReguliere::erSansCasse |
                                                           TExpressionReguliere::erLigneUnique);
    // Cleared before the search, so the early return below can't leave the caller's former values
    // in place.
    ACode.clear();
    ALibelle.clear();
    const QStringList parties = expression.Correspondances(ATexte);
    if (parties.isEmpty()) return;
    ALibelle = parties[0].trimmed();
    if (parties.size() > 1) ACode = parties[1].trimmed();
}
