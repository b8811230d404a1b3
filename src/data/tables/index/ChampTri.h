#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/index/IndexComparaison.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class TCustomXi;
class TInfoChamp;

// A sort field: a 4-byte integer field of the table's record that holds each row's
// position (from 1) in an order.
struct IChampTri : IInterface {
    TAV_GUID("{3DBA494A-79C6-433C-A124-239CE21254F3}")
    // Orders the live rows and writes the positions that changed through the table's
    // modify operation (journalled; the indexes on the field follow). Nothing happens with
    // fewer than two rows, or when the stored positions already follow the order. The
    // table's unique keys on the field are suspended meanwhile, since rows exchange
    // positions on the way; a write that a hook still refuses raises
    // EExceptionModificationImpossible once the other positions are written.
    virtual void Calculer() = 0;
};

// Rows in the order of AComparaison, equal ones by ascending number. AChamp: the field's
// name or description (an integer of 4 bytes).
TPtr<IChampTri> CreerChampTri(TCustomXi &ATable, const QString &AChamp,
                              TComparaisonEnregistrements AComparaison);
TPtr<IChampTri> CreerChampTri(TCustomXi &ATable, const TInfoChamp *AChamp,
                              TComparaisonEnregistrements AComparaison);
// Tree order over AChampParent (the parent's number, 0 at the top): a parent before its
// descendants, each row after its parent and its parent's earlier children (depth first),
// siblings by AComparaison, equal ones by ascending number.
TPtr<IChampTri> CreerChampTriAvecParente(TCustomXi &ATable, const QString &AChampTri,
                                         const QString &AChampParent,
                                         TComparaisonEnregistrements AComparaison);

// What the sort fields and the computed Boolean fields share. The table keeps each one
// until it dies (through a hook that does nothing else); a field that outlives its table
// is detached and its Calculer does nothing.
class TChampCalculeXi : public TObjetInterfacable {
public:
    TCustomXi *Table() const { return FTable; }
    // Hands a new field to its table; the answer is the field as interface I.
    template <class I, class C> static TPtr<I> Confier(TPtr<C> AChamp) {
        AChamp->ConfierATable();
        return AChamp;
    }

protected:
    // AOffset: the field computed; AOffsetParent: the parent field, -1 without one.
    TChampCalculeXi(TCustomXi &ATable, int32_t AOffset, int32_t AOffsetParent);

    int32_t Offset() const { return FOffset; }
    int32_t OffsetParent() const { return FOffsetParent; }
    // The row's parent: the field's value when it names another live row, else 0.
    uint32_t Parent(uint32_t ANumero) const;
    bool AvecParente() const { return FOffsetParent >= 0; }
    // The live rows, parents before their descendants (depth first), each set of siblings
    // ordered by ATrierFreres (handed over in ascending numbers; none keeps them so). Rows
    // caught in a cycle of parents follow, from the smallest number.
    TCardinalDynArray
    OrdreArborescent(const std::function<void(std::span<uint32_t>)> &ATrierFreres) const;

    // A scratch record of the table for the writes, released with it.
    class TTampon {
    public:
        explicit TTampon(TCustomXi &ATable);
        ~TTampon();
        TTampon(const TTampon &) = delete;
        TTampon &operator=(const TTampon &) = delete;
        // Writes ATaille bytes of AValeur at AOffset in row ANumero through the table's
        // modify operation, from a copy of the row; false when a hook refuses.
        bool Ecrire(uint32_t ANumero, int32_t AOffset, const void *AValeur, int32_t ATaille);

    private:
        TCustomXi &FTable;
        void *FRecord;
    };

private:
    friend class TDetenteurChampCalcule;
    void ConfierATable();
    TCustomXi *FTable;
    int32_t FOffset;
    int32_t FOffsetParent;
};
