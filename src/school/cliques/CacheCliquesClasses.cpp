/*
 * Computes the cliques among the parts of a class and keeps them until they are invalidated. The
 * parts listed for each class feed one enumerator per class, and a walk asked for by part also
 * records the cliques seen under that part. CliquerParties must list the parts before a class is
 * first walked; with no list at all the walk throws. Invalidation drops either the computed
 * results alone or the knowledge of the parts as well. Cliques go to a visitor, which ends the
 * walk by returning true.
 */
#include "school/cliques/CacheCliquesClasses.h"

#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"
#include "school/classes/PartieDeClasse.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(CacheCliquesClasses, RS_CacheInvalide,
              "Calcul de cliques sur cache globalement invalidé")
TAV_RESSOURCE(CacheCliquesClasses, RS_PartiesInvalidees,
              "La classe dont on calcule les cliques a eu ses parties invalidées")
TAV_RESSOURCE(CacheCliquesClasses, RS_PasDeZero, "Pas de convention 0 ici")
TAV_RESSOURCE(CacheCliquesClasses, RS_RessourcesEleves, "Réservé aux ressources élèves")

namespace {

const QString &NomCanal() {
    static const QString nom = u"cliques"_s;
    return nom;
}

// A list holding just the number 0 marks a class whose parts are stale. It differs from a class
// with no entry, which is taken to have no parts.
bool EstMarqueInvalide(const TypeListeCardinal &AParties) {
    return AParties.Count() == 1 && AParties[0] == 0;
}

TypeListeCardinal MarqueInvalide() {
    TypeListeCardinal marque;
    marque.Append(0u);
    return marque;
}

} // namespace

TCacheCliquesClasses::TCacheCliquesClasses(const QString &ANom,
                                           const TXiPartieDeClasse &APartiesDeClasse,
                                           TFonctionVoisins<uint32_t> AVoisins)
    : FPartiesDeClasse(APartiesDeClasse), FVoisins(std::move(AVoisins)), FNom(ANom) {}

bool TCacheCliquesClasses::TraceActive() { return LoggerNomme(NomCanal(), true) != nullptr; }

void TCacheCliquesClasses::LogCliques(const QString &AFormat,
                                      const QVariantList &AArguments) const {
    TLogger *logger = LoggerNomme(NomCanal(), true);
    if (!logger) return;
    logger->adln(u"... ["_s + FNom + u"] "_s + Format(AFormat, AArguments));
}

void TCacheCliquesClasses::CliquerParties(std::span<const uint32_t> AParties, uint32_t AForcee) {
    LogCliques(u"redéfinition parties (forcée %u)"_s, AForcee);
    Vider();
    // A class gets its list with its first part: parts 11 and 12 of class 3 and part 20 of class 5
    // give 3 -> {11, 12} and 5 -> {20}. Other classes get no entry.
    for (const uint32_t partie : AParties)
        FPartiesParClasse[FPartiesDeClasse.GetNumeroClasse(partie)].Append(partie);
    // Not empty, so the cache is not taken as globally invalidated.
    if (AParties.empty()) FPartiesParClasse.insert(0, TypeListeCardinal());
    if (AForcee != FPartieForcee) {
        if (AForcee != 0) InvaliderLiensClasse(FPartiesDeClasse.GetNumeroClasse(AForcee));
        if (FPartieForcee != 0)
            InvaliderLiensClasse(FPartiesDeClasse.GetNumeroClasse(FPartieForcee));
        FPartieForcee = AForcee;
    }
}

bool TCacheCliquesClasses::ParcourirCliquesClasse(uint32_t AClasse,
                                                  const TVisiteurClique<uint32_t> &AVisiteur) {
    if (const auto it = FCliqueursParClasse.constFind(AClasse); it != FCliqueursParClasse.cend()) {
        LogCliques(u"cliques %u déjà en cache"_s, AClasse);
        // The enumerator is shared with the clones: a copy keeps it alive through the walk.
        const TPtr<ICliqueurParties> cliqueur = *it;
        return cliqueur->ParcourirCliques(AVisiteur);
    }
    // An empty map means everything was invalidated, so this test must come before the search:
    // otherwise each class would pass for one without parts.
    if (FPartiesParClasse.isEmpty())
        throw EArgumentException(
            ChargerChaineRessourceTraduite(CacheCliquesClasses_RS_CacheInvalide));
    const auto it = FPartiesParClasse.constFind(AClasse);
    // The class has no parts: the visitor receives a single empty clique and its answer becomes
    // the result. Nothing is cached.
    if (it == FPartiesParClasse.cend()) return AVisiteur({});
    LogCliques(u"nouveau calcul cliques %u"_s, AClasse);
    const TPtr<ICliqueurParties> cliqueur = Creer<TCliqueurParties>(FVoisins);
    for (const uint32_t partie : *it) {
        // The stale marker is caught here, before the enumerator is stored, so an incomplete one
        // never enters the cache.
        if (partie == 0)
            throw EArgumentException(
                ChargerChaineRessourceTraduite(CacheCliquesClasses_RS_PartiesInvalidees));
        cliqueur->Ajouter(partie);
    }
    // The forced part joins the graph of whichever class is computed, even when it belongs to
    // another.
    if (FPartieForcee != 0) cliqueur->Ajouter(FPartieForcee);
    // Stored before the walk, so a visitor that stops early still leaves the enumerator ready for
    // the next call.
    FCliqueursParClasse.insert(AClasse, cliqueur);
    return cliqueur->ParcourirCliques(AVisiteur);
}

bool TCacheCliquesClasses::ParcourirCliquesPartie(uint32_t APartie,
                                                  const TVisiteurClique<uint32_t> &AVisiteur) {
    if (const auto it = FCliquesParPartie.constFind(APartie); it != FCliquesParPartie.cend()) {
        // A copy: the visitor may change the cache.
        const TListeCliques cliques = it->Cliques;
        for (const TCardinalDynArray &clique : cliques)
            if (AVisiteur(clique)) return true;
        return false;
    }
    const uint32_t classe = FPartiesDeClasse.GetNumeroClasse(APartie);
    TListeCliques vues;
    vues.reserve(8);
    const bool arrete =
        ParcourirCliquesClasse(classe, [&vues, &AVisiteur](std::span<const uint32_t> AClique) {
            // The span does not own its elements, so each clique is copied to outlast the walk.
            vues.append(TCardinalDynArray(AClique.begin(), AClique.end()));
            return AVisiteur(AClique);
        });
    // Only a full walk is recorded. If the visitor stopped at the second of five cliques, the two
    // seen would later be replayed as the complete list.
    if (!arrete) FCliquesParPartie.insert(APartie, TCliquesPartie{classe, std::move(vues)});
    return arrete;
}

TListeCliques TCacheCliquesClasses::ToutesCliques(TypeGenreRessource AGenre, uint32_t ANumero) {
    TListeCliques cliques;
    // Returning false keeps the walk going to the end. The numbers are sorted within each clique;
    // the cliques themselves stay in walk order.
    const auto ajouter = [&cliques](std::span<const uint32_t> AClique) {
        TCardinalDynArray clique(AClique.begin(), AClique.end());
        std::sort(clique.begin(), clique.end());
        cliques.append(std::move(clique));
        return false;
    };
    if (AGenre == TypeGenreRessource::Classe)
        ParcourirCliquesClasse(ANumero, ajouter);
    else if (AGenre == TypeGenreRessource::PartieDivision)
        ParcourirCliquesPartie(ANumero, ajouter);
    return cliques;
}

// For class 3 listed with parts 11 and 12, the answer is cInvalideCliquesPartiesOk before the
// first walk and cValideCliquesEtParties after it. InvaliderLiensClasse(3) brings back the former,
// and InvaliderPresenceClasse(3) gives cInvalidePartiesEtDoncCliques.
TypeValiditeConfigCliques TCacheCliquesClasses::Validite(TypeGenreRessource AGenre,
                                                         uint32_t ANumero) const {
    if (ANumero == 0)
        throw EArgumentException(ChargerChaineRessourceTraduite(CacheCliquesClasses_RS_PasDeZero));
    uint32_t classe = 0;
    if (AGenre == TypeGenreRessource::Classe)
        classe = ANumero;
    else if (AGenre == TypeGenreRessource::PartieDivision) {
        // A part is judged through its class only when it is the forced one; another part is
        // reported invalid even if its cliques are recorded.
        if (ANumero != FPartieForcee) return cInvalidePartiesEtDoncCliques;
        classe = FPartiesDeClasse.GetNumeroClasse(ANumero);
    } else
        throw EArgumentException(
            ChargerChaineRessourceTraduite(CacheCliquesClasses_RS_RessourcesEleves));
    if (FPartiesParClasse.isEmpty()) return cInvalidePartiesEtDoncCliques;
    const auto it = FPartiesParClasse.constFind(classe);
    // A class without an entry has no parts, so there is nothing left to compute.
    if (it == FPartiesParClasse.cend()) return cValideCliquesEtParties;
    if (EstMarqueInvalide(*it)) return cInvalidePartiesEtDoncCliques;
    return FCliqueursParClasse.contains(classe) ? cValideCliquesEtParties
                                                : cInvalideCliquesPartiesOk;
}

void TCacheCliquesClasses::InvaliderPresenceClasse(uint32_t AClasse, uint32_t ACours) {
    LogCliques(u"invalidation parties classe %u (cours %u)"_s, AClasse, ACours);
    InvaliderLiensClasse(AClasse);
    // The marker makes the next walk of the class throw until its parts are listed again; removing
    // the entry would make the class look like one without parts. Class 0 stands for all classes
    // and empties the map.
    if (AClasse != 0)
        FPartiesParClasse.insert(AClasse, MarqueInvalide());
    else
        FPartiesParClasse.clear();
}

// The lists of parts are kept, so the next walk rebuilds the enumerator from them without a new
// CliquerParties.
void TCacheCliquesClasses::InvaliderLiensClasse(uint32_t AClasse) {
    LogCliques(u"invalidation liens classe %u"_s, AClasse);
    if (AClasse == 0) {
        FCliqueursParClasse.clear();
        FCliquesParPartie.clear();
        return;
    }
    // Every part recorded for the class: those listed for it, and also the forced part or any
    // other part asked, which recorded the class's cliques without being listed.
    TCardinalDynArray parties;
    for (auto it = FCliquesParPartie.cbegin(); it != FCliquesParPartie.cend(); ++it)
        if (it->Classe == AClasse) parties.append(it.key());
    // The keys are gathered first because removing entries during the loop above would disturb its
    // iterator.
    for (const uint32_t partie : parties) FCliquesParPartie.remove(partie);
    FCliqueursParClasse.remove(AClasse);
}

// FPartieForcee keeps its value. With the lists gone, a walk throws until CliquerParties is
// called.
void TCacheCliquesClasses::Vider() {
    FPartiesParClasse.clear();
    FCliqueursParClasse.clear();
    FCliquesParPartie.clear();
}

std::unique_ptr<TCacheCliquesClasses>
TCacheCliquesClasses::Cloner(const QString &ANomTransaction) const {
    // The transaction name serves the trace only; the copy keeps FNom.
    LogCliques(u"clonage dans transaction %s"_s, ANomTransaction);
    auto copie = std::make_unique<TCacheCliquesClasses>(FNom, FPartiesDeClasse, FVoisins);
    copie->FPartiesParClasse = FPartiesParClasse;
    // This copies pointers, so cliques already computed are not recomputed. Dropping an entry in
    // one cache leaves the other's entry in place.
    copie->FCliqueursParClasse = FCliqueursParClasse;
    copie->FCliquesParPartie = FCliquesParPartie;
    return copie;
}
