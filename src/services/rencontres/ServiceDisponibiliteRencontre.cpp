/*
 * Keeps the times at which the participants of a meeting session are unavailable, as one bit mask
 * per element of a session. Creer and ModifierIndisponibilite write a whole mask, while
 * AjouterModifierOuSupprimer merges some places into the stored one and decides whether the row is
 * made, changed or removed. The table form repeats that merge for several elements and gathers
 * their failures in one result. Masks given by callers pass through Masque, which fixes their size
 * before a row is written.
 */
#include "services/rencontres/ServiceDisponibiliteRencontre.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <optional>

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

TAV_RESSOURCE(ServiceDisponibiliteRencontre, RS_MasqueIncomplet,
              "masque de disponibilité incomplet")

namespace {

// A caller's mask of fewer words would be read past its end.
TypeIndisponibiliteRencontre Masque(std::span<const BitSet> AMots) {
    // Only a shorter mask is refused; words past the fixed size are ignored by the copy below.
    if (AMots.size() < NombreMotsIndispoRencontre)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceDisponibiliteRencontre_RS_MasqueIncomplet));
    TypeIndisponibiliteRencontre m{};
    std::copy_n(AMots.begin(), NombreMotsIndispoRencontre, m.begin());
    return m;
}

} // namespace

void TServiceDisponibiliteRencontre::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceDisponibiliteRencontre>();
    LierNumerosParNom(*info,
                      {{"ANumeroSessionRencontre", b.XiSessionRencontre},
                       {"ANumeroDisponibiliteRencontre", b.XiDisponibiliteRencontre},
                       {"ANumeroCree", b.XiDisponibiliteRencontre},
                       {"ATableauDisponibilitesRencontre.Elements", b.XiDisponibiliteRencontre}});
    // An element's number is paired with the kind passed beside it instead of being bound to one
    // table as above. The method and parameter names are plain strings, so renaming one in the
    // interface means changing it here too.
    CouplerNumeroEtGenreRencontre(b, *info, "Creer", "ANumeroRencontre", "AGenreRencontre");
    CouplerNumeroEtGenreRencontre(b, *info, "AjouterModifierOuSupprimer", "ANumeroElement",
                                  "AGenreElement");
    CouplerNumeroEtGenreRencontre(b, *info, "AjouterModifierOuSupprimerTableau",
                                  "ATableauNumerosElement.Elements", "AGenreElement");
    // The leading :: is needed, since the member Creer would otherwise hide the free function
    // template.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Does not look for a row the element may already have. AjouterModifierOuSupprimer does that
// lookup and comes here only when it finds none.
void TServiceDisponibiliteRencontre::Creer(uint32_t ANumeroSessionRencontre,
                                           TypeGenreRencontre AGenreRencontre,
                                           uint32_t ANumeroRencontre,
                                           std::span<const BitSet> AIndisponibilites,
                                           uint32_t &ANumeroCree) {
    TXiDisponibiliteRencontre &table = *BaseViVur()->XiDisponibiliteRencontre;
    TypeDisponibiliteRencontre r{};
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
    r.GenreElement = AGenreRencontre;
    r.NumeroElement = ANumeroRencontre;
    r.Indisponibilites = Masque(AIndisponibilites);
    ANumeroCree = table.Creer(r);
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    uint32_t ANumeroDisponibiliteRencontre, std::span<const BitSet> AIndisponibilites) {
    // Converted before the row is touched, so a short mask raises with the stored one unchanged.
    const TypeIndisponibiliteRencontre m = Masque(AIndisponibilites);
    ModifierArticle(*BaseViVur()->XiDisponibiliteRencontre, ANumeroDisponibiliteRencontre,
                    [&](TypeDisponibiliteRencontre &R) { R.Indisponibilites = m; });
}

void TServiceDisponibiliteRencontre::Supprimer(uint32_t ANumeroDisponibiliteRencontre) {
    TXiDisponibiliteRencontre &table = *BaseViVur()->XiDisponibiliteRencontre;
    table.VerifierExistence(ANumeroDisponibiliteRencontre);
    table.Supprimer(TCardinalDynArray{ANumeroDisponibiliteRencontre});
}

TPtr<IResultat> TServiceDisponibiliteRencontre::SupprimerTableau(
    std::span<const uint32_t> ATableauDisponibilitesRencontre, TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            // Each number goes through Supprimer and its existence check; the first that raises
            // ends the loop for the span received.
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauDisponibilitesRencontre, AOption, BaseViVur()->XiDisponibiliteRencontre);
}

// The mask selects the places to touch and AOn gives the state they take; places outside the mask
// keep theirs. With 10 and 11 stored and a mask of 11 and 12, AOn true leaves 10, 11 and 12, and
// AOn false leaves only 10.
void TServiceDisponibiliteRencontre::AjouterModifierOuSupprimer(
    uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreElement, uint32_t ANumeroElement,
    std::span<const BitSet> AMasqueIndisponibilites, bool AOn) {
    const TypeIndisponibiliteRencontre masque = Masque(AMasqueIndisponibilites);
    const TXiDisponibiliteRencontre &table = *BaseViVur()->XiDisponibiliteRencontre;
    const uint32_t ligne =
        table.NumeroDisponibilite(ANumeroSessionRencontre, AGenreElement, ANumeroElement);
    TypeIndisponibiliteRencontre courant{};
    // Row number 0 means no row, and the element then starts with no unavailable place.
    if (ligne) courant = table.GetExistant(ligne).Indisponibilites;
    bool change = false;
    // 45 words of 32 bits give places 0 to 1439. A place already in the wanted state is skipped,
    // so change stays false when the request alters nothing.
    for (uint32_t m = 0; m < NombreMotsIndispoRencontre * 32; ++m) {
        if (!EstPlaceIndisponible(masque, m) || EstPlaceIndisponible(courant, m) == AOn) continue;
        FixerPlaceIndisponible(AOn, courant, m);
        change = true;
    }
    // Tested before change, so a row that was already empty is removed even when this call altered
    // nothing.
    if (ligne && EstSansIndisponibilite(courant)) {
        Supprimer(ligne);
        return;
    }
    if (!change) return;
    if (ligne) {
        ModifierIndisponibilite(ligne, courant);
        return;
    }
    // Reached only with AOn true: without a row, clearing finds nothing to change and has already
    // returned.
    uint32_t cree = 0;
    Creer(ANumeroSessionRencontre, AGenreElement, ANumeroElement, courant, cree);
}

TPtr<IResultat> TServiceDisponibiliteRencontre::AjouterModifierOuSupprimerTableau(
    uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreElement,
    std::span<const uint32_t> ATableauNumerosElement,
    std::span<const BitSet> AMasqueIndisponibilites, bool AOn, TypeOptionOperationTableau AOption) {
    // The result is dropped because only the size check matters here. A short mask thus raises
    // once for the whole call, before the transaction, instead of being recorded as a failure of
    // each element.
    Masque(AMasqueIndisponibilites);
    const TXiDisponibiliteRencontre &table = *BaseViVur()->XiDisponibiliteRencontre;
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatAJoutModifIndispoRencontreTableauPartielle(true);
    partiel->DefinirTable(BaseViVur()->XiDisponibiliteRencontre);
    for (const uint32_t element : ATableauNumerosElement) {
        try {
            AjouterModifierOuSupprimer(ANumeroSessionRencontre, AGenreElement, element,
                                       AMasqueIndisponibilites, AOn);
        } catch (const Exception &e) {
            // Serious exceptions leave the loop at once; the others are recorded against the
            // element.
            if (e.EstGraveNePasIgnorer()) throw;
            partiel->EnregistrerException(
                e, table.NumeroDisponibilite(ANumeroSessionRencontre, AGenreElement, element),
                AOption);
        }
    }
    TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    if (transaction) transaction->Terminer(r);
    return r;
}
