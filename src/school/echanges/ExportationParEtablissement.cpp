/*
 * Finds export settings by task, establishment and partner. One unique index on the three fields
 * serves the exact search and the searches on its leading fields, through keys built by Cle, while
 * a second index serves the search by establishment alone.
 */
#include "school/echanges/ExportationParEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// Fields left out stay at zero, which is no wildcard: a search with a partial key must also limit
// the number of fields compared.
TypeExportationParEtablissement Cle(TypeExportTache ATache, uint32_t AEtablissement = 0,
                                    TypeExportPartenaire APartenaire = {}) {
    TypeExportationParEtablissement cle{};
    cle.Tache = ATache;
    cle.NumeroEtablissement = AEtablissement;
    cle.Partenaire = APartenaire;
    return cle;
}
} // namespace

TXiExportationParEtablissement_Base::TXiExportationParEtablissement_Base(
    TXiEtablissementBase &AEtablissements)
    : TXiClientServeur(u"TXiExportationParEtablissement"_s), FEtablissements(AEtablissements) {
    // The field order matters, since the searches by task, and by task and establishment, use the
    // first one or two fields.
    FIndexTacheEtablissementPartenaire =
        CreerIndex(true, {u"Tache"_s, u"NumeroEtablissement"_s, u"Partenaire"_s});
    // The establishment is not the leading field of the index above, so searching by it alone
    // needs its own index.
    FIndexEtablissement = CreerIndex(false, {u"NumeroEtablissement"_s});
    Referencements().ProposerIndex(*FIndexEtablissement);
}

void TXiExportationParEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
}

uint32_t TXiExportationParEtablissement::NumeroExportation(TypeExportTache ATache,
                                                           uint32_t AEtablissement,
                                                           TypeExportPartenaire APartenaire) const {
    const auto cle = Cle(ATache, AEtablissement, APartenaire);
    return FIndexTacheEtablissementPartenaire->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiExportationParEtablissement::ExportationsDeEtablissement(uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissement,
                          &TypeExportationParEtablissement::NumeroEtablissement, AEtablissement);
}

TCardinalDynArray
TXiExportationParEtablissement::ExportationsDeTache(TypeExportTache ATache) const {
    const auto cle = Cle(ATache);
    // Compares the task only; without the 1, the zero establishment and partner of the key would
    // take part in the match.
    return FIndexTacheEtablissementPartenaire->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiExportationParEtablissement::ExportationsDeTacheEtEtablissement(TypeExportTache ATache,
                                                                   uint32_t AEtablissement) const {
    const auto cle = Cle(ATache, AEtablissement);
    // Stops after the task and the establishment, so the rows of all partners are returned.
    return FIndexTacheEtablissementPartenaire->NumerosDeCle(&cle, 2);
}
