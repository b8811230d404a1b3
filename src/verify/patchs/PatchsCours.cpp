// The course patches that write their rows directly. Unguarded: a row that cannot be
// written ends the reading rather than leave a half-patched base open.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(PatchsCours, RS_DomaineNonVideAlternanceVide, "Domaine non vide dans AlternanceVide")
TAV_RESSOURCE(PatchsCours, RS_AlternanceVideInexistante, "AlternanceVide inexistante")
TAV_RESSOURCE(PatchsCours, RS_ModeRepartitionCoursSimple_D,
              "Mode répartition incorrect sur cours simple %d")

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
