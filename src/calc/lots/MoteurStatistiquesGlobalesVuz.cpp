/*
 * Adapts the statistics engine of a base to the interface the batch reads, copying its cumulated
 * figures into plain totals. Installer registers the adapter in the base's extension dictionary;
 * the adapter keeps a reference to the base, which must outlive it.
 */
#include "calc/lots/MoteurStatistiquesGlobalesVuz.h"

#include "calc/optimisation/MoteurStatistiques.h"

#include "school/base/BaseViVur.h"

std::array<TypeTotauxStatistiques, 4>
TMoteurStatistiquesGlobalesVuz::RecalculerStatsGlobales(TypeDomaine ADomaine) {
    TMoteurStatistiques *moteur = MoteurStatistiques(FBase);
    if (!moteur) {
        InitialiserMoteurStatistiques(FBase, false);
        // The first lookup gave null, so the engine just made has to be fetched again.
        moteur = MoteurStatistiques(FBase);
    }
    const TypeStatsGlobales stats = moteur->RecalculerStatsGlobales(ADomaine);
    std::array<TypeTotauxStatistiques, 4> r;
    static_assert(std::tuple_size_v<TypeStatsGlobales> == 4);
    for (size_t g = 0; g < r.size(); ++g) {
        const TypeCumulStats &s = stats[g];
        // The values are matched by position: their order must follow the fields of
        // TypeTotauxStatistiques.
        r[g] = {s.CumulTrousGlobal,    s.CumulTrousDemiHeure, s.CumulTrous1h,
                s.CumulTrousNh,        s.CumulCoursIsoles,    s.CumulDemiJoursQuinzaine,
                s.CumulProfs1DemiJour, s.CumulProfs2DemiJour, s.CumulProfs3DemiJour,
                s.CumulProfsNDemiJour};
    }
    return r;
}

void TMoteurStatistiquesGlobalesVuz::Installer(TBaseViVur &ABase) {
    const TPtr<TMoteurStatistiquesGlobalesVuz> m = Creer<TMoteurStatistiquesGlobalesVuz>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(
        IMoteurStatistiquesGlobales::IID,
        TPtr<IInterface>(static_cast<IMoteurStatistiquesGlobales *>(m.get())));
}
