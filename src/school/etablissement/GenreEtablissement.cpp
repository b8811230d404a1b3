#include "school/etablissement/GenreEtablissement.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base()
    : TXiClientServeur(u"TXiGenreEtablissement"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexCodeSIECLE = CreerIndex(false, {u"CodeSIECLE"_s});
}

void TXiGenreEtablissement::ValeursParDefautDe(TypeGenreEtablissement &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCGE_Utilisateur;
}

bool TXiGenreEtablissement::EstModifiable(uint32_t ANumero) const {
    return !EstGenrePredefini(ANumero);
}

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero) const {
    return !EstGenrePredefini(ANumero);
}

bool TXiGenreEtablissement::EstGenrePredefini(uint32_t ANumero) const {
    const TypeGenreEtablissement *r = Get(ANumero);
    return r && r->OrigineCreation >= OCGE_Vide && r->OrigineCreation <= OCGE_Primaire;
}

uint32_t TXiGenreEtablissement::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeGenreEtablissement::Libelle, ALibelle);
}

QString TXiGenreEtablissement::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeGenreEtablissement::Libelle);
}

uint32_t TXiGenreEtablissement::NumeroDeCodeSIECLE(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCodeSIECLE, &TypeGenreEtablissement::CodeSIECLE, ACode);
}
