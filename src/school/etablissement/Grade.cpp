#include "school/etablissement/Grade.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiGrade_Base::TXiGrade_Base() : TXiClientServeur(u"TXiGrade"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiGrade::ValeursParDefautDe(TypeGrade &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCG_Utilisateur;
}

bool TXiGrade::EstModifiable(uint32_t ANumero) const { return !EstGradePredefini(ANumero); }

bool TXiGrade::EstSupprimable(uint32_t ANumero) const { return !EstGradePredefini(ANumero); }

uint32_t TXiGrade::NumeroGradeDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeGrade::Libelle, ALibelle);
}

bool TXiGrade::EstGradePredefini(uint32_t ANumero) const {
    const TypeGrade *r = Get(ANumero);
    return r && r->OrigineCreation >= OCG_Pre_PEGC && r->OrigineCreation <= OCG_Pre_AE;
}
