/*
 * Links each contact row to a department, a country and a town, and finds the rows of a given
 * country or town. Each of the three link columns has its own index, which the constructor creates
 * and proposes to the referencing service; DeclarerReferencements then names the table behind the
 * column.
 */
#include "school/eleves/CoordonneesMemoire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement &ADepartements,
                                                       TXiPays &APays, TXiVille &AVilles)
    : TXiClientServeur(u"TXiCoordonneesMemoire"_s, TypeModeIndexation::modeNonUnique),
      FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
    FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"_s});
    FIndexPays = CreerIndex(false, {u"NumeroPays"_s});
    FIndexVille = CreerIndex(false, {u"NumeroVille"_s});
    // The proposals dereference the index pointers, so they must come after the CreerIndex calls.
    Referencements().ProposerIndex(*FIndexDepartement);
    Referencements().ProposerIndex(*FIndexPays);
    Referencements().ProposerIndex(*FIndexVille);
}

void TXiCoordonneesMemoire_Base::DeclarerReferencements() {
    // The base class's own declarations are kept and these three are added to them.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDepartement"_s}, &FDepartements, true);
    DeclarerReferencement({u"NumeroPays"_s}, &FPays, true);
    DeclarerReferencement({u"NumeroVille"_s}, &FVilles, true);
}

TCardinalDynArray TXiCoordonneesMemoire::CoordonneesDePays(uint32_t APays) const {
    return NumerosDeChamp(*FIndexPays, &TypeCoordonnees::NumeroPays, APays);
}

TCardinalDynArray TXiCoordonneesMemoire::CoordonneesDeVille(uint32_t AVille) const {
    return NumerosDeChamp(*FIndexVille, &TypeCoordonnees::NumeroVille, AVille);
}
