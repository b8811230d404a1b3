#pragma once

#include "data/tables/coeur/XiType.h"
#include "data/tables/index/CalculChampBool.h"
#include "data/tables/index/ChampTri.h"
#include "data/tables/index/FiltreChampBool.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/index/XiCourant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>

// A local table of records T: rows numbered from 1, a cursor, no identifiers, no
// references and no stored form. It owns its rows, its indexes and its sort and computed
// fields, and frees them with itself. Writes answer 0 / false when an index refuses them,
// and never raise.
template <class T> class TXi : public TXiCourantDe<T>, public IXiType<T> {
    TAV_CLASSE_XI(TXi, TXiCourant)

public:
    // cmp(a, b, n): n < 1 compares every key, n >= 1 the first n.
    using TComparaison = std::function<int32_t(const T &A, const T &B, int32_t ANombre)>;
    using TComparaisonTri = std::function<int32_t(const T &A, const T &B)>;
    using TCalcul = std::function<bool(uint32_t ANumero, const T &ARecord)>;

    explicit TXi(const QString &ANomClasse) : TXiCourantDe<T>(ANomClasse) {}

    TCustomXi *GetTable() override { return this; }

    // The new number, 0 when an index refuses the record.
    uint32_t Creer(const T &ARecord) { return this->CreerArticle(&ARecord); }
    // Every live row in ascending numbers: for (auto it = t.GetEnumerator(); it.MoveNext();).
    TypeIter<T> GetEnumerator() const { return TypeIter<T>(*this); }
    TypeIter<T> GetEnumerator(const TIndexComparaison_ &AIndex) const {
        return TypeIter<T>(*this, AIndex);
    }

    // --- indexes, freed with the table ---
    // On the named fields ("!" descending, "^" text without case or accents), restricted
    // to the rows that the Boolean field AFiltre selects ("!" for false) when given.
    TIndexComparaison<T> *CreerIndex(bool AUnique, const QStringList &AChamps,
                                     const QString &AFiltre = QString()) {
        return TIndexComparaison<T>::CreerDepuisChampsAvecMode(
            *this, TAuxDeclIndex::Unique(AUnique), AChamps, CreerFiltreChampBool(*this, AFiltre));
    }
    // The mode of each row given by AMode (record -> TypeModeIndexation).
    template <class F>
    TIndexComparaison<T> *CreerIndexAvecMode(F AMode, const QStringList &AChamps) {
        return TIndexComparaison<T>::CreerDepuisChampsAvecMode(
            *this, TAuxDeclIndex::ParArticle(AdapterModeIndex<T>(std::move(AMode))), AChamps);
    }
    TIndexComparaison<T> *CreerIndex(bool AUnique, TComparaison AComparaison,
                                     const QString &AFiltre = QString()) {
        return TIndexComparaison<T>::CreerDepuisComparaison(*this, TAuxDeclIndex::Unique(AUnique),
                                                            std::move(AComparaison),
                                                            CreerFiltreChampBool(*this, AFiltre));
    }

    // --- sort and computed fields, kept by the table ---
    TPtr<IChampTri> CreerChampTri(const QString &AChamp, TComparaisonTri AComparaison) {
        return ::CreerChampTri(*this, AChamp, Adapter(std::move(AComparaison)));
    }
    TPtr<IChampTri> CreerChampTriAvecParente(const QString &AChamp, const QString &AChampParent,
                                             TComparaisonTri AComparaison) {
        return ::CreerChampTriAvecParente(*this, AChamp, AChampParent,
                                          Adapter(std::move(AComparaison)));
    }
    TPtr<IMajChampBool> CreerCalculChampBool(const QString &AChamp, TCalcul ACalcul) {
        return ::CreerCalculChampBool(*this, AChamp, Adapter(std::move(ACalcul)));
    }
    TPtr<IMajChampBool> CreerCalculChampBoolAvecParente(const QString &AChamp,
                                                        const QString &AChampParent,
                                                        TCalcul ACalcul) {
        return ::CreerCalculChampBoolAvecParente(*this, AChamp, AChampParent,
                                                 Adapter(std::move(ACalcul)));
    }

private:
    static TComparaisonEnregistrements Adapter(TComparaisonTri AComparaison) {
        return [c = std::move(AComparaison)](const void *A, const void *B) {
            return c(*static_cast<const T *>(A), *static_cast<const T *>(B));
        };
    }
    static TCalculChampBool Adapter(TCalcul ACalcul) {
        return [c = std::move(ACalcul)](uint32_t ANumero, const void *ARecord) {
            return c(ANumero, *static_cast<const T *>(ARecord));
        };
    }
};
