/*
 * Declares the three stored layouts of a pupil's mark and a conversion class for each. All of them
 * read into the same TypeNoteDEleve, so the rest of the program need not know which layout a base
 * uses. The current class alone also converts back to a record, the two others being built on the
 * base for older layouts. Instancier chooses among them when the table is created.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/NoteDEleve.h"

#include <QString>

#include <cstdint>

// "NOTEDELEVE": a pupil's mark in a test, both required.
struct TypeNetNoteDEleve {
    uint32_t Ident;
    TypeNote Note;
    // An ident and not an article number: it has to pass through the pupils' table before it can
    // be used in memory, and the same holds for IdentDevoir with its own table.
    uint32_t IdentEleve;
    uint32_t IdentDevoir;
    QString UrlCopieEleveKiosque;
};
// Follows the field order of the struct, which has to be kept in step with it.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNoteDEleve, TAV_CHAMP(Ident), TAV_CHAMP(Note),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentDevoir),
                             TAV_CHAMP(UrlCopieEleveKiosque))

// From 26 to 2017: no copy in the kiosk.
struct TypeNetNoteDEleveAvant2017 {
    uint32_t Ident;
    // Already a TypeNote, so the mark is copied as it stands; the missing URL is the one
    // difference from the current record.
    TypeNote Note;
    uint32_t IdentEleve;
    uint32_t IdentDevoir;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNoteDEleveAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Note),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentDevoir))

// Below 26: the mark packed in two bytes.
struct TypeNetNoteDEleveAvant26_0_0 {
    uint32_t Ident;
    // Shares its name with the TypeNote of the later layouts but not its type, so it goes through
    // NoteDeNoteV1.
    uint16_t Note;
    uint32_t IdentEleve;
    uint32_t IdentDevoir;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNoteDEleveAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Note),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentDevoir))

class TNetNoteDEleve : public TNetViVurType<TypeNoteDEleve, TypeNetNoteDEleve> {
    TAV_CLASSE(TNetNoteDEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteDEleve &ANet,
                            TypeNoteDEleve &AArticle, uint8_t AFlag) override;
    // Takes the article as constant and fills the record; a field added to the record has to be
    // set here as well as in ConvertirDepuisNet.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNoteDEleve &AArticle,
                          TypeNetNoteDEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetNoteDEleveAvant2017
    : public TNetViVurTypeAncien<TypeNoteDEleve, TypeNetNoteDEleveAvant2017> {
    TAV_CLASSE(TNetNoteDEleveAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteDEleveAvant2017 &ANet,
                            TypeNoteDEleve &AArticle, uint8_t AFlag) override;
};

// Has its own record type as well as its own conversion, since the mark's size changes the place
// of the fields after it.
class TNetNoteDEleveAvant26_0_0
    : public TNetViVurTypeAncien<TypeNoteDEleve, TypeNetNoteDEleveAvant26_0_0> {
    TAV_CLASSE(TNetNoteDEleveAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteDEleveAvant26_0_0 &ANet,
                            TypeNoteDEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Tav bases, always in the others.
struct TInstanciateurNoteDEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
