/*
 * Protects the predefined course labels: a label whose origin is not the user can be neither
 * changed nor deleted. The base class must also agree, so this rule can only narrow its verdict.
 */
#include "school/cours/LibelleCours.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLibelleCours_Base::TXiLibelleCours_Base() : TXiClientServeur(u"TXiLibelleCours"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

// A missing row does not count as predefined, which leaves the base class's verdict to decide
// alone.
bool TXiLibelleCours::EstPredefini(uint32_t ANumero) const {
    const TypeLibelleCours *r = Get(ANumero);
    return r && r->OrigineCreation != OCLC_Utilisateur;
}

bool TXiLibelleCours::EstModifiable(uint32_t ANumero) const {
    return TXiLibelleCours_Base::EstModifiable(ANumero) && !EstPredefini(ANumero);
}

bool TXiLibelleCours::EstSupprimable(uint32_t ANumero) const {
    return TXiLibelleCours_Base::EstSupprimable(ANumero) && !EstPredefini(ANumero);
}

void TXiLibelleCours::ValeursParDefautDe(TypeLibelleCours &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCLC_Utilisateur;
}

QString TXiLibelleCours::LibelleDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLibelleCours::Libelle);
}
