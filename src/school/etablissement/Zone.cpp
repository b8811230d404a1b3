/*
 * Sets up the zone table's indexes and decides from a zone's origin whether it may be changed or
 * deleted.
 */
#include "school/etablissement/Zone.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiZone_Base::TXiZone_Base() : TXiClientServeur(u"TXiZone"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiZone::ValeursParDefautDe(TypeZone &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCZ_Utilisateur;
}

bool TXiZone::EstModifiable(uint32_t ANumero) const { return EstSupprimable(ANumero); }

// Besides OCZ_Utilisateur, any origin ordered after OCZ_Pre_PUSecteur passes, so the order of the
// enumeration counts.
bool TXiZone::EstSupprimable(uint32_t ANumero) const {
    const TypeZone *r = Get(ANumero);
    return r && (r->OrigineCreation == OCZ_Utilisateur || r->OrigineCreation > OCZ_Pre_PUSecteur);
}

QString TXiZone::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeZone::Libelle);
}
