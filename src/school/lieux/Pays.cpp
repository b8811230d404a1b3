/*
 * Finds countries by name, nationality or code and reads a country's code or name back from its
 * number. Name searches all pass through RechercherPays, which chooses between exact and looser
 * matching.
 */
#include "school/lieux/Pays.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPays_Base::TXiPays_Base() : TXiClientServeur(u"TXiPays"_s) {
    // Exact names and nationalities are unique; their case-insensitive indexes are not, since
    // different spellings can give the same key.
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexCode = CreerIndex(false, {u"Code"_s});
    FIndexNationalite = CreerIndex(true, {u"Nationalite"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    FIndexNationaliteSansCasse = CreerIndex(false, {u"Nationalite^"_s});
}

uint32_t TXiPays::NumeroDeNom(const QString &ANom) const { return RechercherPays(ANom, false); }

uint32_t TXiPays::NumeroDeNationalite(const QString &ANationalite) const {
    return NumeroDeChamp(*FIndexNationalite, &TypePays::Nationalite, ANationalite);
}

uint32_t TXiPays::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypePays::Code, ACode);
}

uint32_t TXiPays::RechercherPays(const QString &ANom, bool ASansCasseNiAccents) const {
    // Only Nom is filled because both indexes handed to the search compare nothing else.
    TypePays cle{};
    cle.Nom = ANom;
    return TUtilRechercheArticle<TypePays>::TrouverNumeroDIndex(
        cle, *FIndexNom, *FIndexNomSansCasse, ASansCasseNiAccents);
}

QString TXiPays::GetCode(uint32_t APays) const { return ChampOu(Get(APays), &TypePays::Code); }

QString TXiPays::GetNom(uint32_t APays) const { return ChampOu(Get(APays), &TypePays::Nom); }
