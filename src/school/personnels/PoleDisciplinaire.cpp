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

uint32_t TXiPoleDisciplinaire::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypePoleDisciplinaire::Libelle, ALibelle);
}

uint32_t
TXiPoleDisciplinaire::NumeroDeOrigineCreation(TypeOrigineCreationPoleDisciplinaire AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}
