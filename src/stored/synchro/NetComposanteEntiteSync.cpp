#include "stored/synchro/NetComposanteEntiteSync.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetComposanteEntiteSync, RS_ObjetMetier, "ObjetMetier")

namespace {

constexpr TReferenceVuz<TypeComposanteEntiteSync, TypeNetComposanteEntiteSync> ReferenceEntite[1] =
    {{&TypeComposanteEntiteSync::NumeroEntiteSync, &TypeNetComposanteEntiteSync::IdentEntiteSync,
      &TableVuz<&TBaseViVur::XiEntiteSync>, true}};

} // namespace

void TNetComposanteEntiteSync::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetComposanteEntiteSync &ANet,
                                                  TypeComposanteEntiteSync &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, ReferenceEntite);
    AArticle.GenreObjetMetier = ANet.GenreObjetMetier;
    AArticle.NumeroObjetMetier = TraduireIdentGenreEnNumero<TypeGenreObjetMetier>(
        uint32_t(ANet.GenreObjetMetier), ANet.IdentObjetMetier, true,
        ChargerChaineRessourceTraduite(NetComposanteEntiteSync_RS_ObjetMetier), AErreurs);
    AArticle.Caracteristiques = ANet.Caracteristiques;
}

void TNetComposanteEntiteSync::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                const TypeComposanteEntiteSync &AArticle,
                                                TypeNetComposanteEntiteSync &ANet, uint8_t,
                                                uint32_t) {
    ANet.Ident = AArticle.Ident;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferenceEntite);
    ANet.GenreObjetMetier = AArticle.GenreObjetMetier;
    ANet.IdentObjetMetier = TraduireNumeroGenreEnIdent<TypeGenreObjetMetier>(
        uint32_t(AArticle.GenreObjetMetier), AArticle.NumeroObjetMetier, true,
        ChargerChaineRessourceTraduite(NetComposanteEntiteSync_RS_ObjetMetier), AErreurs);
    ANet.Caracteristiques = AArticle.Caracteristiques;
}

TNetXi *TInstanciateurComposanteEntiteSync::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetComposanteEntiteSync>(),
                               TXiComposanteEntiteSync::ClassType(),
                               QStringLiteral("COMPOSANTEENTITESYNC"), {}, ATaille, AOption, false);
}
