/*
 * Indexes medical files by confidentiality and sets the default values of a row.
 */
#include "school/eleves/DossierMedical.h"

using namespace Qt::StringLiterals;

TXiDossierMedical_Base::TXiDossierMedical_Base() : TXiClientServeur(u"TXiDossierMedical"_s) {
    FIndexConfidentiel = CreerIndex(false, {u"Confidentiel"_s});
}

void TXiDossierMedical::ValeursParDefautDe(TypeDossierMedical &ARecord) const {
    ViderArticle(&ARecord);
    // Must stay after ViderArticle, which resets the whole record.
    ARecord.Confidentiel = false;
}
