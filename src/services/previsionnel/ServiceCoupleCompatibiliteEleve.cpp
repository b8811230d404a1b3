/*
 * Stores, for two pupils, one row with a flag saying whether they are compatible, whichever order
 * the caller names them in. The single-pair update looks the pair up, then either hands over to
 * Creer or rewrites the flag of the row found. Both bulk updates go through that same path one
 * pair at a time, by way of TenterCompatibilite, which drops ordinary failures so that the loop
 * continues. Lookup and creation must sort the two numbers alike, otherwise an existing pair would
 * not be found.
 */
#include "services/previsionnel/ServiceCoupleCompatibiliteEleve.h"

#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <optional>
#include <utility>

TAV_RESSOURCE(ServiceVuz_CoupleCompatibiliteEleve, RS_AvecLuiMeme,
              "Incompatibilité de l'élève avec lui-même ?")

void TServiceCoupleCompatibiliteEleve::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *couples = base.XiCoupleCompatibiliteEleve;
    const auto info = InfoServiceInvocableAuto<IServiceCoupleCompatibiliteEleve>();
    // Each link ties a parameter to the table its number belongs to. Methods and parameters are
    // designated by strings, so renaming one in the header's METHODE list without changing it here
    // is not caught by the compiler.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", couples);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroCoupleCompatibiliteEleve", couples);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauCouplesCompatibiliteEleve.Elements",
                       couples);
    LierNumerosArticle(*info, {"Creer", "CreerOuModifierCompatibilite"}, "ANumeroEleve1",
                       base.XiEleve);
    LierNumerosArticle(*info, {"Creer", "CreerOuModifierCompatibilite"}, "ANumeroEleve2",
                       base.XiEleve);
    LierNumerosArticle(*info, {"CreerOuModifierCompatibiliteEleveEtTableau"}, "ANumeroEleve",
                       base.XiEleve);
    LierNumerosArticle(
        *info,
        {"CreerOuModifierCompatibiliteTableau", "CreerOuModifierCompatibiliteEleveEtTableau"},
        "ATableauEleve.Elements", base.XiEleve);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCoupleCompatibiliteEleve::Creer(uint32_t ANumeroEleve1, uint32_t ANumeroEleve2,
                                             bool ACompatibilite, uint32_t &ANumeroCree) {
    // Cleared before anything can throw, so a refused creation leaves 0 in the caller's variable.
    ANumeroCree = 0;
    if (ANumeroEleve1 == ANumeroEleve2)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_CoupleCompatibiliteEleve_RS_AvecLuiMeme));
    TXiCoupleCompatibiliteEleve &couples = *BaseViVur()->XiCoupleCompatibiliteEleve;
    TypeCoupleCompatibiliteEleve c = couples.Defaut();
    // The smaller number goes first: Creer(12, 7) and Creer(7, 12) both describe the row 7, 12,
    // which lets the table see the second as a duplicate.
    c.NumeroEleve1 = std::min(ANumeroEleve1, ANumeroEleve2);
    c.NumeroEleve2 = std::max(ANumeroEleve1, ANumeroEleve2);
    c.Compatibilite = ACompatibilite;
    ANumeroCree = couples.Creer(c);
}

void TServiceCoupleCompatibiliteEleve::Supprimer(uint32_t ANumeroCoupleCompatibiliteEleve) {
    TXiCoupleCompatibiliteEleve &couples = *BaseViVur()->XiCoupleCompatibiliteEleve;
    // The check comes before the deletion, so a refusal throws while the row is still untouched.
    VerifierArticleSupprimable(&couples, ANumeroCoupleCompatibiliteEleve);
    couples.Supprimer({ANumeroCoupleCompatibiliteEleve});
}

TPtr<IResultat> TServiceCoupleCompatibiliteEleve::SupprimerTableau(
    std::span<const uint32_t> ATableauCouplesCompatibiliteEleve,
    TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    // The transaction exists only under OOT_AnnulerSiErreur; with another option each deletion
    // stands on its own. An exception leaving ParcourirTableau skips Valider.
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t N) { Supprimer(N); }, ATableauCouplesCompatibiliteEleve, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiCoupleCompatibiliteEleve);
    if (transaction) transaction->Valider();
    return r;
}

bool TServiceCoupleCompatibiliteEleve::CreerOuModifierCompatibilite(uint32_t ANumeroEleve1,
                                                                    uint32_t ANumeroEleve2,
                                                                    bool ACompatibilite) {
    TXiCoupleCompatibiliteEleve &couples = *BaseViVur()->XiCoupleCompatibiliteEleve;
    // The lookup expects the order in which Creer stores the pair. Without the sort, asking for 12
    // and 7 would miss the row 7, 12, and the creation that follows would run into the duplicate.
    const uint32_t couple = couples.CoupleDEleves(std::min(ANumeroEleve1, ANumeroEleve2),
                                                  std::max(ANumeroEleve1, ANumeroEleve2));
    if (couple == 0) {
        uint32_t cree = 0;
        // Creer also does the refusing here: a pupil given twice raises its EArgumentInvalide,
        // which a direct caller receives and the bulk forms swallow.
        Creer(ANumeroEleve1, ANumeroEleve2, ACompatibilite, cree);
        return true;
    }
    // A flag that already has the wanted value causes no write, and False tells the caller that
    // nothing changed.
    if (couples.GetExistant(couple).Compatibilite == ACompatibilite) return false;
    ModifierArticle(couples, couple,
                    [&](TypeCoupleCompatibiliteEleve &C) { C.Compatibilite = ACompatibilite; });
    return true;
}

void TServiceCoupleCompatibiliteEleve::TenterCompatibilite(uint32_t ANumeroEleve1,
                                                           uint32_t ANumeroEleve2,
                                                           bool ACompatibilite) {
    try {
        CreerOuModifierCompatibilite(ANumeroEleve1, ANumeroEleve2, ACompatibilite);
    } catch (const Exception &e) {
        // Only ordinary failures are dropped. An exception marked as too serious to ignore goes on
        // up, ends the bulk loop and keeps it from reaching Valider.
        if (e.EstGraveNePasIgnorer()) throw;
    }
}

bool TServiceCoupleCompatibiliteEleve::CreerOuModifierCompatibiliteTableau(
    std::span<const uint32_t> ATableauEleve, bool ACompatibilite,
    TypeOptionOperationTableau AOption) {
    if (ATableauEleve.size() < 2) return false;
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    // Starting j after i takes each pair of positions once: 4 pupils give 6 pairs. A repeated
    // pupil does no harm: with 5, 9, 5 the pair 5, 9 is written, 5 with 5 is refused and skipped,
    // and 9 with 5 finds the flag already set.
    for (size_t i = 0; i < ATableauEleve.size(); ++i)
        for (size_t j = i + 1; j < ATableauEleve.size(); ++j)
            TenterCompatibilite(ATableauEleve[i], ATableauEleve[j], ACompatibilite);
    // Reached even when some pairs were skipped, so the pairs that succeeded are kept under
    // OOT_AnnulerSiErreur too.
    if (transaction) transaction->Valider();
    return true;
}

bool TServiceCoupleCompatibiliteEleve::CreerOuModifierCompatibiliteEleveEtTableau(
    uint32_t ANumeroEleve, std::span<const uint32_t> ATableauEleve, bool ACompatibilite,
    TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    // The list may contain ANumeroEleve itself: that pair is refused by Creer, skipped, and the
    // loop moves on to the next pupil.
    for (const uint32_t autre : ATableauEleve)
        TenterCompatibilite(ANumeroEleve, autre, ACompatibilite);
    if (transaction) transaction->Valider();
    return true;
}
