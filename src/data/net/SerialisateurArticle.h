#pragma once

#include "core/serialisation/InfoType.h"
#include "core/socle/Exceptions.h"

#include <cstdint>
#include <memory>
#include <vector>

struct IFormatter;

// A stored record type the serialiser cannot write the same way as every other reader
// of the file (an interface, an object, a set of 3 or 5 to 7 bytes).
TAV_EXCEPTION(EExceptionTypeNonStockable, Exception)

// The serialiser of one stored record type: its fields in declaration order, each by its
// kind, nothing between them (the bytes of the parameter serialisers for the same type).
// A record whose last field lies at offset 0 (variant parts) and a fixed array of an
// undescribed element go as their memory image.
//
// Built once per stored form as a plan over the field descriptions: adjacent fixed-width
// fields with no padding between them are one copy at the record's own addresses (this
// platform is little-endian, as the file), so a row costs one formatter call per run of
// fixed fields, one per string and per dynamic array, with no holder or allocation.
class TSerialisateurArticle {
public:
    // Raises EExceptionTypeNonStockable for a type it cannot store.
    explicit TSerialisateurArticle(const TInfoType *AInfo);
    ~TSerialisateurArticle();
    TSerialisateurArticle(const TSerialisateurArticle &) = delete;
    TSerialisateurArticle &operator=(const TSerialisateurArticle &) = delete;

    const TInfoType *Info() const { return FInfo; }
    void Ecrire(IFormatter *AFormateur, const void *ARecord) const;
    // Every count is bounded against what is left to read before anything is sized
    // (EReadError, nothing allocated).
    void Lire(IFormatter *AFormateur, void *ARecord) const;
    // The fewest bytes a stored record takes (fixed fields, 4 per string and per list).
    int64_t TailleMinimale() const;

    struct TPlan;

private:
    const TInfoType *FInfo;
    std::unique_ptr<TPlan> FPlan;
};
