// The course patches. Those that write their rows directly are unguarded: a row that cannot
// be written ends the reading rather than leave a half-patched base open.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "calc/contrats/ServiceCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/DateEffet.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsCours, RS_DomaineNonVideAlternanceVide, "Domaine non vide dans AlternanceVide")
TAV_RESSOURCE(PatchsCours, RS_AlternanceVideInexistante, "AlternanceVide inexistante")
TAV_RESSOURCE(PatchsCours, RS_ModeRepartitionCoursSimple_D,
              "Mode répartition incorrect sur cours simple %d")
TAV_RESSOURCE(PatchsCours, RS_SubstitutSupprime_U,
              "Cours substitut sans ressource %u détecté, supprimé")
TAV_RESSOURCE(PatchsCours, RS_SubstitutEchec_U,
              "Cours substitut sans ressource %u détecté, echec suppression")

namespace {

// Deleted alone, on closed domains too; refusals answered, not raised.
bool SupprimerCours(IServiceCours &AService, uint32_t ACours) {
    try {
        return AService
            .SupprimerUnique(TypeDateEffet::MakeAnnuelAction, ACours,
                             TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture})
            .EstVide();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

void TListePatcheursNetBaseDizudo::ViderDomaineAlternanceVide() {
    TXiAlternance &alternances = *BaseVuz()->XiAlternance;
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    const TypeAlternance *a = vide ? alternances.Get(vide) : nullptr;
    if (!a) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsCours_RS_AlternanceVideInexistante)));
        return;
    }
    if (a->DomaineAlternance.EstVide()) return;
    TypeAlternance r = *a;
    r.DomaineAlternance = TypeDomaine();
    alternances.ModifierArticleXi(vide, r);
    AjouterErreur(NouvelleErreur(
        ChargerChaineRessourceTraduite(PatchsCours_RS_DomaineNonVideAlternanceVide)));
}

void TListePatcheursNetBaseDizudo::CorrigerModeRepartitionCoursSimples() {
    TXiCours &cours = *BaseVuz()->XiCours;
    for (const uint32_t c : cours.TousLesNumeros()) {
        const TypeCours &lu = cours.GetExistant(c);
        if (lu.Parente != CoursSimple || (lu.ModeRepartition == TypeModeRepartition::Aucun &&
                                          lu.ModeRepartitionReel == TypeModeRepartition::Aucun))
            continue;
        TypeCours r = lu;
        r.ModeRepartition = TypeModeRepartition::Aucun;
        r.ModeRepartitionReel = TypeModeRepartition::Aucun;
        cours.ModifierArticleXi(c, r);
        AjouterErreur(NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(PatchsCours_RS_ModeRepartitionCoursSimple_D), c)));
    }
}

void TListePatcheursNetBaseDizudo::SupprimerCoursSubstitutsSansRessource() {
    TBaseViVur &base = *BaseVuz();
    TCardinalDynArray sansRessource;
    for (const uint32_t c : base.XiCours->CoursDesStatuts({EnseignementRemplacement}))
        if (base.XiRelationCoursRessource->RelationsDuCours(c).isEmpty()) sansRessource.append(c);
    if (sansRessource.isEmpty()) return;
    const TPtr<IServiceCours> service = ServiceOuAbsent<IServiceCours>(u"IServiceCours"_s);
    if (!service) return;
    for (const uint32_t c : sansRessource)
        AjouterErreur(NouvelleErreur(
            Format(ChargerChaineRessourceTraduite(SupprimerCours(*service, c)
                                                      ? PatchsCours_RS_SubstitutSupprime_U
                                                      : PatchsCours_RS_SubstitutEchec_U),
                   c)));
}
