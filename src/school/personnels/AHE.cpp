/*
 * Sets up the two indexes of the AHE table and answers searches on it.
 */
#include "school/personnels/AHE.h"

using namespace Qt::StringLiterals;

TXiAHE_Base::TXiAHE_Base() : TXiClientServeur(u"TXiAHE"_s) {
    FIndexCodeLibelle = CreerIndex(true, {u"Code"_s, u"Libelle"_s});
    FIndexLibelleGenre = CreerIndex(false, {u"Libelle"_s, u"Genre"_s});
}

uint32_t TXiAHE::NumeroAHE(const QString &ACode, const QString &ALibelle) const {
    // A search key: the fields outside the index stay cleared.
    TypeAHE cle{};
    cle.Code = ACode;
    cle.Libelle = ALibelle;
    return FIndexCodeLibelle->NumeroDeCle(&cle);
}

bool TXiAHE::EstAHEADureeNegative(uint32_t ANumero) const {
    const TypeAHE *r = Get(ANumero);
    // A null record gives false, and so does a "6212" created in the school.
    return r && r->DepuisGEP && r->Code == QStringView(CodeADureeNegative);
}
