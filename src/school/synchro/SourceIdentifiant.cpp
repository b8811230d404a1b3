#include "school/synchro/SourceIdentifiant.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSourceIdentifiant_Base::TXiSourceIdentifiant_Base()
    : TXiClientServeur(u"TXiSourceIdentifiant"_s) {
    // Names are told apart by their code units: the layer's text comparison ignores case.
    DefinirComparateurChamp(*this, u"Nom"_s, &ComparerTexteAvecCasse);
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexGenreIdentifiantInterne =
        CreerIndexAvecMode(AdapterModeIndex<TypeSourceIdentifiant>(&IdentifiantInterneRenseigne),
                           {u"Genre"_s, u"IdentifiantInterne"_s});
    FIndexGenre = CreerIndexAvecMode(
        AdapterModeIndex<TypeSourceIdentifiant>(
            [](const TypeSourceIdentifiant &) { return TypeModeIndexation::modeNonIndexe; }),
        {u"Genre"_s});
}

TypeModeIndexation
TXiSourceIdentifiant_Base::IdentifiantInterneRenseigne(const TypeSourceIdentifiant &ARecord) {
    return ARecord.IdentifiantInterne.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                                : TypeModeIndexation::modeUnique;
}

uint32_t TXiSourceIdentifiant::NumeroDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeSourceIdentifiant::Nom, ANom);
}

uint32_t TXiSourceIdentifiant::NumeroSourceItalie() const { return NumeroDeNom(u"ITALIE"_s); }
