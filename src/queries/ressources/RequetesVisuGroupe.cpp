/*
 * Gives a group's two stored names, and joins the first of them for several groups. An unknown
 * group gives an empty string.
 */
#include "queries/ressources/RequetesVisuGroupe.h"

QString TRequetesVisuGroupe::StrNomTav(uint32_t AGroupe) const {
    const TypeGroupe *g = FGroupes.Get(AGroupe);
    return g ? g->NomTav : QString();
}

QString TRequetesVisuGroupe::StrNomDorvane(uint32_t AGroupe, bool ACrochets) const {
    const TypeGroupe *g = FGroupes.Get(AGroupe);
    if (!g) return QString();
    return ACrochets ? u'[' + g->NomDorvane + u']' : g->NomDorvane;
}

QString TRequetesVisuGroupe::StrNomsTav(std::span<const uint32_t> AGroupes,
                                        const QString &ASeparateur,
                                        const QString &ADernierSeparateur) const {
    QString r = TDynArray::ChaineDesLibellesArticles<uint32_t>(
        AGroupes, [this](uint32_t n) { return StrNomTav(n); }, ASeparateur, true);
    // With ", " and " et ", "A, B, C" becomes "A, B et C". An empty separator is excluded because
    // lastIndexOf would match it without marking any boundary between names.
    if (ADernierSeparateur != ASeparateur && AGroupes.size() >= 2 && !ASeparateur.isEmpty()) {
        const qsizetype i = r.lastIndexOf(ASeparateur);
        if (i >= 0) r.replace(i, ASeparateur.size(), ADernierSeparateur);
    }
    return r;
}
