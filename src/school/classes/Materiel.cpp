/*
 * Looks equipment up by name and keeps its extraction flag, using one unique index on the name and
 * another led by the flag, so a one-field key selects the rows sharing a state. The bulk
 * operations choose the rows to change and pass them to SetEstExtrait, which rewrites the stored
 * row.
 */
#include "school/classes/Materiel.h"

#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiMateriel_Base::TXiMateriel_Base() : TXiClientServeur(u"TXiMateriel"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexExtraitNom = CreerIndex(false, {u"!EstExtrait"_s, u"Nom"_s});
}

uint32_t TXiMateriel::MaterielDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeMateriel::Nom, ANom);
}

int32_t TXiMateriel::NombreMaterielsExtraits() const {
    TypeMateriel cle{};
    cle.EstExtrait = true;
    return FIndexExtraitNom->NombreDeCle(&cle, 1);
}

int32_t TXiMateriel::GetNombreDOccurrences(uint32_t AMateriel) const {
    return ChampOu(Get(AMateriel), &TypeMateriel::NombreDOccurrences);
}

bool TXiMateriel::EstMaterielMultiple(uint32_t AMateriel) const {
    return GetNombreDOccurrences(AMateriel) > 1;
}

bool TXiMateriel::SetEstExtrait(uint32_t AMateriel, bool AValeur) {
    TypeMateriel r;
    if (!Lire(AMateriel, r)) return false;
    r.EstExtrait = AValeur;
    EcrireArticle(AMateriel, &r);
    return true;
}

void TXiMateriel::ExtraireTousLesMateriels() {
    TypeMateriel cle{};
    for (const uint32_t m : FIndexExtraitNom->NumerosDeCle(&cle, 1)) SetEstExtrait(m, true);
}

void TXiMateriel::ExtraireMateriels(std::span<const uint32_t> AMateriels, bool AExclusif) {
    for (const uint32_t m : TousLesNumeros()) {
        const bool liste = std::find(AMateriels.begin(), AMateriels.end(), m) != AMateriels.end();
        const bool extrait = Get(m)->EstExtrait;
        // With items 1 and 2 extracted and 2 and 3 listed, the exclusive mode flips 1 and 3; the
        // other mode flips only 2.
        if (AExclusif ? extrait != liste : extrait && liste) SetEstExtrait(m, !extrait);
    }
}
