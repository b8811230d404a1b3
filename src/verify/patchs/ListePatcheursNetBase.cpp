#include "verify/patchs/ListePatcheursNetBase.h"

#include "calc/contrats/ResultatOperationTableau.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/options/OptionsCommunProduits.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>

TAV_RESSOURCE(ListePatcheursNetBase, RS_Bilan_SDD, "%s - (%d corrigées, %d non corrigées)")
TAV_RESSOURCE(ListePatcheursNetBase, RS_Separateur, "------------------------------------")
TAV_RESSOURCE(ListePatcheursNetBase, RS_PatchEnErreur_SS, "Patch %s : %s")
TAV_RESSOURCE(ListePatcheursNetBase, RS_ErreurLectureBase, "Erreur lecture base")

namespace {

constexpr uint32_t KProduitsDansUnEnsemble = 16;

bool AvecOption(TypeOptionsApplicationPatch AOptions, TypeOptionApplicationPatch AOption) {
    return (AOptions >> AOption) & 1u;
}

} // namespace

QString TListePatcheursNetBase::MessageDe(const std::exception &AException) {
    const auto *e = dynamic_cast<const Exception *>(&AException);
    return e ? e->Message() : QString::fromUtf8(AException.what());
}

TypeProduitsOrlek ProduitsOrlek(std::initializer_list<TypeProduitOrlek> AProduits) {
    TypeProduitsOrlek r = 0;
    for (const TypeProduitOrlek p : AProduits)
        if (p < KProduitsDansUnEnsemble) r |= TypeProduitsOrlek(1u << p);
    return r;
}

bool ProduitDans(TypeProduitsOrlek AProduits, TypeProduitOrlek AProduit) {
    return AProduit < KProduitsDansUnEnsemble && ((AProduits >> AProduit) & 1u);
}

TypeOptionsApplicationPatch
OptionsApplicationPatch(std::initializer_list<TypeOptionApplicationPatch> AOptions) {
    TypeOptionsApplicationPatch r = 0;
    for (const TypeOptionApplicationPatch o : AOptions) r |= TypeOptionsApplicationPatch(1u << o);
    return r;
}

TListePatcheursNetBase::TListePatcheursNetBase(TBaseXi *ABase, const TypeVersion &AVersion,
                                               TypeProduitOrlek AProduit,
                                               TypePaysDistribution APays)
    : TObjetInterfacable(true), FBase(ABase), FVersionBase(AVersion), FProduit(AProduit),
      FPaysDistribution(APays) {}

void TListePatcheursNetBase::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    SetBase(FBase);
    AjouterPatcheurs();
}

void TListePatcheursNetBase::AjouterPatcheur(TypeProduitsOrlek AProduits,
                                             const TypeVersion &AVersionMin,
                                             const TypeVersion &AVersionMax,
                                             TypeOptionsApplicationPatch AOptions,
                                             TypeProcedurePatch AFctPatch, const QString &ANom) {
    FPatcheurs.append({AProduits, AVersionMin, AVersionMax, AOptions, std::move(AFctPatch), ANom});
}

bool TListePatcheursNetBase::Selectionne(const TypePatcheur &APatcheur, bool ASurConversion) const {
    if (!ProduitDans(APatcheur.Produits, FProduit)) return false;
    if (AvecOption(APatcheur.Options, OAP_DebugSeulement) && !OptionsCommunProduits.debug)
        return false;
    const bool sansFenetre =
        APatcheur.VersionMin.Numeros.isEmpty() && APatcheur.VersionMax.Numeros.isEmpty();
    const bool surConversion = AvecOption(APatcheur.Options, OAP_SurConversionBase);
    if (sansFenetre) return !surConversion || ASurConversion;
    // An empty bound is below every version: an empty minimum never blocks.
    const bool dansFenetre =
        FVersionBase >= APatcheur.VersionMin && FVersionBase < APatcheur.VersionMax;
    return dansFenetre || (surConversion && ASurConversion);
}

void TListePatcheursNetBase::Appliquer(TPtr<IErreur> &AErreurs, bool ASurConversion) {
    AErreurs = nullptr;
    // A patch may register nothing, but the list it runs over must not move under it.
    const QList<TypePatcheur> patcheurs = FPatcheurs;
    for (const TypePatcheur &p : patcheurs) {
        if (!Selectionne(p, ASurConversion)) continue;
        FNbCorrigees = 0;
        FNbNonCorrigees = 0;
        if (!p.FctPatch) continue;
        try {
            p.FctPatch();
        } catch (const std::exception &e) {
            // A half-patched base must not open, and the message says which patch stopped it.
            EExceptionAbandonLecture abandon;
            abandon.AffecterMessageEtTitre(
                Format(ChargerChaineRessourceTraduite(ListePatcheursNetBase_RS_PatchEnErreur_SS),
                       p.Nom, MessageDe(e)),
                ChargerChaineRessourceTraduite(ListePatcheursNetBase_RS_ErreurLectureBase));
            throw abandon;
        }
    }
    if (FErreurs)
        AjouterErreurFille(FErreurs, AErreurs,
                           ChargerChaineRessourceTraduite(ListePatcheursNetBase_RS_Separateur));
}

void TListePatcheursNetBase::AjouterErreur(const TPtr<IErreur> &AErreur) {
    AjouterErreurFille(AErreur, FErreurs, ClassName());
}

void TListePatcheursNetBase::AjouterBilan(const QString &ATitre) {
    if (FNbCorrigees + FNbNonCorrigees == 0) return;
    AjouterErreur(
        NouvelleErreur(Format(ChargerChaineRessourceTraduite(ListePatcheursNetBase_RS_Bilan_SDD),
                              ATitre, FNbCorrigees, FNbNonCorrigees)));
}

bool TListePatcheursNetBase::CompterResultatTableau(const TPtr<IResultat> &AResultat) {
    TPtr<IResultatOperationTableau> tableau;
    if (!Supports(AResultat, tableau) || !tableau) return false;
    FNbCorrigees += uint32_t(std::max(tableau->NombreSucces(), 0));
    FNbNonCorrigees += uint32_t(tableau->NumerosEchecs().size());
    return true;
}
