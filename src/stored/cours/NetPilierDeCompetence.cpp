/*
 * Turns stored pillar rows into in-memory articles and back, whichever of three layouts the base
 * holds. The instantiator reads the base version once and creates the table with the matching
 * class, whose conversion then fills the articles. The two older layouts store no genre, so their
 * conversions derive it from the origin and the code, which must therefore be set first. For an
 * older French base the instantiator also registers converters for the competences.
 */
#include "stored/cours/NetPilierDeCompetence.h"

#include "stored/cours/ConvertisseurCompetencesAvant2017.h"
#include "stored/cours/ConvertisseurCompetencesAvant27.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

namespace {

// Works in both directions because it relies on field names alone. Genre stays out since the
// layout before 2017 has none, and the layout before 27 cannot use it: its origin is a separate
// scoped enum that does not convert implicitly.
template <class A, class B> void CopierPilier(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Code = ADe.Code;
    AVers.Libelle = ADe.Libelle;
    AVers.Ordre = ADe.Ordre;
}

} // namespace

TypeGenrePilierDeCompetence GenreDePilierAncien(TypeOrigineCreationPilier AOrigine,
                                                const QString &ACode) {
    if (AOrigine == OCPIL_LVE) return TGPC_LVE;
    // OrigineDePilierAvant27 folds OCPIL_LVE_A2 into OCPIL_ANCIEN, so the code is what still marks
    // the language pillar. The same code under the user's origin gives TGPC_Standard.
    if (AOrigine == OCPIL_ANCIEN && ACode == QStringLiteral("LVE-A2")) return TGPC_LVE;
    return TGPC_Standard;
}

TypeOrigineCreationPilier OrigineDePilierAvant27(TypeOrigineCreationPilierAvant27 AOrigine) {
    switch (AOrigine) {
    case TypeOrigineCreationPilierAvant27::OCPIL_Utilisateur: return OCPIL_Utilisateur;
    case TypeOrigineCreationPilierAvant27::OCPIL_INFCOM: return OCPIL_INFCOM;
    // Also takes a stored byte outside the enumeration. For example OCPIL_MATH, stored as 3,
    // becomes OCPIL_ANCIEN, while OCPIL_INFCOM, stored as 4, is kept.
    default: return OCPIL_ANCIEN;
    }
}

void TNetPilierDeCompetence::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetPilierDeCompetence &ANet,
                                                TypePilierDeCompetence &AArticle, uint8_t) {
    CopierPilier(ANet, AArticle);
    AArticle.Genre = ANet.Genre;
}

void TNetPilierDeCompetence::ConvertirVersNet(TPtr<IErreur> &,
                                              const TypePilierDeCompetence &AArticle,
                                              TypeNetPilierDeCompetence &ANet, uint8_t, uint32_t) {
    CopierPilier(AArticle, ANet);
    ANet.Genre = AArticle.Genre;
}

void TNetPilierDeCompetenceAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetPilierDeCompetenceAvant2017 &ANet,
    TypePilierDeCompetence &AArticle, uint8_t) {
    CopierPilier(ANet, AArticle);
    // Must follow the copy, as it reads the article's origin and code.
    AArticle.Genre = GenreDePilierAncien(AArticle.OrigineCreation, AArticle.Code);
}

void TNetPilierDeCompetenceAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetPilierDeCompetenceAvant27 &ANet,
                                                       TypePilierDeCompetence &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = OrigineDePilierAvant27(ANet.OrigineCreation);
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Ordre = ANet.Ordre;
    // Needs the translated origin, not the stored one: OCPIL_LVE_A2 with code "LVE-A2" becomes
    // OCPIL_ANCIEN, then TGPC_LVE. With another code the same row ends as TGPC_Standard.
    AArticle.Genre = GenreDePilierAncien(AArticle.OrigineCreation, AArticle.Code);
}

TNetXi *TInstanciateurPilierDeCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // The limits are exclusive: 27 itself is read with the layout before 2017, and 2017 with the
    // current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{27}, ClasseNetXi<TNetPilierDeCompetenceAvant27>()},
                      {{2017}, ClasseNetXi<TNetPilierDeCompetenceAvant2017>()}},
                     ClasseNetXi<TNetPilierDeCompetence>()),
        TXiPilierDeCompetence::ClassType(), QStringLiteral("PILIERDECOMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Only a French base had the old national framework.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Gives null for a base of another class, which the test below turns into a plain return of
    // the table.
    auto *b = dynamic_cast<TBaseViVur *>(ABase.BaseXi());
    TPtr<IInformationApplication> information;
    if (!convertisseurs || !b || !b->TryGetExtension(information) ||
        information->PaysDistribution() != FRANCE)
        return net;
    if (version < TypeVersion{27})
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurCompetencesAvant27),
            TPtr<IInterface>(Creer<TConvertisseurCompetencesAvant27>(b)->CommeInterface()));
    // Not an alternative to the test above: a base below 27 gets both converters. The limit also
    // lies past that of the layouts, so a 2017.0.0.0 base reads the current layout and still gets
    // this converter.
    if (version < TypeVersion{2017, 0, 1, 0})
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurCompetencesAvant2017_0_1_0),
            TPtr<IInterface>(Creer<TConvertisseurCompetencesAvant2017_0_1_0>(b)->CommeInterface()));
    return net;
}
