#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "school/cliques/Cliqueur.h"
#include "school/cliques/CliqueurParties.h"
#include "school/types/GenreRessource.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

class TXiPartieDeClasse;

enum TypeValiditeConfigCliques : uint8_t {
    // The parts must be redefined before the cliques are asked.
    cInvalidePartiesEtDoncCliques,
    // Parts known, cliques not computed yet.
    cInvalideCliquesPartiesOk,
    // Nothing to recompute.
    cValideCliquesEtParties
};

// One clique per entry, in enumeration order.
using TListeCliques = QList<TCardinalDynArray>;

// The cliques of the parts of each class, computed on demand and kept until the class's parts
// or links are invalidated. The graph is not stored: it is the neighbour function's, asked
// again whenever cliques are enumerated.
//
// The clique data (the prepared enumerators and the cliques recorded per part) is never
// changed once made: invalidation drops it. The maps are shared between a cache and its
// Cloner copies until one of them writes, so a copy costs pointer copies per class and part,
// whatever the size of the cliques.
class TCacheCliquesClasses {
public:
    TCacheCliquesClasses(const QString &ANom, const TXiPartieDeClasse &APartiesDeClasse,
                         TFonctionVoisins<uint32_t> AVoisins);

    // The parts to consider, grouped by class; AForcee (0 for none) joins the parts of
    // whichever class has its cliques computed while it is set.
    void CliquerParties(std::span<const uint32_t> AParties, uint32_t AForcee);
    // True when the visitor stopped the walk. A class without parts to consider answers one
    // empty clique.
    bool ParcourirCliquesClasse(uint32_t AClasse, const TVisiteurClique<uint32_t> &AVisiteur);
    // The cliques of the part's class; recorded for the part once a walk ran to its end.
    bool ParcourirCliquesPartie(uint32_t APartie, const TVisiteurClique<uint32_t> &AVisiteur);
    // Each clique sorted; empty for a genre other than class or part.
    TListeCliques ToutesCliques(TypeGenreRessource AGenre, uint32_t ANumero);
    TypeValiditeConfigCliques Validite(TypeGenreRessource AGenre, uint32_t ANumero) const;

    // ACours only goes into the trace. Class 0 invalidates the whole cache.
    void InvaliderPresenceClasse(uint32_t AClasse, uint32_t ACours);
    // Class 0: every class.
    void InvaliderLiensClasse(uint32_t AClasse);
    void Vider();
    // Same name, parts table, neighbour function and maps; no forced part.
    std::unique_ptr<TCacheCliquesClasses> Cloner(const QString &ANomTransaction) const;

    // One line on the channel "cliques", only while it is active.
    void LogCliques(const QString &AFormat, const QVariantList &AArguments) const;
    template <class... A> void LogCliques(const QString &AFormat, const A &...AArguments) const {
        if (TraceActive()) LogCliques(AFormat, QVariantList{QVariant::fromValue(AArguments)...});
    }

    const QString &Nom() const { return FNom; }
    uint32_t PartieForcee() const { return FPartieForcee; }

private:
    // The cliques recorded for a part, with the class they were enumerated for.
    struct TCliquesPartie {
        uint32_t Classe = 0;
        TListeCliques Cliques;
    };

    static bool TraceActive();

    const TXiPartieDeClasse &FPartiesDeClasse;
    TFonctionVoisins<uint32_t> FVoisins;
    // No entry at all: the whole cache is invalidated. [0]: the class's parts are invalid.
    QHash<uint32_t, TypeListeCardinal> FPartiesParClasse;
    uint32_t FPartieForcee = 0;
    QString FNom;
    QHash<uint32_t, TPtr<ICliqueurParties>> FCliqueursParClasse;
    QHash<uint32_t, TCliquesPartie> FCliquesParPartie;
};
