#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ListePatcheursNetBaseDizudo, RS_ServiceAbsent_S, "Service %s absent")

TCustomListePatcheursNetBaseDizudo::TCustomListePatcheursNetBaseDizudo(TBaseXi *ABase,
                                                                       const TypeVersion &AVersion,
                                                                       TypeProduitOrlek AProduit,
                                                                       TypePaysDistribution APays)
    : TListePatcheursNetBase(ABase, AVersion, ProduitDeFichier(AProduit, AVersion), APays) {}

TypeProduitOrlek TCustomListePatcheursNetBaseDizudo::ProduitDeFichier(TypeProduitOrlek AProduit,
                                                                      const TypeVersion &AVersion) {
    if (AProduit != PKV_DIZUDO) return AProduit;
    const TypeVersion deux = TypeVersion::Create(AVersion.Numeros, 2);
    if (deux == TypeVersion{22, 0}) return PKV_TAV;
    if (deux == TypeVersion{23, 0}) return PKV_DORVANE;
    return AProduit;
}

void TCustomListePatcheursNetBaseDizudo::SetBase(TBaseXi *ABase) {
    auto *vuz = dynamic_cast<TBaseViVur *>(ABase);
    if (!vuz) throw EInvalidCast(QStringLiteral("TBaseViVur"));
    TListePatcheursNetBase::SetBase(ABase);
    FBaseVuz = vuz;
}

TListePatcheursNetBaseDizudo::TListePatcheursNetBaseDizudo(TBaseXi *ABase,
                                                           const TypeVersion &AVersion,
                                                           TypeProduitOrlek AProduit,
                                                           TypePaysDistribution APays,
                                                           const TypeVersion &AVersionProgramme,
                                                           TypePaysDistribution APaysProgramme)
    : TCustomListePatcheursNetBaseDizudo(ABase, AVersion, AProduit, APays),
      FVersionProgramme(AVersionProgramme), FPaysProgramme(APaysProgramme) {}

void TListePatcheursNetBaseDizudo::AjouterPatcheurs() {
    const bool baseItalie = PaysDistribution() == ITALIE;
// The words of the list's columns.
#define V(...)                                                                                     \
    TypeVersion { __VA_ARGS__ }
#define VPROGRAMME FVersionProgramme
#define O(...) OptionsApplicationPatch({__VA_ARGS__})
#define TOUJOURS true
#define BASE_ITALIE baseItalie
#define BASE_HORS_ITALIE !baseItalie
#define PROGRAMME_FRANCE (FPaysProgramme == FRANCE)
#define TAV_PRODUITS(...) ProduitsOrlek({__VA_ARGS__})
#define TAV_PATCH_REEL(N, NOM, PRODUITS, VMIN, VMAX, OPTIONS, CONDITION)                           \
    if (CONDITION)                                                                                 \
        AjouterPatcheur(                                                                           \
            TAV_PRODUITS PRODUITS, VMIN, VMAX, OPTIONS, [this] { NOM(); }, QStringLiteral(#NOM));
// Registered with its conditions, so that the selection is the one the real patch will have.
#define TAV_PATCH_ATTENTE(N, NOM, PRODUITS, VMIN, VMAX, OPTIONS, CONDITION)                        \
    if (CONDITION)                                                                                 \
        AjouterPatcheur(                                                                           \
            TAV_PRODUITS PRODUITS, VMIN, VMAX, OPTIONS, [] {}, QStringLiteral(#NOM));
    TAV_LISTE_PATCHS(TAV_PATCH_REEL, TAV_PATCH_ATTENTE)
#undef TAV_PATCH_REEL
#undef TAV_PATCH_ATTENTE
#undef TAV_PRODUITS
#undef PROGRAMME_FRANCE
#undef BASE_HORS_ITALIE
#undef BASE_ITALIE
#undef TOUJOURS
#undef O
#undef VPROGRAMME
#undef V
}

void TListePatcheursNetBaseDizudo::SignalerServiceAbsent(const QString &ANom) {
    AjouterErreur(NouvelleErreur(Format(
        ChargerChaineRessourceTraduite(ListePatcheursNetBaseDizudo_RS_ServiceAbsent_S), ANom)));
}

TPtr<IInterface> CreerListePatcheursVuz(TNetBase *ABase) {
    if (!ABase || !dynamic_cast<TBaseViVur *>(ABase->BaseXi())) return {};
    const TPtr<TListePatcheursNetBaseDizudo> liste = Creer<TListePatcheursNetBaseDizudo>(
        ABase->BaseXi(), ABase->VersionOrigine(), ABase->Produit(), ABase->PaysFichier(),
        ABase->VersionBaseCourante(), ABase->PaysApplication());
    return TPtr<IInterface>(static_cast<IListePatcheursNetBase *>(liste.get()));
}
