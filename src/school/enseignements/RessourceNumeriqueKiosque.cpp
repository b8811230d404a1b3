/*
 * Finds the digital resources of establishments, either one row by its full key or the rows that
 * share a kiosk and an identifier. The full key goes through a unique index whose fields have
 * their own comparison functions. The other search walks the whole table with exact string
 * equality and does not use the index.
 */
#include "school/enseignements/RessourceNumeriqueKiosque.h"

#include "core/socle/Locale.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// The locale's collation with case: two establishment codes differing by case are two keys.
int32_t ComparerUAI(const void *A, const void *B) {
    return ComparerTexteLocale(*static_cast<const QString *>(A), *static_cast<const QString *>(B),
                               0);
}
} // namespace

TXiRessourceNumeriqueKiosque_Base::TXiRessourceNumeriqueKiosque_Base()
    : TXiClientServeur(u"TXiRessourceNumeriqueKiosque"_s) {
    // The comparisons are set on the fields before the index over these same fields is created;
    // keep that order when adding a field to the key.
    DefinirComparateurChamp(*this, u"UAI"_s, &ComparerUAI);
    DefinirComparateurChamp(*this, u"Kiosque"_s, &ComparerTexteAvecCasse);
    DefinirComparateurChamp(*this, u"IdRessource"_s, &ComparerTexteAvecCasse);
    FIndexUAIKiosqueId = CreerIndex(true, {u"UAI"_s, u"Kiosque"_s, u"IdRessource"_s});
}

uint32_t TXiRessourceNumeriqueKiosque::NumeroRessourceKiosque(const QString &AUAI,
                                                              const QString &AKiosque,
                                                              const QString &AIdRessource) const {
    // Fields outside the key stay at their empty values and play no part in the search.
    TypeRessourceNumeriqueKiosque cle{};
    cle.UAI = AUAI;
    cle.Kiosque = AKiosque;
    cle.IdRessource = AIdRessource;
    return FIndexUAIKiosqueId->NumeroDeCle(&cle);
}

void TXiRessourceNumeriqueKiosque::RessourcesDeKiosque(TypeEnsembleCardinal &AResultat,
                                                       const QString &AKiosque,
                                                       const QString &AIdRessource) const {
    TCardinalDynArray numeros;
    for (const uint32_t n : TousLesNumeros()) {
        const TypeRessourceNumeriqueKiosque *r = Get(n);
        if (r->Kiosque == AKiosque && r->IdRessource == AIdRessource) numeros.append(n);
    }
    // Numbers are gathered first, so the caller's set is written once, after the walk.
    AResultat.Assign(numeros);
}

void TXiRessourceNumeriqueKiosque::RessourcesIdentiques(TypeEnsembleCardinal &AResultat,
                                                        uint32_t ARessource) const {
    const TypeRessourceNumeriqueKiosque *r = Get(ARessource);
    if (!r) {
        // Cleared so that the caller does not keep an earlier result for a row that does not
        // exist.
        AResultat.Clear();
        return;
    }
    // Copies, so the references passed on do not point into the row.
    const QString kiosque = r->Kiosque, id = r->IdRessource;
    RessourcesDeKiosque(AResultat, kiosque, id);
}
