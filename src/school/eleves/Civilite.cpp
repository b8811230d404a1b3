#include "school/eleves/Civilite.h"

#include "core/socle/Locale.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCivilite_Base::TXiCivilite_Base() : TXiClientServeur(u"TXiCivilite"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
}

bool TXiCivilite::EstModifiable(uint32_t ANumero) const {
    return TXiCivilite_Base::EstModifiable(ANumero) && !FProtegees.Contains(ANumero);
}

bool TXiCivilite::EstSupprimable(uint32_t ANumero) const {
    return TXiCivilite_Base::EstSupprimable(ANumero) && !FProtegees.Contains(ANumero);
}

void TXiCivilite::ValeursParDefautDe(TypeCivilite &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCC_Utilisateur;
}

uint32_t TXiCivilite::CiviliteDeNom(const QString &ANom) const {
    return TrouverCiviliteParNom(ANom, false);
}

uint32_t TXiCivilite::TrouverCiviliteParNom(const QString &ANom, bool AApproche) const {
    TypeCivilite cle{};
    cle.Nom = ANom;
    return TUtilRechercheArticle<TypeCivilite>::TrouverNumeroDIndex(cle, *FIndexNom,
                                                                    *FIndexNomSansCasse, AApproche);
}

uint32_t TXiCivilite::CivilitePredefinie(TypeOrigineCreationCivilite AOrigine) const {
    if (AOrigine == OCC_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeCivilite::OrigineCreation, AOrigine);
}

TypeOrigineCreationCivilite TXiCivilite::OrigineCreationDeNom(const QString &ATexte) {
    const QString texte = ATexte.trimmed();
    for (const auto o :
         {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame})
        if (ComparerTexteLocale(texte, NomOrigineCreationCivilite(o), OptionComparaisonSansCasse) ==
            0)
            return o;
    return OCC_Utilisateur;
}

QString TXiCivilite::GetNom(uint32_t ACivilite) const {
    return ChampOu(Get(ACivilite), &TypeCivilite::Nom);
}
