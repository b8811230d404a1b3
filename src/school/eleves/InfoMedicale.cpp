/*
 * Indexes medical information by kind and label, protects the predefined rows and reads single
 * fields by row number. The set of initial rows is what separates a locked row from one the user
 * may change or delete.
 */
#include "school/eleves/InfoMedicale.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInfoMedicale_Base::TXiInfoMedicale_Base() : TXiClientServeur(u"TXiInfoMedicale"_s) {
    // Labels differing by case only are two informations.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    // The kind is part of the key, so the same label may exist once as an allergy and once as a
    // restriction.
    FIndexTypeLibelle = CreerIndex(true, {u"TypeInfo"_s, u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexTypeLibelleSansCasse = CreerIndex(false, {u"TypeInfo"_s, u"Libelle^"_s});
}

bool TXiInfoMedicale::EstModifiable(uint32_t ANumero) const {
    return !FArticlesInitiaux.Contains(ANumero);
}

// Same test as EstModifiable: an initial row is locked against both operations.
bool TXiInfoMedicale::EstSupprimable(uint32_t ANumero) const {
    return !FArticlesInitiaux.Contains(ANumero);
}

bool TXiInfoMedicale::EstDeType(uint32_t ANumero, TypeGenreInfoMedicale AType) const {
    const TypeInfoMedicale *r = Get(ANumero);
    // A missing row is of no kind, so the answer is false.
    return r && r->TypeInfo == AType;
}

bool TXiInfoMedicale::EstAlimentaire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInfoMedicale::Alimentaire);
}

bool TXiInfoMedicale::EstConfidentiel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInfoMedicale::Confidentiel);
}

QString TXiInfoMedicale::Libelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInfoMedicale::Libelle);
}
