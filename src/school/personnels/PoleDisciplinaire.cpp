#include "school/personnels/PoleDisciplinaire.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base()
    : TXiClientServeur(u"TXiPoleDisciplinaire"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiPoleDisciplinaire::ValeursParDefautDe(TypePoleDisciplinaire &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPD_Utilisateur;
}

bool TXiPoleDisciplinaire::EstModifiable(uint32_t ANumero) const { return ANumero != FPoleVide; }

bool TXiPoleDisciplinaire::EstSupprimable(uint32_t ANumero) const { return ANumero != FPoleVide; }
