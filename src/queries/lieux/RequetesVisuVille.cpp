/*
 * Writes towns with their department code and fills pick lists with them. The list follows the
 * order the town table hands out, and each line carries the town's number, so that a choice can be
 * traced back to its row.
 */
#include "queries/lieux/RequetesVisuVille.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(RequetesVisuVille, RS_Aucune, "Aucune")

QString TRequetesVisuVille::CodeDepartementSansZero(const QString &ACode) {
    // Only a three-character code loses its zero: "075" gives "75", while "01" stays.
    return ACode.size() == 3 && ACode.at(0) == u'0' ? ACode.mid(1) : ACode;
}

QString TRequetesVisuVille::StrVilleEtDepartement(uint32_t AVille) const {
    const TypeVille *ville = FVilles.Get(AVille);
    if (!ville) return QString();
    const TypeDepartement *departement = FDepartements.Get(ville->NumeroDepartement);
    if (!departement) return ville->Libelle;
    return QStringLiteral("%1 (%2)").arg(ville->Libelle,
                                         CodeDepartementSansZero(departement->Code));
}

void TRequetesVisuVille::RemplirListe(TListeChainesObjets &AListe, bool AAvecDepartement,
                                      bool AAvecAucune) const {
    if (AAvecAucune)
        AListe.AddObject(ChargerChaineRessourceTraduite(RequetesVisuVille_RS_Aucune), 0);
    for (uint32_t n : FVilles.VillesParLibelle()) {
        const TypeVille *ville = FVilles.Get(n);
        // A number without a row adds no line, not an empty one.
        if (!ville) continue;
        AListe.AddObject(AAvecDepartement ? StrVilleEtDepartement(n) : ville->Libelle, intptr_t(n));
    }
}
