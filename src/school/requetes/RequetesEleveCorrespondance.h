#pragma once

#include "school/requetes/RequetesEleveFaits.h"

#include <cstdint>

struct TypeEleve;

// The criteria of RechercherEleveCorrespondant, one bit each, tried from the surest
// identifier to the loosest comparison of names whatever the bits' values: 128, 1024, 512,
// 256, 1, 2, 4, 8, 16, 32, 64. Names and first names compare without case or accents.
enum : uint16_t {
    CorrespondanceNomPrenomDate = 1,
    // Every such pupil counted; may be ambiguous.
    CorrespondanceNomPrenomDateTous = 2,
    // Only base pupils without a birth date.
    CorrespondanceNomPrenomSansDate = 4,
    CorrespondanceNomTroisPrenomsSansDate = 8,
    // Only base pupils without a first name.
    CorrespondanceNomDateSansPrenom = 16,
    // Any birth date; may be ambiguous.
    CorrespondanceNomPrenom = 32,
    CorrespondanceNomTroisPrenoms = 64,
    CorrespondanceNumeroNational = 128,
    // Confirmed by two of name, first name and birth date.
    CorrespondanceNumeroDansEtablissement = 256,
    // With the establishment base; may be ambiguous.
    CorrespondanceIdentSconet = 512,
    // The national number of the record's national-file pupil.
    CorrespondanceNumeroNationalGEP = 1024,
};

// The pupil queries' last layer: which base pupil a pupil read from an import is.
class TRequetesEleveCorrespondance : public TRequetesEleveFaits {
    TAV_CLASSE(TRequetesEleveCorrespondance, TRequetesEleveFaits)
public:
    using TRequetesEleveFaits::TRequetesEleveFaits;

    // The first pupil found by the criteria of ACriteres, 0 when none. A criterion whose key
    // is blank on the record is skipped: it would match every pupil whose key is blank too.
    // A search finding several pupils (ambiguous) answers the first only with
    // AAccepterAmbigu, and stops the looser name criteria (4 to 64) until a later criterion
    // finds one pupil alone.
    uint32_t RechercherEleveCorrespondant(const TypeEleve &AEleve, uint16_t ACriteres,
                                          bool AAccepterAmbigu) const;

private:
    // How many first names the comparisons of names take.
    enum class TypePrenoms : uint8_t { Premier, Trois };
    // Criteria 1, 4, 8 and 16 on the record as given: the exact key, then the same name
    // with the first names compared loosely, then every spelling of the name.
    uint32_t ParNom(const TypeEleve &AEleve, TypePrenoms APrenoms) const;
    // Criteria 2, 32 and 64: the pupils of the last two steps of ParNom, with or without the
    // birth date, the first found when AAccepterAmbigu.
    TCardinalDynArray TousParNom(const TypeEleve &AEleve, TypePrenoms APrenoms, bool AAvecDate,
                                 bool AAccepterAmbigu) const;
};
